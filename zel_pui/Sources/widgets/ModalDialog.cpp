/*
 * ModalDialog builds a native modal dialog with a content view and up to two buttons, runs it, and
 * tears it down. Construction creates the window and content view, then the buttons, and lists the
 * dialog in the UI globals; a throw at any point releases whatever was made. Activity counts calls
 * in progress, such as a modal run or a button action. retire deletes the dialog at once when none
 * is active; otherwise it marks the dialog retired, and the last Activity to end deletes it. size
 * and setSize work in content points, excluding the button band.
 */
#include "zel_pui/Sources/widgets/ModalDialog.h"

#include <sdk/ai_user_interface_theme.h>

#include "aip/Localizer.h"
#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/text/HostText.h"
#include "core/Callback.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/DialogFrame.h"
#include "zel_pui/Sources/ui/HostAppWindow.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/Button.h"

namespace zel::pui {

namespace {

constexpr UINT kDialogTemplate = 20;
// The band below the client's content that holds the buttons, in points.
constexpr double kButtonBand = 60;
// This is the width of each button, in points.
constexpr double kButtonWidth = 80;

using ModalCallback = zel::core::__Callback<ModalDialog>;

// An empty string comes back when there is no localizer, which can leave a button without a
// caption.
std::string localizedCaption(const char* key) {
    const zel::aip::Localizer* localizer = zel::aip::currentLocalizer();
    return localizer != nullptr ? localizer->getForHostLanguage(key) : std::string();
}

// For example, (300, 200) with the band becomes (300, 260).
zel::aip::Size withBand(const zel::aip::Size& size, bool band) {
    return zel::aip::Size(size.width, size.height + (band ? kButtonBand : 0));
}

}  // namespace

// Options own their callback. The dialog keeps clones, so deleting the options leaves the dialog's
// callbacks intact.
ModalDialog::ButtonOptions::~ButtonOptions() { delete callback; }

ModalDialog::Activity::Activity(ModalDialog* dialog) : dialog_(dialog) { ++dialog_->activity_; }

// Only the last Activity to end deletes a retired dialog. This lets a dialog retired during its
// own run or button action outlive the call still on the stack.
ModalDialog::Activity::~Activity() {
    if (--dialog_->activity_ == 0 && dialog_->retired_) delete dialog_;
}

// Only this constructor takes the context and theme suites, and only when the globals exist. No
// button band is added here.
ModalDialog::ModalDialog(const std::string& title, const zel::aip::Size& size) {
    if (zel::aip::globalsExist()) {
        holdContextSuite();
        zel::aip::Suite::ensure(kAIUIThemeSuite, kAIUIThemeSuiteVersion, &sAIUITheme);
    }
    const ButtonOptions none;
    build(title, size, none, none);
}

ModalDialog::ModalDialog(const std::string& title, const zel::aip::Size& size, const ButtonOptions& defaultButton,
                         const ButtonOptions& cancelButton) {
    // The band is added only when at least one button is shown.
    build(title, withBand(size, defaultButton.shown || cancelButton.shown), defaultButton, cancelButton);
}

void ModalDialog::build(const std::string& title, const zel::aip::Size& size, const ButtonOptions& defaultButton,
                        const ButtonOptions& cancelButton) {
    // A host call that throws half-way leaves no window, widget or listed dialog behind.
    try {
        createWindow(title, size);
        createButtons(title, size, defaultButton, cancelButton);
    } catch (...) {
        // Whatever part was made is released before the exception continues.
        release();
        throw;
    }
}

// Without the globals no window is made and dialog_ stays null. runModal and the window accessors
// check for that case.
void ModalDialog::createWindow(const std::string& title, const zel::aip::Size& size) {
    PluginGlobals* globals = uiGlobals();
    if (!zel::aip::globalsExist() || globals == nullptr) return;
    // A dialog made while another runs belongs to the running one.
    const HWND parent = globals->modalRunning ? GetActiveWindow() : hostAppWindow();
    dialog_ = new WinMfcModalDialog(this, CWnd::FromHandle(parent));
    // A failed Create leaves no native window, so the object is deleted here.
    if (!dialog_->Create(kDialogTemplate, CWnd::FromHandle(parent))) {
        delete dialog_;  // without a window it cannot delete itself
        dialog_ = nullptr;
        return;
    }
    dialog_->ModifyStyle(0, WS_CAPTION);
    dialog_->SetWindowText(zel::aip::utf8ToWide(title).c_str());
    applyDialogFont(*dialog_, font_);
    // The content view is sized to size_ at the window's own scale.
    const double scale = windowScaleFactor(dialog_);
    window_ = createContentView(dialog_, kModalDialogWindow, this);
    size_ = size;
    centreOnScreen(*dialog_, size, scale);
    fitContentView(scale);
}

// This runs even when no window exists, so title and size are still recorded.
void ModalDialog::createButtons(const std::string& title, const zel::aip::Size& size,
                                const ButtonOptions& defaultButton, const ButtonOptions& cancelButton) {
    title_ = title;
    size_ = size;
    widgets_ = new utils::List<Widget*>;
    const double top = size.height - 40 - GetSystemMetrics(SM_CXDLGFRAME);
    const double right = size.width - 100;
    if (defaultButton.shown) {
        endsOnDefault_ = defaultButton.endsDialog;
        // The callback is cloned so the dialog owns its copy independently of the options.
        if (defaultButton.callback != nullptr) defaultCallback_ = defaultButton.callback->clone();
        makeButton(defaultButton_, defaultButton, zel::aip::Point(right, top), Button::DefaultStyle,
                   &ModalDialog::onDefault, "OKBtnTextKey");
    }
    if (cancelButton.shown) {
        endsOnCancel_ = cancelButton.endsDialog;
        if (cancelButton.callback != nullptr) cancelCallback_ = cancelButton.callback->clone();
        // With both buttons shown, the default button sits at width − 100 and the cancel button at
        // width − 190; for width 400 that is 300 and 210. Alone, the cancel button takes the
        // default button's place.
        const double left = defaultButton.shown ? size.width - 190 : right;
        makeButton(cancelButton_, cancelButton, zel::aip::Point(left, top), Button::CancelStyle,
                   &ModalDialog::onCancel, "CancelBtnTextKey");
    }
    // The dialog is listed only after its buttons exist, so refreshAll never meets a half-built
    // dialog.
    if (zel::aip::globalsExist()) uiGlobals()->modalDialogs.pushBack(this);
}

void ModalDialog::makeButton(Button*& button, const ButtonOptions& options, const zel::aip::Point& origin,
                             std::int32_t style, void (ModalDialog::*action)(), const char* captionKey) {
    // An empty caption falls back to the localized text for the key.
    const std::string caption = options.caption.empty() ? localizedCaption(captionKey) : options.caption;
    button = new Button(origin, kButtonWidth, caption, new ModalCallback(this, action));
    button->setStyle(style);
    addWidget(button);
}

ModalDialog::~ModalDialog() { release(); }

// The order matters: end any run and unlist the dialog before freeing callbacks, buttons and
// views, then destroy the native window last.
void ModalDialog::release() {
    end();
    if (zel::aip::globalsExist()) uiGlobals()->modalDialogs.removeAll(this);
    if (dialog_ != nullptr) dialog_->forgetOwner();
    delete defaultCallback_;
    delete cancelCallback_;
    // A button whose click is still on the stack goes when that click unwinds.
    retire(defaultButton_);
    retire(cancelButton_);
    delete widgets_;
    delete window_;
    // The dialog object deletes itself with its window; it is not touched afterwards.
    if (dialog_ != nullptr) dialog_->DestroyWindow();
    font_.DeleteObject();
}

void ModalDialog::fitContentView(double scale) {
    if (window_ == nullptr || window_->platformWindow() == nullptr) return;
    window_->platformWindow()->MoveWindow(0, 0, scaledPixels(size_.width, scale), scaledPixels(size_.height, scale),
                                          TRUE);
}

// The list keeps each widget only once.
void ModalDialog::addWidget(Widget* widget) {
    if (widget == nullptr) return;
    if (!widgets_->contains(widget)) widgets_->pushBack(widget);
    if (window_ != nullptr) window_->addWidget(widget);
}

void ModalDialog::removeWidget(Widget* widget) {
    if (widget == nullptr) return;
    widgets_->removeAll(widget);
    if (window_ != nullptr) window_->removeWidget(widget);
}

// The result is reset before any check, so a run that never starts reports 0. A click then sets 1
// for the default button and 2 for cancel.
void ModalDialog::runModal() {
    result_ = 0;
    PluginGlobals* globals = uiGlobals();
    if (!zel::aip::globalsExist() || globals == nullptr || dialog_ == nullptr || retired_) return;
    // This Activity keeps the object alive through DoModal, even if the dialog is retired during
    // the run.
    Activity running(this);
    // The previous flag is saved and restored afterwards, so a nested run does not clear the outer
    // run's flag.
    const bool wasRunning = globals->modalRunning;
    globals->modalRunning = true;
    dialog_->DoModal();
    // The globals outlive any dialog run: the UI layer goes at shutdown, not inside a run.
    if (PluginGlobals* after = uiGlobals()) after->modalRunning = wasRunning;
}

void ModalDialog::end() {
    if (isVisible()) dialog_->EndDialog(0);
}

bool ModalDialog::isVisible() const { return dialogWindow() != nullptr && dialog_->IsWindowVisible(); }

std::string ModalDialog::title() const { return dialogWindow() != nullptr ? windowTextUtf8(*dialog_) : title_; }

void ModalDialog::setTitle(const std::string& title) {
    title_ = title;
    if (dialogWindow() != nullptr) dialog_->SetWindowText(zel::aip::utf8ToWide(title).c_str());
}

// The size is read from the live client rect in points. For example, 800×640 pixels at scale 2
// gives 400×320, and removing the 60-point band leaves 400×260.
zel::aip::Size ModalDialog::size() const {
    zel::aip::Size content = size_;
    if (dialogWindow() != nullptr) {
        RECT client{};
        GetClientRect(dialogWindow(), &client);
        const double scale = windowScaleFactor(dialog_);
        content = zel::aip::Size((client.right - client.left) / scale, (client.bottom - client.top) / scale);
    }
    if (hasButtons()) content.height -= kButtonBand;
    return content;
}

void ModalDialog::setSize(const zel::aip::Size& size) {
    // The old content size must be read before size_ changes.
    const zel::aip::Size old = this->size();
    size_ = withBand(size, hasButtons());
    if (dialogWindow() == nullptr) return;
    const double scale = windowScaleFactor(dialog_);
    resizeAroundContent(*dialog_, size_, scale);
    fitContentView(scale);
    for (Button* button : {defaultButton_, cancelButton_}) {
        if (button == nullptr) continue;
        const zel::aip::Rect frame = button->frame();
        // Buttons keep their distance from the bottom-right corner. Going from 300×200 to 400×250,
        // they move 100 right and (310 − 200 − 60) = 50 down.
        button->setOrigin(zel::aip::Point(frame.origin.x + size.width - old.width,
                                          frame.origin.y + size_.height - old.height - kButtonBand));
    }
}

void ModalDialog::onDefault() { act(1, defaultCallback_, endsOnDefault_); }

void ModalDialog::onCancel() { act(2, cancelCallback_, endsOnCancel_); }

// This Activity keeps the dialog alive while the callback runs, since the callback may retire it.
// retire has already ended the run in that case, so end is skipped.
void ModalDialog::act(std::int32_t result, zel::core::Callback* callback, bool ends) {
    Activity acting(this);
    result_ = result;
    // A click reaches here inside the button's own event and application context.
    if (callback != nullptr) callback->execute();
    if (ends && !retired_) end();
}

// This does nothing when the globals no longer exist.
void ModalDialog::refreshAll() {
    if (!zel::aip::globalsExist()) return;
    for (ModalDialog* dialog : uiGlobals()->modalDialogs) repaintWithTheme(dialog->window());
}

// An idle dialog is deleted at once. A busy one is ended and unlisted, and the last Activity to
// unwind deletes it.
void retire(ModalDialog* dialog) {
    if (dialog == nullptr) return;
    if (dialog->activity_ == 0) {
        delete dialog;
        return;
    }
    dialog->retired_ = true;
    dialog->end();
    if (zel::aip::globalsExist()) uiGlobals()->modalDialogs.removeAll(dialog);
}

}  // namespace zel::pui
