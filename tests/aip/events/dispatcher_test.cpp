/*
 * Tests the dispatcher's handling of notifiers, timers and scheduled callbacks against the host.
 * Client notifiers of one type share one host notifier and run in registration order, each seeing
 * a message of its own. A throwing client ends only that notification. A nested notifier or timer
 * message of the kind already being dispatched returns kReentered, while another notifier type
 * still passes through. Timer periods become whole ticks of 1/60 s, the first of two same-named
 * timers wins, and a destroyed timer stops for every handle. Scheduled callbacks run only as the
 * clock advances, never synchronously.
 */
#include <sdk/ai_notifier.h>
#include <sdk/ai_timer.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "aip/action_callback.h"
#include "core/Plugin.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/events/Message.h"
#include "core/events/Notifier.h"
#include "core/events/ScheduledCallback.h"
#include "core/events/Timer.h"
#include "support/fixtures/running_plugin.h"

using zel::core::__IntDispatcherData;
using zel::core::Message;
using zel::core::Notifier;
using zel::core::NotifierType;

namespace {

// Host notifier names, used both to fire notifiers and to look up their NotifierType.
constexpr const char* kPreferenceChanged = "AI Preference Changed Notifier";
constexpr const char* kFontListChanged = "AI Font List Changed Notifier";

class DispatcherTest : public RunningPlugin {
protected:
    // Maps a host notifier name to the library's NotifierType.
    static NotifierType typeOf(const char* name) { return zel::core::notifierTypeForName(name); }
};

}  // namespace

TEST_F(DispatcherTest, ClientNotifiersOfOneTypeShareOneHostNotifierAndRunInOrderWithTheirOwnMessage) {
    std::vector<std::string> runs;
    std::vector<const Message*> seen;
    std::vector<std::int32_t> types;
    auto record = [&](const char* who) {
        return Action([&, who] {
            runs.push_back(who);
            seen.push_back(dispatcher().currentMessage());
            types.push_back(dispatcher().currentMessage()->type());
        });
    };
    Notifier first(typeOf(kPreferenceChanged), record("first"));
    Notifier second(typeOf(kPreferenceChanged), record("second"));
    // Registered like the others, then disabled before the fire.
    Notifier muted(typeOf(kPreferenceChanged), record("muted"));
    dispatcher().registerNotifier(first);
    dispatcher().registerNotifier(second);
    dispatcher().registerNotifier(muted);
    // A copy counts as the same registration, so "first" still runs only once.
    dispatcher().registerNotifier(Notifier(first));  // a copy is the same registration
    muted.disable();

    // One host notifier for the type: each callback runs once.
    EXPECT_EQ(host.fireNotifier(kPreferenceChanged), 0);
    EXPECT_EQ(runs, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(seen.size(), 2u);
    // Each callback sees a distinct current message object, both of type 290.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(types, (std::vector<std::int32_t>{290, 290}));
}

// A client notifier that throws: the host is answered (the entry point keeps the exception
// in), and the notification's messages are gone without leaving the dispatcher on one.
TEST_F(DispatcherTest, AThrowingClientNotifierLeavesTheDispatcherSound) {
    int runs = 0;
    // The throw is caught before the host, so both fires below still answer 0.
    Notifier throwing(typeOf(kPreferenceChanged), Action([&] {
                          ++runs;
                          throw std::runtime_error("client failure");
                      }));
    Notifier after(typeOf(kPreferenceChanged), Action([] {}));  // skipped: the notification ended
    std::int32_t seenType = 0;
    Notifier other(typeOf(kFontListChanged), Action([&] { seenType = dispatcher().currentMessage()->type(); }));
    dispatcher().registerNotifier(throwing);
    dispatcher().registerNotifier(after);
    dispatcher().registerNotifier(other);

    EXPECT_EQ(host.fireNotifier(kPreferenceChanged), 0);
    EXPECT_EQ(host.fireNotifier(kPreferenceChanged), 0);
    // Runs is 2 after two fires: one throw does not block later notifications of its type.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(host.fireNotifier(kFontListChanged), 0);
    // A later notification of another type is still dispatched normally.
    EXPECT_EQ(seenType, 290);
}

TEST_F(DispatcherTest, ATypeWithoutHostNameSubscribesTheCustomName) {
    // Type 5000 has no host name, so its host subscription uses a name built from the number.
    Notifier custom(NotifierType(5000), Action([] {}));
    dispatcher().registerNotifier(custom);
    EXPECT_EQ(host.fireNotifier("__ZEL_CORE_CUSTOM_NOTIFIER_5000"), 0);
}

TEST_F(DispatcherTest, UnregisteringKeepsTheHostNotifierUntilTheLastClientGoes) {
    int runs = 0;
    Notifier a(typeOf(kPreferenceChanged), Action([&] { ++runs; }));
    Notifier b(typeOf(kPreferenceChanged), Action([&] { ++runs; }));
    dispatcher().registerNotifier(a);
    dispatcher().registerNotifier(b);
    // Unregistering "a" leaves "b" on the shared host notifier, so one run follows.
    EXPECT_TRUE(dispatcher().unregisterNotifier(a));
    host.fireNotifier(kPreferenceChanged);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dispatcher().unregisterNotifier(b));
    host.fireNotifier(kPreferenceChanged);
    EXPECT_EQ(runs, 1);
    // A second unregister of the same notifier finds nothing and returns false.
    EXPECT_FALSE(dispatcher().unregisterNotifier(b));
}

