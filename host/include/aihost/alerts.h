// The alerts the plug-ins showed in a session and how the user answered them (--dialog),
// in order; the aihost tool prints them. An alert is a modal dialog that shows a message:
// one of its windows holds text and spans more than half of the dialog's width, as the
// framework's alerts do (buttons are narrower); that text is the message.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include <aihost/application.h>

namespace aihost {

struct ShownAlert {
    std::string text;    // UTF-8, as the dialog shows it
    std::string answer;  // the --dialog answer as given, or "cancel (no answer)"
};

struct ShownAlerts : Application::Component {
    static ShownAlerts& of(Application& app) { return app.component<ShownAlerts>(); }
    std::vector<ShownAlert> alerts;
};

// The message of a modal dialog that shows one, or none.
std::optional<std::string> alertMessage(HWND dialog);

// `alert "<text, at most 120 bytes>" -> <answer>`: an alert as the aihost tool prints it.
std::string describeAlert(const ShownAlert& alert);

}  // namespace aihost
