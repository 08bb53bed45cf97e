// "AI Panel Flyout Menu Suite" 2 and the user's flyout actions: items appended, enabled,
// marked, removed, separators (numbered from 1 like every item), the pre-open and item
// procedures, and the brightness change the panels are drawn in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <windows.h>
#include <win32/testing_paint.h>

#include <sdk/ai_notifier.h>

#include <aihost/handles.h>

#include "host/panel_fixture.h"

using aihost::kBadParameterErr;
using aihost::handles::label;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class PanelFlyoutMenuTest : public hosttest::PanelTest {
protected:
    // Each item as "<text>", "-" for a separator, with " off" when disabled and " ✓" when checked.
    std::vector<std::string> shown(AIPanelRef panel) {
        std::vector<std::string> out;
        for (const aihost::FlyoutItemView& item : app.openFlyout(panel))
            out.push_back((item.separator ? "-" : item.text) + (item.enabled || item.separator ? "" : " off") +
                          (item.mark == 1 ? " ✓" : ""));
        return out;
    }
};

TEST_F(PanelFlyoutMenuTest, ItemsAreNumberedFromOneInEveryEntry) {
    AIPanelFlyoutMenuRef menu = makeMenu({"Alpha", "-", "Gamma"});
    ASUInt32 count = 0;
    EXPECT_EQ(menus.GetItemCount(menu, &count), 0);
    EXPECT_EQ(count, 3u);
    struct Case {
        ASUInt32 item;
        AIErr code;
        AIBoolean separator;
    };
    // The -1 starting value shows that IsSeparator leaves its output unwritten when it refuses
    // item 0 or item 4, one past the last.
    for (const Case& c :
         {Case{0, kBadParameterErr, -1}, Case{1, 0, 0}, Case{2, 0, 1}, Case{3, 0, 0}, Case{4, kBadParameterErr, -1}}) {
        AIBoolean separator = -1;
        EXPECT_EQ(menus.IsSeparator(menu, c.item, &separator), c.code) << c.item;
        EXPECT_EQ(separator, c.separator) << c.item;
    }
    // The number of a new item is the one it gets.
    EXPECT_EQ(menus.AppendItem(menu, 3, text("Again")), kBadParameterErr);
    // A new item must take the next number, count + 1. Here 4 is accepted after 3 and 9 are
    // refused.
    EXPECT_EQ(menus.AppendSeparator(menu, 9), kBadParameterErr);
    EXPECT_EQ(menus.AppendItem(menu, 4, text("Delta")), 0);
    EXPECT_EQ(menus.Destroy(menu), 0);
}

TEST_F(PanelFlyoutMenuTest, ItemsAreEnabledMarkedAndRemoved) {
    AIPanelRef panel = makePanel("Flyout", {100, 50});
    AIPanelFlyoutMenuRef menu = makeMenu({"One", "-", "Two", "Three"});
    EXPECT_EQ(panels.SetFlyoutMenu(panel, menu), 0);
    EXPECT_EQ(menus.SetItemMark(menu, 1, kAIPanelFlyoutMenuItemMark_CHECK), 0);
    EXPECT_EQ(menus.SetItemEnabled(menu, 3, 0), 0);
    EXPECT_THAT(shown(panel), ElementsAre("One ✓", "-", "Two off", "Three"));

    struct Refused {
        const char* what;
        AIErr code;
    };
    // The braced list calls each function in order while the list is built, before the loop checks
    // the codes. Being refused, none of the calls changes the menu.
    for (const Refused& r :
         {Refused{"mark a separator", menus.SetItemMark(menu, 2, 1)},
          Refused{"enable a separator", menus.SetItemEnabled(menu, 2, 1)},
          Refused{"an unknown mark", menus.SetItemMark(menu, 1, 7)}, Refused{"item 0", menus.SetItemMark(menu, 0, 1)},
          Refused{"past the end", menus.RemoveItem(menu, 5)}})
        EXPECT_EQ(r.code, kBadParameterErr) << r.what;

    ASInt32 mark = -1;
    EXPECT_EQ(menus.GetItemMark(menu, 1, &mark), 0);
    EXPECT_EQ(mark, 1);
    // Removing item 1 makes the separator item 1. The separator carries mark 0, not the removed
    // item's check.
    EXPECT_EQ(menus.RemoveItem(menu, 1), 0);  // the rest move up
    EXPECT_EQ(menus.GetItemMark(menu, 1, &mark), 0);
    EXPECT_EQ(mark, 0);
    EXPECT_THAT(shown(panel), ElementsAre("-", "Two off", "Three"));

    // Destroying the menu detaches it from its panel.
    EXPECT_EQ(menus.Destroy(menu), 0);
    EXPECT_EQ(menus.Destroy(menu), kBadParameterErr);
    // Once the menu is destroyed, the panel holds no menu, so opening its flyout throws.
    EXPECT_THROW(app.openFlyout(panel), std::invalid_argument);
    EXPECT_EQ(panels.Destroy(panel), 0);
}

