// A fixture for the suites behind host-initiated messages: an application that traces
// into a string, with two in-process test plug-ins "A" and "B" attached and started.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <aihost/application.h>

#include "test_support.h"

namespace hosttest {

class StartedPlugins : public ::testing::Test {
protected:
    // Attaches and starts A and B; the trace and the received messages start empty.
    StartedPlugins();

    // The messages the test plug-ins received from `caller`, in order.
    std::vector<Received> received(std::string_view caller) const;
    // The trace written since the fixture was set up, one string per line.
    std::vector<std::string> traceLines() const { return lines(trace); }

    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    SPPluginRef a = nullptr;
    SPPluginRef b = nullptr;
};

}  // namespace hosttest
