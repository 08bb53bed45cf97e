// Dispatching window messages through message maps, the default handling, and the
// reflection of control notifications back to the control that sent them.
#include "internal.h"

namespace {

// The first entry of the class's map chain that handles `message` (with that code and a
// control id in the entry's range), or null.
const AFX_MSGMAP_ENTRY* findEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
    // Walks the class's map, then each base map through pfnGetBaseMap until one has none. Derived
    // entries are checked first, so they override base entries for the same message.
    for (; map != nullptr; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // Each entry list must end with an AfxSig_end sentinel, which is what stops the inner
        // loop.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            // A registered-message entry matches on the registered value alone, ignoring code and
            // id. A message of 0 never matches one.
            if (e->pRegistered != nullptr) {
                if (*e->pRegistered == message && message != 0) return e;
                continue;
            }
            // The id range is inclusive: an entry for 100 to 105 matches id 103. Lookups for plain
            // messages pass code 0 and id 0, so their entries need nCode 0 and a range covering 0.
            if (e->nMessage == message && e->nCode == code && e->nID <= id && id <= e->nLastID) return e;
        }
    }
    return nullptr;
}

template <class F>
F handler(const AFX_MSGMAP_ENTRY* e) {
    return reinterpret_cast<F>(e->pfn);
}

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The root map holds only the sentinel and has no base, so every chain ends here.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    // A window with no permanent object is handed to DefWindowProcW without dispatching.
    if (wnd == nullptr) return DefWindowProcW(hWnd, nMsg, wParam, lParam);
    afximpl::ThreadState& s = afximpl::threadState();
    // The outer message is saved and restored, so after a nested send returns, Default and
    // ReflectLastMsg again see the message being handled.
    const afximpl::CurrentMessage outer = s.current;
    s.current = {hWnd, nMsg, wParam, lParam};
    ++s.dispatchDepth;
    LRESULT result = 0;
    {
        // The guard defers a DeleteAfterDispatch made during the handler until the guard ends. wnd
        // is not used after this block.
        AfxDispatchGuard guard(wnd);
        result = wnd->WindowProc(nMsg, wParam, lParam);
    }
    s.current = outer;
    // Temporaries are freed only when the outermost dispatch returns, so objects from FromHandle
    // survive nested sends.
    if (--s.dispatchDepth == 0) afximpl::freeTemporaries();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // An unhandled message goes to DefWindowProc, which reaches the subclassed procedure or the
    // system default.
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper != nullptr) return CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Replays the message now being dispatched, so Default is meaningful only inside a handler.
    const afximpl::CurrentMessage& m = afximpl::threadState().current;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        // An unhandled command returns FALSE, letting WindowProc pass it to DefWindowProc; a
        // handled one reports 1.
        if (!OnCommand(wParam, lParam)) return FALSE;
        if (pResult) *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header == nullptr || !OnNotify(wParam, lParam, &result)) return FALSE;
        if (pResult) *pResult = result;
        return TRUE;
    }
    UINT lookup = message;
    UINT ctlType = 0;
    // The seven WM_CTLCOLOR* messages share one map entry, WM_CTLCOLOR, with ctlType holding the
    // offset. For example, WM_CTLCOLOREDIT, one past WM_CTLCOLORMSGBOX, gives 1.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        lookup = WM_CTLCOLOR;
        ctlType = message - WM_CTLCOLORMSGBOX;
    } else if (message >= WM_REFLECT_BASE + WM_CTLCOLORMSGBOX && message <= WM_REFLECT_BASE + WM_CTLCOLORSTATIC) {
        lookup = WM_REFLECT_BASE + WM_CTLCOLOR;
        ctlType = message - WM_REFLECT_BASE - WM_CTLCOLORMSGBOX;
    }
    const AFX_MSGMAP_ENTRY* e = findEntry(GetMessageMap(), lookup, 0, 0);
    if (e == nullptr) return FALSE;
    switch (e->nSig) {
    case AfxSig_bD:
        result = (this->*handler<BOOL (CWnd::*)(CDC*)>(e))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
        break;
    case AfxSig_vv:
        (this->*handler<void (CWnd::*)()>(e))();
        break;
    case AfxSig_vOWNER:
        (this->*handler<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(e))(static_cast<int>(wParam),
                                                                   reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        // Owner-draw and measure handlers report TRUE, meaning the message was processed.
        result = TRUE;
        break;
    case AfxSig_vMEASUREID:
        (this->*handler<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(e))(static_cast<int>(wParam),
                                                                      reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        result = TRUE;
        break;
    case AfxSig_vMEASURE:
        (this->*handler<void (CWnd::*)(LPMEASUREITEMSTRUCT)>(e))(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        result = TRUE;
        break;
    case AfxSig_vwp:
        (this->*handler<void (CWnd::*)(UINT, CPoint)>(e))(static_cast<UINT>(wParam), CPoint(lParam));
        break;
    case AfxSig_vbNCCALC:
        (this->*handler<void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*)>(e))(static_cast<BOOL>(wParam),
                                                                      reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        break;
    case AfxSig_hDWw:
        result = reinterpret_cast<LRESULT>((this->*handler<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(e))(
            CDC::FromHandle(reinterpret_cast<HDC>(wParam)), FromHandle(reinterpret_cast<HWND>(lParam)), ctlType));
        break;
    case AfxSig_hDw: {
        const HBRUSH brush = (this->*handler<HBRUSH (CWnd::*)(CDC*, UINT)>(e))(
            CDC::FromHandle(reinterpret_cast<HDC>(wParam)), ctlType);
        if (brush == nullptr) return FALSE;  // the parent's own handling stands
        result = reinterpret_cast<LRESULT>(brush);
        break;
    }
    case AfxSig_lwl:
        result = (this->*handler<LRESULT (CWnd::*)(WPARAM, LPARAM)>(e))(wParam, lParam);
        break;
    case AfxSig_iwWw:  // the list is handed over only when a CListBox object is attached to it
        result = (this->*handler<int (CWnd::*)(UINT, CListBox*, UINT)>(e))(
            LOWORD(wParam), dynamic_cast<CListBox*>(FromHandlePermanent(reinterpret_cast<HWND>(lParam))), HIWORD(wParam));
        break;
    case AfxSig_vwwW:  // the sender is handed over only when a CScrollBar object is attached to it
        (this->*handler<void (CWnd::*)(UINT, UINT, CScrollBar*)>(e))(
            LOWORD(wParam), HIWORD(wParam), dynamic_cast<CScrollBar*>(FromHandlePermanent(reinterpret_cast<HWND>(lParam))));
        break;
    case AfxSig_vww:
        (this->*handler<void (CWnd::*)(UINT, UINT)>(e))(LOWORD(wParam), HIWORD(wParam));
        break;
    default:
        // An entry whose signature has no case here counts as unhandled.
        return FALSE;
    }
    if (pResult) *pResult = result;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto control = reinterpret_cast<HWND>(lParam);
    // The control gets the first chance through reflection. Otherwise the map is searched by
    // notification code (high word) and control id (low word).
    if (control != nullptr && ReflectLastMsg(control)) return TRUE;  // the control handled it
    const AFX_MSGMAP_ENTRY* e = findEntry(GetMessageMap(), WM_COMMAND, HIWORD(wParam), LOWORD(wParam));
    if (e == nullptr) return FALSE;
    // For an AfxSigCmd_b handler, its BOOL decides whether the command counts as handled; any
    // other handler always handles it.
    if (e->nSig == AfxSigCmd_b) return (this->*handler<BOOL (CCmdTarget::*)()>(e))();
    (this->*handler<void (CCmdTarget::*)()>(e))();
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Every notification is only reflected to its sender; the parent's map is not searched here.
    return header->hwndFrom != nullptr && ReflectLastMsg(header->hwndFrom, pResult);
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    CWnd* child = FromHandlePermanent(hWndChild);
    if (child == nullptr) return FALSE;
    // The current message is copied because the child is asked to handle the very message being
    // dispatched now.
    const afximpl::CurrentMessage m = afximpl::threadState().current;
    // When the caller passes no pResult, the child's result is written to this local and dropped.
    LRESULT ignored = 0;
    // The guard is on the child, so a child that deletes itself while handling is deleted only
    // after the call returns.
    AfxDispatchGuard guard(child);
    return child->OnChildNotify(m.message, m.wParam, m.lParam, pResult ? pResult : &ignored);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return reflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::reflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_COMMAND: {
        // Reflected commands match on the notification code only, so the entry's id range must
        // cover 0.
        const AFX_MSGMAP_ENTRY* e = findEntry(GetMessageMap(), WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
        if (e == nullptr) return FALSE;
        if (e->nSig == AfxSigCmd_b) return (this->*handler<BOOL (CCmdTarget::*)()>(e))();
        (this->*handler<void (CCmdTarget::*)()>(e))();
        return TRUE;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* e = findEntry(GetMessageMap(), WM_REFLECT_BASE + WM_NOTIFY, header->code, 0);
        if (e == nullptr) return FALSE;
        if (e->nSig == AfxSigNotify_b)
            return (this->*handler<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(e))(header, pResult);
        (this->*handler<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(e))(header, pResult);
        return TRUE;
    }
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // These go back through OnWndMsg as WM_REFLECT_BASE + message, which also folds the color
        // messages onto one reflected entry.
        return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    default:
        return FALSE;
    }
}

// ---- the default handlers that reflect to the child first ----

BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // The control gets the first chance; when it handles the reflected message, the parent's
    // default is skipped.
    if (lpDrawItemStruct != nullptr && ReflectLastMsg(lpDrawItemStruct->hwndItem)) return;
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    // Menus are not controls, so ODT_MENU is never reflected. Other controls are found by their id
    // under this window.
    if (lpMeasureItemStruct != nullptr && lpMeasureItemStruct->CtlType != ODT_MENU) {
        const HWND child = ::GetDlgItem(m_hWnd, nIDCtl);
        if (child != nullptr && ReflectLastMsg(child)) return;
    }
    Default();
}

// The sender is the message's lParam, whether or not a CScrollBar object is attached to it.
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    // Reads the raw lParam, so reflection works even when no CScrollBar object is attached to the
    // sender.
    const auto control = reinterpret_cast<HWND>(afximpl::threadState().current.lParam);
    if (control != nullptr && ReflectLastMsg(control)) return;
    Default();
}

// Vertical scrolling takes the same path, since both reflect the current message unchanged.
void CWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) { OnHScroll(nSBCode, nPos, pScrollBar); }

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
    LRESULT result = 0;
    // When the child handles the reflected color message, its brush is returned as it is and
    // Default is not called.
    if (pWnd != nullptr && ReflectLastMsg(pWnd->m_hWnd, &result)) return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}
