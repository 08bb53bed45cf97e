// A framework client that walks the widgets: once the application has started it makes a
// panel holding one widget of each kind, with a flyout menu; its Help menu item walks the
// panel and opens a floating dialog of choice widgets, which stays until the user closes
// it; both go at pre-shutdown. The file ends in .cc so the test executable's *.cpp glob
// leaves it out.
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/ClientHooks.h"
#include "core/Plugin.h"
#include "core/menus/MenuItem.h"
#include "tests/e2e/widgets_module/walk.h"

namespace widgetswalk {

void note(const std::string& what) { OutputDebugStringA(("widgets: " + what + "\n").c_str()); }

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace widgetswalk

namespace {

class Client {
public:
    void onApplicationStarted() { panel_.make(); }
    void onPreShutdown() {
        dialog_.destroy();
        panel_.destroy();
        menuItem_.destroy();
    }
    void onBrightness() { widgetswalk::note("brightness changed"); }

private:
    void chosen() {
        panel_.walk();
        dialog_.walk();
    }

    widgetswalk::PanelWalk panel_;
    widgetswalk::DialogWalk dialog_;
    zel::core::MenuItem menuItem_{zel::core::HelpMenuGroup, "Walk Widgets",
                                  zel::core::__Callback<Client>(this, &Client::chosen)};
};

Client* theClient = nullptr;

}  // namespace

namespace tag {

bool pluginSetup(zel::core::Plugin* plugin) {
    theClient = new Client();
    plugin->setPostStartupCallback(zel::core::__Callback<Client>(theClient, &Client::onApplicationStarted));
    plugin->setPreShutdownCallback(zel::core::__Callback<Client>(theClient, &Client::onPreShutdown));
    plugin->setUiBrightnessCallback(zel::core::__Callback<Client>(theClient, &Client::onBrightness));
    return true;
}

void pluginTeardown(zel::core::Plugin*) {
    delete theClient;
    theClient = nullptr;
}

}  // namespace tag
