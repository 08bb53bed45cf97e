/*
 * Tests the plug-in's root globals record: instance() makes it on first use and returns the same
 * pointer afterwards, existing() only reports it, and destroy() drops it so that the next
 * instance() starts empty. globalsExist() and coreGlobals() answer only when the whole chain from
 * the root through the UI record to the core block is linked.
 */
#include <gtest/gtest.h>

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"

using zel::aip::PluginGlobals;

TEST(Globals, TheChainIsCompleteOnlyWithAllThreeRecords) {
    EXPECT_EQ(PluginGlobals::existing(), nullptr);
    EXPECT_FALSE(zel::aip::globalsExist());
    PluginGlobals* root = PluginGlobals::instance();  // made on first use, empty
    EXPECT_EQ(PluginGlobals::instance(), root);
    EXPECT_TRUE(root->suiteCounts.isEmpty());
    EXPECT_EQ(root->uiRecord, nullptr);
    EXPECT_FALSE(zel::aip::globalsExist());

    zel::pui::PluginGlobals ui;
    root->uiRecord = &ui;
    EXPECT_FALSE(zel::aip::globalsExist());
    zel::core::PluginGlobals core;
    ui.core = &core;
    EXPECT_EQ(zel::aip::coreGlobals(), &core);

    // Once the UI record goes the chain is broken though the core block remains.
    root->uiRecord = nullptr;
    EXPECT_EQ(zel::aip::coreGlobals(), nullptr);
    // Each test ends with destroy(), so the next test again begins with no root.
    PluginGlobals::destroy();
}

TEST(Globals, DestroyingTheRootLeavesCachedWrappersAliveAndALaterCallStartsAfresh) {
    int wrapper = 7;
    // The entry points at a stack int, so destroy() freeing or writing through the cached pointer
    // would show in the value check that follows.
    PluginGlobals::instance()->uids.insert(reinterpret_cast<AIUIDRef>(0x10), reinterpret_cast<zel::aip::UID*>(&wrapper));
    PluginGlobals::destroy();
    EXPECT_EQ(wrapper, 7);
    EXPECT_EQ(PluginGlobals::existing(), nullptr);
    EXPECT_TRUE(PluginGlobals::instance()->uids.isEmpty());
    PluginGlobals::destroy();
}
