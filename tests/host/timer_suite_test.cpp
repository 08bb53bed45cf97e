// "AI Timer Suite" 5 and the host loop: timers fire on the stand-in clock in the order
// they fall due (together with Windows timers), activation and new periods restart the
// period, an overdue timer fires once, bad handles and fault injection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <windows.h>
#include <win32/testing.h>

#include <sdk/ai_timer.h>

#include <aihost/timers.h>

#include "support/fixtures/started_plugins.h"

using aihost::kBadParameterErr;
using aihost::handles::label;
using hosttest::testPlugin;
using ::testing::ElementsAre;

namespace {

// The code failFunction makes a chosen suite function return, distinct from any error the suite
// itself gives.
constexpr SPErr kInjected = spErrCode('B', 'o', 'o', 'm');

// What fired, and when: "<what>@<ms since the test began>".
std::vector<std::string> events;
std::uint64_t startTick = 0;

// GetTickCount64 follows the manual clock, so "tick@100" means 100 ms after SetUp read startTick.
void note(const std::string& what) { events.push_back(what + "@" + std::to_string(GetTickCount64() - startTick)); }

class TimerSuiteTest : public hosttest::StartedPlugins {
protected:
    void SetUp() override {
        // The clock must be manual before startTick is read. After this, time moves only through
        // advanceTime or advanceClock.
        win32::testing::useManualClock(1'700'000'000'000'000);
        startTick = GetTickCount64();
        // events lives outside the fixture, so it is cleared for every test.
        events.clear();
        // For timer messages only, the timer's name is read back through the suite and noted;
        // every other caller is ignored and answered with 0.
        testPlugin().behaviour = [this](const char* caller, const char*, void* message, SPBasicSuite*) -> SPErr {
            if (std::string(caller) == kCallerAITimer) {
                const char* name = nullptr;
                suite.GetTimerName(static_cast<AITimerMessage*>(message)->timer, &name);
                note(name);
            }
            return 0;
        };
    }
    void TearDown() override { win32::testing::reset(); }

    AITimerHandle add(const char* name, ASInt32 ticks, SPPluginRef plugin = nullptr) {
        AITimerHandle h = nullptr;
        // A timer added without a plugin is added for a.
        EXPECT_EQ(suite.AddTimer(plugin ? plugin : a, name, ticks, &h), 0);
        return h;
    }
    const AITimerSuite& suite = hosttest::suiteTable<AITimerSuite>(kAITimerSuite, kAITimerSuiteVersion);
};

TEST_F(TimerSuiteTest, ANewTimerIsActiveWithItsNameAndPeriod) {
    AITimerHandle h = add("tick", 6);
    const char* name = nullptr;
    ASInt32 period = 0;
    AIBoolean active = 0;
    EXPECT_EQ(suite.GetTimerName(h, &name), 0);
    EXPECT_STREQ(name, "tick");
    EXPECT_EQ(suite.GetTimerPeriod(h, &period), 0);
    EXPECT_EQ(period, 6);
    EXPECT_EQ(suite.IsTimerActive(h, &active), 0);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(suite.SetTimerPeriod(h, 12), 0);
    EXPECT_EQ(suite.SetTimerActive(h, 0), 0);
    EXPECT_EQ(suite.GetTimerPeriod(h, &period), 0);
    EXPECT_EQ(period, 12);
    EXPECT_EQ(suite.IsTimerActive(h, &active), 0);
    EXPECT_EQ(active, 0);
}

TEST_F(TimerSuiteTest, HostAndWindowsTimersFireInTheOrderTheyFallDue) {
    AITimerHandle fast = add("fast", 6);  // 100 ms
    add("slow", 9, b);                    // 150 ms
    SetTimer(nullptr, 0, 120, [](HWND, UINT, UINT_PTR, DWORD) { note("windows"); });
    // Emptying the trace makes traceLines start at this test's advance.
    trace.str("");

    // Windows timers fire at 120 and 240, between the host timers. At 300 both host timers fall
    // due, and fast is noted before slow.
    app.advanceTime(300);

    EXPECT_THAT(events, ElementsAre("fast@100", "windows@120", "slow@150", "fast@200", "windows@240", "fast@300",
                                    "slow@300"));
    // Only the plugin messages are counted: fast three times and slow twice, 5 in all. The Windows
    // timer runs its callback and sends no message.
    const auto got = received(kCallerAITimer);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].timer, static_cast<void*>(fast));  // offset 32
    EXPECT_EQ(got[0].self, static_cast<void*>(a));
    // The second message is slow's at 150, sent to b, because the Windows timer at 120 is not
    // among them.
    EXPECT_EQ(got[1].self, static_cast<void*>(b));
    EXPECT_EQ(traceLines().front(), "advance 300 ms");
    EXPECT_EQ(traceLines()[1], "send " + label(a) + " \"AI Timer\" \"AI Go\" " + label(fast) + " \"fast\"");
}

