// The widgets' tooltips: scheduled on every mouse move, shown by a one-shot timer after
// the mouse has rested a second, cancelled by the next move or by leaving.
#include <algorithm>

#include "aip/events/ScheduledCallbacks.h"
#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/Widget.h"
#include "zel_pui/Sources/widgets/WinMfcTooltip.h"

namespace zel::pui {

namespace {

constexpr double kRestSeconds = 1.0;
constexpr double kCursorGap = 20;     // points below the cursor
constexpr int kMeasureWidth = 300;    // wrap width in pixels
constexpr int kPaddingWidth = 12;
constexpr int kPaddingHeight = 8;
constexpr int kScreenMargin = 6;

bool tooltipShown() {
    WinMfcTooltip* shared = WinMfcTooltip::shared();
    return shared != nullptr && shared->IsWindowVisible();
}

// The timer's callback. A record whose widget died before the timer belongs to it, so
// it is freed whether the timer fires or is dropped unrun.
class ShowTooltip : public utils::Callback {
public:
    explicit ShowTooltip(Widget::_TooltipDataWin* record) : record_(record) { record_->scheduled = true; }
    ~ShowTooltip() override {
        record_->scheduled = false;
        if (record_->widget == nullptr) delete record_;
    }
    ShowTooltip(const ShowTooltip&) = delete;
    ShowTooltip& operator=(const ShowTooltip&) = delete;

    void execute() override { record_->show(); }
    // The scheduler never copies; a copy would free the record twice.
    utils::Callback* clone() const override { return nullptr; }

private:
    Widget::_TooltipDataWin* record_;
};

}  // namespace

void releaseTooltipRecord(Widget::_TooltipDataWin* record) {
    if (record == nullptr) return;
    if (record->scheduled) {
        record->widget = nullptr;  // its timer callback frees it
    } else {
        delete record;
    }
}

void Widget::purgeTooltips() {
    for (auto it = tooltips_->begin(); it != tooltips_->end();) {
        _TooltipDataWin* record = *it;
        if (record == nullptr || record->shown) {
            releaseTooltipRecord(record);
            it = tooltips_->remove(it);
        } else {
            record->cancelled = true;
            ++it;
        }
    }
}

void Widget::scheduleTooltip() {
    const double scale = windowScaleFactor(window_ != nullptr ? window_->platformWindow() : nullptr);
    purgeTooltips();
    if (tooltip_.empty() || tooltipShown()) return;
    CURSORINFO cursor{};
    cursor.cbSize = sizeof(cursor);
    GetCursorInfo(&cursor);
    auto* record = new _TooltipDataWin;
    record->position = zel::aip::Point(cursor.ptScreenPos.x, cursor.ptScreenPos.y + kCursorGap * scale);
    record->widget = this;
    tooltips_->pushBack(record);
    zel::aip::runCallbackAfter(new ShowTooltip(record), kRestSeconds);
}

void Widget::cancelTooltips() {
    purgeTooltips();
    if (tooltipShown()) WinMfcTooltip::shared()->ShowWindow(SW_HIDE);
}

void Widget::_TooltipDataWin::show() {
    const bool wasShown = shown;
    shown = true;
    WinMfcTooltip* tooltip = WinMfcTooltip::shared();
    if (wasShown || cancelled || widget == nullptr || tooltip == nullptr) return;
    tooltip->setWidget(widget);

    HWND window = tooltip->GetSafeHwnd();
    HDC dc = GetDC(window);
    HFONT font = createTooltipFont(dc);
    HGDIOBJ previous = SelectObject(dc, font);
    RECT rect{0, 0, kMeasureWidth, 10};
    const std::wstring text = zel::aip::utf8ToWide(widget->tooltip());
    DrawTextW(dc, text.c_str(), int(text.size()), &rect, DT_CALCRECT | kTooltipTextFormat);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(window, dc);

    const int width = rect.right - rect.left + kPaddingWidth;
    const int height = rect.bottom - rect.top + kPaddingHeight;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    if (position.x + width >= screenWidth) position.x = screenWidth - width - kScreenMargin;
    tooltip->MoveWindow(int(zel::geo::roundHalfAwayFromZero(position.x)),
                        int(zel::geo::roundHalfAwayFromZero(position.y)), width, height, TRUE);
    tooltip->ShowWindow(SW_SHOWNOACTIVATE);
}

}  // namespace zel::pui
