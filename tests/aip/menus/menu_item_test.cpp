/*
 * Tests MenuItem against the simulated host: an item is added to a built-in or client group under
 * a host name made from the group's name and its text, and its state is read and written through
 * the menu suite. The handles of one host item share a record in the core globals' menuItems
 * registry that holds the callback, so destroy() or setCallback() through one shows in all of
 * them. Host failures and a released or refused suite give false, empty or null answers.
 */
#include <gtest/gtest.h>

#include <sdk/ai_menu.h>

#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "core/menus/MenuGroup.h"
#include "core/menus/MenuItem.h"
#include "core/detail/PluginGlobals.h"
#include "aip/menus/menu_fixture.h"

using menu_test::MenuTest;
using zel::core::MenuGroup;
using zel::core::MenuItem;

namespace {

// True while the core globals' registry still holds a record for this host item.
bool registered(AIMenuItemHandle handle) { return zel::aip::coreGlobals()->menuItems.contains(handle); }

}  // namespace

TEST_F(MenuTest, AnItemInABuiltinGroupIsNamedAfterTheGroupAndItsText) {
    // The text is UTF-8 and the host keeps UTF-32, so the two-byte sequence becomes the single
    // code point U+00FC.
    MenuItem item(zel::core::ToolPalettesMenuGroup, "Tags \xC3\xBC", counter.callback());
    ASSERT_FALSE(item.isEmpty());
    const aihost::HostMenuItem& added = hostItem(item.aiMenuItemHandle());
    EXPECT_EQ(added.name, "Tool Palettes Tags \xC3\xBC");
    EXPECT_EQ(added.group, builtIn("Tool Palettes"));
    EXPECT_EQ(added.text, U"Tags \u00FC");
    EXPECT_EQ(added.plugin, self);
    // Options are 1 for an ordinary item; a separator gets 4 instead.
    EXPECT_EQ(added.options, 1);
    EXPECT_TRUE(registered(item.aiMenuItemHandle()));

    EXPECT_EQ(item.text(), "Tags \xC3\xBC");
    EXPECT_FALSE(item.isSeparator());
    std::unique_ptr<MenuGroup> group = item.group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->aiMenuGroupHandle(), builtIn("Tool Palettes"));
}

TEST_F(MenuTest, OnlyTheTextDashMakesASeparator) {
    const struct {
        const char* text;
        std::int32_t options;
    } rows[] = {{"-", 4}, {" -", 1}, {"--", 1}, {"- ", 1}, {"Tags", 1}};
    for (const auto& row : rows) {
        MenuItem item(zel::core::AboutMenuGroup, row.text, counter.callback());
        ASSERT_FALSE(item.isEmpty()) << row.text;
        EXPECT_EQ(hostItem(item.aiMenuItemHandle()).options, row.options) << row.text;
        EXPECT_EQ(item.isSeparator(), row.options == 4) << row.text;
    }
}

TEST_F(MenuTest, AGroupWithoutAHostNameGivesAnEmptyItemAndAddsNothing) {
    const std::size_t before = menus().items().size();
    MenuItem unnamedBuiltin(static_cast<zel::core::BuiltinMenuGroup>(880), "Tags", counter.callback());
    // A default-made MenuGroup is empty, so an item in it has no group name to build on.
    MenuItem inEmptyGroup(MenuGroup(), "Tags", counter.callback());
    for (const MenuItem* item : {&unnamedBuiltin, &inEmptyGroup}) {
        EXPECT_TRUE(item->isEmpty());
        EXPECT_EQ(item->callback(), nullptr);
        EXPECT_EQ(item->group(), nullptr);
        EXPECT_FALSE(item->isSeparator());
    }
    EXPECT_EQ(menus().items().size(), before);
    // Two empty items compare equal.
    EXPECT_TRUE(unnamedBuiltin == inEmptyGroup);
}

