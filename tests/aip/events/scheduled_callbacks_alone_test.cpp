// The scheduler without a running plug-in: before the timer window exists, and with the
// window but without the host application object.
#include <gtest/gtest.h>
#include <win32/testing.h>

#include <stdexcept>

#include "aip/events/ScheduledCallbacks.h"
#include "aip/action_callback.h"
#include "aip/counting_callback.h"
#include "core/events/ScheduledCallback.h"
#include "support/fixtures/fresh_process.h"

using zel::aip::runCallbackAfter;
using zel::aip::scheduleCallback;

using ScheduledCallbacksAlone = zel_test::FreshProcess;

// Before createTimerWindow, both scheduling calls fail with id 0 and delete the callback they were
// given, once each; null callbacks also answer 0.
TEST_F(ScheduledCallbacksAlone, WithoutTheWindowSchedulingAnswersZeroAndDeletesTheCallback) {
    Tally scheduled, runAfter;
    EXPECT_EQ(scheduleCallback(new CountingCallback(scheduled), 0), 0u);
    EXPECT_EQ(scheduled.deletions, 1);
    EXPECT_EQ(runCallbackAfter(new CountingCallback(runAfter), 0), 0u);
    EXPECT_EQ(runAfter.deletions, 1);
    EXPECT_EQ(scheduleCallback(nullptr, 0), 0u);
    EXPECT_EQ(runCallbackAfter(nullptr, 0), 0u);
}

// The client-facing scheduleCallback answers 0 when no plug-in is running.
TEST_F(ScheduledCallbacksAlone, WithoutAPluginTheClientsSchedulingAnswersZero) {
    EXPECT_EQ(zel::core::scheduleCallback(Action([] {}), 0), 0u);
}

// With the timer window but without the application object, a plain callback still runs. A
// run-after callback is deleted without running.
TEST_F(ScheduledCallbacksAlone, WithoutTheApplicationObjectARunAfterCallbackIsDeletedUnrun) {
    // A manual clock lets runMessagesFor advance time deterministically instead of with the wall
    // clock.
    win32::testing::useManualClock(1'700'000'000'000'000);
    zel::aip::createTimerWindow();
    Tally plain, runAfter;
    ASSERT_NE(scheduleCallback(new CountingCallback(plain), 0), 0u);
    ASSERT_NE(runCallbackAfter(new CountingCallback(runAfter), 0), 0u);
    win32::testing::runMessagesFor(10);
    EXPECT_EQ(plain.runs, 1);
    EXPECT_EQ(runAfter.runs, 0);
    EXPECT_EQ(runAfter.deletions, 1);
}

// Reporting does not depend on the application object: the throwing callback runs once, is
// deleted, and its message still reaches the debug output.
TEST_F(ScheduledCallbacksAlone, WithoutTheApplicationObjectAThrowingCallbackIsStillReported) {
    win32::testing::useManualClock(1'700'000'000'000'000);
    win32::testing::clearDebugOutput();
    zel::aip::createTimerWindow();
    Tally tally;
    ASSERT_NE(scheduleCallback(new CountingCallback(tally, [] { throw std::runtime_error("no host"); }), 0), 0u);
    win32::testing::runMessagesFor(10);
    EXPECT_EQ(tally.runs, 1);
    EXPECT_EQ(tally.deletions, 1);
    EXPECT_EQ(win32::testing::debugOutput(), "Uncaught exception in scheduled callback: no host\n");
}
