// Which notifications the event registry lets through to the plug-in's notifiers, by
// what the current document shows.
#include <aihost/errors.h>

#include "aip/action_callback.h"
#include "core/events/Notifier.h"
#include "core/events/NotifierType.h"
#include "support/fixtures/running_plugin.h"

namespace {

// Error code the host returns from a function made to fail through failFunction; only its being a
// failure matters here.
constexpr SPErr kFailure = aihost::kInjectedFailureErr;

class NotificationGates : public RunningPlugin {
protected:
    // Clears injected faults before shutdown so shutdown's own host calls succeed, then requires
    // the ledger to show nothing outstanding, printing its report otherwise.
    void TearDown() override {
        host.clearFaults();
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    // Registers a client notifier of `type` that counts its runs.
    void watch(zel::core::NotifierType type) {
        // Each notifier counts into the shared runs field, so a test watching one type reads runs
        // directly.
        notifiers_.emplace_back(type, Action([this] { ++runs; }));
        dispatcher().registerNotifier(notifiers_.back());
    }

    int runs = 0;

private:
    // Keeps the registered notifiers alive until the fixture is destroyed.
    std::vector<zel::core::Notifier> notifiers_;
};

}  // namespace

// A failure of either view-suite call counts as no view. With CountDocumentViews or
// GetNthDocumentView failing, the notification is dropped, and the client runs only once both
// calls work.
TEST_F(NotificationGates, AViewChangeReachesTheClientOnlyWhileTheDocumentShowsAView) {
    watch(zel::core::DocumentViewChangedNotifierType);
    host.fireNotifier("AI Document View Changed Notifier");  // no document
    EXPECT_EQ(runs, 0);
    host.newDocument();
    host.failFunction("AI Document View Suite", "CountDocumentViews", kFailure, -1);
    // fireNotifier answers 0 even though the notification is dropped, so only runs shows the gate.
    EXPECT_EQ(host.fireNotifier("AI Document View Changed Notifier"), 0);
    EXPECT_EQ(runs, 0);
    host.clearFaults();
    host.failFunction("AI Document View Suite", "GetNthDocumentView", kFailure, -1);
    host.fireNotifier("AI Document View Changed Notifier");
    EXPECT_EQ(runs, 0);
    host.clearFaults();
    host.fireNotifier("AI Document View Changed Notifier");
    EXPECT_EQ(runs, 1);
}

// The registry remembers the current layer, so a second firing with the same layer is dropped. A
// failing GetCurrentLayer also drops it.
TEST_F(NotificationGates, ACurrentLayerChangeReachesTheClientOncePerLayerAndOnlyWithACurrentLayer) {
    watch(zel::core::CurrentLayerNotifierType);
    EXPECT_EQ(host.fireNotifier("AI Current Layer Notifier"), 0);  // no document
    EXPECT_EQ(runs, 0);
    host.newDocument();
    host.failFunction("AI Layer Suite", "GetCurrentLayer", kFailure, -1);
    EXPECT_EQ(host.fireNotifier("AI Current Layer Notifier"), 0);
    EXPECT_EQ(runs, 0);
    host.clearFaults();
    host.fireNotifier("AI Current Layer Notifier");
    host.fireNotifier("AI Current Layer Notifier");  // the same layer: a repeat
    EXPECT_EQ(runs, 1);
    host.newDocument();  // another document, another current layer
    host.fireNotifier("AI Current Layer Notifier");
    EXPECT_EQ(runs, 2);
}

// Unlike the current-layer notification, layer options are not deduplicated: two firings with the
// same layer give two runs. A failing GetCurrentLayer still drops the notification.
TEST_F(NotificationGates, LayerOptionsReachTheClientOnlyWithACurrentLayer) {
    watch(zel::core::LayerOptionsNotifierType);
    host.newDocument();
    host.failFunction("AI Layer Suite", "GetCurrentLayer", kFailure, -1);
    EXPECT_EQ(host.fireNotifier("AI Layer Options Notifier"), 0);
    EXPECT_EQ(runs, 0);
    host.clearFaults();
    host.fireNotifier("AI Layer Options Notifier");
    host.fireNotifier("AI Layer Options Notifier");
    EXPECT_EQ(runs, 2);
}
