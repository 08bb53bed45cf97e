#include "test_client.h"

#include <stdexcept>

#include "core/ClientHooks.h"
#include "core/Plugin.h"

namespace test_client {

Script& script() {
    static Script theScript;
    return theScript;
}

std::vector<std::string>& events() {
    static std::vector<std::string> theEvents;
    return theEvents;
}

namespace {

struct Client {
    void onStartup() {
        events().push_back("startup");
        if (script().throwOnStartup) throw std::runtime_error("client start-up failed");
    }
    void onPostStartup() { events().push_back("postStartup"); }
    void onPreShutdown() { events().push_back("preShutdown"); }
    void onShutdown() { events().push_back("shutdown"); }
};

Client* theClient = nullptr;

}  // namespace
}  // namespace test_client

namespace tag {

bool pluginSetup(zel::core::Plugin* plugin) {
    using test_client::Client;
    test_client::events().push_back("setup");
    test_client::theClient = new Client;
    plugin->setStartupCallback(zel::core::__Callback<Client>(test_client::theClient, &Client::onStartup));
    plugin->setPostStartupCallback(zel::core::__Callback<Client>(test_client::theClient, &Client::onPostStartup));
    plugin->setPreShutdownCallback(zel::core::__Callback<Client>(test_client::theClient, &Client::onPreShutdown));
    plugin->setShutdownCallback(zel::core::__Callback<Client>(test_client::theClient, &Client::onShutdown));
    return test_client::script().setupResult;
}

void pluginTeardown(zel::core::Plugin*) {
    test_client::events().push_back("teardown");
    delete test_client::theClient;
    test_client::theClient = nullptr;
}

}  // namespace tag
