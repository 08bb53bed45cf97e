/*
 * Tests the plug-in's event registry against a simulated host. Document-changed notifications
 * reach a client notifier only when the current document differs from the last one seen, and a
 * client notifier of a type displaces the registry's companion subscription for that type.
 * Notifier, timer and plain messages without a receiver answer kNoReceiver. Each test starts from
 * the RunningPlugin fixture, registers client notifiers through its dispatcher, drives the host by
 * firing notifiers or by calling handleMessage directly, and then counts the runs of the attached
 * Action.
 */
#include <sdk/ai_notifier.h>
#include <sdk/ai_timer.h>

#include <cstring>

#include "aip/action_callback.h"
#include "aip/events/EventRegistry.h"
#include "aip/events/Notifier.h"
#include "aip/events/Timer.h"
#include "core/Plugin.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/events/detail/CoreCallbackAdapter.h"
#include "core/events/Notifier.h"
#include "aip/counting_callback.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::EventRegistry;

namespace {

// The host's notifier type name for document changes; the tests fire it and look it up in the
// registry by this exact string.
constexpr const char* kDocumentChanged = "AI Document Changed Notifier";

class EventRegistryTest : public RunningPlugin {
protected:
    // Goes through the core's global accessor, so it addresses the same registry instance that the
    // running plug-in's host messages reach.
    EventRegistry& registry() { return *zel::core::eventRegistry(); }

    // The registry's own companion, as the host layer subscribes it at start-up.
    void addCompanion() {
        // The test allocates the notifier here and never deletes it; its name is what the later
        // checks compare against to tell the companion from a client's notifier.
        registry().addNotifier(new zel::aip::Notifier("ZELDocChangedNotifierTest_Plugin", kDocumentChanged, nullptr));
    }
};

}  // namespace

// Traces the swallowing rule. With no document, the firing is dropped. With a new document, the
// first firing runs and the second is a repeat. After closing, a firing with no document is
// dropped and clears the remembered document, so the next new document's firing runs again and
// brings runs to 2.
TEST_F(EventRegistryTest, ARepeatedDocumentChangeIsSwallowedUntilNoDocumentWasSeen) {
    int runs = 0;
    zel::core::Notifier changed(zel::core::DocumentChangedNotifierType, Action([&] { ++runs; }));
    dispatcher().registerNotifier(changed);
    host.fireNotifier(kDocumentChanged);  // no document: swallowed
    EXPECT_EQ(runs, 0);
    const AIDocumentHandle document = host.newDocument();
    host.fireNotifier(kDocumentChanged);
    // Same document as the previous firing, so runs stays at 1.
    host.fireNotifier(kDocumentChanged);
    EXPECT_EQ(runs, 1);
    host.closeDocument(document);
    host.fireNotifier(kDocumentChanged);  // swallowed, and forgets the last document
    host.newDocument();
    host.fireNotifier(kDocumentChanged);
    EXPECT_EQ(runs, 2);
}

// Once a client notifier of the document-changed type is registered, notifierForType no longer
// answers the companion. The client sees each of two different documents, so runs reaches 2.
TEST_F(EventRegistryTest, AClientNotifierReplacesTheCompanionAndNeverMissesADocumentChange) {
    addCompanion();
    int runs = 0;
    zel::core::Notifier changed(zel::core::DocumentChangedNotifierType, Action([&] { ++runs; }));
    dispatcher().registerNotifier(changed);
    EXPECT_NE(registry().notifierForType(kDocumentChanged)->name(), "ZELDocChangedNotifierTest_Plugin");

    host.newDocument();
    host.fireNotifier(kDocumentChanged);
    host.newDocument();
    host.fireNotifier(kDocumentChanged);
    EXPECT_EQ(runs, 2);

    // Without a client notifier of the type the companion comes back.
    dispatcher().unregisterNotifier(changed);
    EXPECT_EQ(registry().notifierForType(kDocumentChanged)->name(), "ZELDocChangedNotifierTest_Plugin");
}

