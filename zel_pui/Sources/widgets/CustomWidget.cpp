/*
 * Implements the custom widget's life cycle, pop-up and events. It covers construction and copying
 * with cloned callbacks, attaching a native control, and a pop-up source that is kept only while
 * the global panel list still holds it. Each mouse or draw event goes through fireOwnEvent with
 * its own re-entry flag and the PluginGlobals member that records the widget; the current*Widget
 * functions at the end read those members back. A paint enters through runDrawCallback, which
 * lends the device context only for the callback's run, while onDraw fires the same callback
 * without a context.
 */
#include "zel_pui/Sources/widgets/CustomWidget.h"

#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/WinMfcCustomWidget.h"

namespace zel::pui {

namespace {

// Hands the target a clone of the callback through the given setter, so the copy never shares the
// source's callback objects; a null callback leaves the copy's slot empty.
void copyCallback(zel::core::Callback* from, void (CustomWidget::*set)(zel::core::Callback*), CustomWidget& to) {
    if (from != nullptr) (to.*set)(from->clone());
}

// Reads one of the last-event members of the UI globals. It answers null when the framework's
// plugin globals do not exist yet or when uiGlobals() is null.
Widget* recorded(Widget* PluginGlobals::*record) {
    PluginGlobals* globals = zel::aip::PluginGlobals::existing() != nullptr ? uiGlobals() : nullptr;
    return globals != nullptr ? globals->*record : nullptr;
}

}  // namespace

CustomWidget::CustomWidget(const zel::aip::Rect& frame)
    : Widget(kCustomWidgetType, frame, std::string()), CustomEventsWidget(kCustomWidgetType) {
    setTracksMouseDown(true);
}

CustomWidget* CustomWidget::CustomWidgetCopy(const CustomWidget& source) {
    auto& from = const_cast<CustomWidget&>(source);
    auto* copy = new CustomWidget(source.frameInWindow(nullptr));
    // Only the frame adjustment, the text and the callbacks carry over, so fills-background,
    // focus-on-click and the pop-up source keep the constructor's values in the copy.
    copy->frameAdjustment_ = source.frameAdjustment_;
    copy->setText(from.text());
    copyCallback(source.mouseEnterCallback(), &CustomWidget::setMouseEnterCallback, *copy);
    copyCallback(source.mouseMoveCallback(), &CustomWidget::setMouseMoveCallback, *copy);
    copyCallback(source.mouseLeaveCallback(), &CustomWidget::setMouseLeaveCallback, *copy);
    copyCallback(source.mouseDownCallback(), &CustomWidget::setMouseDownCallback, *copy);
    copyCallback(source.mouseDragCallback(), &CustomWidget::setMouseDragCallback, *copy);
    copyCallback(source.mouseUpCallback(), &CustomWidget::setMouseUpCallback, *copy);
    copyCallback(source.drawCallback(), &CustomWidget::setDrawCallback, *copy);
    if (zel::core::Callback* callback = source.dragOverCallback()) copy->setDragOverCallback(callback->clone());
    if (zel::core::Callback* callback = source.dropCallback()) copy->setDropCallback(callback->clone());
    return copy;
}

CustomWidget::~CustomWidget() {
    // The native control is told to drop its pointer to this widget so it no longer reaches it
    // after destruction; only a control of the WinMfcCustomWidget kind is told.
    if (auto* control = dynamic_cast<WinMfcCustomWidget*>(platformWindow_)) control->forgetWidget();
    // The opener owns its pop-up whatever became of the source.
    popup_.drop();
    popupSource_ = nullptr;
}

void CustomWidget::attachToWindow(Window* window) {
    if (window == nullptr) return;
    attachPlainControl(new WinMfcCustomWidget(this), window);
}

Panel* CustomWidget::popupSource() {
    // Nothing tells the widget that its source went: the open-panel list does.
    PluginGlobals* globals = uiGlobals();
    // A null globals pointer counts as the panel being gone. Example: the source panel closes and
    // leaves globals->panels, so the next call clears the source, drops the pop-up built from it
    // and returns null.
    if (popupSource_ != nullptr && (globals == nullptr || !globals->panels.contains(popupSource_))) {
        popupSource_ = nullptr;
        popup_.drop();
    }
    return popupSource_;
}

void CustomWidget::setPopupSource(Panel* source) {
    // Setting the same panel again keeps the existing pop-up.
    if (source != popupSource_) popup_.drop();
    popupSource_ = source;
}

void CustomWidget::togglePopup(const zel::aip::Point& at, Widget* focusWidget) {
    if (uiGlobals() == nullptr) return;
    Panel* source = popupSource();
    // closeIfOpen answering true means this click closed an open pop-up, so the toggle ends there.
    if (source == nullptr || popup_.closeIfOpen()) return;
    Window* placed = window();
    CWnd* control = platformWindow();
    // Placement needs a live native window to read its screen rectangle; without one, place is
    // skipped and open still runs.
    if (placed != nullptr && control != nullptr && control->GetSafeHwnd() != nullptr) {
        RECT rect{};
        control->GetWindowRect(&rect);
        // Example: with the control at screen (200, 100) and at = (5, 10), the pop-up is placed at
        // (205, 118), since kPopupDrop is 8.
        popup_.place(*placed, *source, zel::aip::Point(rect.left + at.x, rect.top + at.y + kPopupDrop));
    }
    BorderlessPanel* parent = PopupOpener::parentFor(placed);
    // A modal pop-up's run, and the events of its clones, may end this widget.
    EventScope opening(this);
    popup_.open(source, parent, focusWidget);
}

void CustomWidget::closePopup() {
    BorderlessPanel* popup = popup_.live();
    if (popup != nullptr && popup->isVisible()) popup->close();
}

bool CustomWidget::fireMouseEnter() { return fireOwnEvent(this, inMouseEnter_, &PluginGlobals::lastMouseEnter, mouseEnter_); }

bool CustomWidget::fireMouseLeave() { return fireOwnEvent(this, inMouseLeave_, &PluginGlobals::lastMouseLeave, mouseLeave_); }

bool CustomWidget::onMouseDown() { return fireOwnEvent(this, inMouseDown_, &PluginGlobals::lastMouseDown, mouseDown_); }

bool CustomWidget::onMouseUp() { return fireOwnEvent(this, inMouseUp_, &PluginGlobals::lastMouseUp, mouseUp_); }

bool CustomWidget::onMouseMove() { return fireOwnEvent(this, inMouseMove_, &PluginGlobals::lastMouseMove, mouseMove_); }

bool CustomWidget::onMouseDrag() { return fireOwnEvent(this, inMouseDrag_, &PluginGlobals::lastMouseDrag, mouseDrag_); }

bool CustomWidget::onDraw() {
    // The theme colour is taken for this window; no context is set on this path, so the primitives
    // draw nothing during this run.
    if (zel::aip::Illustrator* app = zel::aip::Illustrator::instance())
        drawColor_ = app->uiThemeColor(themeContextOf(window()), 10);
    return fireOwnEvent(this, drawing_, &PluginGlobals::lastDrawn, draw_);
}

bool CustomWidget::runDrawCallback(CDC* context) {
    // Refuses a nested paint while the callback still runs, and runs nothing before the
    // framework's globals exist or when there is no draw callback.
    if (drawing_ || zel::aip::PluginGlobals::existing() == nullptr || draw_.get() == nullptr) return false;
    // The context is set before the call and cleared after it, so drawContext() hands it out only
    // for this run; the colour restarts at black for each paint.
    drawContext_ = context;
    drawColor_ = zel::aip::Color::kBlack;
    const bool ran = fireOwnEvent(this, drawing_, &PluginGlobals::lastDrawn, draw_);
    drawContext_ = nullptr;
    return ran;
}

// Each function reads the member that fireOwnEvent was given for its event kind.
Widget* currentMouseEnterWidget() { return recorded(&PluginGlobals::lastMouseEnter); }
Widget* currentMouseMoveWidget() { return recorded(&PluginGlobals::lastMouseMove); }
Widget* currentMouseLeaveWidget() { return recorded(&PluginGlobals::lastMouseLeave); }
Widget* currentMouseDownWidget() { return recorded(&PluginGlobals::lastMouseDown); }
Widget* currentMouseDragWidget() { return recorded(&PluginGlobals::lastMouseDrag); }
Widget* currentMouseUpWidget() { return recorded(&PluginGlobals::lastMouseUp); }
Widget* currentDrawnWidget() { return recorded(&PluginGlobals::lastDrawn); }

}  // namespace zel::pui
