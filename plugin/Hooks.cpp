// The framework's client hooks: create the tag plug-in at the first start-up call and
// register its lifecycle callbacks; delete it after shutdown.
#include "core/ClientHooks.h"
#include "core/Plugin.h"
#include "plugin/TagPlugin.h"

namespace tag {

namespace {
Plugin* theClient = nullptr;
}

Plugin* thePlugin() { return theClient; }

bool pluginSetup(zel::core::Plugin* plugin) {
    theClient = new Plugin(plugin);
    plugin->setStartupCallback(zel::core::__Callback<Plugin>(theClient, &Plugin::onStartup));
    plugin->setPostStartupCallback(zel::core::__Callback<Plugin>(theClient, &Plugin::onPostStartup));
    plugin->setPreShutdownCallback(zel::core::__Callback<Plugin>(theClient, &Plugin::onPreShutdown));
    plugin->setShutdownCallback(zel::core::__Callback<Plugin>(theClient, &Plugin::onShutdown));
    return true;
}

void pluginTeardown(zel::core::Plugin*) {
    delete theClient;
    theClient = nullptr;
}

}  // namespace tag
