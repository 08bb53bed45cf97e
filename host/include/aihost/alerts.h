// The alerts and prompts the plug-ins showed in a session and how the user answered them
// (--dialog), in order; the aihost tool prints them. A prompt is a modal dialog that asks for
// text: it shows a text field (an EDIT control) spanning more than half of its width, and its
// prompt is the widest text beside it that is no field's (the framework's labels are windows
// of the button class, and wider than the dialog's buttons). An alert is any other modal dialog that shows a message:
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
    std::string text;    // UTF-8, as the dialog shows it: the message, or the prompt
    std::string answer;  // the --dialog answer as given, or "cancel (no answer)"
    bool prompt = false;
};

struct ShownAlerts : Application::Component {
    static ShownAlerts& of(Application& app) { return app.component<ShownAlerts>(); }
    std::vector<ShownAlert> alerts;
};

// The message of a modal dialog that shows one, or none.
std::optional<std::string> alertMessage(HWND dialog);

// What a modal dialog shows as a prompt or an alert (the answer left empty), or none.
std::optional<ShownAlert> shownAlert(HWND dialog);

// `alert "<text, at most 120 bytes>" -> <answer>` or `prompt "<text>" -> <answer>`: an alert
// or a prompt as the aihost tool prints it.
std::string describeAlert(const ShownAlert& alert);

}  // namespace aihost
