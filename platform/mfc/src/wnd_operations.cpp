// Window operations of CWnd that are more than one call.
#include "internal.h"

// Starts from hParent, or the main window when hParent is null, then climbs parents while the
// style has WS_CHILD. It returns null when there is no start window; pWndTop receives the same
// value.
HWND CWnd::GetSafeOwner_(HWND hParent, HWND* pWndTop) {
    HWND owner = hParent;
    if (owner == nullptr) {
        CWnd* main = AfxGetMainWnd();
        owner = main ? main->m_hWnd : nullptr;
    }
    // The owner of a dialog is a top-level window.
    while (owner != nullptr && (GetWindowLongPtrW(owner, GWL_STYLE) & WS_CHILD)) owner = ::GetParent(owner);
    if (pWndTop != nullptr) *pWndTop = owner;
    return owner;
}

// FromHandle may give a temporary object, so the result should not be kept past the current
// message.
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}

void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

namespace {

BOOL modify(HWND hWnd, int index, DWORD remove, DWORD add, UINT flags) {
    const auto old = static_cast<DWORD>(GetWindowLongPtrW(hWnd, index));
    const DWORD now = (old & ~remove) | add;
    // Nothing is written when the bits already match, for example when removing WS_BORDER from a
    // window that lacks it, and the result is then FALSE.
    if (now == old) return FALSE;
    SetWindowLongPtrW(hWnd, index, static_cast<LONG>(now));
    // SetWindowPos is sent only when the caller adds flags such as SWP_FRAMECHANGED, so the new
    // style takes visible effect. nFlags 0 skips it.
    if (flags != 0)
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return modify(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return modify(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}
