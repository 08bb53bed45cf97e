// "AI Menu Suite" 11 and the user's side of menus: built-in groups, items and their
// state, groups next to others and as submenus, a user's choice routed to the item's
// plug-in, the update pass, removal, bad handles and fault injection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <sdk/ai_menu.h>

#include <aihost/menus.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "support/fixtures/started_plugins.h"

using aihost::kBadParameterErr;
using aihost::handles::label;
using hosttest::testPlugin;
using ::testing::ElementsAre;

namespace {

// An error code used with failFunction to make chosen suite functions answer it.
constexpr SPErr kInjected = spErrCode('B', 'o', 'o', 'm');

class MenuSuiteTest : public hosttest::StartedPlugins {
protected:
    AIUnicodeStringRef text(const std::string& utf8) { return aihost::UnicodeStrings::of(app).createUtf8(utf8); }
    std::string textOf(AIUnicodeStringRef s) {
        return aihost::utf::encodeUtf8(aihost::UnicodeStrings::of(app).find(s)->text);
    }
    // Item names join the group and the text with a space, so "Edit" and "Theirs" give "Edit
    // Theirs", the name chooseMenuItem looks up; with no plugin given, the item is added for a.
    AIMenuItemHandle addItem(const char* group, const std::string& itemText, ASInt32 options = 1,
                             SPPluginRef plugin = nullptr) {
        const std::string name = std::string(group) + " " + itemText;
        const AIPlatformAddMenuItemData data{group, text(itemText)};
        AIMenuItemHandle item = nullptr;
        EXPECT_EQ(suite.AddMenuItem(plugin ? plugin : a, name.c_str(), &data, options, &item), 0);
        return item;
    }
    // Returns "" when the suite wrote no name.
    std::string groupName(AIMenuGroup group) {
        const char* name = nullptr;
        EXPECT_EQ(suite.GetMenuGroupName(group, &name), 0);
        return name ? name : "";
    }
    const AIMenuSuite& suite = hosttest::suiteTable<AIMenuSuite>(kAIMenuSuite, kAIMenuSuiteVersion);
};

TEST_F(MenuSuiteTest, TheBuiltInGroupsComeFirstUnderTheirHostNames) {
    ASInt32 count = 0;
    EXPECT_EQ(suite.CountMenuGroups(&count), 0);
    // There are 95 built-in groups at indices 0 to 94, so index 95 is refused below.
    EXPECT_EQ(count, 95);
    AIMenuGroup group = nullptr;
    EXPECT_EQ(suite.GetNthMenuGroup(0, &group), 0);
    EXPECT_EQ(groupName(group), "About");
    EXPECT_EQ(suite.GetNthMenuGroup(78, &group), 0);
    EXPECT_EQ(groupName(group), "Tool Palettes");
    EXPECT_EQ(suite.GetNthMenuGroup(94, &group), 0);
    EXPECT_EQ(groupName(group), "WorkspacesPresetsMenuGroup");
    EXPECT_EQ(suite.GetNthMenuGroup(95, &group), kBadParameterErr);
}

TEST_F(MenuSuiteTest, AnItemKeepsItsNameGroupTextAndState) {
    AIMenuItemHandle item = addItem("Tool Palettes", "Plaqet");
    const char* name = nullptr;
    ASInt32 options = 0;
    AIMenuGroup group = nullptr;
    AIBoolean enabled = 0;
    AIBoolean checked = 1;
    EXPECT_EQ(suite.GetMenuItemName(item, &name), 0);
    EXPECT_STREQ(name, "Tool Palettes Plaqet");
    EXPECT_EQ(suite.GetMenuItemOptions(item, &options), 0);
    // addItem's default option value of 1 reads back as kAIMenuItemWantsUpdateOption.
    EXPECT_EQ(options, kAIMenuItemWantsUpdateOption);
    EXPECT_EQ(suite.GetItemMenuGroup(item, &group), 0);
    EXPECT_EQ(groupName(group), "Tool Palettes");
    EXPECT_EQ(suite.IsItemEnabled(item, &enabled), 0);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(suite.IsItemChecked(item, &checked), 0);
    // checked started at 1, so a suite that wrote nothing would fail here.
    EXPECT_EQ(checked, 0);

    AIUnicodeStringRef shown = text("to be replaced");
    // The suite writes the item's text into the string passed, replacing its contents.
    EXPECT_EQ(suite.GetItemText(item, shown), 0);
    EXPECT_EQ(textOf(shown), "Plaqet");
    // The UTF-8 sequence comes back through the suite unchanged.
    EXPECT_EQ(suite.SetItemText(item, text("Plaqet \xE2\x80\x93 tags")), 0);
    EXPECT_EQ(suite.GetItemText(item, shown), 0);
    EXPECT_EQ(textOf(shown), "Plaqet \xE2\x80\x93 tags");
    EXPECT_EQ(suite.SetItemEnabled(item, 0), 0);
    EXPECT_EQ(suite.SetItemChecked(item, 1), 0);
    EXPECT_EQ(suite.IsItemEnabled(item, &enabled), 0);
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(suite.IsItemChecked(item, &checked), 0);
    EXPECT_EQ(checked, 1);

    ASInt32 count = 0;
    AIMenuItemHandle nth = nullptr;
    // CountMenuItems counts only items added through the suite, which is one here.
    EXPECT_EQ(suite.CountMenuItems(&count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(suite.GetNthMenuItem(0, &nth), 0);
    EXPECT_EQ(nth, item);
}

TEST_F(MenuSuiteTest, GroupsGoNextToAGroupOrUnderAHeaderItem) {
    AIMenuGroup near = nullptr;
    // Adds a group next to the built-in Help Menu group; its options are stored as given and can
    // be replaced.
    EXPECT_EQ(suite.AddMenuGroup("Help Menu Plaqet", 0x11, "Help Menu", &near), 0);
    EXPECT_EQ(groupName(near), "Help Menu Plaqet");
    ASInt32 options = 0;
    EXPECT_EQ(suite.GetMenuGroupOptions(near, &options), 0);
    EXPECT_EQ(options, 0x11);
    EXPECT_EQ(suite.SetMenuGroupOptions(near, 0x10), 0);
    EXPECT_EQ(suite.GetMenuGroupOptions(near, &options), 0);
    EXPECT_EQ(options, 0x10);

    AIMenuItemHandle header = addItem("About", "Plaqet");
    AIMenuGroup sub = nullptr;
    // The model records the submenu's header item.
    EXPECT_EQ(suite.AddMenuGroupAsSubMenu("About Plaqet", 1, header, &sub), 0);
    EXPECT_EQ(aihost::Menus::of(app).group(sub)->headerItem, header);
    AIMenuGroup second = nullptr;
    // An item opens one submenu at most.
    EXPECT_EQ(suite.AddMenuGroupAsSubMenu("About Plaqet 2", 1, header, &second), kBadParameterErr);
    EXPECT_EQ(second, nullptr);

    // Items find a group by its host name.
    AIMenuItemHandle inside = addItem("About Plaqet", "Help");
    AIMenuGroup of = nullptr;
    EXPECT_EQ(suite.GetItemMenuGroup(inside, &of), 0);
    EXPECT_EQ(of, sub);
    // A group placed next to one that does not exist is refused.
    EXPECT_EQ(suite.AddMenuGroup("Orphan", 0, "No Such Group", &second), kBadParameterErr);
}

TEST_F(MenuSuiteTest, ChoosingAnItemSendsGoToItsPlugin) {
    addItem("Edit", "Mine", 1, a);
    AIMenuItemHandle theirs = addItem("Edit", "Theirs", 1, b);
    // Every test plug-in answers 3 from now on, so the value chooseMenuItem returns shows that the
    // plug-in's answer is passed back.
    testPlugin().behaviour = [](const char*, const char*, void*, SPBasicSuite*) -> SPErr { return 3; };

    EXPECT_EQ(app.chooseMenuItem("Edit Theirs"), 3);

    // Only the plug-in that added the chosen item gets the message, although another item in Edit
    // belongs to a.
    const auto got = received(kCallerAIMenu);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].selector, "AI Go");
    EXPECT_EQ(got[0].self, static_cast<void*>(b));
    EXPECT_EQ(got[0].item, static_cast<void*>(theirs));  // offset 32
    const std::string what = label(theirs) + " \"Edit Theirs\"";
    // The choose and send lines are third and second from the end, so one more line follows the
    // send.
    EXPECT_EQ(traceLines().at(traceLines().size() - 3), "choose " + what);
    EXPECT_EQ(traceLines().at(traceLines().size() - 2), "send " + label(b) + " \"AI Menu\" \"AI Go\" " + what);
}

TEST_F(MenuSuiteTest, ADisabledItemCannotBeChosen) {
    AIMenuItemHandle item = addItem("Edit", "Off");
    suite.SetItemEnabled(item, 0);
    // A disabled item is refused with a host error code, and no message is sent.
    EXPECT_EQ(app.chooseMenuItem(item), aihost::kMenuItemDisabledErr);
    EXPECT_TRUE(received(kCallerAIMenu).empty());
    EXPECT_EQ(traceLines().back(), "choose " + label(item) + " \"Edit Off\" -> disabled");
}

TEST_F(MenuSuiteTest, ChoosingAnItemThatIsNotThereIsTheCallersMistake) {
    AIMenuItemHandle item = addItem("Edit", "Gone");
    suite.RemoveMenuItem(item);
    // Unlike a disabled item, an unknown handle or name throws instead of answering an error code.
    EXPECT_THROW(app.chooseMenuItem(item), std::invalid_argument);
    EXPECT_THROW(app.chooseMenuItem("Edit Gone"), std::invalid_argument);
}

TEST_F(MenuSuiteTest, TheUpdatePassReachesTheItemsThatWantIt) {
    AIMenuItemHandle first = addItem("Edit", "One", kAIMenuItemWantsUpdateOption, a);
    // The update pass skips a separator and an item with no options.
    addItem("Edit", "-", kAIMenuItemIsSeparatorOption, a);
    addItem("Edit", "Quiet", 0, a);
    AIMenuItemHandle last = addItem("Edit", "Two", kAIMenuItemWantsUpdateOption, b);

    // Each item with kAIMenuItemWantsUpdateOption gets AI Update, in the order the items were
    // added, sent to the plug-in that added it.
    EXPECT_EQ(app.updateMenus(), 0);

    const auto got = received(kCallerAIMenu);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].selector, "AI Update");
    EXPECT_EQ(got[0].item, static_cast<void*>(first));
    EXPECT_EQ(got[1].self, static_cast<void*>(b));
    EXPECT_EQ(got[1].item, static_cast<void*>(last));
}

