// Handles over shared records: every handle of one host object shares the record
// registered for it and counts one use; the last handle withdraws the record and frees
// it with what it owns. A callback's clone stands for what a record owns: its captured
// token is counted while the clone lives.
#include <aihost/menus.h>
#include <aihost/timers.h>

#include <memory>

#include "aip/action_callback.h"
#include "aip/PluginGlobals.h"
#include "core/detail/Bridge.h"
#include "core/menus/MenuGroup.h"
#include "core/menus/MenuItem.h"
#include "core/menus/detail/__IntMenuGroupData.h"
#include "core/menus/detail/__IntMenuItemData.h"
#include "core/events/NotifierType.h"
#include "core/detail/PluginGlobals.h"
#include "core/events/Notifier.h"
#include "core/events/Timer.h"
#include "core/events/detail/__IntNotifierData.h"
#include "core/events/detail/__IntTimerData.h"
#include "support/fixtures/running_plugin.h"

using zel::core::MenuGroup;
using zel::core::MenuItem;
using zel::core::wrapMenuGroup;
using zel::core::wrapMenuItem;

namespace {

// Fixture built on RunningPlugin, which supplies the `host` and `self` used below; each test gets
// its own token and counted action.
class BridgeHandles : public RunningPlugin {
protected:
    // The framework's globals, whose registries (menuItems, menuGroups, timers, notifiers) the
    // tests read directly to see records appear, share a count and go away.
    zel::core::PluginGlobals& globals() { return *zel::aip::coreGlobals(); }
    aihost::Menus& menus() { return aihost::Menus::of(host); }
    // Adds an item to the host's About group through the host's own menus, so no framework record
    // exists for its handle until something wraps it.
    AIMenuItemHandle addHostItem(const char* name) {
        return menus().addItem({self, name, menus().findGroup("About"), U"Foreign", 1});
    }

    // The record registered under the key, or null.
    template <class Key, class Record>
    static Record* registered(const zel::utils::Map<Key, Record*>& registry, Key key) {
        // find fills record only on success; a miss returns null so a stale out-value never leaks
        // through.
        Record* record = nullptr;
        return registry.find(key, record) ? record : nullptr;
    }

    // Use counts: the test's own token is one and counted's capture is a second, so 3 means
    // exactly one clone of counted is alive and 2 means none.
    std::shared_ptr<int> token = std::make_shared<int>(0);
    // The lambda captures a copy of token, so every copy or clone of this action adds one to
    // token.use_count().
    Action counted{[held = token] {}};
};

}  // namespace

TEST_F(BridgeHandles, TwoWrapsOfOneHostItemShareOneRecordAndTheLastFreesIt) {
    const AIMenuItemHandle handle = addHostItem("About Foreign");
    {
        // Both wraps look up the same key, so the second joins the first record instead of
        // registering another, giving useCount 2.
        MenuItem first = wrapMenuItem(handle);
        MenuItem second = wrapMenuItem(handle);
        const zel::core::__IntMenuItemContainer* record = registered(globals().menuItems, handle);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->useCount, 2);
        // The callback's clone is stored in the shared record, which is why second reads the same
        // callback without being set.
        first.setCallback(counted);
        EXPECT_EQ(second.callback(), first.callback());
        EXPECT_EQ(token.use_count(), 3);  // this test, its action and the record's clone
    }
    // Both handles left scope, so the count fell to zero: the record was withdrawn and freed
    // together with its clone, dropping token back to 2.
    EXPECT_EQ(registered(globals().menuItems, handle), nullptr);
    EXPECT_EQ(token.use_count(), 2);

    // A fresh wrap registers a new record with useCount 1; the freed callback is not brought back.
    MenuItem later = wrapMenuItem(handle);
    ASSERT_NE(registered(globals().menuItems, handle), nullptr);
    EXPECT_EQ(registered(globals().menuItems, handle)->useCount, 1);
    EXPECT_EQ(later.callback(), nullptr);
}

TEST_F(BridgeHandles, AWrapKeepsTheRecordOfAnItemTheFrameworkAddedAfterTheItemGoes) {
    // A framework-made item registers its own record holding a clone of counted; wrapping its
    // handle joins that record.
    auto own = std::make_unique<MenuItem>(zel::core::AboutMenuGroup, "Tags", counted);
    const AIMenuItemHandle handle = own->aiMenuItemHandle();
    MenuItem wrapped = wrapMenuItem(handle);
    EXPECT_EQ(wrapped.callback(), own->callback());
    // With own gone only wrapped counts, so the record stays registered with useCount 1 and its
    // clone keeps token at 3.
    own.reset();
    ASSERT_NE(registered(globals().menuItems, handle), nullptr);
    EXPECT_EQ(registered(globals().menuItems, handle)->useCount, 1);
    EXPECT_EQ(token.use_count(), 3);
}

