// A framework client for the end-to-end tests: at start-up it subscribes to "Before
// Save", adds a Help menu item and starts a one-second timer; each callback writes one
// line to the debugger output, which the host test reads from standard error.
#include <windows.h>

#include "core/ClientHooks.h"
#include "core/menus/MenuItem.h"
#include "core/events/NotifierType.h"
#include "core/Plugin.h"
#include "core/detail/__IntPluginData.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/events/Notifier.h"
#include "core/events/Timer.h"

namespace {

class Client {
public:
    explicit Client(zel::core::Plugin* plugin) : plugin_(plugin) {}

    void onStartup() {
        zel::core::__IntDispatcherData* dispatcher = plugin_->dispatcher()->dispatcher;
        dispatcher->registerNotifier(beforeSave_);
        dispatcher->registerTimer(timer_);
    }
    void onShutdown() {
        plugin_->dispatcher()->dispatcher->unregisterNotifier(beforeSave_);
        menuItem_.destroy();
        timer_.destroy();
    }

private:
    void saved() { OutputDebugStringA("client: before save\n"); }
    void chosen() { OutputDebugStringA("client: menu item chosen\n"); }
    void ticked() { OutputDebugStringA("client: timer fired\n"); }

    zel::core::Plugin* plugin_;
    zel::core::Notifier beforeSave_{zel::core::CommandBeforeSaveNotifierType,
                                    zel::core::__Callback<Client>(this, &Client::saved)};
    zel::core::MenuItem menuItem_{zel::core::HelpMenuGroup, "Client Item",
                                  zel::core::__Callback<Client>(this, &Client::chosen)};
    zel::core::Timer timer_{"Client Timer", 1.0, zel::core::__Callback<Client>(this, &Client::ticked)};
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
