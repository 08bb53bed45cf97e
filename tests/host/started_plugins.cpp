/*
 * Resets the shared test plug-in, attaches A and B to the same entry point, starts the
 * application, then empties the recorded messages and the trace. Tests therefore see only what
 * happens after start-up.
 */
#include "started_plugins.h"

namespace hosttest {

StartedPlugins::StartedPlugins() {
    testPlugin() = {};
    a = app.attachPlugin(&HostTestPluginMain, "A");
    b = app.attachPlugin(&HostTestPluginMain, "B");
    app.startup();
    testPlugin().received.clear();
    trace.str("");
}

std::vector<Received> StartedPlugins::received(std::string_view caller) const {
    std::vector<Received> out;
    for (const Received& r : testPlugin().received)
        if (r.caller == caller) out.push_back(r);
    return out;
}

}  // namespace hosttest
