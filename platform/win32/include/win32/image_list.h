// Image lists, as far as a tree's drag picture needs them. The calls are recorded (see
// win32/testing_image_list.h); the pictures they would show are not drawn. Part of
// <commctrl.h>; include that.
#pragma once

typedef struct _IMAGELIST* HIMAGELIST;

// Colour depths of ImageList_Create.
#define ILC_MASK 0x0001
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020

extern "C" {

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow);
BOOL WINAPI ImageList_Destroy(HIMAGELIST himl);
// The new image's index, or -1 for a dead list or a bitmap that is not one.
int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask);
int WINAPI ImageList_GetImageCount(HIMAGELIST himl);
BOOL WINAPI ImageList_BeginDrag(HIMAGELIST himlTrack, int iTrack, int dxHotspot, int dyHotspot);
BOOL WINAPI ImageList_DragEnter(HWND hwndLock, int x, int y);
BOOL WINAPI ImageList_DragMove(int x, int y);
BOOL WINAPI ImageList_DragLeave(HWND hwndLock);
void WINAPI ImageList_EndDrag(void);

}  // extern "C"
