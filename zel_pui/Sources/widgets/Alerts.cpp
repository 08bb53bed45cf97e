/*
 * Builds and runs the alert dialog titled with the host's name: a wrapped message label, an icon
 * label, up to two built-in buttons and an optional third button. It returns which button ended
 * the dialog. runAlertDialog takes ownership of every callback it is given. It hands the default
 * and cancel callbacks to the ModalDialog's button descriptions and routes the third through a
 * __ModalCallback, which runs it and then ends the dialog. question, confirm and alert are thin
 * wrappers that supply captions or leave buttons out. When the UI globals are missing or alerts
 * are off, nothing is shown and the callbacks are freed.
 */
#include "zel_pui/Sources/widgets/Alerts.h"

#include <algorithm>
#include <memory>

#include "aip/Localizer.h"
#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "core/utils/Strings.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/Button.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/widgets/TextWidget.h"

namespace zel::pui::alerts {

namespace {

// The host application's name, which every alert carries as its title.
constexpr const char* kAlertTitle = "Adobe Illustrator";
// Layout in points: the message starts to the right of the 30-point icon placed at 16,16.
constexpr double kMessageLeft = 68;
constexpr double kMessageTop = 14;
constexpr double kMessageWidth = 408;
constexpr double kDialogWidth = 496;
constexpr double kCaptionFontSize = 12;

// The target of the third button's click: the dialog's own buttons end it through the
// dialog, the third through this.
class __ModalCallback {
public:
    // Takes over the callback; the dialog is only borrowed.
    __ModalCallback(ModalDialog* dialog, zel::core::Callback* callback) : dialog_(dialog), callback_(callback) {}
    virtual ~__ModalCallback() = default;

