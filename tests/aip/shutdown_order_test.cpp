// What the shutdown phase gives back to the host, and in which order.
#include <regex>
#include <string>
#include <vector>

#include <future>

#include "aip/action_callback.h"
#include "zel_plat/Sources/http/HttpWorkers.h"
#include "support/fixtures/direct_plugin.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The suites named by the trace lines that match, in trace order.
std::vector<std::string> suitesOf(const std::vector<std::string>& trace, const std::regex& pattern) {
    std::vector<std::string> suites;
    std::smatch match;
    for (const std::string& line : trace) {
        if (std::regex_search(line, match, pattern)) suites.push_back(match[1]);
    }
    return suites;
}

std::size_t indexOf(const std::vector<std::string>& trace, const std::string& part) {
    for (std::size_t i = 0; i < trace.size(); ++i) {
        if (trace[i].find(part) != std::string::npos) return i;
    }
    return trace.size();
}

using ShutdownOrder = DirectPlugin;

TEST_F(ShutdownOrder, TheClientGoesFirstThenTheLockThenEverySuiteNewestFirst) {
    zel::core::Plugin& plugin = make();
    plugin.setShutdownCallback(Action([this] { trace << "client shutdown\n"; }));
    ASSERT_EQ(plugin.startup(), 0u);
    plugin.postStartup();
    plugin.preShutdown();
    const std::vector<std::string> acquired = suitesOf(lines(take(trace)), std::regex(R"(acquire ("[^"]+" \d+) -> 0$)"));

    EXPECT_EQ(plugin.shutdown(), 0u);
    const std::vector<std::string> shutdown = lines(take(trace));
    const std::size_t client = indexOf(shutdown, "client shutdown");
    const std::size_t unlock = indexOf(shutdown, "ReleasePlugin");
    const std::size_t firstRelease = indexOf(shutdown, "release \"");
    EXPECT_LT(client, unlock);
    EXPECT_LT(unlock, firstRelease);
    EXPECT_LT(firstRelease, shutdown.size());

    const std::vector<std::string> released = suitesOf(shutdown, std::regex(R"(release ("[^"]+" \d+) -> 0$)"));
    EXPECT_EQ(released, std::vector<std::string>(acquired.rbegin(), acquired.rend()));
    EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
}

// A worker carries the module's code: shutdown waits for it, so none is left when the
// module may be unloaded. This one ends once the client's shutdown has run.
TEST_F(ShutdownOrder, TheWorkersOfRequestsAreJoinedBeforeTheModuleGoes) {
    zel::core::Plugin& plugin = make();
    std::promise<void> clientDone;
    plugin.setShutdownCallback(Action([&] { clientDone.set_value(); }));
    ASSERT_EQ(plugin.startup(), 0u);
    ASSERT_TRUE(zel::plat::startHttpWorker([done = clientDone.get_future().share()] { done.wait(); }));
    plugin.postStartup();
    plugin.preShutdown();
    EXPECT_EQ(plugin.shutdown(), 0u);
    EXPECT_EQ(zel::plat::httpWorkersHeld(), 0u);
}

}  // namespace