TEST_F(MenuTest, AnItemInAClientGroupIsNamedAfterThatGroup) {
    MenuGroup tagging(zel::core::AboutMenuGroup, "Tagging", 0, false, false, false);
    MenuItem item(tagging, "Settings", counter.callback());
    ASSERT_FALSE(item.isEmpty());
    // The host name joins the client group's own name, "About Tagging", with the item text.
    EXPECT_EQ(hostItem(item.aiMenuItemHandle()).name, "About Tagging Settings");
    EXPECT_EQ(hostItem(item.aiMenuItemHandle()).group, tagging.aiMenuGroupHandle());
    EXPECT_TRUE(*item.group() == tagging);
}

TEST_F(MenuTest, EnableCheckAndRenameReachTheHostItem) {
    MenuItem item(zel::core::AboutMenuGroup, "Tags", counter.callback());
    EXPECT_TRUE(item.enabled());
    EXPECT_FALSE(item.checked());

    item.setEnabled(false);
    item.setChecked(true);
    item.setText("Tags \xE2\x9C\x93");
    const aihost::HostMenuItem& shown = hostItem(item.aiMenuItemHandle());
    EXPECT_FALSE(shown.enabled);
    EXPECT_TRUE(shown.checked);
    EXPECT_EQ(shown.text, U"Tags \u2713");
    EXPECT_EQ(shown.name, "About Tags");  // the host name stays
    EXPECT_FALSE(item.enabled());
    EXPECT_TRUE(item.checked());
    EXPECT_EQ(item.text(), "Tags \xE2\x9C\x93");
}

TEST_F(MenuTest, HostFailuresAnswerFalseOrEmpty) {
    MenuItem item(zel::core::AboutMenuGroup, "Tags", counter.callback());
    // Checked is set first, so a false from checked() below comes from the failed read, not from
    // the item's state.
    item.setChecked(true);
    for (const char* function : {"IsItemEnabled", "IsItemChecked", "GetItemText", "GetMenuItemOptions", "GetItemMenuGroup"}) {
        host.failFunction(kAIMenuSuite, function, aihost::kBadParameterErr);
    }
    // Every read is failed, and each getter falls back to false, empty or null instead of raising
    // an error.
    EXPECT_FALSE(item.enabled());
    EXPECT_FALSE(item.checked());
    EXPECT_EQ(item.text(), "");
    EXPECT_FALSE(item.isSeparator());
    EXPECT_EQ(item.group(), nullptr);

    host.failFunction(kAIMenuSuite, "AddMenuItem", aihost::kBadParameterErr);
    MenuItem refused(zel::core::AboutMenuGroup, "Refused", counter.callback());
    // A refused AddMenuItem leaves the item empty.
    EXPECT_TRUE(refused.isEmpty());
}

TEST_F(MenuTest, ARefusedMenuSuiteLeavesItemsAndGroupsEmpty) {
    zel::aip::Suite::releaseAll();  // the plug-in holds the menu suite from its start-up on
    host.refuseSuite(kAIMenuSuite, kAIMenuSuiteVersion);
    MenuItem item(zel::core::AboutMenuGroup, "Tags", counter.callback());
    MenuGroup group(zel::core::AboutMenuGroup, "Tagging", 0, false, false, false);
    EXPECT_TRUE(item.isEmpty());
    EXPECT_TRUE(group.isEmpty());
    EXPECT_EQ(sAIMenu, nullptr);
}

TEST_F(MenuTest, DestroyEmptiesEveryHandleSharingTheItem) {
    MenuItem item(zel::core::AboutMenuGroup, "Tags", counter.callback());
    const AIMenuItemHandle handle = item.aiMenuItemHandle();
    MenuItem copy(item);
    MenuItem fromHost(handle);
    MenuItem assigned;
    assigned = item;

    // copy, fromHost and assigned share item's record, so destroying through fromHost empties all
    // four handles and removes the host item.
    fromHost.destroy();
    for (const MenuItem* each : {&item, &copy, &fromHost, &assigned}) {
        EXPECT_TRUE(each->isEmpty());
        EXPECT_EQ(each->callback(), nullptr);
        EXPECT_FALSE(each->enabled());
        EXPECT_EQ(each->text(), "");
    }
    EXPECT_EQ(menus().item(handle), nullptr);
    EXPECT_FALSE(registered(handle));
    item.setText("ignored");  // setters on an empty item do nothing
    item.destroy();           // nor does a second destroy
    // Two emptied items compare equal.
    EXPECT_TRUE(item == copy);
}