    void run() {
        fired_ = true;
        if (callback_ != nullptr) callback_->execute();
        // endsDialog_ is true from construction, so every run ends the dialog after the callback.
        if (dialog_ != nullptr && endsDialog_) dialog_->end();
    }

private:
    ModalDialog* dialog_;  // not owned
    bool endsDialog_ = true;
    std::unique_ptr<zel::core::Callback> callback_;
    bool fired_ = false;
};

bool alertsUp() {
    const PluginGlobals* globals = uiGlobals();
    return zel::aip::globalsExist() && globals != nullptr && globals->alertsEnabled;
}

std::string caption(const char* key) {
    const zel::aip::Localizer* localizer = zel::aip::currentLocalizer();
    // Without a localizer the caption is empty, and describe turns an empty caption into a hidden
    // button.
    return localizer != nullptr ? localizer->getForHostLanguage(key) : std::string();
}

// Widens the button to its caption, growing it `shift` plus its own growth to the left;
// returns the shift for the next button.
double widenLeftwards(Button& button, const std::string& text, double shift) {
    const zel::aip::Rect frame = button.frame();
    // Never narrows the button: an 80-wide button whose caption measures 110 grows by 30.
    const double width = std::max(frame.size.width, measureButtonWidth(text, frame.size.height, kCaptionFontSize));
    // The running shift moves this button left by its own growth plus that of every button widened
    // before it. With a default button growing 30 and a cancel button growing 20, the default
    // moves 30 left, keeping its right edge, and the cancel moves 50 left.
    shift += width - frame.size.width;
    button.setFrame(zel::aip::Rect(frame.origin.x - shift, frame.origin.y, width, frame.size.height));
    return shift;
}

void describe(const std::string& text, std::unique_ptr<zel::core::Callback>& callback,
              ModalDialog::ButtonOptions& options) {
    // An empty caption hides the button, yet its callback still moves into the options.
    options.shown = !text.empty();
    options.endsDialog = true;
    options.caption = text;
    options.callback = callback.release();  // the description deletes it
}

}  // namespace

Result runAlertDialog(std::string message, std::string defaultCaption, zel::core::Callback* defaultCallback,
                      std::string cancelCaption, zel::core::Callback* cancelCallback, std::string thirdCaption,
                      zel::core::Callback* thirdCallback) {
    std::unique_ptr<zel::core::Callback> onDefault(defaultCallback);
    std::unique_ptr<zel::core::Callback> onCancel(cancelCallback);
    std::unique_ptr<zel::core::Callback> onThird(thirdCallback);
    // Early returns still delete all three callbacks through the unique_ptrs.
    if (!alertsUp()) return OtherResult;
    PluginGlobals* globals = uiGlobals();

    // CRLF is replaced first and lone CR second, so each line break becomes a single LF.
    message = zel::utils::replaceAll(zel::utils::replaceAll(message, "\r\n", "\n"), "\r", "\n");
    auto text = std::make_unique<Label>(zel::aip::Point(kMessageLeft, kMessageTop), kMessageWidth, message);
    // The label takes the measured wrapped height, and the dialog is made 45 points taller than
    // that.
    text->setFrame(zel::aip::Rect(kMessageLeft, kMessageTop, kMessageWidth,
                                  measureWrappedTextHeight(message, kMessageWidth, kCaptionFontSize)));
    const double height = text->frame().size.height;

    ModalDialog::ButtonOptions defaultButton;
    ModalDialog::ButtonOptions cancelButton;
    describe(defaultCaption, onDefault, defaultButton);
    describe(cancelCaption, onCancel, cancelButton);
    // Made as if inside a run, so that it belongs to the window active now.
    const bool wasRunning = globals->modalRunning;
    globals->modalRunning = true;
    auto dialog = std::make_unique<ModalDialog>(kAlertTitle, zel::aip::Size(kDialogWidth, height + 45), defaultButton,
                                                cancelButton);
    // The earlier flag comes back right after construction, so only the construction sees the flag
    // set.
    globals->modalRunning = wasRunning;

    double shift = 0;
    // The cancel button continues the shift left by the default button's growth.
    if (Button* button = dialog->defaultButton()) shift = widenLeftwards(*button, defaultCaption, shift);
    if (Button* button = dialog->cancelButton()) widenLeftwards(*button, cancelCaption, shift);

    std::unique_ptr<__ModalCallback> third;
    std::unique_ptr<Button> thirdButton;
    if (!thirdCaption.empty()) {
        third = std::make_unique<__ModalCallback>(dialog.get(), onThird.release());
        // The third button goes 90 points left of the cancel button, else of the default one. When
        // neither is shown it goes 90 points left of a point near the dialog's bottom-right
        // corner.
        Button* neighbour = dialog->cancelButton() != nullptr ? dialog->cancelButton() : dialog->defaultButton();
        const zel::aip::Point next = neighbour != nullptr ? zel::aip::Point(neighbour->frame().origin)
                                                          : zel::aip::Point(kDialogWidth, height + 30);
        thirdButton =
            std::make_unique<Button>(zel::aip::Point(next.x - 90, next.y), 80, thirdCaption,
                                     new zel::core::__Callback<__ModalCallback>(third.get(), &__ModalCallback::run));
        // Starts with a zero shift, because no button widened before it affects its place.
        widenLeftwards(*thirdButton, thirdCaption, 0);
        dialog->addWidget(thirdButton.get());
    }

    PNGImageIDs icon;
    icon.ids = {200, 201, 202, 0, 0, 210, 211, 212};
    auto iconLabel = std::make_unique<Label>(zel::aip::Rect(16, 16, 30, 30), icon);
    dialog->addWidget(iconLabel.get());
    dialog->addWidget(text.get());

    // Blocks until the dialog ends.
    dialog->runModal();
    const std::int32_t result = dialog->result();

    // The widgets are unlisted from the dialog while their unique_ptrs still hold them, before the
    // dialog and the widgets are destroyed.
    for (Widget* widget : {static_cast<Widget*>(iconLabel.get()), static_cast<Widget*>(thirdButton.get()),
                           static_cast<Widget*>(text.get())}) {
        dialog->removeWidget(widget);
    }
    // 1 means the default button and 2 the cancel button; any other value is OtherResult.
    if (result == 1) return DefaultResult;
    return result == 2 ? CancelResult : OtherResult;
}

Result questionWithCallbacks(std::string message, std::string defaultCaption, zel::core::Callback* defaultCallback,
                             std::string cancelCaption, zel::core::Callback* cancelCallback) {
    return runAlertDialog(std::move(message), std::move(defaultCaption), defaultCallback, std::move(cancelCaption),
                          cancelCallback, "", nullptr);
}

Result question(std::string message, std::string defaultCaption, std::string cancelCaption) {
    return questionWithCallbacks(std::move(message), std::move(defaultCaption), nullptr, std::move(cancelCaption),
                                 nullptr);
}

Result confirm(std::string message) {
    // The OK and Cancel captions come from the localizer; an empty one hides its button.
    return questionWithCallbacks(std::move(message), caption("OKBtnTextKey"), nullptr, caption("CancelBtnTextKey"),
                                 nullptr);
}

void alert(std::string message) {
    if (!alertsUp()) return;
    // Shows only an OK button and discards the result.
    runAlertDialog(std::move(message), caption("OKBtnTextKey"), nullptr, "", nullptr, "", nullptr);
}

}  // namespace zel::pui::alerts
