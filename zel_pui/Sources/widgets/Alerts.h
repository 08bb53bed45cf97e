// The framework's message boxes: a modal dialog with the alert icon, a wrapped message and
// up to three buttons, sized to the message and to the captions, run over the active
// window. Each call returns when the dialog has closed. Nothing is shown while the UI
// layer is not up.
#pragma once
#include <string>

namespace zel::core {
class Callback;
}

namespace zel::pui::alerts {

enum Result : int {
    OtherResult = 1,    // the third button, or no alert could be shown
    CancelResult = 2,   // the cancel button (second caption), or the dialog was cancelled
    DefaultResult = 3,  // the default button (first caption)
};

// Takes ownership of the three callbacks (any may be null) and deletes them on every
// path. An empty caption gives no button; its callback is never run.
Result runAlertDialog(std::string message, std::string defaultCaption, zel::core::Callback* defaultCallback,
                      std::string cancelCaption, zel::core::Callback* cancelCallback, std::string thirdCaption,
                      zel::core::Callback* thirdCallback);
Result questionWithCallbacks(std::string message, std::string defaultCaption, zel::core::Callback* defaultCallback,
                             std::string cancelCaption, zel::core::Callback* cancelCallback);
Result question(std::string message, std::string defaultCaption, std::string cancelCaption);
// With the localized "OK" and "Cancel".
Result confirm(std::string message);
// With the localized "OK" alone.
void alert(std::string message);

}  // namespace zel::pui::alerts