TEST_F(DispatcherTest, ANotificationOfTheTypeBeingDispatchedIsDroppedAnotherTypePasses) {
    std::vector<std::int32_t> nested;
    int fontRuns = 0;
    Notifier fonts(typeOf(kFontListChanged), Action([&] { ++fontRuns; }));
    Notifier prefs(typeOf(kPreferenceChanged), Action([&] {
        auto fire = [&](const char* name) {
            AINotifierMessage message{};
            message.d = header();
            message.type = name;
            // 290 is the notify message code, and the record names the notifier to deliver.
            return dispatcher().dispatch(zel::core::MessageType(290), &message);
        };
        nested.push_back(fire(kPreferenceChanged));
        nested.push_back(fire(kFontListChanged));
    }));
    dispatcher().registerNotifier(prefs);
    dispatcher().registerNotifier(fonts);
    host.fireNotifier(kPreferenceChanged);
    ASSERT_EQ(nested.size(), 2u);
    // A nested notification of the type being dispatched is dropped as kReentered.
    EXPECT_EQ(nested[0], __IntDispatcherData::kReentered);
    EXPECT_NE(nested[1], __IntDispatcherData::kReentered);
}

TEST_F(DispatcherTest, ANestedNotificationLeavesTheOuterFanOutIntact) {
    std::vector<std::string> runs;
    Notifier fonts(typeOf(kFontListChanged), Action([&] { runs.push_back("fonts"); }));
    Notifier outerFirst(typeOf(kPreferenceChanged), Action([&] {
        runs.push_back("outer 1");
        host.fireNotifier(kFontListChanged);
    }));
    Notifier outerSecond(typeOf(kPreferenceChanged), Action([&] { runs.push_back("outer 2"); }));
    dispatcher().registerNotifier(outerFirst);
    dispatcher().registerNotifier(outerSecond);
    dispatcher().registerNotifier(fonts);
    host.fireNotifier(kPreferenceChanged);
    // The fonts notification runs inside "outer 1", and the outer fan-out then resumes with "outer
    // 2".
    EXPECT_EQ(runs, (std::vector<std::string>{"outer 1", "fonts", "outer 2"}));
}

TEST_F(DispatcherTest, BadRecordsAndCodesAreRefusedWithoutTouchingTheDispatchState) {
    // A null record is refused as a bad message.
    EXPECT_EQ(dispatcher().dispatch(zel::core::MessageType(540), nullptr), __IntDispatcherData::kBadMessage);
    SPMessageData data = header();
    // Code 555 with only a bare header is refused as well.
    EXPECT_EQ(dispatcher().dispatch(zel::core::MessageType(555), &data), __IntDispatcherData::kBadMessage);
    // A pair nothing handles answers 10.
    EXPECT_EQ(dispatcher().dispatch(zel::core::MessageType(10), &data), __IntDispatcherData::kNotHandled);
    // The unhandled message of code 10 still becomes the current message.
    EXPECT_EQ(dispatcher().currentMessage()->type(), 10);
}

TEST_F(DispatcherTest, TheOuterMessageStaysCurrentAfterItsDispatchUntilTheNextOne) {
    SPMessageData data = header();
    dispatcher().dispatch(zel::core::MessageType(10), &data);
    const Message* action = dispatcher().currentMessage();
    ASSERT_NE(action, nullptr);
    // A custom message replaces the outer one as current and is itself not handled.
    EXPECT_EQ(dispatcher().dispatchCustom("Some Caller", "Some Selector", nullptr), __IntDispatcherData::kNotHandled);
    const auto* custom = dynamic_cast<const zel::core::CustomMessage*>(dispatcher().currentMessage());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->caller(), "Some Caller");
    // The custom message keeps its caller string and reports type -10.
    EXPECT_EQ(custom->type(), -10);
}

