// The BUTTON class, owner-drawn only: a press takes focus and capture, a release inside
// the button clicks it (BN_CLICKED to the parent), and every paint asks the parent to
// draw the button with WM_DRAWITEM. Its state and font live in its extra bytes.
#include "internal.h"
#include "internal_controls.h"

namespace win32impl {

namespace {

// The state word sits in the first LONG_PTR of the extra bytes and the font handle in the second,
// so the window needs room for both.
constexpr int kStateIndex = 0;
constexpr int kFontIndex = sizeof(LONG_PTR);

// State bits; the owner-draw action the next paint reports sits above them.
constexpr LONG_PTR kPressed = 0x1;
constexpr LONG_PTR kFocused = 0x2;
// The low byte holds the state flags; the owner-draw action the next paint reports is kept from
// bit 8 up.
constexpr int kActionShift = 8;

LONG_PTR state(HWND h) { return GetWindowLongPtrW(h, kStateIndex); }
void setState(HWND h, LONG_PTR s) { SetWindowLongPtrW(h, kStateIndex, s); }

// Changes the state bits in `mask` and schedules a repaint reporting `action`.
void changeState(HWND h, LONG_PTR mask, bool on, UINT action) {
    // The mask touches only the low flags, so pending action bits in `old` carry through; a focus
    // change and a press before one paint leave ODA_FOCUS and ODA_SELECT ORed together.
    const LONG_PTR old = state(h);
    const LONG_PTR now = on ? (old | mask) : (old & ~mask);
    // An unchanged flag records no action and schedules no repaint, so a repeated WM_SETFOCUS
    // draws nothing.
    if (now == old) return;
    setState(h, now | (static_cast<LONG_PTR>(action) << kActionShift));
    InvalidateRect(h, nullptr, FALSE);
}

// WM_COMMAND carries the control ID in the low word and the code in the high word, with the
// button's handle in lParam; a button without a parent notifies nobody.
void notifyParent(HWND h, WORD code) {
    const HWND parent = GetParent(h);
    if (parent) SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), code), reinterpret_cast<LPARAM>(h));
}

// BN_SETFOCUS and BN_KILLFOCUS go out only with BS_NOTIFY.
bool notifies(HWND h) { return (GetWindowLongPtrW(h, GWL_STYLE) & BS_NOTIFY) != 0; }

void press(HWND h) {
    SetFocus(h);
    SetCapture(h);
    changeState(h, kPressed, true, ODA_SELECT);
}

void release(HWND h, LPARAM lp) {
    // Both values are read before the pressed flag is cleared and capture is released, so the
    // click test sees the state from before the release.
    const bool wasPressed = (state(h) & kPressed) != 0;
    const bool captured = GetCapture() == h;
    changeState(h, kPressed, false, ODA_SELECT);
    if (captured) ReleaseCapture();
    if (!wasPressed || !captured) return;
    RECT client{};
    GetClientRect(h, &client);
    // Client coordinates arrive as signed 16-bit halves; the short casts turn a release at x = -3
    // (0xFFFD) into -3, which fails the left-edge test.
    const POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
    // The right and bottom edges are excluded: on an 80-pixel-wide button, x = 80 is outside and
    // gives no click.
    if (p.x >= client.left && p.x < client.right && p.y >= client.top && p.y < client.bottom)
        notifyParent(h, BN_CLICKED);
}

void paint(HWND h) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(h, &ps);
    if (!dc) return;
    const LONG_PTR s = state(h);
    // The paint takes the pending action and clears it, keeping only the low flags; with nothing
    // pending (an exposure, WM_ENABLE, WM_SETFONT) it reports ODA_DRAWENTIRE.
    UINT action = static_cast<UINT>(s >> kActionShift);
    setState(h, s & ((LONG_PTR{1} << kActionShift) - 1));
    if (action == 0) action = ODA_DRAWENTIRE;
    const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(h, kFontIndex));
    // The stored font is selected for the parent's drawing and the previous font is put back
    // before EndPaint; with no font the DC keeps its own.
    const HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
    item.itemAction = action;
    // ODS_DISABLED is read at paint time, which is why WM_ENABLE only invalidates.
    item.itemState = ((s & kPressed) ? ODS_SELECTED : 0) | ((s & kFocused) ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(h) ? 0 : ODS_DISABLED);
    item.hwndItem = h;
    item.hDC = dc;
    GetClientRect(h, &item.rcItem);
    if (const HWND parent = GetParent(h))
        SendMessageW(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    if (oldFont) SelectObject(dc, oldFont);
    EndPaint(h, &ps);
}

}  // namespace

LRESULT CALLBACK buttonProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
        // Returning FALSE from WM_NCCREATE makes creation fail for every button type except
        // BS_OWNERDRAW.
        if ((static_cast<DWORD>(cs->style) & BS_TYPEMASK) != BS_OWNERDRAW) {
            SetLastError(ERROR_INVALID_PARAMETER);  // only owner-drawn buttons are modelled
            return FALSE;
        }
        return DefWindowProcW(h, m, wp, lp);
    }
    case WM_GETDLGCODE:
        return DLGC_BUTTON;
    // BN_DOUBLECLICKED goes out whatever the style, and the button is then pressed as on a single
    // click, so the following button-up can still click.
    case WM_LBUTTONDBLCLK:
        notifyParent(h, BN_DOUBLECLICKED);
        press(h);
        return 0;
    case WM_LBUTTONDOWN:
        press(h);
        return 0;
    case WM_LBUTTONUP:
        release(h, lp);
        return 0;
    case WM_CAPTURECHANGED:
        // lParam names the window gaining capture; when it is another window the press is dropped
        // without a click.
        if (reinterpret_cast<HWND>(lp) != h) changeState(h, kPressed, false, ODA_SELECT);
        return 0;
    case WM_SETFOCUS:
        changeState(h, kFocused, true, ODA_FOCUS);
        if (notifies(h)) notifyParent(h, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        changeState(h, kFocused, false, ODA_FOCUS);
        if (notifies(h)) notifyParent(h, BN_KILLFOCUS);
        // Losing focus mid-press releases capture, so the later button-up sees no capture and does
        // not click.
        if (GetCapture() == h) ReleaseCapture();
        return 0;
    case WM_ENABLE:
        InvalidateRect(h, nullptr, FALSE);
        return 0;
    case WM_SETFONT:
        // The font handle is only stored, never deleted here; a nonzero low word of lParam asks
        // for a repaint with erase.
        SetWindowLongPtrW(h, kFontIndex, static_cast<LONG_PTR>(wp));
        if (LOWORD(lp)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(h, kFontIndex);
    case WM_PAINT:
        paint(h);
        return 0;
    default:
        return DefWindowProcW(h, m, wp, lp);
    }
}

}  // namespace win32impl

extern "C" {

int WINAPI GetDlgCtrlID(HWND hWnd) {
    if (!IsWindow(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // A window without WS_CHILD reports ID 0 without setting an error.
    if (!(GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_CHILD)) return 0;
    return static_cast<int>(GetWindowLongPtrW(hWnd, GWLP_ID));
}

// Returns the first window from childWindows(hDlg) whose ID matches, or nullptr if none does.
HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
    for (HWND child : win32impl::childWindows(hDlg))
        if (GetDlgCtrlID(child) == nIDDlgItem) return child;
    return nullptr;
}

}  // extern "C"
