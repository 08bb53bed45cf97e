// "AI Panel Suite" 4 and the user's panel actions: the panel's two windows and the
// ledger, sizes in points and pixels at two scales, the asynchronous SetSize, the user's
// drag, the visibility procedure, and the frame as the user sees it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <windows.h>
#include <win32/testing_gdi.h>
#include <win32/testing_input.h>
#include <win32/testing_paint.h>

#include <aihost/handles.h>
#include <aihost/snapshots.h>
#include <aihost/unicode_strings.h>

#include "host/panel_fixture.h"

using aihost::kBadParameterErr;
using aihost::handles::label;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Reads at most 64 wide characters of the class name, then narrows each one to char, so only ASCII
// class names compare meaningfully.
std::string className(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return std::string(name, name + wcslen(name));
}

// Helpers that read a panel's size in points, its frame rectangle in screen pixels, and its frame
// window from the application's panel records.
class PanelSuiteTest : public hosttest::PanelTest {
protected:
    AIRealPoint pointSize(AIPanelRef panel) {
        // Starts at -1 so a failed GetSize shows up as a wrong size as well as a wrong code.
        AIRealPoint size{-1, -1};
        EXPECT_EQ(panels.GetSize(panel, &size), 0);
        return size;
    }
    RECT frameRect(AIPanelRef panel) {
        RECT rect{};
        GetWindowRect(frameOf(panel), &rect);
        return rect;
    }
    // If the panel is not in the application's list, index returns the list size and at() throws
    // std::out_of_range.
    HWND frameOf(AIPanelRef panel) { return static_cast<HWND>(app.panels().at(index(panel)).frame); }
    // A linear search by handle; the position matches what app.panels() returns at the time of the
    // call.
    std::size_t index(AIPanelRef panel) {
        const auto all = app.panels();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].panel == panel) return i;
        return all.size();
    }
};

// The client window's parent is the frame, which is a top-level window of class "aihost panel"
// titled with the panel's title and hidden until shown.
TEST_F(PanelSuiteTest, APanelIsAHiddenFrameAroundItsClientWindowUntilDestroyed) {
    AIPanelRef panel = makePanel("Tags", {200, 100});
    AIWindowRef client = nullptr;
    ASSERT_EQ(panels.GetPlatformWindow(panel, &client), 0);
    HWND frame = GetParent(client);
    EXPECT_EQ(frame, frameOf(panel));
    EXPECT_EQ(className(frame), "aihost panel");
    EXPECT_EQ(GetParent(frame), nullptr);
    EXPECT_FALSE(IsWindowVisible(frame));
    EXPECT_EQ(win32::testing::windowText(frame), "Tags");
    void* userData = nullptr;
    EXPECT_EQ(panels.GetUserData(panel, &userData), 0);
    // The user data read back is the fixture pointer that makePanel gave at creation.
    EXPECT_EQ(userData, this);
    // Each live panel is one "panel" entry in the ledger under its label.
    EXPECT_EQ(app.ledger().count("panel", label(panel)), 1);

    // Destroy removes both windows; after that the handle is dead, and a second Destroy or any
    // other call on it returns kBadParameterErr.
    EXPECT_EQ(panels.Destroy(panel), 0);
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_FALSE(IsWindow(client));
    EXPECT_EQ(panels.Destroy(panel), kBadParameterErr);
    EXPECT_EQ(panels.GetPlatformWindow(panel, &client), kBadParameterErr);
    EXPECT_TRUE(app.panels().empty());
}

// Each call changes a single argument of an otherwise accepted Create: the fourth argument 0, a
// negative width, a height of 1e12, a NaN width, a null title, or a null output pointer. After all
// of them, no panel exists.
TEST_F(PanelSuiteTest, CreateRefusesBadArguments) {
    AIPanelRef panel = nullptr;
    EXPECT_EQ(panels.Create(a, text("T"), text("T"), 0, {10, 10}, 0, nullptr, nullptr, &panel), kBadParameterErr);
    EXPECT_EQ(panels.Create(a, text("T"), text("T"), 1, {-1, 10}, 0, nullptr, nullptr, &panel), kBadParameterErr);
    EXPECT_EQ(panels.Create(a, text("T"), text("T"), 1, {10, 1e12}, 0, nullptr, nullptr, &panel), kBadParameterErr);
    EXPECT_EQ(panels.Create(a, text("T"), text("T"), 1, {NAN, 10}, 0, nullptr, nullptr, &panel), kBadParameterErr);
    EXPECT_EQ(panels.Create(a, nullptr, text("T"), 1, {10, 10}, 0, nullptr, nullptr, &panel), kBadParameterErr);
    EXPECT_EQ(panels.Create(a, text("T"), text("T"), 1, {10, 10}, 0, nullptr, nullptr, nullptr), kBadParameterErr);
    EXPECT_TRUE(app.panels().empty());
}