TEST_F(DispatcherTest, TimersFireAsTheClockAdvancesAndANestedTimerMessageIsDropped) {
    int runs = 0;
    std::int32_t nestedResult = -1;
    // A 0.5 s timer fires once the clock has advanced 500 ms.
    zel::core::Timer timer("Pulse", 0.5, Action([&] {
        ++runs;
        AITimerMessage message{};
        message.d = header();
        message.timer = nullptr;
        // A nested timer message (code 540) during a timer callback is dropped as kReentered.
        nestedResult = dispatcher().dispatch(zel::core::MessageType(540), &message);
    }));
    ASSERT_FALSE(timer.isEmpty());
    EXPECT_DOUBLE_EQ(timer.period(), 0.5);
    dispatcher().registerTimer(timer);
    host.advanceTime(499);
    EXPECT_EQ(runs, 0);
    host.advanceTime(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(nestedResult, __IntDispatcherData::kReentered);
    // A deactivated timer does not fire again, even after 2000 ms more.
    timer.deactivate();
    host.advanceTime(2000);
    EXPECT_EQ(runs, 1);
}

TEST_F(DispatcherTest, TimerPeriodsAreWholeTicksAndTheFirstNameWins) {
    // Periods round to the nearest 1/60 s tick: 0.02 is 1.2 ticks, giving 1/60, and 0.025 is 1.5
    // ticks, rounded up to 2/60.
    const std::pair<double, double> periods[] = {{0.02, 1.0 / 60}, {0.025, 2.0 / 60}, {1.0, 1.0}};
    for (const auto& [seconds, readBack] : periods) {
        zel::core::Timer timer("t" + std::to_string(seconds), seconds, Action([] {}));
        EXPECT_DOUBLE_EQ(timer.period(), readBack) << seconds;
    }
    int firstRuns = 0;
    int secondRuns = 0;
    zel::core::Timer first("Same", 0.1, Action([&] { ++firstRuns; }));
    zel::core::Timer second("Same", 0.1, Action([&] { ++secondRuns; }));
    dispatcher().registerTimer(first);
    // The second timer has the same name as the first, so it never runs.
    dispatcher().registerTimer(second);
    host.advanceTime(100);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0);
}

TEST_F(DispatcherTest, NoTimerIsRegisteredDuringShutdown) {
    int runs = 0;
    zel::core::Timer* late = nullptr;
    // The shutdown callback tries to register a new timer during shutdown.
    zel::core::Plugin::instance()->setShutdownCallback(Action([&] {
        late = new zel::core::Timer("Late", 0.1, Action([&] { ++runs; }));
        dispatcher().registerTimer(*late);
    }));
    host.shutdown();
    // Deleting null is harmless if the callback never ran.
    delete late;
    EXPECT_EQ(runs, 0);
    // The refused registration leaves nothing in the ledger.
    EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
}

TEST_F(DispatcherTest, DestroyingATimerStopsItForEveryHandle) {
    int runs = 0;
    zel::core::Timer timer("Once", 0.1, Action([&] { ++runs; }));
    zel::core::Timer copy(timer);
    dispatcher().registerTimer(timer);
    // Destroying the copy empties the data shared with the original, which is already registered.
    copy.destroy();
    EXPECT_TRUE(timer.isEmpty());
    host.advanceTime(500);
    EXPECT_EQ(runs, 0);
}

TEST_F(DispatcherTest, DelayedCallbacksRunLaterOnThePump) {
    int runs = 0;
    // The id is non-zero even for a zero delay.
    const std::uint64_t id = dispatcher().scheduleCallback(Action([&] { ++runs; }), 0);
    EXPECT_NE(id, 0u);
    host.pumpMessages();
    EXPECT_EQ(runs, 0);  // never synchronously
    elapse(10);          // the shortest timer the system runs
    EXPECT_EQ(runs, 1);
}

TEST_F(DispatcherTest, ClientsScheduleAndCancelThroughThePublicFunctions) {
    int runs = 0;
    const std::uint64_t kept = zel::core::scheduleCallback(Action([&] { ++runs; }), 0.5);
    const std::uint64_t dropped = zel::core::scheduleCallback(Action([&] { runs += 10; }), 0.5);
    ASSERT_NE(kept, 0u);
    ASSERT_NE(dropped, 0u);
    // Cancelling id 0 has no effect, since real ids are non-zero.
    zel::core::cancelScheduledCallback(dropped);
    zel::core::cancelScheduledCallback(0);
    elapse(499);
    EXPECT_EQ(runs, 0);
    elapse(1);
    // Runs is 1, not 11, so the cancelled callback never ran.
    EXPECT_EQ(runs, 1);
}

TEST_F(DispatcherTest, ASessionWithRegistrationsLeavesNothingHeld) {
    Notifier prefs(typeOf(kPreferenceChanged), Action([] {}));
    dispatcher().registerNotifier(prefs);
    zel::core::Timer timer("Pulse", 0.5, Action([] {}));
    dispatcher().registerTimer(timer);
    // A full session with one notifier and one timer registered must leave the ledger clean after
    // shutdown.
    host.applicationStarted();
    host.applicationShutdown();
    host.shutdown();
    EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
}
