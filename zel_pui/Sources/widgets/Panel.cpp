/*
 * Creates a panel through the host's panel suite and places the client's content view inside the
 * host's client window. The host gets this object as the panel's user data, so the static event
 * procs find it again through fromHost and run the client's callbacks inside an application
 * context. The host applies a size request later, so each request records the frame's pixel size
 * at the moment of asking and polls every 0.02 seconds until the frame changes or the tries run
 * out, then fits the content view. The destructor unlists the panel, cancels any poll and deletes
 * the content view before it destroys the host panel.
 */
#include "zel_pui/Sources/widgets/Panel.h"

#include <sdk/ai_unicode_string.h>
#include <sdk/ai_unicode_string_class.h>

#include <map>

#include "aip/AppContextScope.h"
#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/events/ScheduledCallbacks.h"
#include "aip/text/HostText.h"
#include "core/Callback.h"
#include "core/geo/math/Numeric.h"
#include "core/utils/Callback.h"
#include "zel_pui/Sources/BasePlugin.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/EntriesWidget.h"
#include "zel_pui/Sources/widgets/EntryData.h"

namespace zel::pui {

namespace {

// Together with kMaxSizePolls of 50, a request waits at most about 50 × 0.02 = 1 second for the
// host.
constexpr double kPollSeconds = 0.02;
// In pixels, as sameSize compares contentSize_, requestedPixels_ and the frame size.
constexpr double kSizeTolerance = 0.01;
// The host's maximum along a resizable axis; a fixed axis takes the initial size as its maximum.
constexpr double kMaxResizableWidth = 6000;
constexpr double kMaxResizableHeight = 3000;

// Both suites are always tried; the result is true only when both are available.
bool ensurePanelSuites() {
    const bool panels = zel::aip::Suite::ensure(kAIPanelSuite, kAIPanelSuiteVersion, &sAIPanel);
    const bool menus = zel::aip::Suite::ensure(kAIPanelFlyoutMenuSuite, kAIPanelFlyoutMenuSuiteVersion,
                                               &sAIPanelFlyoutMenu);
    return panels && menus;
}

// Rounds half away from zero, e.g. a border of 2 at scale 1.25 gives 2.5 → 3 pixels.
int pixels(double value) { return int(zel::geo::roundHalfAwayFromZero(value)); }

// One theme's icon list, 1x first: 1x alone without 2x; then 2x, 1.5x and 3x as far as
// each is given.
AIPanelIconIDs iconList(const std::uint16_t* ids) {
    // A zero id marks a size as absent; the fifth id of each theme (4x) is not read. Example: {10,
    // 0, 12, 0} gives count 2 with ids 10 and 12, because the zero 1.5x id stops the list.
    const std::uint16_t one = ids[0], oneAndHalf = ids[1], two = ids[2], three = ids[3];
    AIPanelIconIDs list{};
    list.ids[list.count++] = one;
    if (two == 0) return list;
    list.ids[list.count++] = two;
    if (oneAndHalf == 0) return list;
    list.ids[list.count++] = oneAndHalf;
    if (three == 0) return list;
    list.ids[list.count++] = three;
    return list;
}

bool sameSize(const zel::aip::Size& a, const zel::aip::Size& b) {
    return zel::geo::equalWithin(a.width, b.width, kSizeTolerance) &&
           zel::geo::equalWithin(a.height, b.height, kSizeTolerance);
}

// Takes ownership of `callback` into `slot`, deleting the callback it replaces.
void replaceCallback(zel::core::Callback*& slot, zel::core::Callback* callback) {
    // Passing the callback already held keeps it instead of deleting it and then storing a
    // dangling pointer.
    if (slot != nullptr && slot != callback) delete slot;
    slot = callback;
}

}  // namespace

Panel::Panel(const std::string& title, const zel::aip::Size& size, bool horizontallyResizable,
             bool verticallyResizable, const std::uint16_t (&icons)[10]) {
    // These fields must be set before createHostPanel, which reads size_ and both flags.
    horizontallyResizable_ = horizontallyResizable;
    verticallyResizable_ = verticallyResizable;
    size_ = size;
    createHostPanel(title, icons);
    createContentView();
    if (window_ != nullptr) window_->setType(kPanelWindow);
    // The panel is listed only after it is built, so refreshAll sees panels that have a window or
    // none at all.
    if (PluginGlobals* globals = uiGlobals()) globals->panels.pushBack(this);
}

Panel::~Panel() {
    // The panel is unlisted first, so refreshAll cannot reach a panel that is partway through
    // destruction.
    if (PluginGlobals* globals = uiGlobals()) globals->panels.removeAll(this);
    // No pop-up may keep clones that forward to this panel's widgets.
    BorderlessPanel::sourcePanelGone(this);
    // The scheduled poll holds this object, so it must not fire after deletion.
    if (pendingPoll_ != 0) zel::aip::cancelScheduledCallback(pendingPoll_);
    // The suites are needed by destroyHostFlyoutMenu and the Destroy call below, even if the panel
    // was built without them.
    ensurePanelSuites();
    destroyHostFlyoutMenu();
    flyoutMenu_ = nullptr;
    delete flyoutCallback_;
    delete flyoutOpenCallback_;
    delete shownCallback_;
    delete hiddenCallback_;
    delete resizedCallback_;
    // The content view first: the host's destroy would take the view's window, and with
    // it the view's object, from under the platform window.
    delete window_;
    window_ = nullptr;
    // A host that keeps the panel (its destroy refused) must never call back into this object,
    // for a size asked before or for the panel's hiding at quit.
    if (hostPanel_ != nullptr && sAIPanel != nullptr && sAIPanel->Destroy(hostPanel_) != kNoErr) {
        sAIPanel->SetVisibilityChangedProc(hostPanel_, nullptr);
        sAIPanel->SetSizeChangedProc(hostPanel_, nullptr);
        sAIPanel->SetFlyoutMenuProc(hostPanel_, nullptr);
        sAIPanel->SetFlyoutMenuPreOpenProc(hostPanel_, nullptr);
    }
    hostPanel_ = nullptr;
}

void Panel::createHostPanel(const std::string& title, const std::uint16_t (&icons)[10]) {
    ensurePanelSuites();
    zel::aip::Suite::ensure(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString);
    if (sAIPanel == nullptr) return;
    BasePlugin* plugin = BasePlugin::instance();
    const ai::UnicodeString name = zel::aip::utf8ToUnicodeString(title);
    // `this` is the user data that fromHost casts back. The panel counts as resizable when either
    // direction is resizable.
    sAIPanel->Create(plugin != nullptr ? plugin->pluginRef() : nullptr, name.ref(), name.ref(), 1,
                     size_.asAIRealPoint(), horizontallyResizable_ || verticallyResizable_, nullptr, this,
                     &hostPanel_);
    if (hostPanel_ == nullptr) return;
    const AIPanelIconIDs light = iconList(&icons[0]);
    const AIPanelIconIDs dark = iconList(&icons[5]);
    sAIPanel->SetIcons(hostPanel_, &light, &dark);
    // The initial size is the smallest the user can drag the panel to.
    sAIPanel->SetMinimumSize(hostPanel_, size_.asAIRealPoint());
    // Example: a 200×100 panel resizable only horizontally gets a maximum of 6000×100.
    const zel::aip::Size maximum(horizontallyResizable_ ? kMaxResizableWidth : size_.width,
                                 verticallyResizable_ ? kMaxResizableHeight : size_.height);
    sAIPanel->SetMaximumSize(hostPanel_, maximum.asAIRealPoint());
    sAIPanel->SetVisibilityChangedProc(hostPanel_, &Panel::onVisibilityChanged);
    sAIPanel->SetSizeChangedProc(hostPanel_, &Panel::onSizeChanged);
    sAIPanel->SetFlyoutMenuProc(hostPanel_, &Panel::onFlyoutItem);
    sAIPanel->SetFlyoutMenuPreOpenProc(hostPanel_, &Panel::onFlyoutOpening);
}

void Panel::createContentView() {
    // This is reset even when no host panel exists, so size requests start from zero.
    contentSize_ = zel::aip::Size(0, 0);
    if (hostPanel_ == nullptr) return;
    AIWindowRef native = nullptr;
    sAIPanel->GetPlatformWindow(hostPanel_, &native);
    AIRealPoint pixelSize{0, 0};
    sAIPanel->GetPlatformSize(hostPanel_, &pixelSize);
    HWND client = static_cast<HWND>(native);
    if (client == nullptr) return;
    window_ = zel::pui::createContentView(CWnd::FromHandle(client), kPanelWindow, this);
    // The view is sized in pixels from the host's platform size, not from size_ in points.
    if (CWnd* view = window_->platformWindow()) view->MoveWindow(0, 0, pixels(pixelSize.h), pixels(pixelSize.v), TRUE);

    // Each new panel moves 30 further down and right than the last. The first panel lands at the
    // counters' start plus 30, or at 200,200 without globals.
    zel::aip::Point place(200, 200);
    if (PluginGlobals* globals = uiGlobals()) {
        globals->panelCascadeX += 30;
        globals->panelCascadeY += 30;
        place = zel::aip::Point(globals->panelCascadeX, globals->panelCascadeY);
    }
    sAIPanel->Move(hostPanel_, place.asAIPoint());
}

void Panel::show() {
    if (hostPanel_ != nullptr) sAIPanel->Show(hostPanel_, true);
}

void Panel::hide() {
    if (hostPanel_ == nullptr) return;
    sAIPanel->Show(hostPanel_, false);
    sAIPanel->Show(hostPanel_, false);
}

bool Panel::isVisible() const {
    AIBoolean shown = false;
    if (hostPanel_ != nullptr) sAIPanel->IsShown(hostPanel_, &shown);
    // Without a host panel, shown stays false.
    return shown != 0;
}

void Panel::setVisible(bool visible) {
    if (visible) {
        show();
    } else {
        hide();
    }
}

void Panel::toggleVisible() { setVisible(!isVisible()); }

utils::List<Widget*>* Panel::widgets() const { return window_ != nullptr ? window_->widgets() : nullptr; }

zel::aip::Rect Panel::platformFrame() const {
    const zel::aip::Rect unplaced(0, 0, size_.width, size_.height);
    if (hostPanel_ == nullptr || window_ == nullptr || window_->platformWindow() == nullptr) return unplaced;
    AIWindowRef native = nullptr;
    if (sAIPanel->GetPlatformWindow(hostPanel_, &native) != kNoErr || native == nullptr) return unplaced;
    // The frame is the parent of the client window, so its rectangle includes the host's border
    // and caption.
    HWND frameWindow = GetParent(static_cast<HWND>(native));
    if (frameWindow == nullptr) return unplaced;
    RECT outer{};
    GetWindowRect(frameWindow, &outer);
    zel::aip::Rect result(outer);
    const double scale = windowScaleFactor(window_->platformWindow());
    if (isVisible()) {
        // Example at scale 1.5: 3 pixels come off the width and 45 off the height.
        result.size.width -= pixels(2 * scale);
        result.size.height -= pixels(30 * scale);
    } else {
        // A hidden frame reports no useful size, so the last requested size is used, e.g. 200×100
        // points at 1.5 → 300×150 pixels.
        result.size = zel::aip::Size(size_.width * scale, size_.height * scale);
    }
    return result;
}

zel::aip::Rect Panel::frame() const {
    zel::aip::Rect result = platformFrame();
    if (window_ == nullptr || window_->platformWindow() == nullptr) return result;
    if (isVisible()) {
        const double scale = windowScaleFactor(window_->platformWindow());
        result.size = zel::aip::Size(result.size.width / scale, result.size.height / scale);
    } else {
        // While hidden, size_ is returned directly rather than dividing a scaled value back.
        result.size = size_;
    }
    return result;
}

zel::aip::Size Panel::size() const {
    AIRealPoint answer{0, 0};
    // The host's own answer wins; the frame-based size is only the fallback.
    if (hostPanel_ != nullptr && sAIPanel->GetSize(hostPanel_, &answer) == kNoErr) return zel::aip::Size(answer);
    return frame().size;
}

zel::aip::Size Panel::platformSize() const {
    AIRealPoint answer{0, 0};
    if (hostPanel_ != nullptr && sAIPanel->GetPlatformContentSize(hostPanel_, &answer) == kNoErr) {
        return zel::aip::Size(answer);
    }
    return frame().size;
}

void Panel::setSize(const zel::aip::Size& size) { requestSize(size, nullptr); }

void Panel::setFrame(const zel::aip::Rect& frame) {
    const zel::aip::Point origin(frame.origin);
    requestSize(zel::aip::Size(frame.size), &origin);
}

// The current width comes from frame(), so a hidden panel keeps its last requested width.
void Panel::setHeight(double height) { requestSize(zel::aip::Size(frame().size.width, height), nullptr); }

void Panel::requestSize(const zel::aip::Size& size, const zel::aip::Point* origin) {
    // size_ is stored even without a host panel, so frame() still reports it.
    size_ = size;
    // This is the snapshot that checkContentSize compares against to see whether the host has
    // moved yet.
    contentSize_ = platformFrame().size;
    if (hostPanel_ == nullptr) return;
    // Without this, a fixed panel's old min and max would clamp the new size back.
    if (!horizontallyResizable_ && !verticallyResizable_) {
        sAIPanel->SetMinimumSize(hostPanel_, size.asAIRealPoint());
        sAIPanel->SetMaximumSize(hostPanel_, size.asAIRealPoint());
    }
    sAIPanel->SetSize(hostPanel_, size.asAIRealPoint());
    if (origin != nullptr) sAIPanel->Move(hostPanel_, origin->asAIPoint());
    const double scale = windowScaleFactor(window_ != nullptr ? window_->platformWindow() : nullptr);
    // The target in pixels, e.g. 300×200 points at scale 2 → 600×400.
    requestedPixels_ = zel::aip::Size(size.width * scale, size.height * scale);
    // The frame already has the requested size, so there is nothing to wait for.
    if (sameSize(contentSize_, requestedPixels_)) return;
    // A newer request starts its own count.
    if (pendingPoll_ != 0) zel::aip::cancelScheduledCallback(pendingPoll_);
    pollsLeft_ = kMaxSizePolls;
    pendingPoll_ = zel::aip::runCallbackAfter(new utils::__Callback<Panel>(this, &Panel::checkContentSize),
                                              kPollSeconds);
}

void Panel::checkContentSize() {
    pendingPoll_ = 0;
    if (window_ == nullptr) return;
    const zel::aip::Size hostSize = platformFrame().size;
    // The host has not applied the request yet. A host that clamps or refuses it never
    // reaches the request, so the poll gives up after a bounded number of tries.
    const bool unchanged = sameSize(contentSize_, hostSize) && !sameSize(hostSize, requestedPixels_);
    // Each run decrements the count and reschedules only while it stays above zero, so at most 50
    // checks run. A host that settles on a clamped size counts as changed and is fitted at once.
    if (unchanged && --pollsLeft_ > 0) {
        pendingPoll_ = zel::aip::runCallbackAfter(new utils::__Callback<Panel>(this, &Panel::checkContentSize),
                                                  kPollSeconds);
        return;
    }
    // The new size becomes the baseline even after giving up, so the content view follows whatever
    // size the host kept.
    contentSize_ = hostSize;
    fitContentView();
}

void Panel::fitContentView() {
    if (window_ == nullptr || window_->platformWindow() == nullptr) return;
    const zel::aip::Size content = platformFrame().size;
    // The content view fills the client area from its origin, using the shown frame size less the
    // border.
    window_->platformWindow()->MoveWindow(0, 0, pixels(content.width), pixels(content.height), TRUE);
}

void Panel::setMinimumSize(const zel::aip::Size& size) {
    if (hostPanel_ != nullptr && (horizontallyResizable_ || verticallyResizable_)) {
        sAIPanel->SetMinimumSize(hostPanel_, size.asAIRealPoint());
    }
}

void Panel::setMaximumSize(const zel::aip::Size& size) {
    if (hostPanel_ != nullptr && (horizontallyResizable_ || verticallyResizable_)) {
        sAIPanel->SetMaximumSize(hostPanel_, size.asAIRealPoint());
    }
}

void Panel::addWidget(Widget* widget) {
    if (widget == nullptr || window_ == nullptr) return;
    // Adding a widget already in the list does nothing, so the window never holds it twice.
    if (!window_->widgets()->contains(widget)) window_->addWidget(widget);
}

void Panel::removeWidget(Widget* widget) {
    if (widget == nullptr || window_ == nullptr) return;
    if (window_->widgets()->contains(widget)) window_->removeWidget(widget);
}

void Panel::update() {
    if (window_ != nullptr) window_->invalidateWidgets();
}

double Panel::scaleFactor() const { return window_ != nullptr ? window_->scaleFactor() : 1.0; }

void Panel::refreshAll() {
    PluginGlobals* globals = uiGlobals();
    if (globals == nullptr) return;
    // Panels without a window are skipped.
    for (Panel* panel : globals->panels) {
        if (panel->window() != nullptr) panel->window()->refreshWidgets();
    }
}

// First, second and third are the shown, hidden and resized events, as onVisibilityChanged and
// onSizeChanged read them.
void Panel::setFirstEventCallback(zel::core::Callback* callback) { replaceCallback(shownCallback_, callback); }
void Panel::setSecondEventCallback(zel::core::Callback* callback) { replaceCallback(hiddenCallback_, callback); }
void Panel::setThirdEventCallback(zel::core::Callback* callback) { replaceCallback(resizedCallback_, callback); }

void Panel::runClientCallback(zel::core::Callback* callback) {
    if (callback == nullptr) return;
    // The context scope spans only the callback's execution.
    const zel::aip::AppContextScope context;
    callback->execute();
}

Panel* Panel::fromHost(AIPanelRef panel) {
    if (sAIPanel == nullptr || panel == nullptr) return nullptr;
    AIPanelUserData data = nullptr;
    // The user data holds the object passed to Create, or null for a panel made elsewhere.
    sAIPanel->GetUserData(panel, &data);
    return static_cast<Panel*>(data);
}

void Panel::onVisibilityChanged(AIPanelRef panel, AIBoolean visible) {
    if (Panel* self = fromHost(panel)) runClientCallback(visible ? self->shownCallback_ : self->hiddenCallback_);
}

void Panel::onSizeChanged(AIPanelRef panel) {
    Panel* self = fromHost(panel);
    if (self == nullptr) return;
    // The content view is fitted before the client's callback runs, so the callback sees the new
    // layout.
    self->fitContentView();
    // size_ follows user resizes only while shown; a hidden panel keeps the last requested size.
    if (self->isVisible()) self->size_ = self->frame().size;
    runClientCallback(self->resizedCallback_);
}

void Panel::onFlyoutItem(AIPanelRef panel, ASUInt32 item) {
    Panel* self = fromHost(panel);
    if (self == nullptr || item == 0 || self->flyoutMenu_ == nullptr) return;
    // Host items count from 1, so item 3 selects entry index 2; item 0 was rejected above.
    self->flyoutMenu_->setCurrentIndex(std::int32_t(item) - 1);
    runClientCallback(self->flyoutCallback_);
}

void Panel::onFlyoutOpening(AIPanelRef panel) {
    Panel* self = fromHost(panel);
    // The open callback runs only while a flyout menu is set.
    if (self != nullptr && self->flyoutMenu_ != nullptr) runClientCallback(self->flyoutOpenCallback_);
}

}  // namespace zel::pui
