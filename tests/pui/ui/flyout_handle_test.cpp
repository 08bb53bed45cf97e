// The flyout handle: marks kept while detached and shown once a panel takes the flyout,
// the user's choice made current before the callback, a flyout that outlives its panel,
// and the handles a panel and its flyout keep of each other.
#include <aihost/ledger.h>
#include <gtest/gtest.h>

#include "core/ui/Flyout.h"
#include "core/ui/Panel.h"
#include "pui/ui/handle_fixture.h"
#include "pui/widgets/panel_fixture.h"

namespace {

using zel::core::Flyout;
using zel::core::ImageIDs;
using zel::core::Panel;
using zel::core::PopupEntry;
using zel::core::Size;

// Tests the flyout handle, alone and attached to a panel, reading the host side through the panels
// fixture's host. A flyout keeps its entries and marks while detached. setFlyout on a panel builds
// a host flyout menu from them, later marks go straight to that menu, and update rebuilds it. The
// helpers open a panel's host menu to list its marks and texts, and count host flyout menus in the
// host's ledger, so tests can check that a destroyed or dropped panel frees its menu.
class Flyouts : public widgettest::Panels {
protected:
    static void fill(Flyout& flyout, const std::vector<std::string>& texts) {
        // Each entry's id is its text with "id " in front, so the fill list {"First", "-"} gives
        // ids "id First" and "id -"; the "-" entry shows in the host menu as a separator.
        for (const std::string& text : texts) flyout.pushEntry(PopupEntry("id " + text, text, nullptr, true));
    }

    std::vector<std::int32_t> marks(const Panel& panel) {
        std::vector<std::int32_t> found;
        // openFlyout lists only the items the host menu shows, so entries the menu leaves out
        // never appear here.
        for (const aihost::FlyoutItemView& item : host.openFlyout(static_cast<AIPanelRef>(panel.platformPanel()))) {
            found.push_back(item.mark);
        }
        return found;
    }

    std::vector<std::string> texts(const Panel& panel) {
        std::vector<std::string> found;
        for (const aihost::FlyoutItemView& item : host.openFlyout(static_cast<AIPanelRef>(panel.platformPanel()))) {
            // Separators read back as "-", so the texts of a filled flyout match its fill list.
            found.push_back(item.separator ? "-" : item.text);
        }
        return found;
    }

