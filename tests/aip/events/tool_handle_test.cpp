// The framework's own tools through the host: registration, the shared records of their
// handles, options and selection through "AI Tool Suite", the tool's own select, reselect
// and deselect callbacks, the plug-in's current tool, the tool in tool messages, hit tests
// at the tool's points, and what the tool answers of its points, dialogs and mouse.
#include <sdk/ai_tool.h>

#include <aihost/documents.h>
#include <aihost/tools.h>

#include <memory>
#include <string>
#include <vector>

#include "aip/BasePlugin.h"
#include "aip/PluginGlobals.h"
#include "aip/action_callback.h"
#include "core/art/HitData.h"
#include "core/events/Message.h"
#include "core/events/Tool.h"
#include "core/events/detail/__IntToolSubclass.h"
#include "core/geo/ArtboardPoint.h"
#include "core/ui/ModalDialog.h"
#include "support/fixtures/running_plugin.h"

namespace {

using zel::core::ArtboardPoint;
using zel::core::Plugin;
using zel::core::Tool;

// The yes/no queries on the state of a tool's implementation.
const struct {
    const char* name;
    // Pointer to a const member function of Tool, called through .* in trueQueries; each entry
    // must take no arguments and return bool.
    bool (Tool::*query)() const;
} kStateQueries[] = {
    {"mouseIsDown", &Tool::mouseIsDown},
    {"hasTrackedPoints", &Tool::hasTrackedPoints},
    {"hasSecondTrackedPoints", &Tool::hasSecondTrackedPoints},
    {"hasDialog", &Tool::hasDialog},
    {"hasSecondDialog", &Tool::hasSecondDialog},
};

// The queries that answer true, by name.
std::vector<std::string> trueQueries(const Tool& tool) {
    std::vector<std::string> names;
    // Names come out in the order of kStateQueries, so the expected vectors in the tests must list
    // them in that order, e.g. hasDialog before hasSecondDialog.
    for (const auto& q : kStateQueries)
        if ((tool.*q.query)()) names.emplace_back(q.name);
    return names;
}

// Fixture over a running plug-in that owns every tool made through newTool, so the references
// handed out stay valid for the whole test body.
class ToolHandle : public RunningPlugin {
protected:
    void TearDown() override {
        // Tools are dropped before the base tear-down stops the plug-in, so their records go while
        // the framework still runs; the ledger check then reports anything the host still holds.
        tools_.clear();
        RunningPlugin::TearDown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    // The host's mouse event on the tool, as a click or drag on the artboard sends it.
    void sendMouse(const Tool& tool, const char* selector) {
        AIEvent event{};
        AIToolMessage record{};
        // The host-side handle tells the plug-in which tool the message is for.
        record.tool = tool.aiToolHandle();
        // Pressure and stylus wheel carry the no-pressure marker, as for a plain mouse.
        record.pressure = kAINoToolPressure;
        record.stylusWheel = kAINoToolPressure;
        // The pointer is only good for the send below, since event lives on this stack frame.
        record.event = &event;
        // ASSERT in a void helper ends only this helper on failure, not the calling test.
        ASSERT_EQ(host.send(self, kCallerAITool, selector, &record), 0);
    }

    Tool& newTool(const std::string& name) {
        // Title and tip are derived from the name, e.g. "pen" gives "pen title" and "pen tip";
        // each Tool is heap-held, so the returned reference survives tools_ growing.
        tools_.push_back(std::make_unique<Tool>(zel::core::addTool(name, name + " title", name + " tip")));
        return *tools_.back();
    }

    // Logs the tool's own select, reselect and deselect callbacks, with the tool the current
    // message carries.
    void watch(Tool& tool, const std::string& name) {
        // Each entry builds an Action for one event label; name and event are captured by value
        // because the callbacks run after watch returns.
        auto entry = [this, name](const std::string& event) {
            return Action([this, name, event] {
                // The message being dispatched right now; the cast gives null unless it is a tool
                // message.
                const auto* message = dynamic_cast<const zel::core::ToolMessage*>(dispatcher().currentMessage());
                // The note is added unless the message carries a tool equal to the plug-in's
                // current tool; currentTool() is dereferenced unchecked, so a current tool object
                // must exist whenever these callbacks run.
                const bool carriesTool = message != nullptr && message->tool() != nullptr &&
                                         *message->tool() == *Plugin::instance()->currentTool();
                log.push_back(name + " " + event + (carriesTool ? "" : " (no tool in message)"));
            });
        };
        tool.setSelectCallback(entry("select"));
        tool.setReselectCallback(entry("reselect"));
        tool.setDeselectCallback(entry("deselect"));
    }

    // Entries in the order the callbacks fired, e.g. "pen select" or "pen deselect (no tool in
    // message)".
    std::vector<std::string> log;

private:
    // Owns the tools; cleared first in TearDown.
    std::vector<std::unique_ptr<Tool>> tools_;
};

TEST_F(ToolHandle, HandlesOfOneHostToolShareItsRecord) {
    Tool& tool = newTool("pen");
    ASSERT_FALSE(tool.isEmpty());
    // Numbers follow registration order within the test, starting at 0.
    EXPECT_EQ(tool.number(), 0);
    EXPECT_EQ(tool.title(), "pen title");
    // A second Tool built from the same host handle shares pen's record, so it compares equal and
    // a title set through it reads back through the first.
    auto other = std::make_unique<Tool>(tool.aiToolHandle());
    EXPECT_TRUE(*other == tool);
    other->setTitle("Pen");
    EXPECT_EQ(tool.title(), "Pen");
    // Dropping one handle leaves the shared record alive for the other.
    other.reset();
    EXPECT_FALSE(tool.isEmpty());
    // brush is the second tool registered, so it gets 1.
    EXPECT_EQ(newTool("brush").number(), 1);
    EXPECT_TRUE(newTool("brush").isEmpty());  // the host refuses a second tool of that name
}

TEST_F(ToolHandle, AnUnknownHostHandleGivesAnEmptyTool) {
    // A handle value the host never issued; the Tool built from it holds no record.
    const Tool unknown(reinterpret_cast<AIToolHandle>(0x7001));
    EXPECT_TRUE(unknown.isEmpty());
    // An empty tool answers with fixed defaults: null handle, number -2, no options, no hit data,
    // and it equals a default-constructed Tool.
    EXPECT_EQ(unknown.aiToolHandle(), nullptr);
    EXPECT_EQ(unknown.number(), -2);
    EXPECT_EQ(unknown.options(), 0u);
    EXPECT_EQ(unknown.hitTest(-1, 2), nullptr);
    EXPECT_TRUE(unknown == Tool());

    Tool empty(reinterpret_cast<AIToolHandle>(0x7001));
    // Setting points on an empty tool is ignored: both lists read back empty and no query answers
    // true.
    empty.setTrackedPoints({ArtboardPoint(1, 2)}, {ArtboardPoint(3, 4)});
    EXPECT_TRUE(empty.trackedPoints().empty());
    EXPECT_TRUE(empty.secondTrackedPoints().empty());
    EXPECT_EQ(trueQueries(empty), std::vector<std::string>{});
}

TEST_F(ToolHandle, TrackedPointsAndDialogsAreAnsweredByTheImplementation) {
    Tool& tool = newTool("pen");
    EXPECT_EQ(trueQueries(tool), std::vector<std::string>{});

    // The points land in the implementation record, read here through impl(); with the second list
    // empty only the first-list query answers true.
    tool.setTrackedPoints({ArtboardPoint(1, 2)}, {});
    ASSERT_EQ(tool.impl()->trackedPoints.size(), 1u);
    EXPECT_EQ(tool.impl()->trackedPoints[0].x, 1);
    EXPECT_EQ(trueQueries(tool), std::vector<std::string>{"hasTrackedPoints"});
    // Each call replaces both lists, so the earlier first list is gone.
    tool.setTrackedPoints({}, {ArtboardPoint(3, 4), ArtboardPoint(5, 6)});
    EXPECT_TRUE(tool.trackedPoints().empty());
    ASSERT_EQ(tool.secondTrackedPoints().size(), 2u);
    EXPECT_EQ(tool.secondTrackedPoints()[1].y, 6);
    EXPECT_EQ(trueQueries(tool), std::vector<std::string>{"hasSecondTrackedPoints"});

    // Clearing both lists first leaves the dialogs as the only true answers.
    tool.setTrackedPoints({}, {});
    // Even a default-constructed ModalDialog counts as a dialog.
    tool.setDialog(zel::core::ModalDialog());
    EXPECT_EQ(trueQueries(tool), std::vector<std::string>{"hasDialog"});
    tool.setSecondDialog(zel::core::ModalDialog());
    EXPECT_EQ(trueQueries(tool), (std::vector<std::string>{"hasDialog", "hasSecondDialog"}));
}

// Down from the host's mouse-down to its mouse-up, and up again when the tool is deselected
// in between; the tool's own callbacks see the state their event left.
TEST_F(ToolHandle, TheMouseIsDownBetweenTheHostsMouseDownAndMouseUp) {
    Tool& pen = newTool("pen");
    std::vector<bool> seen;
    // The callbacks record mouseIsDown as seen inside them, and the expected true then false shows
    // the state is updated before each callback runs.
    pen.setMouseDownCallback(Action([&] { seen.push_back(pen.mouseIsDown()); }));
    pen.setMouseUpCallback(Action([&] { seen.push_back(pen.mouseIsDown()); }));
    // The tool is made current at the host before any mouse message is sent.
    ASSERT_EQ(host.selectTool(pen.aiToolHandle()), 0);

    sendMouse(pen, kSelectorAIToolMouseDown);
    EXPECT_EQ(trueQueries(pen), std::vector<std::string>{"mouseIsDown"});
    // A drag keeps the mouse down.
    sendMouse(pen, kSelectorAIToolMouseDrag);
    EXPECT_TRUE(pen.mouseIsDown());
    sendMouse(pen, kSelectorAIToolMouseUp);
    EXPECT_FALSE(pen.mouseIsDown());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    sendMouse(pen, kSelectorAIToolMouseDown);
    // Deselecting while the button is down clears the mouse state without any mouse-up.
    ASSERT_EQ(host.deselectTool(), 0);
    EXPECT_FALSE(pen.mouseIsDown());
}

TEST_F(ToolHandle, DestroyEmptiesEveryHandleOfTheTool) {
    Tool& tool = newTool("pen");
    // The copy shares the record, so destroying through one handle empties both and removes the
    // record from the plug-in's tool list.
    const Tool copy(tool);
    tool.destroy();
    EXPECT_TRUE(tool.isEmpty());
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(zel::aip::PluginGlobals::existing()->tools.size(), 0u);
}

TEST_F(ToolHandle, OptionsKeepTheLowNineBitsAtTheHost) {
    Tool& tool = newTool("pen");
    // 0x3FF has ten bits set; only the low nine, 0x1FF, reach the host, and options() answers the
    // same 0x1FF.
    tool.setOptions(0x3FF);
    EXPECT_EQ(aihost::Tools::of(host).find(tool.aiToolHandle())->options, 0x1FF);
    EXPECT_EQ(tool.options(), 0x1FFu);
}

TEST_F(ToolHandle, IconKind20UsesTheSecondPairOfIds) {
    Tool& tool = newTool("pen");
    tool.setIconId(7);
    tool.setSecondIconId(8);
    EXPECT_EQ(tool.iconId(), 7);
    EXPECT_EQ(tool.secondIconId(), 8);
    // While iconKind is 20 iconId() answers 0, and the setIconId(9) made in that state does not
    // change the 7 read once iconKind is back to 0.
    tool.impl()->iconKind = 20;
    EXPECT_EQ(tool.iconId(), 0);
    tool.setIconId(9);
    tool.impl()->iconKind = 0;
    EXPECT_EQ(tool.iconId(), 7);
}

TEST_F(ToolHandle, SelectingAToolAsksTheHost) {
    Tool& pen = newTool("pen");
    Tool& brush = newTool("brush");
    // select() goes through the host; afterwards selected() is true only for pen and the host's
    // selected handle is pen's.
    pen.select();
    EXPECT_TRUE(pen.selected());
    EXPECT_FALSE(brush.selected());
    EXPECT_EQ(aihost::Tools::of(host).selected(), pen.aiToolHandle());
}

TEST_F(ToolHandle, SelectionMessagesReachTheToolsOwnCallbacks) {
    Tool& pen = newTool("pen");
    Tool& brush = newTool("brush");
    watch(pen, "pen");
    watch(brush, "brush");
    // Before any selection the plug-in already has a current tool object, but it is empty.
    Tool* current = Plugin::instance()->currentTool();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->isEmpty());