TEST_F(MenuSuiteTest, ARemovedItemIsGoneAndNoLongerHeadsItsSubmenu) {
    AIMenuItemHandle header = addItem("About", "Plaqet");
    AIMenuItemHandle kept = addItem("About", "Other");
    AIMenuGroup sub = nullptr;
    suite.AddMenuGroupAsSubMenu("About Plaqet", 1, header, &sub);

    EXPECT_EQ(suite.RemoveMenuItem(header), 0);

    const char* name = nullptr;
    EXPECT_EQ(suite.GetMenuItemName(header, &name), kBadParameterErr);
    EXPECT_EQ(suite.RemoveMenuItem(header), kBadParameterErr);
    // Removing an item leaves the submenu group it headed in place, now without a header.
    ASSERT_NE(aihost::Menus::of(app).group(sub), nullptr);  // groups stay
    EXPECT_EQ(aihost::Menus::of(app).group(sub)->headerItem, nullptr);
    ASInt32 count = 0;
    AIMenuItemHandle nth = nullptr;
    // The other item is the only one left.
    suite.CountMenuItems(&count);
    EXPECT_EQ(count, 1);
    suite.GetNthMenuItem(0, &nth);
    EXPECT_EQ(nth, kept);
}

TEST_F(MenuSuiteTest, BadArgumentsAndHandlesAnswerBadParameter) {
    AIMenuItemHandle item = addItem("Edit", "Item");
    AIMenuItemHandle out = nullptr;
    // Each case breaks one argument: an unknown group, text that is really a menu item handle, no
    // data, no name, and an item handle passed as the plug-in.
    const AIPlatformAddMenuItemData noGroup{"No Such Group", text("x")};
    const AIPlatformAddMenuItemData deadText{"Edit", reinterpret_cast<AIUnicodeStringRef>(item)};
    const AIPlatformAddMenuItemData fine{"Edit", text("x")};
    EXPECT_EQ(suite.AddMenuItem(a, "n", &noGroup, 1, &out), kBadParameterErr);
    EXPECT_EQ(suite.AddMenuItem(a, "n", &deadText, 1, &out), kBadParameterErr);
    EXPECT_EQ(suite.AddMenuItem(a, "n", nullptr, 1, &out), kBadParameterErr);
    EXPECT_EQ(suite.AddMenuItem(a, nullptr, &fine, 1, &out), kBadParameterErr);
    EXPECT_EQ(suite.AddMenuItem(reinterpret_cast<SPPluginRef>(item), "n", &fine, 1, &out), kBadParameterErr);
    // None of the refused calls wrote the out handle.
    EXPECT_EQ(out, nullptr);

    AIMenuGroup group = nullptr;
    suite.GetItemMenuGroup(item, &group);
    const auto groupAsItem = reinterpret_cast<AIMenuItemHandle>(group);
    const char* name = nullptr;
    ASInt32 options = 0;
    AIBoolean flag = 0;
    // A group handle, an address that is not a handle at all, and null are each refused by every
    // item call.
    for (AIMenuItemHandle bad : {groupAsItem, reinterpret_cast<AIMenuItemHandle>(&out), AIMenuItemHandle{}}) {
        EXPECT_EQ(suite.GetMenuItemName(bad, &name), kBadParameterErr);
        EXPECT_EQ(suite.GetMenuItemOptions(bad, &options), kBadParameterErr);
        EXPECT_EQ(suite.GetItemMenuGroup(bad, &group), kBadParameterErr);
        EXPECT_EQ(suite.IsItemEnabled(bad, &flag), kBadParameterErr);
        EXPECT_EQ(suite.SetItemChecked(bad, 1), kBadParameterErr);
        EXPECT_EQ(suite.SetItemText(bad, fine.itemText), kBadParameterErr);
        EXPECT_EQ(suite.RemoveMenuItem(bad), kBadParameterErr);
    }
    // A handle of one kind is refused where another kind is wanted, in both directions.
    EXPECT_EQ(suite.GetMenuGroupName(reinterpret_cast<AIMenuGroup>(item), &name), kBadParameterErr);
    EXPECT_EQ(suite.GetItemText(item, reinterpret_cast<AIUnicodeStringRef>(item)), kBadParameterErr);
    // Only one item exists, so index 1 is out of range.
    EXPECT_EQ(suite.GetNthMenuItem(1, &out), kBadParameterErr);
    EXPECT_EQ(suite.GetNthMenuItem(-1, &out), kBadParameterErr);
}

TEST_F(MenuSuiteTest, InjectedFaultsChangeNothing) {
    AIMenuItemHandle item = addItem("Edit", "Item");
    // Each failing function answers kInjected without acting.
    app.failFunction(kAIMenuSuite, "AddMenuItem", kInjected);
    app.failFunction(kAIMenuSuite, "SetItemEnabled", kInjected);
    const AIPlatformAddMenuItemData data{"Edit", text("x")};
    AIMenuItemHandle out = nullptr;
    EXPECT_EQ(suite.AddMenuItem(a, "Edit x", &data, 1, &out), kInjected);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(suite.SetItemEnabled(item, 0), kInjected);
    AIBoolean enabled = 0;
    suite.IsItemEnabled(item, &enabled);
    // The failed SetItemEnabled left the item enabled, and the failed AddMenuItem added no item.
    EXPECT_EQ(enabled, 1);
    ASInt32 count = 0;
    suite.CountMenuItems(&count);
    EXPECT_EQ(count, 1);
}

}  // namespace
