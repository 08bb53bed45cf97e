// Entries from the platform outside PluginMain: a callback the timer procedure runs sits
// inside one host application context, and whatever it throws is written to the debug
// output, after which the context is popped and the scheduler goes on.
#include <gtest/gtest.h>
#include <win32/testing.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "aip/action_callback.h"
#include "aip/counting_callback.h"
#include "aip/events/PlatformEntry.h"
#include "aip/events/ScheduledCallbacks.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::enterFromPlatform;
using zel::aip::runCallbackAfter;
using zel::aip::scheduleCallback;

namespace {

// The three ways a callback reaches the timer: the client dispatcher's delayed Action,
// runCallbackAfter, and the plain scheduleCallback.
enum class Way { ClientCallback, RunAfterCallback, PlainCallback };

class PlatformEntry : public RunningPlugin {
protected:
    // Empties the debug output after the base setup, so comparisons see only this test's lines.
    void SetUp() override {
        RunningPlugin::SetUp();
        win32::testing::clearDebugOutput();
    }

    // Counts host application contexts the ledger shows as pushed and not yet popped.
    std::size_t openContexts() const { return host.ledger().outstanding("app context").size(); }

    // Schedules `body` to run on the next timer through one of the ways in.
    std::uint64_t schedule(Way way, std::function<void()> body) {
        // Each way answers the scheduled id, zero meaning it was not scheduled; a delay of 0 fires
        // on the next timer.
        switch (way) {
            case Way::ClientCallback: return dispatcher().scheduleCallback(Action(std::move(body)), 0);
            case Way::RunAfterCallback: return runCallbackAfter(new CountingCallback(tally, std::move(body)), 0);
            case Way::PlainCallback: return scheduleCallback(new CountingCallback(tally, std::move(body)), 0);
        }
        return 0;
    }

    Tally tally;
};

// One row of the throwing table: how the callback is scheduled, what its body throws, and the
// exact debug line expected.
struct ThrowingCase {
    const char* name;
    Way way;
    std::function<void()> fail;
    std::string debugLine;
};

}  // namespace

// For each way, the throwing body runs with exactly one context open. Its what() text, or "unknown
// exception" for the thrown int, is written as one debug line. The context is popped, and a second
// callback through the same way still runs.
TEST_F(PlatformEntry, AThrowingScheduledCallbackIsReportedAndItsContextPopped) {
    const ThrowingCase cases[] = {
        {"the client's delayed callback", Way::ClientCallback, [] { throw std::runtime_error("client failure"); },
         "Uncaught exception in scheduled callback: client failure\n"},
        {"a run-after callback", Way::RunAfterCallback, [] { throw std::out_of_range("index 7"); },
         "Uncaught exception in scheduled callback: index 7\n"},
        {"a plain timer callback", Way::PlainCallback, [] { throw std::runtime_error("plain failure"); },
         "Uncaught exception in scheduled callback: plain failure\n"},
        {"something not derived from std::exception", Way::ClientCallback, [] { throw 42; },
         "Uncaught exception in scheduled callback: unknown exception\n"},
    };
    for (const ThrowingCase& c : cases) {
        SCOPED_TRACE(c.name);
        win32::testing::clearDebugOutput();
        std::size_t contextsWhileRunning = 0;
        ASSERT_NE(schedule(c.way,
                           [&] {
                               contextsWhileRunning = openContexts();
                               c.fail();
                           }),
                  0u);
        // Advances the simulated clock 10 ms, enough for a zero delay to fire.
        elapse(10);
        EXPECT_EQ(contextsWhileRunning, 1u);
        EXPECT_EQ(win32::testing::debugOutput(), c.debugLine);
        EXPECT_EQ(openContexts(), 0u);

        // Proves the scheduler survived the exception.
        int laterRuns = 0;
        schedule(c.way, [&] { ++laterRuns; });
        elapse(10);
        EXPECT_EQ(laterRuns, 1);
    }
}

// A nested enterFromPlatform inside a run-after callback sees the one context already open, not a
// second. It catches its own exception and reports it under its own label, so the outer callback
// goes on and only the inner line is written.
TEST_F(PlatformEntry, AnEntryInsideAnotherRunsInItsContextAndKeepsItsOwnException) {
    std::size_t innerContexts = 0;
    bool outerWentOn = false;
    schedule(Way::RunAfterCallback, [&] {
        enterFromPlatform("inner entry", [&] {
            innerContexts = openContexts();
            throw std::runtime_error("inner failure");
        });
        outerWentOn = true;
    });
    elapse(10);
    EXPECT_EQ(innerContexts, 1u);
    EXPECT_TRUE(outerWentOn);
    EXPECT_EQ(win32::testing::debugOutput(), "Uncaught exception in inner entry: inner failure\n");
    EXPECT_EQ(openContexts(), 0u);
}