    ASSERT_EQ(host.selectTool(pen.aiToolHandle()), 0);
    EXPECT_TRUE(*Plugin::instance()->currentTool() == pen);
    // Selecting the already-selected pen gives a reselect, not a second select.
    ASSERT_EQ(host.selectTool(pen.aiToolHandle()), 0);
    // Switching to brush deselects pen before selecting brush, which gives the log order checked
    // below.
    ASSERT_EQ(host.selectTool(brush.aiToolHandle()), 0);
    EXPECT_TRUE(*Plugin::instance()->currentTool() == brush);
    ASSERT_EQ(host.deselectTool(), 0);
    // No entry carries the note, so in every callback, deselect included, the message's tool
    // equals the plug-in's current tool.
    EXPECT_EQ(log, (std::vector<std::string>{"pen select", "pen reselect", "pen deselect", "brush select",
                                             "brush deselect"}));
    // Deselecting leaves the plug-in's current tool empty.
    EXPECT_TRUE(Plugin::instance()->currentTool()->isEmpty());
}

TEST_F(ToolHandle, ADestroyedCurrentToolGetsNoMoreEvents) {
    Tool& pen = newTool("pen");
    watch(pen, "pen");
    ASSERT_EQ(host.selectTool(pen.aiToolHandle()), 0);
    // Destroying the selected tool leaves the base plug-in with no current tool, so the later
    // deselect reaches no callback and the log keeps only the select.
    pen.destroy();
    EXPECT_EQ(zel::aip::BasePlugin::instance()->currentTool(), nullptr);
    ASSERT_EQ(host.deselectTool(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"pen select"}));
}

