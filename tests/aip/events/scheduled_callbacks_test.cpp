/*
 * Tests the timer-driven scheduler of the running plug-in. scheduleCallback and runCallbackAfter
 * answer a nonzero id, and the callback runs once from the message loop after its delay and is
 * then deleted. cancelScheduledCallback deletes a pending callback. Ids are distinct, including
 * across worker threads, and consecutive for back-to-back calls. Callbacks scheduled off the main
 * thread still run on it. Time moves only through elapse or runMessagesFor, so expectations are
 * exact to the millisecond. Run-after callbacks also run inside one host application context that
 * the ledger shows pushed and popped.
 */
#include <aihost/handles.h>
#include <gtest/gtest.h>
#include <win32/testing.h>

#include <set>
#include <thread>
#include <vector>

#include "aip/events/ScheduledCallbacks.h"
#include "aip/counting_callback.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::cancelScheduledCallback;
using zel::aip::runCallbackAfter;
using zel::aip::scheduleCallback;

namespace {

using ScheduledCallbacks = RunningPlugin;

// A delay in seconds and the milliseconds after which its callback must have fired.
struct DelayCase {
    double seconds;
    std::int64_t firesAfter;  // milliseconds
};

}  // namespace

// For each case the callback has not run after pumping or one millisecond short. It runs and is
// deleted at the exact time, and a further wait runs nothing. For example, 0.0105 s truncates to
// 10 ms, the same time as 0 s raised to the shortest timer.
TEST_F(ScheduledCallbacks, ACallbackRunsOnceFromTheLoopWhenItsDelayHasPassed) {
    const DelayCase cases[] = {
        {0.0, 10},       // 1 ms, which the system raises to its shortest timer
        {0.0105, 10},    // whole milliseconds, truncated
        {0.5, 500},
        {-2.0, 2000},    // a negative delay counts as positive
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        Tally tally;
        ASSERT_NE(scheduleCallback(new CountingCallback(tally), c.seconds), 0u);
        host.pumpMessages();
        EXPECT_EQ(tally.runs, 0);  // never synchronously
        elapse(c.firesAfter - 1);
        EXPECT_EQ(tally.runs, 0);
        elapse(1);
        EXPECT_EQ(tally.runs, 1);
        EXPECT_EQ(tally.deletions, 1);
        elapse(c.firesAfter);
        EXPECT_EQ(tally.runs, 1);
    }
}

// Equal delays do not collide: the ids differ by one and both callbacks fire at 100 ms.
TEST_F(ScheduledCallbacks, TwoCallbacksWithEqualDelaysGetConsecutiveIdsAndBothRun) {
    Tally first, second;
    const std::uint64_t firstId = scheduleCallback(new CountingCallback(first), 0.1);
    const std::uint64_t secondId = scheduleCallback(new CountingCallback(second), 0.1);
    EXPECT_EQ(secondId, firstId + 1);
    elapse(100);
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(second.runs, 1);
}

// Cancelling deletes the callback once. Later cancels of that id still answer true without
// deleting again, even after its timer fired. An id of 0, or one never issued, answers false.
TEST_F(ScheduledCallbacks, CancellingAPendingIdDeletesItsCallbackAndKeepsAnsweringTrue) {
    Tally tally;
    const std::uint64_t id = scheduleCallback(new CountingCallback(tally), 0.05);
    EXPECT_TRUE(cancelScheduledCallback(id));
    EXPECT_EQ(tally.deletions, 1);
    EXPECT_TRUE(cancelScheduledCallback(id));
    elapse(50);  // its timer still fires, and finds nothing to run
    EXPECT_EQ(tally.runs, 0);
    EXPECT_TRUE(cancelScheduledCallback(id));
    EXPECT_EQ(tally.deletions, 1);

    EXPECT_FALSE(cancelScheduledCallback(0));
    EXPECT_FALSE(cancelScheduledCallback(id + 1000));
}

// Once a callback has run its id is gone, so cancelling answers false and the single deletion from
// the run stands.
TEST_F(ScheduledCallbacks, CancellingAfterTheCallbackRanAnswersFalse) {
    Tally tally;
    const std::uint64_t id = scheduleCallback(new CountingCallback(tally), 0);
    elapse(10);
    ASSERT_EQ(tally.runs, 1);
    EXPECT_FALSE(cancelScheduledCallback(id));
    EXPECT_EQ(tally.deletions, 1);
}

