/*
 * Implements the shared edit control's reports. The base dispatch wrapper commits the value on the
 * loss of focus and frames printed output. Reflected notifications go to the focus, blur and
 * value-changing mix-ins, and the colour request hands back the themed brush. Mouse moves arm
 * leave tracking for the tooltips. Painting lets the edit draw first, then draws the frame over
 * the whole window rectangle through a window DC.
 */
#include "zel_pui/Sources/widgets/WinMfcTextEntry.h"

#include "aip/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/TextEntryPainting.h"

namespace zel::pui {

WinMfcTextEntry::~WinMfcTextEntry() {
    // The brush comes from the last colour request, so a control never asked for colour has none
    // to free.
    if (brush_ != nullptr) DeleteObject(brush_);
}

bool WinMfcTextEntry::frameworkUp() { return zel::aip::globalsExist() && uiGlobals() != nullptr; }

BOOL WinMfcTextEntry::dispatchToBase(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const BOOL handled = CEdit::OnWndMsg(message, wParam, lParam, result);
    // The commit runs only after the edit itself has handled the focus loss, inside an event scope
    // of the widget.
    if (message == WM_KILLFOCUS && widget_ != nullptr && frameworkUp() && !uiGlobals()->suppressValueChange) {
        Widget::EventScope scope(widget_);
        changed_->valueChanged();
    } else if (message == WM_PRINT && widget_ != nullptr) {
        // For WM_PRINT, wParam carries the target DC, so the frame lands in the printed image too.
        drawFrame(reinterpret_cast<HDC>(wParam));
    }
    return handled;
}

BEGIN_MESSAGE_MAP(WinMfcTextEntry, CEdit)
    ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocusReflect)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChangeReflect)
    ON_CONTROL_REFLECT(EN_SETFOCUS, OnSetFocusReflect)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

void WinMfcTextEntry::OnSetFocusReflect() {
    if (widget_ != nullptr) focus_->focused();
}

void WinMfcTextEntry::OnKillFocusReflect() {
    if (widget_ != nullptr) blur_->blurred();
}

BOOL WinMfcTextEntry::OnChangeReflect() {
    // Returning FALSE from this reflect-ex handler lets the parent see EN_CHANGE as well; TRUE
    // consumes it.
    if (!frameworkUp() || widget_ == nullptr) return FALSE;
    if (!uiGlobals()->suppressTextChange) changing_->valueChanging();
    return TRUE;
}

HBRUSH WinMfcTextEntry::CtlColor(CDC* dc, UINT) {
    if (widget_ == nullptr || dc == nullptr) return nullptr;
    return textEntryColorRequest(*widget_, dc->GetSafeHdc(), brush_);
}

void WinMfcTextEntry::OnMouseMove(UINT, CPoint) {
    if (widget_ != nullptr) widget_->scheduleTooltip();
    // TME_LEAVE is requested only on the first move after entering, since WM_MOUSELEAVE ends the
    // tracking and clears mouseOver_. The tooltip is rescheduled on every move.
    if (!mouseOver_) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
        TrackMouseEvent(&track);
    }
    mouseOver_ = true;
    Default();
}

void WinMfcTextEntry::OnMouseLeave() {
    mouseOver_ = false;
    if (widget_ != nullptr) widget_->cancelTooltips();
    Default();
}

void WinMfcTextEntry::OnPaint() {
    // The edit paints its text first. The frame then goes on the window DC, which reaches the
    // non-client border as well as the client area.
    Default();
    HWND hwnd = GetSafeHwnd();
    HDC dc = ::GetWindowDC(hwnd);
    drawFrame(dc);
    ::ReleaseDC(hwnd, dc);
}

void WinMfcTextEntry::drawFrame(HDC dc) {
    if (widget_ == nullptr || dc == nullptr) return;
    RECT window{};
    GetWindowRect(&window);
    // The frame is in window coordinates with the origin at the window's top-left: a 120 by 24
    // window gives {0, 0, 120, 24}.
    const RECT whole{0, 0, window.right - window.left, window.bottom - window.top};
    RECT client{};
    GetClientRect(&client);
    POINT origin{0, 0};
    ::ClientToScreen(GetSafeHwnd(), &origin);
    // The client origin's offset from the window corner moves the client rectangle into window
    // coordinates. With the origin 2 pixels right and down, a client {0, 0, 116, 20} becomes {2,
    // 2, 118, 22}.
    const LONG dx = origin.x - window.left;
    const LONG dy = origin.y - window.top;
    const RECT clientInWindow{client.left + dx, client.top + dy, client.right + dx, client.bottom + dy};
    drawTextEntryFrame(*widget_, dc, whole, clientInWindow, widerBands_);
}

}  // namespace zel::pui