// The header given with the first wrap stays with the record; once the record is gone a
// new wrap looks for a header by the group's name and, here, finds none.
TEST_F(BridgeHandles, TwoWrapsOfOneHostGroupShareOneRecordWithTheFirstHeader) {
    const AIMenuGroup about = menus().findGroup("About");
    const AIMenuItemHandle header = addHostItem("About Header");
    {
        // Only the first wrap registers the record, so its header is the one kept; second passes
        // no header and still reports it.
        MenuGroup first = wrapMenuGroup(about, header);
        MenuGroup second = wrapMenuGroup(about);
        const zel::core::__IntMenuGroupContainer* record = registered(globals().menuGroups, about);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->useCount, 2);
        EXPECT_EQ(second.aiMenuItemHandle(), header);
    }
    EXPECT_EQ(registered(globals().menuGroups, about), nullptr);

    // The new record finds no item under the group's name, so the group has no header.
    MenuGroup later = wrapMenuGroup(about);
    EXPECT_TRUE(later.isHeaderless());
    ASSERT_NE(registered(globals().menuGroups, about), nullptr);
    EXPECT_EQ(registered(globals().menuGroups, about)->useCount, 1);
}

TEST_F(BridgeHandles, NullHandlesAndMissingGlobalsGiveEmptyUnsharedHandles) {
    const AIMenuItemHandle item = addHostItem("About Foreign");
    const AIMenuGroup group = menus().findGroup("About");
    // A null handle yields an empty handle and registers nothing, as the two contains checks
    // confirm.
    EXPECT_TRUE(wrapMenuItem(nullptr).isEmpty());
    EXPECT_TRUE(wrapMenuGroup(nullptr, item).isEmpty());
    EXPECT_FALSE(globals().menuItems.contains(nullptr));
    EXPECT_FALSE(globals().menuGroups.contains(nullptr));

    // After shutdown the globals are gone, so wraps of handles that are still valid give empty
    // handles too.
    host.shutdown();
    MenuItem lateItem = wrapMenuItem(item);
    MenuGroup lateGroup = wrapMenuGroup(group, item);
    EXPECT_TRUE(lateItem.isEmpty());
    EXPECT_TRUE(lateGroup.isEmpty());
    // An empty group drops the header handle passed to it.
    EXPECT_EQ(lateGroup.aiMenuItemHandle(), nullptr);
}

TEST_F(BridgeHandles, TimerCopiesShareOneRecordAndTheLastFreesItsHostSideTimer) {
    // Declared outside the scope so the host-side timer can be checked after the last copy is
    // gone.
    AITimerHandle handle = nullptr;
    {
        zel::core::Timer timer("Pulse", 0.5, counted);
        // The copy joins the timer's record (same impl), raising useCount to 2.
        zel::core::Timer copy(timer);
        handle = timer.aiTimerHandle();
        const zel::core::__IntTimerData* record = registered(globals().timers, handle);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->useCount, 2);
        EXPECT_EQ(copy.impl(), timer.impl());
    }
    EXPECT_EQ(registered(globals().timers, handle), nullptr);
    EXPECT_EQ(token.use_count(), 2);
    // The host still knows the handle after release, but the last copy's release left its timer
    // inactive.
    EXPECT_FALSE(aihost::Timers::of(host).find(handle)->active);
}

TEST_F(BridgeHandles, NotifierCopiesShareOneRecordAndTheLastFreesIt) {
    // Records are counted against the size before, so notifiers already registered don't matter.
    const std::uint64_t before = globals().notifiers.size();
    {
        zel::core::Notifier notifier(zel::core::notifierTypeForName("AI Document Changed Notifier"), counted);
        zel::core::Notifier copy(notifier);
        ASSERT_EQ(globals().notifiers.size(), before + 1);
        EXPECT_EQ(globals().notifiers.back()->second->useCount, 2);  // ids grow: the newest is last
        EXPECT_TRUE(copy == notifier);
    }
    // The last copy removed the one record and freed its clone, restoring both counts.
    EXPECT_EQ(globals().notifiers.size(), before);
    EXPECT_EQ(token.use_count(), 2);
}
