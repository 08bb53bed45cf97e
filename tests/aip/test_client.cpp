/*
 * A framework client for the entry-point tests, built on two function-local statics: script holds
 * what a test wants (setup result, a throw on start-up, a log) and events records what happened.
 * tag::pluginSetup creates the Client, registers the optional log as the "StartupLog" debug
 * stream, binds four Client methods as the plug-in's start-up, post-start-up, pre-shutdown and
 * shutdown callbacks, and returns the scripted result. pluginTeardown deletes the Client, and
 * resetClient restores the defaults between tests.
 */
#include "aip/test_client.h"

#include <stdexcept>

#include "core/ClientHooks.h"
#include "core/Plugin.h"
#include "support/fixtures/fresh_process.h"

namespace test_client {

// Built on first use and kept for the process, so settings made before the plug-in starts are seen
// by its hooks.
Script& script() {
    static Script theScript;
    return theScript;
}

std::vector<std::string>& events() {
    static std::vector<std::string> theEvents;
    return theEvents;
}

namespace {

// Records the event, and writes "client <event>" into the start-up log when there is one,
// so that tests see where among the phases' lines the client ran.
void note(const char* event) {
    // The event is recorded before the log line and before onStartup may throw, so a failed
    // start-up still shows "startup".
    events().push_back(event);
    if (script().startupLog != nullptr) *script().startupLog << "client " << event << "\n";
}

struct Client {
    void onStartup() {
        note("startup");
        if (script().throwOnStartup) throw std::runtime_error("client start-up failed");
    }
    void onPostStartup() { note("postStartup"); }
    void onPreShutdown() { note("preShutdown"); }
    void onShutdown() { note("shutdown"); }
};

// Created by pluginSetup and deleted by pluginTeardown; every registered callback is bound to this
// object, so it must outlive them.
Client* theClient = nullptr;

}  // namespace
}  // namespace test_client

void zel_test::resetClient() {
    // The default Script lets setup succeed, throws nothing and has no log.
    test_client::script() = {};
    test_client::events().clear();
}

namespace tag {

bool pluginSetup(zel::core::Plugin* plugin) {
    using test_client::Client;
    test_client::events().push_back("setup");
    test_client::theClient = new Client;
    if (test_client::script().startupLog != nullptr) {
        plugin->registerDebugStream("StartupLog", test_client::script().startupLog);
    }
    // Registered even when the scripted result is false, since the return comes only after all
    // four bindings.
    plugin->setStartupCallback(zel::core::__Callback<Client>(test_client::theClient, &Client::onStartup));
    plugin->setPostStartupCallback(zel::core::__Callback<Client>(test_client::theClient, &Client::onPostStartup));
    plugin->setPreShutdownCallback(zel::core::__Callback<Client>(test_client::theClient, &Client::onPreShutdown));
    plugin->setShutdownCallback(zel::core::__Callback<Client>(test_client::theClient, &Client::onShutdown));
    return test_client::script().setupResult;
}

void pluginTeardown(zel::core::Plugin*) {
    test_client::events().push_back("teardown");
    delete test_client::theClient;
    // Nulled so a later teardown deletes null, which does nothing.
    test_client::theClient = nullptr;
}

}  // namespace tag