TEST_F(MenuTest, HandlesOfOneHostItemShareItsCallback) {
    MenuItem item(zel::core::AboutMenuGroup, "Tags", counter.callback());
    MenuItem first(item.aiMenuItemHandle());
    MenuItem second(item.aiMenuItemHandle());
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == item);

    menu_test::Counter other;
    // The callback lives in the shared record: the one set through second is what runs through
    // first, and the original counter no longer runs.
    second.setCallback(other.callback());
    zel::core::runMenuItemCallback(first);
    EXPECT_EQ(other.runs, 1);
    EXPECT_EQ(counter.runs, 0);

    MenuItem elsewhere(zel::core::AboutMenuGroup, "Elsewhere", counter.callback());
    EXPECT_TRUE(first != elsewhere);
}

TEST_F(MenuTest, ChoosingAnItemRunsItsCallbackThroughThePlugin) {
    MenuItem item(zel::core::ToolPalettesMenuGroup, "Tags", counter.callback());
    // Choosing by name and choosing by handle both reach the plug-in, which runs the registered
    // callback, so there are two runs.
    EXPECT_EQ(host.chooseMenuItem("Tool Palettes Tags"), 0);
    EXPECT_EQ(host.chooseMenuItem(item.aiMenuItemHandle()), 0);
    EXPECT_EQ(counter.runs, 2);
}

TEST_F(MenuTest, AHostItemNotAddedThroughTheFrameworkRunsNothing) {
    MenuItem mine(zel::core::AboutMenuGroup, "Mine", counter.callback());
    const aihost::HostMenuItem foreign{self, "About Foreign", builtIn("About"), U"Foreign", 1};
    // An item added straight to the host and only wrapped afterwards has no callback in the
    // registry, so running it or choosing it in the host runs nothing, and the choice still
    // returns 0.
    MenuItem wrapped(menus().addItem(foreign));
    EXPECT_FALSE(wrapped.isEmpty());
    EXPECT_EQ(wrapped.callback(), nullptr);
    zel::core::runMenuItemCallback(wrapped);
    EXPECT_EQ(host.chooseMenuItem("About Foreign"), 0);
    EXPECT_EQ(counter.runs, 0);
}

// At shutdown the suites are released before the last menu handles go: their host calls
// are skipped rather than made through a released suite.
TEST_F(MenuTest, AnItemOutlivingItsSuiteSkipsTheHost) {
    MenuItem item(zel::core::AboutMenuGroup, "Tags", counter.callback());
    const AIMenuItemHandle handle = item.aiMenuItemHandle();
    zel::aip::Suite::releaseAll();
    ASSERT_EQ(sAIMenu, nullptr);

    // With the suite gone enabled() reads false even though the host item is enabled, and
    // destroy() still withdraws the registry entry.
    EXPECT_FALSE(item.enabled());
    item.setEnabled(false);
    item.destroy();
    EXPECT_TRUE(item.isEmpty());
    EXPECT_FALSE(registered(handle));
    EXPECT_TRUE(hostItem(handle).enabled);  // the host was not reached
}

TEST_F(MenuTest, AWholeSessionWithMenusLeavesNoSuiteHeld) {
    MenuItem item(zel::core::AboutMenuGroup, "Tags", counter.callback());
    // A session with a live menu item, ended by host shutdown, must leave the ledger clean with no
    // hold outstanding.
    host.shutdown();
    EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
}
