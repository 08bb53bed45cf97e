// CWnd: a C++ object over a native window. Windows the library creates or subclasses run
// AfxWndProc, which finds the object in the thread's handle map and dispatches through
// its message map; what the map leaves goes to the window's previous procedure
// (m_pfnSuper), or DefWindowProcW.
#pragma once
#include <afx/geometry.h>
#include <afx/gdi.h>
#include <afx/msgmap.h>

class CFont;
class CListBox;
class CScrollBar;

// Window flags (CWnd::m_nFlags) of the modal loop.
#define WF_MODALLOOP 0x0002
#define WF_CONTINUEMODAL 0x0004
// RunModalLoop flags.
#define MLF_NOIDLEMSG 0x0001
#define MLF_NOKICKIDLE 0x0002
#define MLF_SHOWONIDLE 0x0004

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override;  // destroys a window still attached

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // ---- creation and attachment ----
    // A null class name uses "AfxWnd" (CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW). The object is
    // attached while the window is created, so it sees WM_NCCREATE and WM_CREATE.
    virtual BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x,
                          int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    // Destroys the attached window (WM_NCDESTROY detaches it).
    virtual BOOL DestroyWindow();
    // Attaches an existing window and routes its messages through this object.
    BOOL SubclassWindow(HWND hWnd);
    HWND UnsubclassWindow();
    // Puts a window in the handle map without changing its procedure.
    BOOL Attach(HWND hWndNew);
    HWND Detach();

    // ---- handle maps ----
    // The object attached to a window, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // The attached object, or a temporary one for a window nobody attached; a temporary
    // object is freed once its window is gone. Null for a null handle.
    static CWnd* FromHandle(HWND hWnd);

    // ---- dispatch ----
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Dispatches one message through the message map; false when nothing handled it.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling of the message being dispatched.
    LRESULT Default();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification the parent reflected back to this control: handled by the control's
    // map (ON_CONTROL_REFLECT and friends). True when the parent must not handle it too.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Hands the message being dispatched to the permanent object of a child (OnChildNotify).
    static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
    // Called after the window is gone and the object detached: the place to delete it.
    virtual void PostNcDestroy() {}

    // ---- deferred deletion ----
    // How many dispatches of this object's messages (or events, through AfxDispatchGuard)
    // are running.
    int DispatchDepth() const { return m_nDispatchDepth; }
    // Deletes the object now when nothing dispatches to it, else when the outermost
    // dispatch returns; an object destroyed from inside its own message stays valid until then.
    void DeleteAfterDispatch();

    // ---- window operations ----
    static HWND GetSafeOwner_(HWND hParent, HWND* pWndTop);
    CWnd* GetParent() const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
    BOOL InvalidateRgn(HRGN hRgn, BOOL bErase = TRUE) { return ::InvalidateRgn(m_hWnd, hRgn, bErase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) {
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
    }
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE) {
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
    }
    // A null pWndInsertAfter is HWND_TOP.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
        return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, nFlags);
    }
    void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
    void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
    void ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
    void ScreenToClient(LPRECT lpRect) const;
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    // A temporary device context of the window's client area; give it back with ReleaseDC.
    CDC* GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
    int ReleaseDC(CDC* pDC) { return ::ReleaseDC(m_hWnd, pDC ? pDC->m_hDC : nullptr); }
    void SetWindowText(LPCWSTR lpszString) { ::SetWindowTextW(m_hWnd, lpszString); }
    int GetWindowText(LPWSTR lpszStringBuf, int nMaxCount) const {
        return ::GetWindowTextW(m_hWnd, lpszStringBuf, nMaxCount);
    }
    int GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }
    // Removes and adds style bits; with nFlags, SetWindowPos(SWP_NOSIZE | SWP_NOMOVE |
    // SWP_NOZORDER | SWP_NOACTIVATE | nFlags) follows. True when the style changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::PostMessageW(m_hWnd, message, wParam, lParam);
    }

    // ---- modal loop ----
    // Runs a nested message loop until EndModalLoop (or WM_QUIT, which is posted again).
    // Messages go through the PreTranslateMessage of the windows from the target up to
    // this one; MLF_SHOWONIDLE shows the window when the queue first runs empty. Each time
    // the queue is empty the modal driver is asked (win32/modal.h), so the loop never
    // waits for input. Returns the modal result.
    int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal() { return (m_nFlags & WF_CONTINUEMODAL) != 0; }
    // Records the result and makes the loop return.
    virtual void EndModalLoop(int nResult);
    // A message about to be dispatched in a modal loop; true when it was handled.
    virtual BOOL PreTranslateMessage(MSG*) { return FALSE; }

    HWND m_hWnd = nullptr;
    DWORD m_nFlags = 0;
    int m_nModalResult = -1;

protected:
    // The default handlers the message-map macros name: each gives the message its
    // default handling; the owner-draw, measure and colour ones reflect it to the child first.
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint() { Default(); }
    void OnNcPaint() { Default(); }
    void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
    void OnNcDestroy();
    void OnClose() { Default(); }
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonUp(UINT, CPoint) { Default(); }
    void OnLButtonDblClk(UINT, CPoint) { Default(); }
    void OnRButtonDown(UINT, CPoint) { Default(); }
    void OnRButtonUp(UINT, CPoint) { Default(); }
    void OnMouseMove(UINT, CPoint) { Default(); }
    void OnMouseLeave() { Default(); }
    int OnCharToItem(UINT, CListBox*, UINT) { return static_cast<int>(Default()); }
    // Reflected to the control that sent them (lParam) first.
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    // The procedure the window had before this object took it over.
    WNDPROC m_pfnSuper = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    friend class AfxDispatchGuard;
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK AfxCbtFilterHook(int, WPARAM, LPARAM);
    // Takes over a new window: attaches it and makes AfxWndProc its procedure.
    void takeOver(HWND hWnd);
    // The control's own map entries for a reflected notification.
    BOOL reflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    int m_nDispatchDepth = 0;
    bool m_bDeletePending = false;
};

// The window procedure of every window with an attached object.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// Counts an event of a window object as a dispatch for DeleteAfterDispatch: while a guard
// lives, the object is not deleted; the last guard deletes an object marked meanwhile.
class AfxDispatchGuard {
public:
    explicit AfxDispatchGuard(CWnd* pWnd);
    ~AfxDispatchGuard();
    AfxDispatchGuard(const AfxDispatchGuard&) = delete;
    AfxDispatchGuard& operator=(const AfxDispatchGuard&) = delete;

private:
    CWnd* m_pWnd;
};

// A scroll bar window: what a WM_HSCROLL or WM_VSCROLL handler is handed (ON_WM_HSCROLL)
// when a CScrollBar object is attached to the sender; no members.
class CScrollBar : public CWnd {};
