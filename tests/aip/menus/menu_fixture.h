// A started plug-in in the simulated host, for the menu tests: the framework's globals
// exist, and the host's menus can be looked at directly.
#pragma once
#include <aihost/application.h>
#include <aihost/menus.h>
#include <gtest/gtest.h>

#include <string>

#include "core/Callback.h"
#include "core/Plugin.h"
#include "support/fixtures/fresh_process.h"

extern "C" std::int32_t PluginMain(const char* caller, const char* selector, void* message);

namespace menu_test {

// Counts the runs of the menu callbacks bound to it.
struct Counter {
    int runs = 0;
    void run() { ++runs; }
    zel::core::__Callback<Counter> callback() { return zel::core::__Callback<Counter>(this, &Counter::run); }
};

class MenuTest : public zel_test::FreshEntryPoint {
protected:
    void SetUp() override {
        self = host.attachPlugin(&PluginMain, "Test Plugin");
        ASSERT_EQ(host.startup(), 0);
    }
    void TearDown() override {
        if (zel::core::Plugin::instance() != nullptr) host.shutdown();
    }

    aihost::Menus& menus() { return aihost::Menus::of(host); }
    const aihost::HostMenuItem& hostItem(AIMenuItemHandle item) {
        const aihost::HostMenuItem* found = menus().item(item);
        if (found == nullptr) throw std::invalid_argument("no such host menu item");
        return *found;
    }
    const aihost::HostMenuGroup& hostGroup(AIMenuGroup group) {
        const aihost::HostMenuGroup* found = menus().group(group);
        if (found == nullptr) throw std::invalid_argument("no such host menu group");
        return *found;
    }
    AIMenuGroup builtIn(const std::string& name) { return menus().findGroup(name); }

    aihost::Application host;
    SPPluginRef self = nullptr;
    Counter counter;
};

}  // namespace menu_test