    // Counts the host flyout menus still recorded in the host's ledger.
    std::int64_t hostMenus() const { return host.ledger().count(aihost::ledger_kind::kFlyoutMenu); }
};

TEST_F(Flyouts, NewFlyoutHasNoEntriesAndNoCurrentEntry) {
    const Flyout flyout;
    ASSERT_NE(flyout.entries(), nullptr);
    EXPECT_TRUE(flyout.entries()->empty());
    EXPECT_EQ(flyout.currentIndex(), -1);
    EXPECT_EQ(flyout.currentEntry(), nullptr);
    EXPECT_EQ(flyout.panel(), nullptr);
    PopupEntry untouched("kept", "Kept", nullptr, true);
    // popEntry on an empty flyout fails and leaves the out entry as it was; it is called on a copy
    // because flyout is const.
    EXPECT_FALSE(Flyout(flyout).popEntry(untouched));
    EXPECT_EQ(untouched.id(), "kept");
}

TEST_F(Flyouts, MarksSetWhileDetachedAreAnsweredAtOnceAndReachTheHostMenuIncludingItemZero) {
    Flyout flyout;
    fill(flyout, {"First", "-", "Third", "Fourth"});
    // Index 0 is marked like any other index; it is not treated as "no item".
    EXPECT_TRUE(flyout.setItemCheckedAt(0, true));
    EXPECT_TRUE(flyout.setItemChecked("id Fourth", true));
    EXPECT_TRUE(flyout.setItemChecked("id Third", true));
    // Index 2 is Third, so clearing it by index undoes the mark set through its id just above.
    EXPECT_TRUE(flyout.setItemCheckedAt(2, false)) << "the later mark of an id replaces the earlier";
    EXPECT_FALSE(flyout.setItemCheckedAt(4, true)) << "an index equal to the count";
    EXPECT_FALSE(flyout.setItemCheckedAt(-1, true));
    // Index 4 is one past the last of four entries and reads as unmarked rather than failing.
    const std::pair<std::int32_t, bool> byIndex[] = {{0, true}, {1, false}, {2, false}, {3, true}, {4, false}};
    for (const auto& [index, checked] : byIndex) EXPECT_EQ(flyout.isItemCheckedAt(index), checked) << index;
    EXPECT_TRUE(flyout.isItemChecked("id First"));
    EXPECT_FALSE(flyout.isItemChecked("never marked"));

    Panel panel("Marks", Size(120, 80), true, true, ImageIDs());
    // Attaching passes the entries and the marks set so far to a new host menu.
    panel.setFlyout(flyout);
    EXPECT_EQ(texts(panel), (std::vector<std::string>{"First", "-", "Third", "Fourth"}));
    // The host gets 1 or 0 per item, in entry order, including item 0.
    EXPECT_EQ(marks(panel), (std::vector<std::int32_t>{1, 0, 0, 1}));
    EXPECT_TRUE(flyout.isItemCheckedAt(0));
    EXPECT_FALSE(flyout.setItemCheckedAt(4, true)) << "attached too";
    EXPECT_FALSE(flyout.setItemCheckedAt(1, true)) << "a separator takes no mark";
    EXPECT_TRUE(flyout.setItemChecked("id Third", true));
    // A mark by id after attaching reaches the host menu at once, without update.
    EXPECT_EQ(marks(panel), (std::vector<std::int32_t>{1, 0, 1, 1}));
}

TEST_F(Flyouts, ChoosingAnItemMakesItsEntryCurrentBeforeTheCallbackRuns) {
    Flyout flyout;
    // An empty entry first: the host's items count only the entries the menu lists.
    flyout.setEntries({PopupEntry("", "", nullptr, true), PopupEntry("a", "Alpha", nullptr, true), PopupEntry("b", "Beta", nullptr, true)});
    std::vector<std::string> seen;
    // The callback reads index, id, value and entry, so each line shows what was current at the
    // moment it ran.
    flyout.setValueChangedCallback(widgettest::Calls([&] {
        seen.push_back(std::to_string(flyout.currentIndex()) + " " + flyout.currentID() + " " +
                       flyout.currentValue() + " " + flyout.currentEntry()->id());
    }));
    int opened = 0;
    const widgettest::Calls opening([&] { ++opened; });
    // An open callback set while detached is dropped, so it is set again after setFlyout.
    flyout.setOpenCallback(opening);
    EXPECT_EQ(flyout.openCallback(), nullptr) << "dropped while detached";

    Panel panel("Choices", Size(120, 80), true, true, ImageIDs());
    panel.setFlyout(flyout);
    flyout.setOpenCallback(opening);
    EXPECT_NE(flyout.openCallback(), nullptr);
    const AIPanelRef hostPanel = static_cast<AIPanelRef>(panel.platformPanel());
    // The host lists two items, because the empty entry is left out of the menu.
    EXPECT_EQ(host.openFlyout(hostPanel).size(), 2u);
    // Host items 1 and 2 become current indices 0 and 1, so the flyout's index counts only listed
    // entries, not the empty one in front.
    ASSERT_TRUE(host.chooseFlyoutItem(hostPanel, 1));
    ASSERT_TRUE(host.chooseFlyoutItem(hostPanel, 2));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"0 a Alpha a", "1 b Beta b"}));
}

