// The dialog keyboard: Tab moves among the tab stops, Enter and Escape end the dialog
// with IDOK and IDCANCEL, unless the control with the focus handles those keys itself.
#include "internal.h"
#include "internal_controls.h"

namespace {

bool isDescendant(HWND ancestor, HWND h) {
    return h == ancestor || (ancestor && IsChild(ancestor, h));
}

// Visible and enabled, the window and every ancestor up to (not including) the dialog.
bool reachable(HWND dialog, HWND h) {
    for (; h && h != dialog; h = GetParent(h))
        if (!IsWindowVisible(h) || !IsWindowEnabled(h)) return false;
    return true;
}

void collectTabStops(HWND dialog, HWND parent, std::vector<HWND>& out) {
    for (HWND child : win32impl::childWindows(parent)) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) && reachable(dialog, child)) out.push_back(child);
        collectTabStops(dialog, child, out);
    }
}

bool shiftHeld() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

void command(HWND dialog, int id) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// A key the dialog handles; false when the control asked for it.
bool dialogKey(HWND dialog, MSG& msg) {
    const auto code = static_cast<UINT>(
        SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)));
    switch (msg.wParam) {
    case VK_TAB: {
        if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
        const HWND next = GetNextDlgTabItem(dialog, GetFocus(), shiftHeld());
        if (!next) return true;
        SetFocus(next);
        // A control that selects its text gets it all selected, as a user tabbing in expects.
        if (IsWindow(next) && (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
            SendMessageW(next, EM_SETSEL, 0, -1);
        return true;
    }
    case VK_RETURN:
        if (code & DLGC_WANTALLKEYS) return false;
        command(dialog, IDOK);
        return true;
    case VK_ESCAPE:
        if (code & DLGC_WANTALLKEYS) return false;
        command(dialog, IDCANCEL);
        return true;
    default:
        return false;
    }
}

// The character of a key the dialog took: nothing is typed for it.
bool swallowedChar(MSG& msg) {
    if (msg.wParam != L'\t' && msg.wParam != L'\r' && msg.wParam != 27) return false;
    const auto code = static_cast<UINT>(
        SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)));
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;
    return !(msg.wParam == L'\t' && (code & DLGC_WANTTAB));
}

}  // namespace

extern "C" {

HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    if (!IsWindow(hDlg)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    std::vector<HWND> stops;
    collectTabStops(hDlg, hDlg, stops);
    if (stops.empty()) return nullptr;
    const auto n = static_cast<long>(stops.size());
    long at = -1;
    for (long i = 0; i < n; ++i)
        if (stops[static_cast<std::size_t>(i)] == hCtl) at = i;
    if (at < 0) return bPrevious ? stops.back() : stops.front();
    return stops[static_cast<std::size_t>((at + (bPrevious ? n - 1 : 1)) % n)];
}

BOOL WINAPI IsDialogMessageW(HWND hDlg, LPMSG lpMsg) {
    if (!lpMsg || !IsWindow(hDlg) || !isDescendant(hDlg, lpMsg->hwnd)) return FALSE;
    MSG msg = *lpMsg;
    if (msg.message == WM_KEYDOWN && dialogKey(hDlg, msg)) return TRUE;
    if (msg.message == WM_CHAR && swallowedChar(msg)) return TRUE;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return TRUE;
}

}  // extern "C"