TEST_F(ToolHandle, HitTestsAtTheToolsPoints) {
    aihost::ArtSpec square;
    square.properties.type = aihost::ArtType::Path;
    square.properties.closed = true;
    square.properties.style.fill = aihost::Paint(aihost::Color{0, 0, 1});
    for (const AIRealPoint p : {AIRealPoint{0, 0}, {100, 0}, {100, -100}, {0, -100}}) {
        square.properties.anchors.push_back({p, p, p, false});
    }
    aihost::DocumentSpec spec;
    spec.layers.front().art = {square};
    host.newDocument(spec);

    Tool& tool = newTool("pen");
    tool.setLocation(zel::core::ArtboardPoint(50, 50));
    std::unique_ptr<zel::core::HitData> hit(tool.hitTest(0x10, 2));  // fills
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->isHit());
    EXPECT_EQ(hit->part(), 50);
    tool.setLocation(zel::core::ArtboardPoint(300, 300));
    // Away from the square hitTest still returns a record, one that reports no hit.
    hit.reset(tool.hitTest(-1, 2));
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->isHit());

    // The implementation's list is written directly; the public read sees the change.
    tool.impl()->trackedPoints = {zel::aip::ArtboardPoint(99, 1)};
    EXPECT_EQ(tool.trackedPoints().size(), 1u);
    hit.reset(tool.hitTestTrackedPoint(0, 0x1, 3));  // anchors
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->part(), 10);
    EXPECT_EQ(hit->pointIndex(), 1);
    EXPECT_EQ(tool.hitTestTrackedPoint(1, -1, 3), nullptr);  // index equal to the size
    // The second list is empty, so even index 0 is out of range.
    EXPECT_EQ(tool.hitTestSecondTrackedPoint(0, -1, 3), nullptr);
}

}  // namespace
