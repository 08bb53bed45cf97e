/*
 * Each event mix-in fires along one path: a re-entry check, then the firing widget is recorded in
 * the UI globals, then an enabled check where the event needs one, and finally the client callback
 * runs under an event scope and a host application context. Click events are dropped without the
 * UI globals, while value, focus and blur events still run, only unrecorded. Drag, drop and
 * reorder events stage their point, text or ids in the mix-in for the callback to read, then reset
 * them.
 */
#include "zel_pui/Sources/widgets/EventWidgets.h"

#include "aip/AppContextScope.h"
#include "aip/PluginGlobals.h"
#include "core/detail/ProcessState.h"
#include "core/utils/ScopeExit.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

// The widget of the previous potential reorder, shared by every reorderable widget.
Widget* previousReorderWidget = nullptr;

// Cross-casts to the mix-in's widget and gives null when the object is not a Widget; the disabled
// checks then pass and the records store null.
template <class Mixin>
Widget* widgetOf(Mixin* mixin) {
    return dynamic_cast<Widget*>(mixin);
}

// A null widget counts as enabled.
bool disabled(Widget* widget) { return widget != nullptr && !widget->enabled(); }

// The UI globals when the implementation globals and their UI record exist.
PluginGlobals* eventRecords() { return zel::aip::PluginGlobals::existing() != nullptr ? uiGlobals() : nullptr; }

// Runs the callback inside a host application context with the re-entry flag raised.
// Callers hold a Widget::EventScope around it and whatever follows, so that a callback
// that drops the last handle of its own widget (retire()) frees nothing still in use.
void runGuarded(bool& running, zel::core::Callback* callback) {
    const zel::aip::AppContextScope context;
    running = true;
    // The flag drops even if the callback throws, so the mix-in is not left refusing every later
    // event.
    const utils::ScopeExit lower([&running] { running = false; });
    if (callback != nullptr) callback->execute();
}

// Click and double click: dropped without the UI globals; recorded before the enabled check.
void fireRecordedClick(Widget* widget, bool& running, Widget* PluginGlobals::*record, CallbackSlot& slot) {
    if (running) return;
    PluginGlobals* globals = eventRecords();
    if (globals == nullptr) return;
    // Recorded even for a disabled widget or an empty slot, so currentClickedWidget() still
    // reports the target.
    globals->*record = widget;
    if (disabled(widget) || slot.get() == nullptr) return;
    Widget::EventScope scope(widget);
    runGuarded(running, slot.get());
}

// Value events: run without the UI globals too, only unrecorded.
void fireValueEvent(Widget* widget, bool& running, Widget* PluginGlobals::*record, CallbackSlot& slot) {
    if (running) return;
    if (PluginGlobals* globals = eventRecords()) globals->*record = widget;
    // No enabled check here: a disabled widget's value change still runs its callback.
    if (slot.get() == nullptr) return;
    Widget::EventScope scope(widget);
    runGuarded(running, slot.get());
}

}  // namespace

// Returns whether the callback ran: false when re-entered or when no callback is set. In that case
// nothing is recorded, and there is never an enabled check.
bool fireOwnEvent(Widget* widget, bool& running, Widget* PluginGlobals::*record, CallbackSlot& slot) {
    if (running || slot.get() == nullptr) return false;
    if (PluginGlobals* globals = eventRecords()) globals->*record = widget;
    Widget::EventScope scope(widget);
    runGuarded(running, slot.get());
    return true;
}

void CallbackSlot::set(zel::core::Callback* callback) {
    // Without this early return, setting the stored callback again would delete it and keep the
    // dangling pointer.
    if (callback == callback_) return;
    delete callback_;
    callback_ = callback;
}

void ClickWidget::click() { fireRecordedClick(widgetOf(this), inClick_, &PluginGlobals::lastClicked, click_); }

void ClickWidget::doubleClick() {
    fireRecordedClick(widgetOf(this), inDoubleClick_, &PluginGlobals::lastDoubleClicked, doubleClick_);
}

void ValueChangedWidget::valueChanged() {
    fireValueEvent(widgetOf(this), running_, &PluginGlobals::lastValueChanged, callback_);
}

void ValueChangingWidget::valueChanging() {
    fireValueEvent(widgetOf(this), running_, &PluginGlobals::lastValueChanging, callback_);
}

