/*
 * Copies a list row's pixels into a bitmap, puts it in an image list and drives the common-control
 * drag-image functions with it. beginRowDrag comes first; moveRowDrag and endRowDrag work on the
 * drag it started, and endRowDrag deletes the list it returned.
 */
#include "zel_pui/Sources/widgets/RowDragImage.h"

namespace zel::pui {

CImageList* beginRowDrag(HWND control, const RECT& row, int width, CPoint point) {
    const int height = row.bottom - row.top;
    HDC screen = ::GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // The negative height makes the bitmap top-down, so the copy's first line is the row's top.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        DeleteDC(memory);
        ::ReleaseDC(nullptr, screen);
        return nullptr;
    }
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HDC source = ::GetDC(control);
    BitBlt(memory, 0, 0, width, height, source, row.left, row.top, SRCCOPY);
    ::ReleaseDC(control, source);
    // The bitmap is taken out of the memory context before the image list copies it.
    SelectObject(memory, previous);

    auto* images = new CImageList;
    images->Create(width, height, ILC_COLOR24, 1, 0);
    images->Add(bitmap, nullptr);
    images->BeginDrag(0, CPoint(8, 8));
    POINT screenPoint{point.x, point.y};
    ::ClientToScreen(control, &screenPoint);
    // The desktop window's origin is the screen's, so screen coordinates serve for it.
    ImageList_DragEnter(GetDesktopWindow(), screenPoint.x, screenPoint.y);

    // The image list holds its own copy, so this bitmap can go.
    DeleteObject(bitmap);
    DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return images;
}

void moveRowDrag(HWND control, CPoint point) {
    POINT screenPoint{point.x, point.y};
    ::ClientToScreen(control, &screenPoint);
    ImageList_DragMove(screenPoint.x, screenPoint.y);
}

bool endRowDrag(HWND control, CImageList*& images, CPoint point) {
    ReleaseCapture();
    ImageList_DragLeave(GetDesktopWindow());
    ImageList_EndDrag();
    // Each drag makes its own picture list.
    delete images;
    images = nullptr;
    POINT screenPoint{point.x, point.y};
    ::ClientToScreen(control, &screenPoint);
    return WindowFromPoint(screenPoint) == control;
}

}  // namespace zel::pui