TEST_F(PanelFlyoutMenuTest, OpeningRunsThePreOpenProcedureBeforeTheItemsAreRead) {
    AIPanelRef panel = makePanel("Flyout", {100, 50});
    AIPanelFlyoutMenuRef menu = makeMenu({"One", "Two"});
    EXPECT_EQ(panels.SetFlyoutMenu(panel, menu), 0);
    // Set after makePanel, so the hook is reset for this test only. The check mark comes from the
    // hook, which proves it ran before shown() read the items.
    onOpening() = [&](AIPanelRef) { menus.SetItemMark(menu, 2, kAIPanelFlyoutMenuItemMark_CHECK); };
    EXPECT_THAT(shown(panel), ElementsAre("One", "Two ✓"));
    EXPECT_THAT(takeCalls(), ElementsAre("opening " + label(panel)));
    EXPECT_EQ(menus.Destroy(menu), 0);
    EXPECT_EQ(panels.Destroy(panel), 0);
}

TEST_F(PanelFlyoutMenuTest, ChoosingAnItemRunsTheItemProcedureWithItsNumber) {
    AIPanelRef panel = makePanel("Flyout", {100, 50});
    AIPanelFlyoutMenuRef menu = makeMenu({"One", "-", "Off", "Four"});
    EXPECT_EQ(menus.SetItemEnabled(menu, 3, 0), 0);
    // chooseFlyoutItem throws when the panel has no menu or the number is 0 or past the end. It
    // returns false for a separator or a disabled item, without calling the item procedure.
    EXPECT_THROW(app.chooseFlyoutItem(panel, 1), std::invalid_argument);  // no menu yet
    EXPECT_EQ(panels.SetFlyoutMenu(panel, menu), 0);

    EXPECT_TRUE(app.chooseFlyoutItem(panel, 1));
    EXPECT_FALSE(app.chooseFlyoutItem(panel, 2));  // a separator
    EXPECT_FALSE(app.chooseFlyoutItem(panel, 3));  // disabled
    EXPECT_TRUE(app.chooseFlyoutItem(panel, 4));
    EXPECT_THROW(app.chooseFlyoutItem(panel, 0), std::invalid_argument);
    EXPECT_THROW(app.chooseFlyoutItem(panel, 5), std::invalid_argument);
    // Only the items that returned true reach the item procedure, with their own numbers.
    EXPECT_THAT(takeCalls(), ElementsAre("item " + label(panel) + " 1", "item " + label(panel) + " 4"));
    EXPECT_THAT(traceLines(), ::testing::Contains("flyout choose " + label(panel) + " \"Flyout\" 3 -> disabled"));

    // Passing null detaches the menu, after which opening the flyout throws.
    EXPECT_EQ(panels.SetFlyoutMenu(panel, nullptr), 0);
    EXPECT_THROW(app.openFlyout(panel), std::invalid_argument);
    EXPECT_EQ(menus.Destroy(menu), 0);
    EXPECT_EQ(panels.Destroy(panel), 0);
}

TEST_F(PanelFlyoutMenuTest, AFlyoutMenuLeftAtTheEndIsOutstanding) {
    // The menu is created after a second Application exists, and that application's ledger is the
    // one expected to list the menu as outstanding.
    aihost::Application other;
    AIPanelFlyoutMenuRef menu = nullptr;
    ASSERT_EQ(menus.Create(&menu), 0);
    EXPECT_EQ(other.ledger().report(), "ledger: 1 outstanding\n  flyout menu " + label(menu) + " x1\n");
    EXPECT_EQ(menus.Destroy(menu), 0);
    // Destroying the menu leaves that ledger clean again.
    EXPECT_TRUE(other.ledger().clean());
}

TEST_F(PanelFlyoutMenuTest, ABrightnessChangeReachesTheNotifiersSubscribers) {
    const auto& notifiers = hosttest::suiteTable<AINotifierSuite>(kAINotifierSuite, kAINotifierSuiteVersion);
    AINotifierHandle notifier = nullptr;
    // Plug-in A subscribes to the brightness notifier by its name string. The handle checked at
    // the end is the one recorded here.
    ASSERT_EQ(notifiers.AddNotifier(a, "theme", "AI UI Brightness Changed Notifier", &notifier), 0);
    AIPanelRef panel = makePanel("Lit", {100, 50});
    app.showPanel(panel);

    EXPECT_EQ(app.setBrightness(aihost::UIBrightness::Light), 0);
    EXPECT_EQ(app.settings().brightness, aihost::UIBrightness::Light);
    // Exactly one notify message is expected, carrying the notifier's name and handle.
    const auto sent = received(kCallerAINotify);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].notifierName, "AI UI Brightness Changed Notifier");
    EXPECT_EQ(sent[0].notifier, notifier);
    // The frame is drawn in the light chrome from then on.
    const HWND frame = static_cast<HWND>(app.panels().at(0).frame);
    // Repaints the frame of the first panel, the 100 by 50 panel shown above, and expects a fill
    // of its area in the light colour.
    EXPECT_THAT(win32::testing::repaint(frame, false),
                ::testing::Contains("aihost panel#0 FillRect (0,0,102,80) #d4d4d4"));
    EXPECT_EQ(panels.Destroy(panel), 0);
}

}  // namespace
