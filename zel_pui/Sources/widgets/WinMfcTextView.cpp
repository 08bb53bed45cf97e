/*
 * Implements the text view's multi-line edit control. While the framework is up, OnWndMsg insets
 * the client rectangle on WM_NCCALCSIZE and gives each character to character first. A character
 * handled there stops with result 0; everything else goes through the shared dispatchToBase.
 */
#include "zel_pui/Sources/widgets/WinMfcTextView.h"

#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/widgets/TextView.h"

namespace zel::pui {

namespace {

// The character code that Control+A produces in WM_CHAR.
constexpr WPARAM kControlA = 1;

// Rounds half away from zero: 4.5 pixels become 5.
LONG rounded(double pixels) { return static_cast<LONG>(geo::roundHalfAwayFromZero(pixels)); }

}  // namespace

WinMfcTextView::WinMfcTextView(TextView* view) : WinMfcTextEntry(view, false), view_(view) {}

BOOL WinMfcTextView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (!frameworkUp()) return CEdit::OnWndMsg(message, wParam, lParam, result);
    if (message == WM_NCCALCSIZE && view_ != nullptr && lParam != 0) {
        insetClient(*reinterpret_cast<RECT*>(lParam));
    } else if (message == WM_CHAR) {
        Widget::EventScope scope(view_);
        if (character(wParam)) {
            *result = 0;
            return TRUE;
        }
    }
    return dispatchToBase(message, wParam, lParam, result);
}

void WinMfcTextView::insetClient(RECT& proposed) {
    const double scale = view_->uiScale(view_->window());
    // During WM_NCCALCSIZE the window rectangle is still the old one (at creation the
    // frame unscaled), so the height comes from the stored frame.
    const double height = view_->storedFrame().size.height;
    const LONG top = proposed.top;
    proposed.left += rounded(3.0 * scale);
    // The top inset truncates while the sides round: at scale 1.5 the sides move by 5 pixels and
    // the top by 4.
    proposed.top += static_cast<LONG>(3.0 * scale);
    proposed.right -= rounded(3.0 * scale);
    // The bottom is measured from the proposal's old top. At scale 1.5 with a 100-point frame, it
    // is top + 4 + 150 - 9, which leaves a client 141 pixels high.
    proposed.bottom = top + static_cast<LONG>(3.0 * scale) + rounded(height * scale) - rounded(6.0 * scale);
}

bool WinMfcTextView::character(WPARAM unit) {
    if (unit == L'\t') return true;
    // The high bit of GetAsyncKeyState means Control is down now, so a code of 1 arriving
    // otherwise goes on to the edit.
    if (unit == kControlA && (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0) {
        // Selects from 0 to -1, the whole text, then scrolls the caret into view.
        SendMessage(EM_SETSEL, 0, -1);
        SendMessage(EM_SCROLLCARET, 0, 0);
        return true;
    }
    // Return is recorded as a newline, and the character still reaches the edit, which inserts the
    // line break.
    if (view_ != nullptr) view_->setLastKey(unit == L'\r' ? std::string("\n") : typed_.take(static_cast<wchar_t>(unit)));
    return false;
}

}  // namespace zel::pui
