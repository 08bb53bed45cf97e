// A framework client that walks the whole document and art model: at start-up it adds a
// Help menu item that runs the walk in the current document and subscribes to the
// art-change notifier, whose notification it reads when the host sends it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/ClientHooks.h"
#include "core/Plugin.h"
#include "core/detail/__IntPluginData.h"
#include "core/events/Message.h"
#include "core/events/Notifier.h"
#include "core/events/NotifierType.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/menus/MenuItem.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

void note(const std::string& what) { OutputDebugStringA(("model: " + what + "\n").c_str()); }

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace modelwalk

namespace {

class Client {
public:
    explicit Client(zel::core::Plugin* plugin) : plugin_(plugin) {}

    void onStartup() { dispatcher()->registerNotifier(artChanged_); }
    void onShutdown() {
        dispatcher()->unregisterNotifier(artChanged_);
        menuItem_.destroy();
    }

private:
    zel::core::__IntDispatcherData* dispatcher() const { return plugin_->dispatcher()->dispatcher; }

    void chosen() {
        modelwalk::walkLayersAndArt();
        modelwalk::walkBezier();
        modelwalk::walkColors();
        modelwalk::walkView();
    }
    void artChanged() {
        const auto* message = dynamic_cast<const zel::core::NotifyMessage*>(dispatcher()->currentMessage());
        modelwalk::walkArtChange(message != nullptr ? message->notification() : nullptr);
    }

    zel::core::Plugin* plugin_;
    zel::core::Notifier artChanged_{zel::core::ArtObjectsChangedNotifierType,
                                    zel::core::__Callback<Client>(this, &Client::artChanged)};
    zel::core::MenuItem menuItem_{zel::core::HelpMenuGroup, "Walk Model",
                                  zel::core::__Callback<Client>(this, &Client::chosen)};
};

Client* theClient = nullptr;

}  // namespace

namespace tag {

bool pluginSetup(zel::core::Plugin* plugin) {
    theClient = new Client(plugin);
    plugin->setStartupCallback(zel::core::__Callback<Client>(theClient, &Client::onStartup));
    plugin->setShutdownCallback(zel::core::__Callback<Client>(theClient, &Client::onShutdown));
    return true;
}

void pluginTeardown(zel::core::Plugin*) {
    delete theClient;
    theClient = nullptr;
}

}  // namespace tag
