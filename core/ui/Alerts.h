// Message boxes for clients: each call shows a modal alert with the alert icon, the
// message and its buttons, and returns when the alert has closed. While the framework's
// user interface is not up nothing is shown.
#pragma once
#include <string>

namespace zel::core::alerts {

enum Result : int {
    NoResult = 0,
    OtherResult = 1,    // a third answer, or no alert could be shown
    CancelResult = 2,   // the second button, or the alert was cancelled
    DefaultResult = 3,  // the first button
};

// The default caption's button first, then the cancel caption's; an empty caption gives
// no button.
Result confirmWithButtons(const std::string& message, const std::string& defaultCaption,
                          const std::string& cancelCaption);
// With the localized "OK" and "Cancel".
Result confirm(const std::string& message);
// With the localized "OK" alone.
void message(const std::string& message);

}  // namespace zel::core::alerts