TEST_F(TimerSuiteTest, ATickIsASixtiethOfASecond) {
    add("tick", 1);
    app.advanceTime(50);
    // One tick is 1000/60 ms. The firings land on the first whole millisecond at or after n/60 s:
    // 16.67 gives 17, 33.33 gives 34 and 50 gives 50, so the rounding does not add up.
    EXPECT_THAT(events, ElementsAre("tick@17", "tick@34", "tick@50"));
}

TEST_F(TimerSuiteTest, ActivationAndANewPeriodStartAPeriodFromNow) {
    AITimerHandle paused = add("paused", 6);
    AITimerHandle stretched = add("stretched", 6);
    app.advanceTime(50);
    suite.SetTimerActive(paused, 0);
    // A new period counts from now: 50 + 200 = 250, so the firing at 100 is skipped.
    suite.SetTimerPeriod(stretched, 12);  // next at 250
    app.advanceTime(100);
    // Reactivation at 150 starts a full period: 150 + 100 = 250.
    suite.SetTimerActive(paused, 1);  // next at 250
    suite.SetTimerActive(stretched, 1);  // already active: its period goes on
    app.advanceTime(99);
    // At 249 neither timer is due yet; both fall due exactly at 250.
    EXPECT_TRUE(events.empty());
    app.advanceTime(1);
    EXPECT_THAT(events, ElementsAre("paused@250", "stretched@250"));
}

TEST_F(TimerSuiteTest, ATimerOverdueSeveralTimesFiresOnceWhenTheLoopRuns) {
    add("tick", 6);
    // Only the clock moves here; timers are checked when the host's loop runs.
    win32::testing::advanceClock(1000);
    EXPECT_TRUE(events.empty());  // nothing happens until the host runs its loop
    // One turn of the loop fires the overdue timer once, at 1000, not ten times. Its next period
    // counts from then, so it fires next at 1100.
    app.pumpMessages();
    app.advanceTime(99);
    EXPECT_THAT(events, ElementsAre("tick@1000"));
    app.advanceTime(1);
    EXPECT_THAT(events, ElementsAre("tick@1000", "tick@1100"));
}

TEST_F(TimerSuiteTest, TimersSwitchedOffOrOfAShutDownPluginDoNotFire) {
    AITimerHandle first = add("first", 6);
    AITimerHandle second = add("second", 6);
    add("of b", 6, b);
    app.shutdown(b);
    // Messages from before the shutdown are dropped, so only messages sent during the advance are
    // counted.
    testPlugin().received.clear();
    // Both timers fall due at 100 and first's message comes first. It switches second off before
    // second's turn, so one message arrives; b's timer sends none after b's shutdown.
    testPlugin().behaviour = [&](const char*, const char*, void* message, SPBasicSuite*) -> SPErr {
        if (static_cast<AITimerMessage*>(message)->timer == first) suite.SetTimerActive(second, 0);
        return 0;
    };
    app.advanceTime(100);
    const auto got = received(kCallerAITimer);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].timer, static_cast<void*>(first));
}

