/*
 * Tests MenuGroup against the simulated host menus: a group is made either as a submenu under a
 * header item in a built-in group or next to a built-in group without a header, and the tests
 * check the names, options and headers the host records. Every handle for one host group shares a
 * record in the core globals' menuGroups registry, so equality, destroy() and children() agree
 * across handles. After Suite::releaseAll() a group answers false or empty and leaves the host
 * untouched.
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

// True while the core globals' registry still holds a record for this host group; destroy()
// withdraws it.
bool registered(AIMenuGroup handle) { return zel::aip::coreGlobals()->menuGroups.contains(handle); }

}  // namespace

TEST_F(MenuTest, ASubmenuGroupHangsUnderAHeaderItemInTheBuiltinGroup) {
    MenuGroup tagging(zel::core::AboutMenuGroup, "Tagging", 1, false, false, false);
    ASSERT_FALSE(tagging.isEmpty());
    ASSERT_FALSE(tagging.isHeaderless());
    // Header item and host group both get the built-in group's name, a space and the text: "About"
    // and "Tagging" give "About Tagging".
    const aihost::HostMenuItem& header = hostItem(tagging.aiMenuItemHandle());
    EXPECT_EQ(header.name, "About Tagging");
    EXPECT_EQ(header.group, builtIn("About"));
    EXPECT_EQ(header.text, U"Tagging");
    // The options byte given to the constructor, 1, reaches both the header item and the host
    // group.
    EXPECT_EQ(header.options, 1);
    const aihost::HostMenuGroup& group = hostGroup(tagging.aiMenuGroupHandle());
    EXPECT_EQ(group.name, "About Tagging");
    EXPECT_EQ(group.headerItem, tagging.aiMenuItemHandle());
    EXPECT_EQ(group.options, 1);
    EXPECT_TRUE(registered(tagging.aiMenuGroupHandle()));

    // parentGroup() wraps the built-in About group, which has no header of its own.
    std::unique_ptr<MenuGroup> parent = tagging.parentGroup();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->aiMenuGroupHandle(), builtIn("About"));
    EXPECT_TRUE(parent->isHeaderless());

    EXPECT_EQ(tagging.text(), "Tagging");
    EXPECT_TRUE(tagging.enabled());
    tagging.setEnabled(false);
    tagging.setText("Tags");
    // header is a reference into the host's record, so these checks see the changes the setters
    // made through the header item.
    EXPECT_FALSE(header.enabled);
    EXPECT_EQ(header.text, U"Tags");
}

TEST_F(MenuTest, AGroupNextToABuiltinGroupGetsTheNextToOptionAndTheFlags) {
    const struct {
        std::uint8_t options;
        bool flag4, flag2;
        std::int32_t hostOptions;
    } rows[] = {{0, false, false, 0x10}, {1, true, false, 0x15}, {0, false, true, 0x12}, {0x21, true, true, 0x37}};
    int n = 0;
    for (const auto& row : rows) {
        const std::string text = "Extras " + std::to_string(++n);
        MenuGroup extras(zel::core::ToolPalettesMenuGroup, text, row.options, true, row.flag4, row.flag2);
        ASSERT_FALSE(extras.isEmpty()) << text;
        const aihost::HostMenuGroup& group = hostGroup(extras.aiMenuGroupHandle());
        EXPECT_EQ(group.name, "Tool Palettes " + text);
        EXPECT_EQ(group.nearGroup, "Tool Palettes");
        EXPECT_EQ(group.options, row.hostOptions) << text;
        EXPECT_TRUE(extras.isHeaderless());  // no host item carries its name
        // With no header the group has no text and reads as disabled.
        EXPECT_EQ(extras.text(), "");
        EXPECT_FALSE(extras.enabled());
    }
}

TEST_F(MenuTest, AGroupNextToABuiltinGroupTakesTheNewestItemOfItsNameAsHeader) {
    MenuItem older(zel::core::AboutMenuGroup, "Tagging", counter.callback());
    MenuItem newer(zel::core::AboutMenuGroup, "Tagging", counter.callback());
    MenuGroup tagging(zel::core::AboutMenuGroup, "Tagging", 0, true, false, false);
    // Two host items carry the name "About Tagging", and the group takes the one added later as
    // its header.
    EXPECT_EQ(tagging.aiMenuItemHandle(), newer.aiMenuItemHandle());
}

TEST_F(MenuTest, ACodeWithoutAGroupNameMakesNothing) {
    const std::size_t items = menus().items().size(), groups = menus().groups().size();
    for (bool nextTo : {false, true}) {
        // The cast code has no host group name, so neither kind of group adds an item or a group
        // to the host.
        MenuGroup none(static_cast<zel::core::BuiltinMenuGroup>(880), "Tagging", 0, nextTo, false, false);
        EXPECT_TRUE(none.isEmpty());
        EXPECT_TRUE(none.children().empty());
    }
    EXPECT_EQ(menus().items().size(), items);
    EXPECT_EQ(menus().groups().size(), groups);
}

TEST_F(MenuTest, HandlesForTheSameHostGroupShareItsRecord) {
    MenuGroup tagging(zel::core::AboutMenuGroup, "Tagging", 0, false, false, false);
    MenuItem other(zel::core::AboutMenuGroup, "Other", counter.callback());
    // The handle finds the record made for tagging, so it reports that header and compares equal
    // to tagging.
    MenuGroup wrapped(tagging.aiMenuGroupHandle(), other.aiMenuItemHandle());  // the given header is ignored
    EXPECT_EQ(wrapped.aiMenuItemHandle(), tagging.aiMenuItemHandle());
    EXPECT_TRUE(wrapped == tagging);

    // A group wrapped afresh finds its header by its name.
    MenuGroup builtin(builtIn("About"));
    // No host item carries the plain built-in name, so a wrap of the About group is headerless.
    EXPECT_TRUE(builtin.isHeaderless());
    MenuGroup second(zel::core::AboutMenuGroup, "Second", 0, false, false, false);
    EXPECT_TRUE(second != tagging);
}

// Equality goes by header item: submenu groups with different headers differ, while
// groups placed next to built-in groups have none and so compare equal.
TEST_F(MenuTest, GroupsCompareByTheirHeaderItem) {
    MenuGroup first(zel::core::AboutMenuGroup, "First", 0, true, false, false);
    MenuGroup second(zel::core::AboutMenuGroup, "Second", 0, true, false, false);
    ASSERT_NE(first.aiMenuGroupHandle(), second.aiMenuGroupHandle());
    EXPECT_TRUE(first == second);
    // Headerless groups compare equal to each other and to a fresh wrap of either, even across
    // different host groups.
    EXPECT_TRUE(first == MenuGroup(first.aiMenuGroupHandle()));
    MenuGroup submenu(zel::core::AboutMenuGroup, "Submenu", 0, false, false, false);
    MenuGroup other(zel::core::AboutMenuGroup, "Other submenu", 0, false, false, false);
    EXPECT_TRUE(submenu != other);
    EXPECT_TRUE(submenu != first);
    // Two default-made groups compare equal, while an empty group differs from a live headerless
    // one.
    EXPECT_TRUE(MenuGroup() == MenuGroup());
    EXPECT_TRUE(first != MenuGroup());
}

TEST_F(MenuTest, Option1IsOneBitOfTheGroupsHostOptions) {
    const struct {
        std::uint8_t options;
        bool on;
        std::int32_t after;
    } rows[] = {{0, false, 0}, {0, true, 1}, {1, true, 1}, {0x21, false, 0x20}};
    for (const auto& row : rows) {
        MenuGroup group(zel::core::AboutMenuGroup, "Options " + std::to_string(row.options) + (row.on ? "+" : "-"),
                        row.options, false, false, false);
        EXPECT_EQ(group.hasOption1(), (row.options & 1) != 0);
        group.setOption1(row.on);
        EXPECT_EQ(hostGroup(group.aiMenuGroupHandle()).options, row.after);
        EXPECT_EQ(group.hasOption1(), row.on);
    }
}

TEST_F(MenuTest, ChildrenAreTheGroupsItemsAndSubmenusInHostOrder) {
    MenuGroup tagging(zel::core::AboutMenuGroup, "Tagging", 0, false, false, false);
    MenuItem one(tagging, "One", counter.callback());
    MenuItem more(tagging, "More", counter.callback());
    MenuItem two(tagging, "Two", counter.callback());
    AIMenuGroup moreGroup = nullptr;
    // A group added straight through the menu suite under the More item takes More's place among
    // the children, with More as its header.
    ASSERT_EQ(sAIMenu->AddMenuGroupAsSubMenu("About Tagging More", 0, more.aiMenuItemHandle(), &moreGroup), 0);
    // An item inside the group named like the group itself is not a child.
    const aihost::HostMenuItem own{self, "About Tagging", tagging.aiMenuGroupHandle(), U"Own", 1};
    menus().addItem(own);

    // Three children in host order: One as an item, the More submenu as a group with a null item,
    // and Two as an item; the own-named item is left out.
    const auto children = tagging.children();
    ASSERT_EQ(children.size(), 3u);
    ASSERT_NE(children[0]->item, nullptr);
    EXPECT_EQ(children[0]->group, nullptr);
    EXPECT_TRUE(*children[0]->item == one);
    ASSERT_NE(children[1]->group, nullptr);
    EXPECT_EQ(children[1]->item, nullptr);
    EXPECT_EQ(children[1]->group->aiMenuGroupHandle(), moreGroup);
    EXPECT_EQ(children[1]->group->aiMenuItemHandle(), more.aiMenuItemHandle());
    ASSERT_NE(children[2]->item, nullptr);
    EXPECT_TRUE(*children[2]->item == two);

    // Seen from the built-in group, the client group is a submenu child.
    bool found = false;
    for (const auto& child : MenuGroup(builtIn("About")).children()) {
        found = found || (child->group != nullptr && *child->group == tagging);
    }
    EXPECT_TRUE(found);
}

TEST_F(MenuTest, ChildrenAreEmptyWhenTheHostCannotCount) {
    MenuGroup tagging(zel::core::AboutMenuGroup, "Tagging", 0, false, false, false);
    MenuItem one(tagging, "One", counter.callback());
    // Each count call is failed in turn, and while it fails children() gives nothing.
    for (const char* count : {"CountMenuGroups", "CountMenuItems"}) {
        host.failFunction(kAIMenuSuite, count, aihost::kBadParameterErr);
        EXPECT_TRUE(tagging.children().empty()) << count;
    }
    // Once the count calls succeed again the single item One is the only child.
    EXPECT_EQ(tagging.children().size(), 1u);
}

TEST_F(MenuTest, DestroyingASubmenuRemovesItsHeaderForEveryHandle) {
    MenuGroup tagging(zel::core::AboutMenuGroup, "Tagging", 0, false, false, false);
    const AIMenuGroup handle = tagging.aiMenuGroupHandle();
    const AIMenuItemHandle header = tagging.aiMenuItemHandle();
    MenuGroup shared(handle);
    // destroy() through the second handle empties the shared record, so the original handle also
    // reads empty, with a null group handle and no children.
    shared.destroy();
    for (const MenuGroup* each : {&tagging, &shared}) {
        EXPECT_TRUE(each->isEmpty());
        EXPECT_EQ(each->aiMenuGroupHandle(), nullptr);
        EXPECT_TRUE(each->children().empty());
    }
    EXPECT_EQ(menus().item(header), nullptr);
    EXPECT_NE(menus().group(handle), nullptr);  // host groups cannot be removed
    EXPECT_FALSE(registered(handle));
}

// Destroying a group without a header withdraws its registry entry too, so a handle made
// later for the same host group gets a live record instead of the freed one.
TEST_F(MenuTest, DestroyingAHeaderlessGroupWithdrawsItsRecord) {
    AIMenuGroup handle = nullptr;
    {
        MenuGroup extras(zel::core::ToolPalettesMenuGroup, "Extras", 0, true, false, false);
        handle = extras.aiMenuGroupHandle();
        extras.destroy();
        EXPECT_TRUE(extras.isEmpty());
        EXPECT_FALSE(registered(handle));
    }
    // A new handle for the same host group gets a fresh record, and the host group is still there
    // under its name.
    MenuGroup again(handle);
    EXPECT_FALSE(again.isEmpty());
    EXPECT_EQ(again.aiMenuGroupHandle(), handle);
    EXPECT_EQ(hostGroup(handle).name, "Tool Palettes Extras");
}

TEST_F(MenuTest, AGroupOutlivingItsSuiteSkipsTheHost) {
    MenuGroup tagging(zel::core::AboutMenuGroup, "Tagging", 1, false, false, false);
    const AIMenuItemHandle header = tagging.aiMenuItemHandle();
    // releaseAll() drops every held suite, which leaves sAIMenu null; from here the group's calls
    // answer false or empty without reaching the host.
    zel::aip::Suite::releaseAll();
    ASSERT_EQ(sAIMenu, nullptr);

    EXPECT_FALSE(tagging.hasOption1());
    tagging.setOption1(false);
    EXPECT_TRUE(tagging.children().empty());
    tagging.destroy();
    EXPECT_TRUE(tagging.isEmpty());
    EXPECT_NE(menus().item(header), nullptr);  // the host was not reached
}