// A message whose notifier handle is null finds no receiver, and a null message pointer is
// answered kHandled.
TEST_F(EventRegistryTest, NotificationsForUnknownSubscriptionsChangeNothing) {
    AINotifierMessage stray{};
    stray.d = header();
    stray.type = kDocumentChanged;
    stray.notifier = nullptr;
    host.newDocument();
    EXPECT_EQ(registry().handleNotifier(&stray), EventRegistry::kNoReceiver);
    EXPECT_EQ(registry().handleNotifier(nullptr), EventRegistry::kHandled);
    // The stray notification did not count as seen: the client's first one is delivered.
    int runs = 0;
    zel::core::Notifier changed(zel::core::DocumentChangedNotifierType, Action([&] { ++runs; }));
    dispatcher().registerNotifier(changed);
    // Fires with the document created before registration; it is delivered because the stray
    // message left nothing recorded as seen.
    host.fireNotifier(kDocumentChanged);
    EXPECT_EQ(runs, 1);
}

// Only the first message runs the callback, because it names the active timer's handle. After
// deactivate, or with a null timer handle, the registry answers kNoReceiver. A null message
// pointer is answered kHandled without running anything, so runs ends at 1.
TEST_F(EventRegistryTest, TimerMessagesReachOnlyActiveRegisteredTimers) {
    static Tally tally;  // the registry deletes the timer at shutdown, after this test body
    auto* timer = new zel::aip::Timer("Registry Timer", 1.0, new CountingCallback(tally));
    registry().addTimer(timer);
    AITimerMessage message{};
    message.d = header();
    message.timer = timer->handle();
    EXPECT_EQ(registry().handleMessage("AI Timer", "AI Go", &message), EventRegistry::kHandled);
    timer->deactivate();
    EXPECT_EQ(registry().handleMessage("AI Timer", "AI Go", &message), EventRegistry::kNoReceiver);
    message.timer = nullptr;
    EXPECT_EQ(registry().handleMessage("AI Timer", "AI Go", &message), EventRegistry::kNoReceiver);
    EXPECT_EQ(registry().handleMessage("AI Timer", "AI Go", nullptr), EventRegistry::kHandled);
    EXPECT_EQ(tally.runs, 1);
}

// The callback edits registry().message().data, a copy of the caller's record. The edit (item 0x1
// to 0x2) is written back after the callback returns. When the callback makes another
// handleMessage call first, record keeps 0x1. An unregistered caller and selector pair answers
// kNoReceiver.
TEST_F(EventRegistryTest, ACallbackEditsTheCopyWhichIsWrittenBackUnlessAnotherCallIntervened) {
    // Laid out like a host message: the SPMessageData header first, then one pointer field for the
    // callback to change.
    struct MenuRecord {
        SPMessageData d;
        void* item;
    } record{header(), reinterpret_cast<void*>(0x1)};
    bool nested = false;
    Action edit([&] {
        auto* copy = static_cast<MenuRecord*>(registry().message().data);
        copy->item = reinterpret_cast<void*>(0x2);
        if (nested) registry().handleMessage("Other Caller", "Other Selector", nullptr);
    });
    // Binds this caller and selector pair to an adapter that wraps a clone of edit.
    registry().setMessageCallback("AI Menu", "AI Go", new zel::core::CoreCallbackAdapter(edit.clone()));
    EXPECT_EQ(registry().handleMessage("AI Menu", "AI Go", &record), EventRegistry::kHandled);
    EXPECT_EQ(record.item, reinterpret_cast<void*>(0x2));

    record.item = reinterpret_cast<void*>(0x1);
    nested = true;
    registry().handleMessage("AI Menu", "AI Go", &record);
    EXPECT_EQ(record.item, reinterpret_cast<void*>(0x1));
    EXPECT_EQ(registry().handleMessage("No Such", "Pair", &record), EventRegistry::kNoReceiver);
}