TEST_F(PanelSuiteTest, SizesInPointsAndPixelsFollowTheWindowScale) {
    struct Case {
        int dpi;
        double uiScale;
        double scale;  // the window scale they make
        AIRealPoint size;
        LONG pixelsWide, pixelsHigh;  // the client
        LONG frameWide, frameHigh;    // the frame around it
    };
    // 144 dpi alone and a UI scale of 1.5 at 96 dpi give the same 1.5 window scale and so the same
    // pixel sizes.
    for (const Case& c :
         {Case{96, 1.0, 1.0, {200.4, 100}, 200, 100, 202, 130}, Case{144, 1.0, 1.5, {200, 101}, 300, 152, 303, 197},
          Case{96, 1.5, 1.5, {200, 101}, 300, 152, 303, 197}}) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, scale " + std::to_string(c.uiScale));
        win32::testing::setScreenDpi(c.dpi);
        // The screen dpi and UI scale are both set before the panel is made.
        app.settings().uiScale = c.uiScale;
        AIPanelRef panel = makePanel("Sized", c.size);
        AIRealPoint pixels{}, content{};
        EXPECT_EQ(panels.GetPlatformSize(panel, &pixels), 0);
        EXPECT_EQ(panels.GetPlatformContentSize(panel, &content), 0);
        EXPECT_EQ(pixels.h, c.pixelsWide);
        EXPECT_EQ(pixels.v, c.pixelsHigh);
        EXPECT_EQ(content.h, c.pixelsWide);
        EXPECT_EQ(content.v, c.pixelsHigh);
        // GetSize derives points from the rounded client pixels, so the 101-point request reads
        // back as 152 / 1.5, about 101.33, not as the requested 101.
        EXPECT_DOUBLE_EQ(pointSize(panel).h, c.pixelsWide / c.scale);
        EXPECT_DOUBLE_EQ(pointSize(panel).v, c.pixelsHigh / c.scale);
        // The frame is measured in screen pixels, including the title bar and border.
        const RECT frame = frameRect(panel);
        EXPECT_EQ(frame.right - frame.left, c.frameWide);
        EXPECT_EQ(frame.bottom - frame.top, c.frameHigh);
        AIWindowRef client = nullptr;
        panels.GetPlatformWindow(panel, &client);
        RECT inner{};
        GetClientRect(client, &inner);
        EXPECT_EQ(inner.right, c.pixelsWide);
        EXPECT_EQ(inner.bottom, c.pixelsHigh);
        EXPECT_EQ(panels.Destroy(panel), 0);
    }
}

// Move places the frame's top-left corner at the given screen pixels. The width of 102 is 100
// points plus the 2 border pixels, as at scale 1.
TEST_F(PanelSuiteTest, MoveTakesScreenPixels) {
    AIPanelRef panel = makePanel("Moved", {100, 50});
    EXPECT_EQ(panels.Move(panel, AIPoint{230, 260}), 0);
    const RECT frame = frameRect(panel);
    EXPECT_EQ(frame.left, 230);
    EXPECT_EQ(frame.top, 260);
    EXPECT_EQ(frame.right - frame.left, 102);
    EXPECT_EQ(panels.Destroy(panel), 0);
}

