// The pop-up itself: its window, the registry walks, showing, placing and closing,
// nesting and the close after a loss of activation, and its retiring.
#include "zel_pui/Sources/widgets/BorderlessPanel.h"

#include <cmath>

#include "aip/PluginGlobals.h"
#include "aip/events/ScheduledCallbacks.h"
#include "core/geo/math/Numeric.h"
#include "core/utils/Callback.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/DialogFrame.h"
#include "zel_pui/Sources/ui/HostAppWindow.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/ComboBox.h"
#include "zel_pui/Sources/widgets/ControlBar.h"
#include "zel_pui/Sources/widgets/LinkedText.h"
#include "zel_pui/Sources/widgets/WinMfcBorderlessPanel.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

using Deferred = utils::__Callback<BorderlessPanel>;

// show() schedules the focus step this long after it shows the pop-up, so the clone is focused
// only once the window is up.
constexpr double kFocusDelaySeconds = 0.1;
// A loss of activation closes the pop-up only after this delay, and closeAfterDeactivation checks
// the one-shot flag again when it runs. A keepVisibleOpenThroughDeactivation made within these
// 0.05 s still keeps the pop-up open.
constexpr double kCloseDelaySeconds = 0.05;
// FILETIME ticks (100 ns) from 1601 to 1970.
constexpr std::int64_t kUnixEpochTicks = 116444736000000000LL;

// Rounds half away from zero before the cast, so the cast truncates an integral value: 100.5 gives
// 101 and -2.5 gives -3.
int pixels(double value) { return static_cast<int>(zel::geo::roundHalfAwayFromZero(value)); }

// True only when both the aip globals and the UI globals exist. The constructor and every registry
// walk check it first.
bool framework() { return zel::aip::globalsExist() && uiGlobals() != nullptr; }

}  // namespace

// FILETIME counts 100 ns ticks since 1601. Subtracting the 1970 offset and dividing by 1e7 gives
// seconds; for example, kUnixEpochTicks + 15,000,000 ticks gives 1.5.
double popupClockSeconds() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // The high half is widened before the shift, so its bits are not lost.
    const std::int64_t ticks = (static_cast<std::int64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<double>(ticks - kUnixEpochTicks) / 1e7;
}

BorderlessPanel::Activity::Activity(BorderlessPanel* panel) : panel_(panel) { ++panel_->activity_; }

BorderlessPanel::Activity::~Activity() {
    // Only the outermost Activity can delete the pop-up. With two nested, the inner one takes the
    // count from 2 to 1, and the outer one takes it to 0 and deletes the pop-up if it was retired
    // meanwhile.
    if (--panel_->activity_ == 0 && panel_->retired_) delete panel_;
}

BorderlessPanel::BorderlessPanel(bool modal, const zel::aip::Point& origin, const zel::aip::Size& size)
    : modal_(modal), origin_(origin), size_(size) {
    // Without the globals there is no registration and no window, so dialog_ stays null and show,
    // close and setPosition do nothing.
    if (!framework()) return;
    uiGlobals()->borderlessPanels.pushBack(this);
    holdContextSuite();
    createWindow();
}

