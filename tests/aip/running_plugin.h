// A simulated host with the framework attached and started, on the manual clock; the
// plug-in is shut down at the end unless the test did it.
#pragma once
#include <aihost/application.h>
#include <gtest/gtest.h>
#include <win32/testing.h>

#include <cstdint>

#include "core/Plugin.h"
#include "core/detail/__IntPluginData.h"
#include "core/events/detail/__IntDispatcherData.h"

extern "C" std::int32_t PluginMain(const char* caller, const char* selector, void* message);

class RunningPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        win32::testing::useManualClock(1'700'000'000'000'000);
        self = host.attachPlugin(&PluginMain, "Test Plugin");
        ASSERT_EQ(host.startup(), 0);
    }
    void TearDown() override {
        if (zel::core::Plugin::instance() != nullptr) host.shutdown();
    }

    // Lets `milliseconds` pass and runs the host's message loop once.
    void elapse(std::int64_t milliseconds) {
        win32::testing::advanceClock(milliseconds);
        host.pumpMessages();
    }

    zel::core::__IntDispatcherData& dispatcher() { return *zel::core::Plugin::instance()->dispatcher()->dispatcher; }

    // The common header of a record for a host call the host's helpers don't make.
    SPMessageData header() {
        SPMessageData data{};
        data.self = self;
        data.basic = host.basicSuite();
        return data;
    }

    aihost::Application host;
    SPPluginRef self = nullptr;
};