// SetSize only queues a request: nothing changes and no procedure runs until pumpMessages. At the
// pump, the request is clamped to the minimum and maximum sizes and the size procedure runs once.
TEST_F(PanelSuiteTest, SetSizeIsAppliedAtTheNextPumpClampedThenTheSizeProcedureRuns) {
    AIPanelRef panel = makePanel("Async", {200, 100});
    EXPECT_EQ(panels.SetMinimumSize(panel, {100, 80}), 0);
    EXPECT_EQ(panels.SetMaximumSize(panel, {250, 400}), 0);
    EXPECT_EQ(panels.SetSize(panel, {150, 60}), 0);
    EXPECT_EQ(panels.SetSize(panel, {300, 120}), 0);  // the later request wins
    // Still the created width, since both requests are pending.
    EXPECT_EQ(pointSize(panel).h, 200);
    EXPECT_THAT(takeCalls(), IsEmpty());

    app.pumpMessages();
    // The pending 300 x 120 is clamped to the maximum width of 250; the height of 120 lies within
    // 80 to 400, so it stays.
    EXPECT_EQ(pointSize(panel).h, 250);
    EXPECT_EQ(pointSize(panel).v, 120);
    // Frame width is the 250-point client plus 2 border pixels.
    EXPECT_EQ(frameRect(panel).right - frameRect(panel).left, 252);
    EXPECT_THAT(takeCalls(), ElementsAre("size " + label(panel)));

    // 10 x 10 is raised to the 100 x 80 minimum.
    EXPECT_EQ(panels.SetSize(panel, {10, 10}), 0);
    app.pumpMessages();
    EXPECT_EQ(pointSize(panel).h, 100);
    EXPECT_EQ(pointSize(panel).v, 80);
    // A negative value, NaN, or 1e12 is refused by each of the three setters.
    for (const AIRealPoint bad : {AIRealPoint{-1, 10}, AIRealPoint{10, NAN}, AIRealPoint{1e12, 10}}) {
        EXPECT_EQ(panels.SetSize(panel, bad), kBadParameterErr);
        EXPECT_EQ(panels.SetMinimumSize(panel, bad), kBadParameterErr);
        EXPECT_EQ(panels.SetMaximumSize(panel, bad), kBadParameterErr);
    }
    EXPECT_EQ(panels.Destroy(panel), 0);
    app.pumpMessages();  // a size posted to a destroyed panel finds nothing
    // The single entry comes from the pump after the 10 x 10 request; the pump after Destroy adds
    // none.
    EXPECT_THAT(takeCalls(), ElementsAre("size " + label(panel)));
}

// resizePanel reports whether the drag applied. A panel made not resizable keeps its size and runs
// no procedure; a resizable one is clamped to its maximum.
TEST_F(PanelSuiteTest, TheUsersDragResizesOnlyAResizablePanel) {
    AIPanelRef fixed = makePanel("Fixed", {200, 100}, false);
    AIPanelRef loose = makePanel("Loose", {200, 100}, true);
    EXPECT_EQ(panels.SetMaximumSize(loose, {300, 150}), 0);

    EXPECT_FALSE(app.resizePanel(fixed, 400, 300));
    EXPECT_EQ(pointSize(fixed).h, 200);
    // 400 x 120 becomes 300 x 120 because of the 300 x 150 maximum.
    EXPECT_TRUE(app.resizePanel(loose, 400, 120));
    EXPECT_EQ(pointSize(loose).h, 300);
    EXPECT_EQ(pointSize(loose).v, 120);
    EXPECT_TRUE(app.resizePanel(loose, NAN, -5));  // a wild drag ends at 0 x 0
    EXPECT_EQ(pointSize(loose).h, 0);
    EXPECT_EQ(pointSize(loose).v, 0);
    // Two size calls, both for the loose panel; the refused drag on the fixed panel produced none.
    EXPECT_THAT(takeCalls(), ElementsAre("size " + label(loose), "size " + label(loose)));
    EXPECT_EQ(panels.Destroy(fixed), 0);
    EXPECT_EQ(panels.Destroy(loose), 0);
    // A drag on a destroyed panel throws rather than returning false.
    EXPECT_THROW(app.resizePanel(loose, 1, 1), std::invalid_argument);
}

