/*
 * Owns at most one image list handle, which is destroyed with the object, and passes drag-image
 * calls to the image list API.
 */
#include "internal.h"

CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    // Create refuses while a list is held; call DeleteImageList first to make a new one.
    if (m_hImageList) return FALSE;
    m_hImageList = ImageList_Create(cx, cy, nFlags, nInitial, nGrow);
    return m_hImageList != nullptr;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    const BOOL done = ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
    return done;
}

BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point) {
    // A null window passes a null handle, which the image list API takes as the desktop; the point
    // is relative to the window's upper-left corner.
    return ImageList_DragEnter(pWndLock ? pWndLock->m_hWnd : nullptr, point.x, point.y);
}

BOOL CImageList::DragLeave(CWnd* pWndLock) { return ImageList_DragLeave(pWndLock ? pWndLock->m_hWnd : nullptr); }
