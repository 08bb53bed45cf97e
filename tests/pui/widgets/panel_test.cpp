// The platform host panel: icon lists, placement, size limits, the size poll, the host's
// panel events and the frame of a hidden panel.
#include <gtest/gtest.h>

#include "aip/geo/Size.h"
#include "pui/widgets/panel_fixture.h"

namespace {

using widgettest::Panels;
using zel::aip::Size;

// Each test builds its panels on the widgets fixture's own host.
class HostPanels : public Panels {};

// As the expected lists show, the order is slot 0, slot 2, slot 1, slot 3, stopping at the first
// zero in that order, and slot 4 is never taken; {10, 0, 30} gives 10, then 30, then stops at the
// zero.
TEST_F(HostPanels, IconListsPutTwoXBeforeOneAndAHalfAndStopAtTheFirstMissingStep) {
    struct Case {
        std::uint16_t light[5];
        std::vector<std::uint16_t> expected;
    };
    const Case cases[] = {
        {{2501, 2502, 2503, 0, 0}, {2501, 2503, 2502}},
        {{10, 0, 30, 0, 0}, {10, 30}},
        {{10, 20, 0, 0, 0}, {10}},
        {{10, 20, 30, 40, 50}, {10, 30, 20, 40}},
    };
    for (const Case& c : cases) {
        // The same five ids fill both halves of the ten, so the light and dark lists must come out
        // equal.
        std::uint16_t icons[10] = {};
        std::copy(std::begin(c.light), std::end(c.light), icons);
        std::copy(std::begin(c.light), std::end(c.light), icons + 5);
        const zel::pui::Panel panel("Icons", Size(100, 80), false, false, icons);
        EXPECT_EQ(ids(hostOf(panel).lightIcons), c.expected);
        EXPECT_EQ(ids(hostOf(panel).darkIcons), c.expected);
    }
}

// Each new panel's frame starts 30 further right and down than the one before: 230, 260, 290.
TEST_F(HostPanels, PanelsCascadeFromTwoHundredThirtyInStepsOfThirty) {
    const zel::pui::Panel first("A", Size(100, 80), false, false, kNoIcons);
    const zel::pui::Panel second("B", Size(100, 80), false, false, kNoIcons);
    const zel::pui::Panel third("C", Size(100, 80), false, false, kNoIcons);
    const POINT a = frameOrigin(first), b = frameOrigin(second), c = frameOrigin(third);
    EXPECT_EQ(std::make_pair(a.x, a.y), std::make_pair(LONG(230), LONG(230)));
    EXPECT_EQ(std::make_pair(b.x, b.y), std::make_pair(LONG(260), LONG(260)));
    EXPECT_EQ(std::make_pair(c.x, c.y), std::make_pair(LONG(290), LONG(290)));
}

// Per the table, at creation the maximum is 6000 wide and 3000 high in a resizable direction and
// the panel's own size otherwise.
TEST_F(HostPanels, MaximumFollowsTheResizableDirectionsAndAFixedPanelIgnoresLimits) {
    struct Case {
        bool horizontal, vertical;
        AIRealPoint maximum;
    };
    const Case cases[] = {
        {true, true, {6000, 3000}},
        {false, true, {120, 3000}},
        {true, false, {6000, 90}},
        {false, false, {120, 90}},
    };
    for (const Case& c : cases) {
        zel::pui::Panel panel("Limits", Size(120, 90), c.horizontal, c.vertical, kNoIcons);
        panel.setMinimumSize(Size(10, 10));
        panel.setMaximumSize(Size(500, 500));
        const aihost::HostPanel& record = hostOf(panel);
        ASSERT_TRUE(record.maximum.has_value() && record.minimum.has_value());
        // A panel resizable in either direction takes the setters' limits on its width, even when
        // only its height can change.
        if (c.horizontal || c.vertical) {
            EXPECT_EQ(record.minimum->h, 10);
            EXPECT_EQ(record.maximum->h, 500);
        } else {
            // A fixed panel keeps its own size as both limits, whatever the setters asked.
            EXPECT_EQ(record.minimum->h, 120);
            EXPECT_EQ(record.minimum->v, 90);
            EXPECT_EQ(record.maximum->h, c.maximum.h);
            EXPECT_EQ(record.maximum->v, c.maximum.v);
        }
    }
    // The maximum the host got at creation, before the setters.
    const zel::pui::Panel vertical("Fresh", Size(120, 90), false, true, kNoIcons);
    EXPECT_EQ(hostOf(vertical).maximum->h, 120);
    EXPECT_EQ(hostOf(vertical).maximum->v, 3000);
}

// A size asked by code is only applied once the host's loop has run, and afterwards the window
// poll must stop.
TEST_F(HostPanels, SizeRequestIsAppliedByTheHostAndTheViewFollows) {
    zel::pui::Panel panel("Sized", Size(100, 80), true, true, kNoIcons);
    panel.show();
    panel.setSize(Size(150, 120));
    EXPECT_EQ(panel.size().width, 100);  // not applied yet
    advance(20);
    EXPECT_EQ(panel.size().width, 150);
    EXPECT_EQ(panel.size().height, 120);
    RECT view{};
    GetClientRect(panel.window()->platformWindow()->GetSafeHwnd(), &view);
    EXPECT_EQ(view.right, 150);
    EXPECT_EQ(view.bottom, 120);
    // The trace is emptied so only host calls made during the next second are counted.
    take(trace);
    advance(1000);
    EXPECT_EQ(tracedCalls("AI Panel Suite.GetPlatformWindow("), 0) << "the poll ended";
}

TEST_F(HostPanels, PollEndsWhenTheHostClampsTheRequestAway) {
    // Held at its own size by its limits: the host keeps that size whatever is asked.
    zel::pui::Panel panel("Clamped", Size(100, 80), true, true, kNoIcons);
    // A maximum equal to the panel's own size lets the host keep 100 by 80 whatever is asked.
    panel.setMaximumSize(Size(100, 80));
    panel.show();
    take(trace);
    panel.setSize(Size(300, 300));
    advance(100);  // the host has answered: it kept the size
    take(trace);
    advance(5000);
    // The poll still runs in these 5 s, but fewer times than kMaxSizePolls, and it makes no calls
    // in the next 5 s.
    const int polls = tracedCalls("AI Panel Suite.GetPlatformWindow(");
    EXPECT_GT(polls, 0) << "the poll goes on for a while";
    EXPECT_LT(polls, zel::pui::Panel::kMaxSizePolls);
    advance(5000);
    EXPECT_EQ(tracedCalls("AI Panel Suite.GetPlatformWindow("), 0);
    EXPECT_EQ(panel.size().width, 100);
}

// Sizes asked by code are applied both above and below the first size, yet the host still refuses
// the user's resize after each.
TEST_F(HostPanels, PanelTheUserCannotResizeTakesEachSizeAsked) {
    zel::pui::Panel panel("Fixed", Size(280, 86), false, false, kNoIcons);
    panel.show();
    for (const Size& asked : {Size(280, 602), Size(240, 60)}) {
        panel.setSize(asked);
        advance(20);
        EXPECT_EQ(panel.size().width, asked.width);
        EXPECT_EQ(panel.size().height, asked.height);
        EXPECT_FALSE(host.resizePanel(panel.hostPanel(), 400, 400)) << "the user still cannot resize it";
    }
}

// The host keeps a panel whose destroy it refused, with a size asked and not yet applied: its
// procedures no longer reach the deleted panel.
TEST_F(HostPanels, PanelTheHostKeepsAfterARefusedDestroyCallsNothingBack) {
    auto panel = std::make_unique<zel::pui::Panel>("Kept", Size(100, 80), true, true, kNoIcons);
    panel->show();
    panel->setSize(Size(150, 120));
    const AIPanelRef kept = panel->hostPanel();
    // The host refuses the destroy, so deleting the panel leaves the host's record alive with its
    // size procedure cleared.
    host.failFunction("AI Panel Suite", "Destroy", aihost::kBadParameterErr);
    panel.reset();
    aihost::Panels& panels = aihost::Panels::of(host);
    ASSERT_NE(panels.find(kept), nullptr);
    EXPECT_EQ(panels.find(kept)->sizeProc, nullptr);
    // The host still applies the size asked before the delete, and nothing reaches the deleted
    // panel.
    advance(20);  // the size asked is applied now
    EXPECT_EQ(panels.pointSize(*panels.find(kept)).h, 150);
    // The fault is cleared and the panel hidden, so this destroy succeeds and the host panel is
    // given back before the test ends.
    host.hidePanel(kept);
    host.clearFaults();
    EXPECT_TRUE(panels.destroy(kept));
}

TEST_F(HostPanels, HiddenPanelReportsTheSizeAskedForAndDeletingDuringAPollIsSafe) {
    auto panel = std::make_unique<zel::pui::Panel>("Hidden", Size(140, 70), true, true, kNoIcons);
    // Before it is shown, the frame reports the size asked for instead of a size the host applied.
    EXPECT_EQ(panel->frame().size.width, 140);
    EXPECT_EQ(panel->frame().size.height, 70);
    panel->setSize(Size(200, 90));
    EXPECT_EQ(panel->frame().size.width, 200);
    panel.reset();  // its poll is still scheduled
    // Running the clock past the scheduled poll must not reach the deleted panel.
    advance(100);
}

TEST_F(HostPanels, HostEventsRunTheClientCallbacks) {
    zel::pui::Panel panel("Events", Size(100, 80), true, true, kNoIcons);
    int shown = 0, hidden = 0, resized = 0;
    panel.setFirstEventCallback(widgettest::counting(shown));
    panel.setSecondEventCallback(widgettest::counting(hidden));
    panel.setThirdEventCallback(widgettest::counting(resized));
    panel.show();
    panel.hide();  // asks twice; the host reports the change once
    ASSERT_TRUE(host.resizePanel(panel.hostPanel(), 130, 110));
    EXPECT_EQ(std::make_tuple(shown, hidden, resized), std::make_tuple(1, 1, 1));
    // Showing again and a second resize bring the counts to 2 while hidden stays 1, and the frame
    // takes the host's new size.
    panel.show();
    ASSERT_TRUE(host.resizePanel(panel.hostPanel(), 160, 120));
    EXPECT_EQ(panel.frame().size.width, 160);
    EXPECT_EQ(std::make_tuple(shown, hidden, resized), std::make_tuple(2, 1, 2));
}

TEST_F(HostPanels, UiShutdownDeletesThePanelsStillOpen) {
    // Left to the UI layer: the fixture's shutdown must give the host panel and its flyout
    // menu back (the ledger is checked when the test ends).
    auto* open = new zel::pui::Panel("Left open", Size(100, 80), true, true, kNoIcons);
    open->show();
    // The count is taken while the panel is still open, before teardown.
    EXPECT_EQ(host.panels().size(), 1u);
}

}  // namespace
