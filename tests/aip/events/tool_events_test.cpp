// Tool messages through the host: the client's before- and after-callbacks around the
// host layer's handlers, the drag threshold, and the snapping a selected tool receives.
#include <sdk/ai_tool.h>

#include <sstream>
#include <string>
#include <vector>

#include "aip/action_callback.h"
#include "aip/geo/ArtboardPoint.h"
#include "aip/BasePlugin.h"
#include "aip/events/BaseTool.h"
#include "aip/PluginGlobals.h"
#include "aip/events/EventRegistry.h"
#include "support/fixtures/running_plugin.h"

namespace {

using zel::core::Plugin;

// A tool as a future implementation would be: it records its events and snapped point.
class RecordingTool : public zel::aip::BaseTool {
public:
    void mouseDown() override { events.push_back("mouseDown"); }
    void mouseDrag() override { events.push_back("mouseDrag"); }
    void mouseUp() override { events.push_back("mouseUp"); }
    void trackCursor() override { events.push_back("trackCursor"); }
    void increaseDiameter() override { events.push_back("increaseDiameter"); }
    void decreaseDiameter() override { events.push_back("decreaseDiameter"); }
    void editOptions() override { events.push_back("editOptions"); }
    void deselect() override { events.push_back("deselect"); }
    void setSnappedPoint(const zel::aip::ArtboardPoint& point) override { snapped = point; }

    // Selector names in arrival order, for comparing the exact sequence the tool received.
    std::vector<std::string> events;
    zel::aip::ArtboardPoint snapped;
};

// Handle put in every tool message and used as the key in the globals' tool table.
const auto kToolHandle = reinterpret_cast<AIToolHandle>(0x7001);

class ToolEvents : public RunningPlugin {
protected:
    void TearDown() override {
        // The tool is the test's: the shutdown must not find it.
        if (auto* globals = zel::aip::PluginGlobals::existing()) globals->tools.remove(kToolHandle);
        // The base teardown shuts the plug-in down only after the entry is removed.
        RunningPlugin::TearDown();
    }

    // Opens a host document with the given view zoom and document scale; zoom sets the drag
    // threshold and scale multiplies the snapped point.
    void openDocument(double zoom, double scale = 1.0) {
        aihost::DocumentSpec spec;
        spec.view.zoom = zoom;
        spec.scale = scale;
        host.newDocument(spec);
    }

    // Builds the message and its event on the stack and sends them synchronously. The event lives
    // only for this call, which is what the registry test about the kept event relies on.
    void send(const char* selector, double h, double v) {
        AIEvent event{};
        event.when = 1'700'000'000;
        AIToolMessage record{};
        record.tool = kToolHandle;
        record.cursor = {h, v};
        // No-pressure marker for both pressure and stylus wheel.
        record.pressure = kAINoToolPressure;
        record.stylusWheel = kAINoToolPressure;
        record.event = &event;
        // An ASSERT in a void helper returns only from the helper; the calling test goes on but is
        // marked failed.
        ASSERT_EQ(host.send(self, kCallerAITool, selector, &record), 0);
    }

    // Logs "before <name>" and "after <name>" around the event's handling.
    void watchMouse() {
        // Installs all six before and after callbacks on the core Plugin singleton; each appends
        // its tag to log in call order.
        Plugin* plugin = Plugin::instance();
        plugin->setBeforeMouseDownCallback(Action([this] { log.push_back("before down"); }));
        plugin->setAfterMouseDownCallback(Action([this] { log.push_back("after down"); }));
        plugin->setBeforeMouseDragCallback(Action([this] { log.push_back("before drag"); }));
        plugin->setAfterMouseDragCallback(Action([this] { log.push_back("after drag"); }));
        plugin->setBeforeMouseUpCallback(Action([this] { log.push_back("before up"); }));
        plugin->setAfterMouseUpCallback(Action([this] { log.push_back("after up"); }));
    }

