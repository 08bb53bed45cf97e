// The framework's plug-in object made directly by the test (not by the entry point), on a
// simulated host that traces, so that tests see the phases' result codes, their log lines
// (the plug-in's "StartupLog" stream) and what the plug-in asked of the host.
#pragma once
#include <aihost/application.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "aip/SuitePointers.h"
#include "core/Plugin.h"

class DirectPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        self = host.attachPlugin(&answerZero, "Zoroza Tools");
        sSPBasic = host.basicSuite();
    }
    void TearDown() override {
        if (plugin != nullptr && !plugin->isShutDown()) plugin->shutdown();
        plugin.reset();
        sSPBasic = nullptr;
    }

    // The plug-in object, the instance as the entry point makes it, its start-up log
    // registered at once.
    zel::core::Plugin& make(const std::string& name = "Zoroza Tools") {
        plugin = std::make_unique<zel::core::Plugin>(self, name);
        zel::core::Plugin::setInstance(plugin.get());
        plugin->registerDebugStream("StartupLog", &log);
        return *plugin;
    }

    // Takes what was traced or logged so far, leaving the stream empty.
    static std::string take(std::ostringstream& stream) {
        std::string text = stream.str();
        stream.str({});
        return text;
    }

    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    std::ostringstream trace;
    std::ostringstream log;
    aihost::Application host{{}, &trace};
    SPPluginRef self = nullptr;
    std::unique_ptr<zel::core::Plugin> plugin;

private:
    // Messages the host sends on its own reach no entry point: the test runs the phases.
    static SPErr answerZero(const char*, const char*, void*) { return 0; }
};