TEST_F(Flyouts, FlyoutOutlivingItsPanelIsInertAndLeavesNothingBehind) {
    Flyout flyout;
    fill(flyout, {"One", "Two"});
    // The panel destroyed while its handle stays, or its last handle dropped.
    for (const bool dropHandle : {false, true}) {
        auto panel = std::make_unique<Panel>("Gone", Size(120, 80), true, true, ImageIDs());
        panel->setFlyout(flyout);
        ASSERT_NE(flyout.panel(), nullptr);
        EXPECT_TRUE(*flyout.panel() == *panel) << "the flyout's handle shares the panel's record";
        // Each attach creates one host flyout menu.
        EXPECT_EQ(hostMenus(), 1);
        if (dropHandle) {
            panel.reset();
        } else {
            panel->destroy();
        }
        // Either way, the host menu and the host panel are gone and the flyout no longer names a
        // panel.
        EXPECT_EQ(hostMenus(), 0);
        EXPECT_TRUE(aihost::Panels::of(host).all().empty());
        EXPECT_EQ(flyout.panel(), nullptr);
        // Once its panel has gone, the flyout refuses marks and reads them as false, unlike a
        // flyout that was never attached.
        EXPECT_FALSE(flyout.setItemChecked("id One", true));
        EXPECT_FALSE(flyout.isItemCheckedAt(0));
        EXPECT_EQ(flyout.openCallback(), nullptr);
        // Setting an open callback and calling update on a flyout whose panel has gone must not
        // fail.
        flyout.setOpenCallback(widgettest::Calls([] {}));
        flyout.update();
        EXPECT_EQ(flyout.entries()->size(), 2u) << "the entries stay the flyout's";
    }
}

TEST_F(Flyouts, PanelAndFlyoutHandlesOfEachOtherDoNotKeepThemAlive) {
    {
        // Flyout and panel hold handles of each other, yet leaving this block frees the host panel
        // and menu, so the two handles do not keep each other alive.
        Flyout flyout;
        fill(flyout, {"One"});
        Panel panel("Cycle", Size(120, 80), true, true, ImageIDs());
        panel.setFlyout(flyout);
        ASSERT_NE(flyout.panel(), nullptr);
        ASSERT_NE(panel.flyout(), nullptr);
    }
    EXPECT_TRUE(aihost::Panels::of(host).all().empty());
    EXPECT_EQ(hostMenus(), 0);
}

TEST_F(Flyouts, ReplacingAFlyoutFreesTheOldHandleAndShowsTheNewMenu) {
    Panel panel("Replaced", Size(120, 80), true, true, ImageIDs());
    {
        // The first flyout's handle is dropped while the panel still shows its menu.
        Flyout first;
        fill(first, {"Old"});
        panel.setFlyout(first);
    }
    Flyout second;
    fill(second, {"New", "Newer"});
    second.setItemChecked("id Newer", true);
    // After the replacement the host has one menu, built from the second flyout and its mark.
    panel.setFlyout(second);
    EXPECT_EQ(texts(panel), (std::vector<std::string>{"New", "Newer"}));
    EXPECT_EQ(marks(panel), (std::vector<std::int32_t>{0, 1}));
    ASSERT_NE(panel.flyout(), nullptr);
    EXPECT_EQ(panel.flyout()->entries()->size(), 2u);
    EXPECT_EQ(hostMenus(), 1);
}

TEST_F(Flyouts, UpdateRebuildsTheHostMenuKeepingMarksOfTheIdsThatRemain) {
    Flyout flyout;
    fill(flyout, {"A", "B", "C"});
    flyout.update();  // detached: nothing to rebuild
    Panel panel("Update", Size(120, 80), true, true, ImageIDs());
    panel.setFlyout(flyout);
    flyout.setItemChecked("id A", true);
    flyout.setItemChecked("id C", true);
    PopupEntry removed("", "", nullptr, true);
    // Removing by id hands the removed entry out through the second argument.
    ASSERT_TRUE(flyout.removeEntry("id A", removed));
    // pushEntry refuses an id the flyout already holds.
    EXPECT_FALSE(flyout.pushEntry(PopupEntry("id B", "again", nullptr, true)));
    // D is placed after the entry with id "id B".
    ASSERT_TRUE(flyout.insertEntry("id B", PopupEntry("id D", "D", nullptr, true)));
    // update rebuilds the host menu: C keeps its mark, A's mark leaves with A, and the new D
    // starts unmarked.
    flyout.update();
    EXPECT_EQ(texts(panel), (std::vector<std::string>{"B", "D", "C"}));
    EXPECT_EQ(marks(panel), (std::vector<std::int32_t>{0, 0, 1}));
}

}  // namespace
