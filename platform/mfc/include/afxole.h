// OLE drag and drop in the class library: a window's drop target with its handlers, the
// data of a drag as the handlers see it, the source of a drag's data, and the drop source
// that steers the drag loop.
#pragma once
#include <afxwin.h>
#include <ole2.h>

#include <vector>

// The data of a drag, over the data object OLE hands the drop target.
class COleDataObject {
public:
    COleDataObject() = default;
    ~COleDataObject();  // Release()
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // Takes the data object; with bAutoRelease its reference is released by Release().
    void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
    LPDATAOBJECT Detach();
    // Lets go of the data object and frees the blocks GetGlobalData handed out.
    void Release();

    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
    // A copy of the data in global memory, or null when the format is not offered. The block
    // stays valid until Release (or the destructor), which frees it.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);

private:
    LPDATAOBJECT m_lpDataObject = nullptr;
    BOOL m_bAutoRelease = FALSE;
    std::vector<HGLOBAL> fetched_;
};

class COleDropSource;

// The data a drag offers: blocks of global memory cached by format.
class COleDataSource : public CCmdTarget {
public:
    COleDataSource();
    ~COleDataSource() override;
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    // Offers the block in the format; the data source takes it (freed with the source).
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = nullptr);
    // Drops everything cached.
    void Empty();
    // Runs the drag (DoDragDrop) with the effects allowed; the drop source steers it (a
    // default one when null). The start rectangle is not used. Answers the effect of the
    // drop, DROPEFFECT_NONE when it was cancelled or refused.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = nullptr, COleDropSource* pDropSource = nullptr);

private:
    LPDATAOBJECT data_;
};

// Steers a drag: whether it goes on, and its cursor.
class COleDropSource : public CCmdTarget {
public:
    COleDropSource();
    ~COleDropSource() override;
    COleDropSource(const COleDropSource&) = delete;
    COleDropSource& operator=(const COleDropSource&) = delete;

    // Escape cancels, the left button released drops, else the drag goes on.
    virtual SCODE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState);
    // The default cursors.
    virtual SCODE GiveFeedback(DROPEFFECT dropEffect);

    LPDROPSOURCE GetInterface();

private:
    struct Sink;
    Sink* sink_;
};

// A window's drop target: Register makes the window take drops, and the handlers below
// answer each drag over it, with points in the window's client coordinates.
class COleDropTarget : public CCmdTarget {
public:
    COleDropTarget();
    ~COleDropTarget() override;  // revokes the registration
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // RegisterDragDrop for the window; false when the window is missing, already a target,
    // or this target serves another window.
    BOOL Register(CWnd* pWnd);
    virtual void Revoke();
    // Each answers DROPEFFECT_NONE (or FALSE) unless overridden.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    // dropEffect is what the last OnDragOver answered.
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // Asked before OnDrop; (DROPEFFECT)-1, the default, passes the drop on to OnDrop.
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                                CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    HWND m_hWnd = nullptr;  // the registered window

private:
    struct Sink;
    Sink* sink_;
};
