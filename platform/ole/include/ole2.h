// OLE drag and drop: windows registered as drop targets and the drag loop. Include
// <windows.h> first, as on Windows.
#pragma once
#include <windows.h>
#include <objidl.h>
#include <oleidl.h>

#ifndef DRAGDROP_S_DROP
#define DRAGDROP_S_DROP _HRESULT_TYPEDEF_(0x00040100L)
#endif
#ifndef DRAGDROP_S_CANCEL
#define DRAGDROP_S_CANCEL _HRESULT_TYPEDEF_(0x00040101L)
#endif
#ifndef DRAGDROP_S_USEDEFAULTCURSORS
#define DRAGDROP_S_USEDEFAULTCURSORS _HRESULT_TYPEDEF_(0x00040102L)
#endif
#ifndef DRAGDROP_E_NOTREGISTERED
#define DRAGDROP_E_NOTREGISTERED _HRESULT_TYPEDEF_(0x80040100L)
#endif
#ifndef DRAGDROP_E_ALREADYREGISTERED
#define DRAGDROP_E_ALREADYREGISTERED _HRESULT_TYPEDEF_(0x80040101L)
#endif
#ifndef DRAGDROP_E_INVALIDHWND
#define DRAGDROP_E_INVALIDHWND _HRESULT_TYPEDEF_(0x80040102L)
#endif

extern "C" {

// Makes the window a drop target: drags over it (or over a child that is not a target
// itself) reach the target, which is kept with a reference until RevokeDragDrop.
HRESULT WINAPI RegisterDragDrop(HWND hwnd, LPDROPTARGET pDropTarget);
HRESULT WINAPI RevokeDragDrop(HWND hwnd);

// Runs a drag of the data as a modal loop until it is dropped or cancelled.
HRESULT WINAPI DoDragDrop(LPDATAOBJECT pDataObj, LPDROPSOURCE pDropSource, DWORD dwOKEffects, LPDWORD pdwEffect);

// Frees what a medium holds (a global memory block) unless another object is to release it.
void WINAPI ReleaseStgMedium(LPSTGMEDIUM pmedium);

}  // extern "C"
