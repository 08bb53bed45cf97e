// A framework client that asks the user: its Help menu item "Ask" runs the modal dialog
// "Question" with an OK and a Cancel button and notes which one ended it; "Ask Twice"
// runs it and, from its OK button (which does not end the dialog), a nested "Detail"
// dialog. "Warn" shows an alert with a message alone, "Warn At Length" one whose message
// runs past 120 bytes with a two-byte character across the 120th, and "Confirm" an alert
// with OK and Cancel. For aihost --dialog and the tool's alert lines.
#include <windows.h>

#include <string>

#include "core/Callback.h"
#include "core/ClientHooks.h"
#include "core/Plugin.h"
#include "core/menus/MenuItem.h"
#include "core/ui/Alerts.h"
#include "core/ui/ModalDialog.h"

namespace {

void note(const std::string& what) { OutputDebugStringA(("dialog: " + what + "\n").c_str()); }

class Client {
public:
    void onShutdown() {
        ask_.destroy();
        askTwice_.destroy();
        warn_.destroy();
        warnAtLength_.destroy();
        confirm_.destroy();
    }

private:
    using Call = zel::core::__Callback<Client>;

    void noop() {}

    void ask() {
        zel::core::ModalDialog question(
            "Question", zel::core::Size(240, 80),
            zel::core::ModalDialog::ButtonOptions(true, Call(this, &Client::noop), true, ""),
            zel::core::ModalDialog::ButtonOptions(true, Call(this, &Client::noop), true, ""));
        question.show();
        note("question " + std::to_string(question.dismissalButton()));
    }

    void askTwice() {
        zel::core::ModalDialog question(
            "Question", zel::core::Size(240, 80),
            zel::core::ModalDialog::ButtonOptions(true, Call(this, &Client::detail), false, "More"),
            zel::core::ModalDialog::ButtonOptions(true, Call(this, &Client::noop), true, ""));
        question.show();
        note("question " + std::to_string(question.dismissalButton()));
    }

    void detail() {
        zel::core::ModalDialog detail(
            "Detail", zel::core::Size(200, 60),
            zel::core::ModalDialog::ButtonOptions(true, Call(this, &Client::noop), true, ""),
            zel::core::ModalDialog::ButtonOptions(false, Call(this, &Client::noop), true, ""));
        detail.show();
        note("detail " + std::to_string(detail.dismissalButton()));
    }

    void warn() { zel::core::alerts::message("Disk full: the tags were not written."); }

    void warnAtLength() { zel::core::alerts::message(std::string(119, 'a') + "\xc3\xa9 and the rest"); }

    void confirm() {
        note("confirm " + std::to_string(zel::core::alerts::confirm("Overwrite \"spring.json\"?")));
    }

    zel::core::MenuItem warn_{zel::core::HelpMenuGroup, "Warn", Call(this, &Client::warn)};
    zel::core::MenuItem warnAtLength_{zel::core::HelpMenuGroup, "Warn At Length", Call(this, &Client::warnAtLength)};
    zel::core::MenuItem confirm_{zel::core::HelpMenuGroup, "Confirm", Call(this, &Client::confirm)};
    zel::core::MenuItem ask_{zel::core::HelpMenuGroup, "Ask", Call(this, &Client::ask)};
    zel::core::MenuItem askTwice_{zel::core::HelpMenuGroup, "Ask Twice", Call(this, &Client::askTwice)};
};

Client* theClient = nullptr;

}  // namespace

namespace tag {

bool pluginSetup(zel::core::Plugin* plugin) {
    theClient = new Client;
    plugin->setShutdownCallback(zel::core::__Callback<Client>(theClient, &Client::onShutdown));
    return true;
}

void pluginTeardown(zel::core::Plugin*) {
    delete theClient;
    theClient = nullptr;
}

}  // namespace tag