// cancelled starts true so that the check proves the call answered false; the scheduler still
// deletes the callback exactly once.
TEST_F(ScheduledCallbacks, ACallbackThatCancelsItselfWhileRunningIsDeletedOnce) {
    Tally tally;
    std::uint64_t id = 0;
    bool cancelled = true;
    id = scheduleCallback(new CountingCallback(tally, [&] { cancelled = cancelScheduledCallback(id); }), 0);
    elapse(10);
    EXPECT_EQ(tally.runs, 1);
    EXPECT_FALSE(cancelled);  // already out of the table while it runs
    EXPECT_EQ(tally.deletions, 1);
}

// Four workers schedule 25 callbacks each, getting 100 distinct nonzero ids, and none runs before
// the main thread pumps messages. Then all 100 run and are deleted, each on the main thread.
TEST_F(ScheduledCallbacks, CallbacksScheduledFromWorkerThreadsRunOnTheMainThread) {
    constexpr int kWorkers = 4;
    constexpr int kEach = 25;
    const std::thread::id mainThread = std::this_thread::get_id();
    Tally tally;
    std::atomic<int> offMainThread{0};
    std::vector<std::vector<std::uint64_t>> ids(kWorkers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < kEach; ++i) {
                auto* callback = new CountingCallback(tally, [&] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                });
                // Each worker writes only its own ids vector, so the pushes need no locking.
                ids[w].push_back(scheduleCallback(callback, 0));
            }
        });
    }
    for (std::thread& worker : workers) worker.join();

    std::set<std::uint64_t> distinct;
    for (const auto& mine : ids) distinct.insert(mine.begin(), mine.end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kWorkers * kEach));
    EXPECT_EQ(distinct.count(0), 0u);
    EXPECT_EQ(tally.runs, 0);

    win32::testing::runMessagesFor(10);
    EXPECT_EQ(tally.runs, kWorkers * kEach);
    EXPECT_EQ(tally.deletions, kWorkers * kEach);
    EXPECT_EQ(offMainThread, 0);
}

// Cancelling from a worker before the main thread handles the timer deletes the callback during
// the cancel, and the later message finds nothing to run.
TEST_F(ScheduledCallbacks, AWorkersCallbackCancelledBeforeTheMainThreadStartsItNeverRuns) {
    Tally tally;
    bool cancelled = false;
    std::thread([&] {
        cancelled = cancelScheduledCallback(scheduleCallback(new CountingCallback(tally), 0));
    }).join();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(tally.deletions, 1);
    win32::testing::runMessagesFor(100);
    EXPECT_EQ(tally.runs, 0);
    EXPECT_EQ(tally.deletions, 1);
}

// Pumping alone does not run the callback. When it runs after 10 ms, the ledger shows exactly one
// open context whose detail is the label of this plug-in's handle, and none afterwards.
TEST_F(ScheduledCallbacks, ARunAfterCallbackRunsInsideAHostContextOfThePlugin) {
    Tally tally;
    std::vector<aihost::LedgerEntry> openDuringRun;
    auto* callback = new CountingCallback(tally, [&] { openDuringRun = host.ledger().outstanding("app context"); });
    ASSERT_NE(runCallbackAfter(callback, 0), 0u);
    host.pumpMessages();
    EXPECT_EQ(tally.runs, 0);

    elapse(10);
    EXPECT_EQ(tally.runs, 1);
    EXPECT_EQ(tally.deletions, 1);
    ASSERT_EQ(openDuringRun.size(), 1u);
    EXPECT_EQ(openDuringRun[0].detail, aihost::handles::label(self));
    EXPECT_EQ(host.ledger().count("app context"), 0);  // popped again
}

// A cancelled run-after callback never pushes a context.
TEST_F(ScheduledCallbacks, ACancelledRunAfterCallbackIsDeletedWithoutRunning) {
    Tally tally;
    const std::uint64_t id = runCallbackAfter(new CountingCallback(tally), 0);
    EXPECT_TRUE(cancelScheduledCallback(id));
    EXPECT_EQ(tally.deletions, 1);
    elapse(10);
    EXPECT_EQ(tally.runs, 0);
    EXPECT_EQ(host.ledger().count("app context"), 0);
}