// The visibility procedure runs only when the shown state actually changes, so the repeated Show
// calls add nothing. The ten changes of state below yield the eight entries expected, ending with
// the close box's hide.
TEST_F(PanelSuiteTest, TheVisibilityProcedureRunsWhenShowingOrHidingChangesThePanel) {
    AIPanelRef panel = makePanel("Seen", {100, 50});
    const std::string p = label(panel);
    AIBoolean shown = -1;
    EXPECT_EQ(panels.Show(panel, 1), 0);
    EXPECT_EQ(panels.Show(panel, 1), 0);
    EXPECT_EQ(panels.IsShown(panel, &shown), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(IsWindowVisible(frameOf(panel)));
    EXPECT_EQ(panels.Show(panel, 0), 0);
    EXPECT_EQ(panels.Show(panel, 0), 0);  // the framework hides twice in a row
    app.showPanel(panel);
    app.hidePanel(panel);
    app.showPanel(panel);
    app.closePanel(panel);
    app.showPanel(panel);
    EXPECT_TRUE(win32::testing::clickCloseBox(frameOf(panel)));
    EXPECT_THAT(takeCalls(), ElementsAre("visibility " + p + " 1", "visibility " + p + " 0", "visibility " + p + " 1",
                                         "visibility " + p + " 0", "visibility " + p + " 1", "visibility " + p + " 0",
                                         "visibility " + p + " 1", "visibility " + p + " 0"));
    // The close box hides; the panel lives on.
    EXPECT_TRUE(IsWindow(frameOf(panel)));
    EXPECT_FALSE(IsWindowVisible(frameOf(panel)));
    EXPECT_EQ(panels.IsShown(panel, &shown), 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(panels.Destroy(panel), 0);
}

// After the plug-in shuts down, a user action on its panel runs none of its procedures, but
// Destroy still succeeds.
TEST_F(PanelSuiteTest, NoProcedureRunsOnceThePluginHasShutDown) {
    AIPanelRef panel = makePanel("Late", {100, 50});
    app.shutdown(a);
    app.showPanel(panel);
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_EQ(panels.Destroy(panel), 0);
}

// An icon set's first field counts the IDs used from its four slots. A count of 5 exceeds the
// slots and is refused. The trace lists only the counted IDs, in their given order.
TEST_F(PanelSuiteTest, IconsAreStoredAndTracedInTheirOrder) {
    AIPanelRef panel = makePanel("Icons", {100, 50});
    const AIPanelIconIDs light{3, {2501, 2503, 2502, 0}};
    const AIPanelIconIDs dark{1, {2501, 0, 0, 0}};
    const AIPanelIconIDs tooMany{5, {1, 2, 3, 4}};
    EXPECT_EQ(panels.SetIcons(panel, &light, &dark), 0);
    EXPECT_EQ(panels.SetIcons(panel, &tooMany, &dark), kBadParameterErr);
    EXPECT_THAT(traceLines(), ::testing::Contains("call AI Panel Suite.SetIcons(" + label(panel) +
                                                  ", light [2501, 2503, 2502], dark [2501]) -> 0"));
    EXPECT_EQ(panels.Destroy(panel), 0);
}

// A second application with its own plug-in whose panel is never destroyed. Its ledger reports the
// panel as outstanding, and destroying the application at the end of the block takes the frame
// window with it.
TEST_F(PanelSuiteTest, APanelLeftAtTheEndIsOutstandingAndItsWindowsGoWithTheApplication) {
    HWND frame = nullptr;
    {
        aihost::Application other;
        const SPPluginRef p = other.attachPlugin(hosttest::HostTestPluginMain, "P");
        AIPanelRef panel = nullptr;
        AIUnicodeStringRef title = aihost::UnicodeStrings::of(other).createUtf8("Left");
        ASSERT_EQ(panels.Create(p, title, title, 1, {10, 10}, 0, nullptr, nullptr, &panel), 0);
        // The title string is released before the report, yet the report still shows "Left".
        aihost::UnicodeStrings::of(other).destroy(title);
        frame = static_cast<HWND>(other.panels().at(0).frame);
        EXPECT_EQ(other.ledger().report(), "ledger: 1 outstanding\n  panel " + label(panel) + " x1 \"Left\"\n");
    }
    EXPECT_FALSE(IsWindow(frame));
}

// The frame's own painting draws the title text and a frame rectangle of 122 x 90, which is the
// 120 x 60 client plus the 2 x 30 frame pixels.
TEST_F(PanelSuiteTest, TheFramePaintsItsTitleBarAndASnapshotShowsIt) {
    AIPanelRef panel = makePanel("Tags", {120, 60});
    app.showPanel(panel);
    const std::vector<std::string> drawn = win32::testing::repaint(frameOf(panel), false);
    EXPECT_THAT(drawn, ::testing::Contains(::testing::HasSubstr("DrawTextW \"Tags\"")));
    EXPECT_THAT(drawn, ::testing::Contains(::testing::HasSubstr("FrameRect (0,0,122,90)")));

    // Snapshots go under ZEL_TEST_TMP when it is set and under /tmp otherwise; the directory is
    // emptied first so only this run's files count.
    const char* tmp = std::getenv("ZEL_TEST_TMP");
    const std::string dir = (std::filesystem::path(tmp ? tmp : "/tmp") / "panel-snaps").string();
    std::filesystem::remove_all(dir);
    // Only visible panel frames are written, one PNG per frame, named prefix-title; once the panel
    // is hidden, nothing is written.
    const std::vector<std::string> written = aihost::snapWindows(dir, "snap");
    EXPECT_THAT(written, ElementsAre((std::filesystem::path(dir) / "snap-Tags.png").string()));
    app.hidePanel(panel);
    EXPECT_THAT(aihost::snapWindows(dir, "hidden"), IsEmpty());
    EXPECT_EQ(panels.Destroy(panel), 0);
}

}  // namespace
