/*
 * Builds box widgets in two shapes, a titled frame or a thin divider, and attaches each to a
 * window as a transparent child control. Each constructor turns the client frame into the control
 * frame and keeps that offset in frameAdjustment_. attachToWindow replaces any earlier control
 * with a new one. A click on the control runs its default handling, then closes the open pop-ups
 * unless the box's window is a borderless panel.
 */
#include "zel_pui/Sources/widgets/Box.h"

#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"

namespace zel::pui {

namespace {

// The box's control is this much larger than the frame clients set and read.
const zel::aip::Rect kBoxAdjustment(0.0, 0.0, 1.0, 1.0);
// The divider's control sits this much right and down.
const zel::aip::Rect kDividerAdjustment(1.0, 1.0, 0.0, 0.0);
constexpr double kDividerThickness = 2.0;

zel::aip::Rect dividerFrame(const zel::aip::Point& origin, double length, bool horizontal) {
    // The length runs along the divider's axis and the thickness across it. For example, a
    // horizontal divider of length 100 at (10,20) gives (10,20,100,2), which the adjustment turns
    // into (11,21,100,2).
    const zel::aip::Rect frame(origin.x, origin.y, horizontal ? length : kDividerThickness,
                               horizontal ? kDividerThickness : length);
    return frame + kDividerAdjustment;
}

}  // namespace

Box::Box(const zel::aip::Rect& frame, const std::string& title)
    : Widget(kBoxType, frame + kBoxAdjustment, title), CustomEventsWidget(kBoxType), title_(title) {
    frameAdjustment_ = kBoxAdjustment;
}

Box::Box(const zel::aip::Point& origin, double length, bool horizontal)
    : Widget(kBoxType, dividerFrame(origin, length, horizontal), std::string()),
      CustomEventsWidget(kBoxType),
      divider_(true),
      horizontal_(horizontal) {
    frameAdjustment_ = kDividerAdjustment;
}

// The copy starts from the source's frame in its window and its adjustment, and gets no control of
// its own.
Box::Box(const Box& source)
    : Widget(kBoxType, source.frameInWindow(nullptr), source.title_),
      CustomEventsWidget(kBoxType),
      divider_(source.divider_),
      horizontal_(source.horizontal_),
      title_(source.title_) {
    frameAdjustment_ = source.frameAdjustment_;
}

void Box::setText(const std::string& text) {
    title_ = text;
    Widget::setText(text);
}

void Box::attachToWindow(Window* window) {
    if (window == nullptr) return;
    auto* control = new WinMfcBox(this);
    // The new control is built before the old one is deleted, so platformWindow_ never points at a
    // freed control.
    delete platformWindow_;
    platformWindow_ = control;
    const AIRect edges = frameInWindow(window).asAIRect();
    const RECT rect{edges.left, edges.top, edges.right, edges.bottom};
    control->CreateEx(WS_EX_TRANSPARENT, nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, window->platformWindow(),
                      static_cast<UINT>(ensureId()));
    updateFont();
    Widget::attachToWindow(window);
    // controlCreated_ is set only after the base attach has run.
    controlCreated_ = true;
}

BEGIN_MESSAGE_MAP(WinMfcBox, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void WinMfcBox::OnLButtonDown(UINT, CPoint) {
    // Default runs first, so the control's normal click handling comes before the pop-ups close.
    Default();
    if (box_ != nullptr && box_->window() != nullptr && box_->window()->type() != kBorderlessPanelWindow)
        BorderlessPanel::closeAll();
}

}  // namespace zel::pui