TEST_F(TimerSuiteTest, AdvancingARealClockSwitchesItToManual) {
    win32::testing::useRealClock();
    add("tick", 6);
    // Advancing switches the clock to manual, and 100 ms fires the 6-tick timer exactly once.
    app.advanceTime(100);
    EXPECT_TRUE(win32::testing::isManualClock());
    EXPECT_EQ(received(kCallerAITimer).size(), 1u);
}

TEST_F(TimerSuiteTest, BadArgumentsAndHandlesAnswerBadParameter) {
    AITimerHandle h = add("tick", 6);
    AITimerHandle out = nullptr;
    const char* name = nullptr;
    ASInt32 period = 0;
    AIBoolean active = 0;
    // The four calls are refused for a negative period, a null name, a timer handle given as the
    // plugin and a null out. out stays null after all four.
    EXPECT_EQ(suite.AddTimer(a, "t", -1, &out), kBadParameterErr);
    EXPECT_EQ(suite.AddTimer(a, nullptr, 6, &out), kBadParameterErr);
    EXPECT_EQ(suite.AddTimer(reinterpret_cast<SPPluginRef>(h), "t", 6, &out), kBadParameterErr);
    EXPECT_EQ(suite.AddTimer(a, "t", 6, nullptr), kBadParameterErr);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(suite.SetTimerPeriod(h, -1), kBadParameterErr);
    const auto otherKind = reinterpret_cast<AITimerHandle>(a);
    const auto noHandle = reinterpret_cast<AITimerHandle>(&out);
    // A handle of another kind, a pointer to a local and a null handle are each refused by all
    // five accessors.
    for (AITimerHandle bad : {otherKind, noHandle, AITimerHandle{}}) {
        EXPECT_EQ(suite.GetTimerName(bad, &name), kBadParameterErr);
        EXPECT_EQ(suite.IsTimerActive(bad, &active), kBadParameterErr);
        EXPECT_EQ(suite.SetTimerActive(bad, 0), kBadParameterErr);
        EXPECT_EQ(suite.GetTimerPeriod(bad, &period), kBadParameterErr);
        EXPECT_EQ(suite.SetTimerPeriod(bad, 6), kBadParameterErr);
    }
    EXPECT_EQ(suite.GetTimerPeriod(h, nullptr), kBadParameterErr);
}

TEST_F(TimerSuiteTest, AnAdvanceOutsideZeroToTenYearsIsRefusedAndNoTimePasses) {
    add("tick", 6);
    const std::uint64_t before = GetTickCount64();
    // -1, one past the maximum and INT64_MAX are each refused before anything happens. The clock
    // stays put, no timer fires and no "advance" line is traced.
    const std::int64_t refused[] = {-1, aihost::Application::kMaxAdvanceMilliseconds + 1, INT64_MAX};
    for (const std::int64_t ms : refused) EXPECT_THROW(app.advanceTime(ms), std::invalid_argument) << ms;
    EXPECT_EQ(GetTickCount64(), before);
    EXPECT_TRUE(events.empty());
    // rfind with position 0 matches only at the start of the line, so this is a prefix test.
    for (const std::string& line : traceLines()) EXPECT_EQ(line.rfind("advance", 0), std::string::npos) << line;
}

TEST_F(TimerSuiteTest, TenYearsPassInOneAdvance) {
    const std::uint64_t before = GetTickCount64();
    app.advanceTime(aihost::Application::kMaxAdvanceMilliseconds);
    // Exactly the maximum is accepted, and the clock moves by all of it.
    EXPECT_EQ(GetTickCount64() - before, static_cast<std::uint64_t>(aihost::Application::kMaxAdvanceMilliseconds));
}

TEST_F(TimerSuiteTest, AFailedDeactivationLeavesTheTimerRunning) {
    AITimerHandle h = add("tick", 6);
    app.failFunction(kAITimerSuite, "SetTimerActive", kInjected);
    // The injected code is returned, and the timer stays active, so it still fires at 100.
    EXPECT_EQ(suite.SetTimerActive(h, 0), kInjected);
    app.advanceTime(100);
    EXPECT_THAT(events, ElementsAre("tick@100"));
}

}  // namespace