    // Registers the test's tool under kToolHandle and sends select-tool, which must make it the
    // base plugin's current tool.
    void selectRecordingTool() {
        zel::aip::PluginGlobals::existing()->tools.insert(kToolHandle, &tool);
        send(kSelectorAISelectTool, 0, 0);
        ASSERT_EQ(zel::aip::BasePlugin::instance()->currentTool(), &tool);
    }

    std::vector<std::string> log;
    RecordingTool tool;
};

// With no current tool, nothing is forwarded, yet each selector still runs its before callback and
// then its after callback. The 20-unit drag passes the zoom-1 threshold of 2.
TEST_F(ToolEvents, WithoutAToolTheClientCallbacksStillRunAroundEachEvent) {
    openDocument(1.0);
    watchMouse();
    send(kSelectorAIToolMouseDown, 10, 20);
    send(kSelectorAIToolMouseDrag, 30, 20);
    send(kSelectorAIToolMouseUp, 30, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"before down", "after down", "before drag", "after drag", "before up",
                                             "after up"}));
    EXPECT_EQ(zel::aip::BasePlugin::instance()->currentTool(), nullptr);
}

// toolData() keeps the last message's fields, including an event that is still readable after
// send's local event is gone. A diameter message leaves that pointer null.
TEST_F(ToolEvents, TheRegistryKeepsTheLastToolMessageWithItsOwnEvent) {
    send(kSelectorAIToolMouseDown, 12.5, -3);
    const AIToolMessage& data = zel::aip::BasePlugin::instance()->eventRegistry()->toolData();
    EXPECT_EQ(data.tool, kToolHandle);
    EXPECT_EQ(data.cursor.h, 12.5);
    EXPECT_EQ(data.cursor.v, -3);
    ASSERT_NE(data.event, nullptr);
    EXPECT_EQ(data.event->when, 1'700'000'000u);
    // Diameter changes carry no event.
    send(kSelectorAIToolIncreaseDiameter, 0, 0);
    EXPECT_EQ(zel::aip::BasePlugin::instance()->eventRegistry()->toolData().event, nullptr);
}

// One drag check: view zoom, horizontal distance from the mouse-down point, and whether the drag
// callbacks should run.
struct DragCase {
    double zoom;
    double distance;  // from the mouse-down point, horizontally
    bool passed;
};

class DragThreshold : public ToolEvents, public ::testing::WithParamInterface<DragCase> {};

// The threshold is 2 / zoom artboard units, and a distance equal to it passes. At zoom 4 it is
// 0.5, so 0.49 is dropped and 0.5 passes; at zoom 0.5 it is 4.
TEST_P(DragThreshold, IsTwoDividedByTheZoom) {
    openDocument(GetParam().zoom);
    watchMouse();
    send(kSelectorAIToolMouseDown, 100, 100);
    // Drops the mouse-down entries so only the drag's callbacks remain to check.
    log.clear();
    send(kSelectorAIToolMouseDrag, 100 + GetParam().distance, 100);
    EXPECT_EQ(!log.empty(), GetParam().passed);
}

// Names the cases case0 to case5 by index, because the double values would not form valid test
// names.
INSTANTIATE_TEST_SUITE_P(Zooms, DragThreshold,
                         ::testing::Values(DragCase{1.0, 1.9, false}, DragCase{1.0, 2.0, true},
                                           DragCase{4.0, 0.49, false}, DragCase{4.0, 0.5, true},
                                           DragCase{0.5, 3.9, false}, DragCase{0.5, 4.0, true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// With no document open there is no view to measure the threshold by, so even a 500-unit drag runs
// no callbacks.
TEST_F(ToolEvents, DragsAreDroppedWithoutADocumentView) {
    watchMouse();
    send(kSelectorAIToolMouseDown, 0, 0);
    log.clear();
    send(kSelectorAIToolMouseDrag, 500, 500);
    EXPECT_TRUE(log.empty());
}

// At scale 2 the host's snapped point (10, 20) reaches the tool as (20, -40), doubled and
// vertically flipped. It is set before the after-mouse-down callback reads it.
TEST_F(ToolEvents, ASelectedToolGetsTheSnappedPointScaledAndFlippedBeforeTheAfterCallback) {
    openDocument(1.0, 2.0);
    selectRecordingTool();
    zel::aip::ArtboardPoint seenAfter;
    Plugin::instance()->setAfterMouseDownCallback(Action([&] { seenAfter = tool.snapped; }));
    send(kSelectorAIToolMouseDown, 10.4, 19.6);  // the host snaps to (10, 20)
    EXPECT_EQ(seenAfter.x, 20);
    EXPECT_EQ(seenAfter.y, -40);
    EXPECT_EQ(tool.events, std::vector<std::string>{"mouseDown"});
}

// After a mouse-down, the first drag has nothing to undo, while drags two and three and the
// mouse-up each undo once. That gives 3 UndoChanges calls in the host trace.
TEST_F(ToolEvents, EveryDragButTheFirstAndTheMouseUpTakeBackThePreviousStep) {
    openDocument(1.0);
    selectRecordingTool();
    std::ostringstream trace;
    host.setTrace(&trace);
    send(kSelectorAIToolMouseDown, 0, 0);
    for (int step = 1; step <= 3; ++step) send(kSelectorAIToolMouseDrag, 10.0 * step, 0);
    send(kSelectorAIToolMouseUp, 30, 0);
    host.setTrace(nullptr);
    std::size_t undos = 0;
    // Counts every occurrence by restarting the search one character past the last match.
    for (std::size_t at = trace.str().find("UndoChanges"); at != std::string::npos;
         at = trace.str().find("UndoChanges", at + 1)) {
        ++undos;
    }
    EXPECT_EQ(undos, 3u);
    EXPECT_EQ(tool.events, (std::vector<std::string>{"mouseDown", "mouseDrag", "mouseDrag", "mouseDrag", "mouseUp"}));
}

// The deselect selector is forwarded to the tool, and the current tool is then cleared.
TEST_F(ToolEvents, DeselectionTellsTheToolAndForgetsIt) {
    selectRecordingTool();
    send(kSelectorAIDeselectTool, 0, 0);
    EXPECT_EQ(tool.events, std::vector<std::string>{"deselect"});
    EXPECT_EQ(zel::aip::BasePlugin::instance()->currentTool(), nullptr);
}

TEST_F(ToolEvents, TheHostIsAskedWithTheSwitchesControlString) {
    openDocument(1.0);
    selectRecordingTool();
    // Turns off only the L switch, so the string the cursor-tracking call sends is the all-on
    // string without L.
    Plugin::instance()->setSnapSwitchL(false);
    std::ostringstream trace;
    host.setTrace(&trace);
    send(kSelectorAITrackToolCursor, 1, 1);
    host.setTrace(nullptr);
    EXPECT_NE(trace.str().find("\"AFGPM v i o\""), std::string::npos) << trace.str();
}

// The five switches in cursorSnapControl's argument order, and the string expected back.
struct ControlCase {
    bool smartSnap, af, l, pm, g;
    const char* control;
};

class SnapControl : public ::testing::TestWithParam<ControlCase> {};

// g adds G whatever smartSnap is. af, l and pm add AF, L and PM, and " v i o" is appended, only
// when smartSnap is on. Parts keep the order A F G L P M, so the second case yields just "G".
TEST_P(SnapControl, JoinsTheSwitchedOnParts) {
    const ControlCase& c = GetParam();
    EXPECT_EQ(zel::aip::cursorSnapControl(c.smartSnap, c.af, c.l, c.pm, c.g), c.control);
}

INSTANTIATE_TEST_SUITE_P(Switches, SnapControl,
                         ::testing::Values(ControlCase{true, true, true, true, true, "AFGLPM v i o"},
                                           ControlCase{false, true, true, true, true, "G"},
                                           ControlCase{true, false, false, false, false, " v i o"},
                                           ControlCase{false, false, false, false, false, ""}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