void FocusableWidget::focused() {
    if (running_) return;
    Widget* widget = widgetOf(this);
    if (PluginGlobals* globals = eventRecords()) {
        // A repeated focus of the same widget is dropped; without the globals every focus fires.
        if (globals->lastFocused == widget) return;
        globals->lastFocused = widget;
    }
    if (callback_.get() == nullptr) return;
    Widget::EventScope scope(widget);
    runGuarded(running_, callback_.get());
}

void BlurrableWidget::blurred() {
    if (running_) return;
    Widget* widget = widgetOf(this);
    if (PluginGlobals* globals = eventRecords()) {
        // Fires only for the widget holding the last focus, and not when it is already the last
        // blurred one.
        if (globals->lastBlurred == widget || globals->lastFocused != widget) return;
        globals->lastBlurred = widget;
    }
    if (callback_.get() == nullptr) return;
    Widget::EventScope scope(widget);
    runGuarded(running_, callback_.get());
}

void DroppableWidget::dragOver(const zel::aip::Point& point) {
    Widget* widget = widgetOf(this);
    if (inDragOver_ || disabled(widget) || dragOver_.get() == nullptr) return;
    Widget::EventScope scope(widget);
    dragOverPoint_ = point;
    runGuarded(inDragOver_, dragOver_.get());
    dragOverPoint_ = zel::aip::Point();
}

void DroppableWidget::drop(const std::string& text, const zel::aip::Point& point) {
    Widget* widget = widgetOf(this);
    if (inDrop_ || disabled(widget) || drop_.get() == nullptr) return;
    Widget::EventScope scope(widget);
    if (&text != &droppedText_) droppedText_ = text;
    dropPoint_ = point;
    runGuarded(inDrop_, drop_.get());
    droppedText_.clear();
    dropPoint_ = zel::aip::Point();
}

bool ReorderableWidget::potentialReorder(const Ids& source, const Ids& target) {
    if (inPotential_) return false;
    Widget* widget = widgetOf(this);
    // The previous widget is updated before the disabled check. Example: A reports source {x} and
    // target {y} twice, and the second call returns false; if B reports in between, A's next
    // identical call runs again.
    const bool sameWidget = widget == previousReorderWidget;
    previousReorderWidget = widget;
    if (disabled(widget)) return false;
    if (sameWidget && source == potentialSource_ && target == potentialTarget_) return false;
    Widget::EventScope scope(widget);
    // Reset to true before each callback so the callback only has to veto.
    potentialGood_ = true;
    potentialSource_ = source;
    potentialTarget_ = target;
    // An empty slot still counts as a run and returns true.
    runGuarded(inPotential_, potential_.get());
    return true;
}

void ReorderableWidget::reorder(const Ids& source, const Ids& target) {
    Widget* widget = widgetOf(this);
    if (inReorder_ || disabled(widget) || reorder_.get() == nullptr) return;
    Widget::EventScope scope(widget);
    reorderSource_ = source;
    reorderTarget_ = target;
    runGuarded(inReorder_, reorder_.get());
    reorderSource_.clear();
    reorderTarget_.clear();
    // Clearing the potential ids lets the next potentialReorder to the same place run again after
    // a completed reorder.
    potentialSource_.clear();
    potentialTarget_.clear();
}

// Each of these returns the widget last recorded for its event, or null without the globals.
Widget* currentClickedWidget() {
    PluginGlobals* globals = eventRecords();
    return globals != nullptr ? globals->lastClicked : nullptr;
}

Widget* currentValueChangedWidget() {
    PluginGlobals* globals = eventRecords();
    return globals != nullptr ? globals->lastValueChanged : nullptr;
}

Widget* currentValueChangingWidget() {
    PluginGlobals* globals = eventRecords();
    return globals != nullptr ? globals->lastValueChanging : nullptr;
}

Widget* currentCellEventWidget() {
    PluginGlobals* globals = eventRecords();
    return globals != nullptr ? globals->lastCellEvent : nullptr;
}

}  // namespace zel::pui

namespace zel::core::testing {
// Test hook, so that one test's last reorder widget does not suppress the first call in the next
// test.
void resetPreviousReorderWidget() { zel::pui::previousReorderWidget = nullptr; }
}  // namespace zel::core::testing
