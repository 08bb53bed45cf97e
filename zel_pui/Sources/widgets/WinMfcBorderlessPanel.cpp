#include "zel_pui/Sources/widgets/WinMfcBorderlessPanel.h"

#include "aip/Illustrator.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"

namespace zel::pui {

namespace {

// The frame: black in a dark theme, a grey of 0.25 otherwise.
COLORREF frameColor() {
    const zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    return app != nullptr && app->isDarkTheme() ? RGB(0, 0, 0) : RGB(64, 64, 64);
}

}  // namespace

LRESULT WinMfcBorderlessPanel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        paintFrame();
        return 0;
    }
    const LRESULT result = WinMfcResidentDialog::handleMessage(message, wParam, lParam);
    if (message == WM_NCACTIVATE && panel_ != nullptr) panel_->activationChanged(wParam != 0);
    return result;
}

void WinMfcBorderlessPanel::PostNcDestroy() {
    if (panel_ != nullptr) panel_->forgetDialog();
    panel_ = nullptr;
    DeleteAfterDispatch();
}

void WinMfcBorderlessPanel::paintFrame() {
    // The paint context, not a window context: its erase comes first and would cover the
    // frame, since the pop-up's client area is its whole window.
    PAINTSTRUCT paint{};
    const HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (dc == nullptr) return;
    RECT whole{};
    ::GetClientRect(m_hWnd, &whole);
    const HBRUSH brush = ::CreateSolidBrush(frameColor());
    ::FrameRect(dc, &whole, brush);
    ::DeleteObject(brush);
    ::EndPaint(m_hWnd, &paint);
}

}  // namespace zel::pui