void BorderlessPanel::createWindow() {
    // A modal pop-up opened inside a running modal dialog belongs to that dialog.
    const HWND parent = modal_ && uiGlobals()->modalRunning ? GetActiveWindow() : hostAppWindow();
    // The wrapper gets a back-pointer to this pop-up; forgetPanel and forgetDialog are the two
    // halves of unlinking them.
    dialog_ = new WinMfcBorderlessPanel(this, CWnd::FromHandle(parent));
    if (!dialog_->Create(WinMfcResidentDialog::kTemplate, CWnd::FromHandle(parent))) {
        delete dialog_;  // without a window it cannot delete itself
        dialog_ = nullptr;
        return;
    }
    ::SetWindowLongPtrW(dialog_->GetSafeHwnd(), GWL_STYLE, WS_POPUP);
    dialog_->SetWindowText(L"");
    applyDialogFont(*dialog_, font_);
    // The content view is a child of the dialog, and window_ is owned by the pop-up.
    window_ = createContentView(dialog_, kBorderlessPanelWindow, this);
    fitWindow();
    // Moves the window to the screen's (0, 0) without resizing it or activating it.
    dialog_->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The scale comes from the content view when there is one, otherwise from the dialog. For example,
// 200 by 100 points at scale 1.5 gives a 300 by 150 window and a 298 by 148 view at (1, 1).
void BorderlessPanel::fitWindow() {
    CWnd* view = window_ != nullptr ? window_->platformWindow() : nullptr;
    const double scale = windowScaleFactor(view != nullptr ? view : dialog_);
    const int width = pixels(size_.width * scale);
    const int height = pixels(size_.height * scale);
    // The size change recomputes the frame the restyle took away.
    dialog_->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (view != nullptr) {
        view->MoveWindow(1, 1, width - 2, height - 2, TRUE);
        ::RedrawWindow(view->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

BorderlessPanel::~BorderlessPanel() {
    // Runs first because setContents does nothing without window_, so the clones are retired while
    // the window still exists.
    setContents(nullptr);
    // Without this, a pending focus or close step would later run on the freed pop-up.
    cancelDeferredSteps();
    if (PluginGlobals* globals = framework() ? uiGlobals() : nullptr) {
        globals->borderlessPanels.removeAll(this);
        for (BorderlessPanel* nested : globals->borderlessPanels) {
            // Nested pop-ups drop their link here, so a later closeAfterDeactivation walk never
            // reaches this freed pop-up.
            if (nested->parentPanel_ == this) nested->parentPanel_ = nullptr;
        }
    }
    if (dialog_ != nullptr) {
        // The wrapper drops its link to the pop-up before it is hidden and destroyed.
        dialog_->forgetPanel();
        dialog_->ShowWindow(SW_HIDE);
    }
    // The content view goes before the dialog window it lives in is destroyed.
    delete window_;
    window_ = nullptr;
    if (dialog_ != nullptr) dialog_->DestroyWindow();
}

void BorderlessPanel::forgetDialog() {
    dialog_ = nullptr;
    // The content view was a child of the dialog and went with it.
    if (window_ != nullptr) window_->forgetContentView();
}

void retire(BorderlessPanel* panel) {
    if (panel == nullptr) return;
    // With no event or modal run on the stack, the pop-up is deleted at once.
    if (panel->activity_ == 0) {
        delete panel;
        return;
    }
    // Set before anything else, so stillMapped fails in the forwarders that are still running and
    // the last Activity deletes the pop-up.
    panel->retired_ = true;
    panel->setContents(nullptr);
    panel->close();
    panel->cancelDeferredSteps();
    // Unregistered now, so registry walks no longer find the pop-up while it waits to be deleted.
    if (framework()) uiGlobals()->borderlessPanels.removeAll(panel);
}

void BorderlessPanel::cancelDeferredSteps() {
    if (pendingFocus_ != 0) zel::aip::cancelScheduledCallback(pendingFocus_);
    if (pendingClose_ != 0) zel::aip::cancelScheduledCallback(pendingClose_);
    // 0 marks "none", so a later show or deactivation schedules a fresh step.
    pendingFocus_ = 0;
    pendingClose_ = 0;
}

void BorderlessPanel::show(Widget* focus) {
    if (dialog_ == nullptr) return;
    focusClone_ = focus != nullptr ? cloneOf(focus) : nullptr;
    // Only the latest show's focus step runs.
    if (pendingFocus_ != 0) zel::aip::cancelScheduledCallback(pendingFocus_);
    pendingFocus_ = zel::aip::runCallbackAfter(new Deferred(this, &BorderlessPanel::focusShownWidget), kFocusDelaySeconds);
    if (!modal_) {
        dialog_->ShowWindow(SW_SHOW);
        return;
    }
    // Keeps the pop-up alive through DoModal; a retire during the loop defers the delete until
    // DoModal returns.
    Activity running(this);
    dialog_->DoModal();
}

void BorderlessPanel::focusShownWidget() {
    // The step has fired, so its id no longer needs cancelling.
    pendingFocus_ = 0;
    Widget* clone = focusClone_;
    // The clone is taken and cleared, so the step acts once.
    focusClone_ = nullptr;
    if (clone == nullptr) return;
    switch (clone->type()) {
    case kComboBoxType:
        // The combo's whole text is selected, from 0 to its length; if the cast fails nothing
        // happens.
        if (auto* combo = dynamic_cast<ComboBox*>(clone))
            combo->setSelection(0, static_cast<std::int32_t>(combo->text().size()));
        return;
    case kTextFieldType:
    case kTextViewType:
        if (auto* text = dynamic_cast<LinkedText*>(clone)) text->setSelection(0, LinkedText::kToTheEnd);
        return;
    // Widgets of any other type only take the focus, with no selection.
    default: clone->focus();
    }
}

void BorderlessPanel::close() {
    if (dialog_ == nullptr) return;
    if (modal_) {
        // Makes DoModal in show() return. A non-modal pop-up is only hidden and can be shown
        // again.
        dialog_->EndDialog(0);
    } else {
        dialog_->ShowWindow(SW_HIDE);
    }
}

void BorderlessPanel::closeAll() {
    if (!framework()) return;
    // A close may run client code (a focus change); walk a copy.
    const utils::List<BorderlessPanel*> listed = uiGlobals()->borderlessPanels;
    for (BorderlessPanel* panel : listed) {
        // An earlier close may have retired or deleted a listed pop-up, or taken the globals away,
        // so membership is checked again.
        if (uiGlobals() != nullptr && uiGlobals()->borderlessPanels.contains(panel)) panel->close();
    }
}

void BorderlessPanel::keepVisibleOpenThroughDeactivation() {
    if (!framework()) return;
    for (BorderlessPanel* panel : uiGlobals()->borderlessPanels) {
        // Hidden pop-ups are left alone; the flag is consumed by the next activation change or by
        // the deferred close.
        if (panel->isVisible()) panel->setIgnoreNextDeactivation(true);
    }
}

bool BorderlessPanel::isVisible() const { return dialog_ != nullptr && ::IsWindowVisible(dialog_->GetSafeHwnd()); }

void BorderlessPanel::setPosition(const zel::aip::Point& origin) {
    // Stored even without a dialog, so position() then returns it.
    origin_ = origin;
    if (dialog_ == nullptr) return;
    dialog_->SetWindowPos(nullptr, pixels(origin.x), pixels(origin.y), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

zel::aip::Point BorderlessPanel::position() const {
    if (dialog_ == nullptr) return origin_;
    RECT rect{};
    dialog_->GetWindowRect(&rect);
    // Read back from the actual window rectangle, in screen pixels.
    return zel::aip::Point(rect.left, rect.top);
}

void BorderlessPanel::setSize(const zel::aip::Size& size) {
    size_ = size;
    if (dialog_ != nullptr) fitWindow();
}

void BorderlessPanel::activationChanged(bool active) {
    // Modal pop-ups and hidden ones ignore activation changes.
    if (!isVisible() || modal_) return;
    if (ignoreNextDeactivation_) {
        // The one-shot flag is spent on the first change, whether it is an activation or a
        // deactivation.
        ignoreNextDeactivation_ = false;
        return;
    }
    // An activation, or a close that is already pending, schedules nothing, so at most one close
    // is pending.
    if (active || pendingClose_ != 0) return;
    pendingClose_ = zel::aip::scheduleCallback(new Deferred(this, &BorderlessPanel::closeAfterDeactivation),
                                               kCloseDelaySeconds);
}

void BorderlessPanel::closeAfterDeactivation() {
    pendingClose_ = 0;
    // The flag may have been set during the delay; it cancels this close and is spent.
    if (ignoreNextDeactivation_) {
        ignoreNextDeactivation_ = false;
        return;
    }
    // The whole chain of pop-ups this one was opened from goes with it, with one stamp.
    const double now = popupClockSeconds();
    // With C opened from B, opened from A, the walk closes C, B and A, stamps each with the same
    // time and clears each parent link on the way.
    for (BorderlessPanel* panel = this; panel != nullptr;) {
        panel->lastCloseTime_ = now;
        panel->close();
        BorderlessPanel* parent = panel->parentPanel_;
        panel->parentPanel_ = nullptr;
        panel = parent;
    }
}

bool BorderlessPanel::withinReopenGuard() const {
    // Whole microseconds, the clock's own resolution: 0.2 s after the close opens again.
    const double elapsed = popupClockSeconds() - lastCloseTime_;
    // An elapsed time of 0.1999996 s rounds to 200000 µs, which is not below 200000, so the guard
    // is over; 0.19999 s gives 199990 µs and is still inside it. With no close yet, lastCloseTime_
    // is 0 and the elapsed time is huge.
    return zel::geo::roundHalfAwayFromZero(elapsed * 1e6) < zel::geo::roundHalfAwayFromZero(kReopenGuardSeconds * 1e6);
}

BorderlessPanel* BorderlessPanel::visibleWithWindow(const Window* window) {
    if (!framework() || window == nullptr) return nullptr;
    for (BorderlessPanel* panel : uiGlobals()->borderlessPanels) {
        // The first match in registry order is returned.
        if (panel->window_ == window && panel->isVisible()) return panel;
    }
    return nullptr;
}

void BorderlessPanel::sourcePanelGone(const Panel* panel) {
    if (!framework() || panel == nullptr) return;
    // A copy, because emptying retires clones and a close may run client code. The pop-ups stay
    // registered, only emptied and closed.
    const utils::List<BorderlessPanel*> listed = uiGlobals()->borderlessPanels;
    for (BorderlessPanel* popup : listed) {
        if (popup->sourcePanel_ != panel) continue;
        popup->setContents(nullptr);
        popup->close();
    }
}

void BorderlessPanel::refreshAll() {
    if (!framework()) return;
    for (BorderlessPanel* panel : uiGlobals()->borderlessPanels) repaintWithTheme(panel->window_);
}

void refreshAllControlBars() {
    PluginGlobals* globals = uiGlobals();
    // Only the UI globals are checked here, and bars without a window are skipped.
    if (globals == nullptr) return;
    for (ControlBar* bar : globals->controlBars) {
        if (bar->window() != nullptr) bar->window()->refreshWidgets();
    }
}

}  // namespace zel::pui
