// The panel handle: default icons, wrapping a platform panel, destroy, and the panel map
// kept true by every release.
#include <gtest/gtest.h>

#include "core/detail/Bridge.h"
#include "core/ui/Panel.h"
#include "core/ui/detail/__IntWindowData.h"
#include "pui/ui/handle_fixture.h"
#include "pui/widgets/panel_fixture.h"

namespace {

using zel::core::ImageIDs;
using zel::core::Size;

// A panel handle that shows its window id and use count.
class Handle : public zel::core::Panel {
public:
    using Panel::Panel;
    // This converting constructor lets the Panel returned by wrapPanel initialise a Handle.
    Handle(const Panel& other) : Panel(other) {}  // NOLINT: the wrap result
    // id is the window id taken from the panel counter, and uses is the count of handles sharing
    // the record.
    std::uint32_t id() const { return container_->id; }
    std::int32_t uses() const { return container_->useCount; }
};

class PanelHandles : public widgettest::Panels {
protected:
    // mapped is true when the core globals' panelWindows map holds the platform panel exactly
    // once.
    static bool mapped(zel::pui::Panel* platform) {
        return zel::aip::coreGlobals()->panelWindows.count(platform) == 1;
    }
};

// An all-zero ImageIDs gives the panel the same default icon id list for both the light and the
// dark theme.
TEST_F(PanelHandles, IdsOfZeroTakeTheDefaultIconsInBothThemes) {
    const Handle panel("Defaults", Size(100, 80), false, false, ImageIDs());
    ASSERT_NE(panel.platform(), nullptr);
    const std::vector<std::uint16_t> expected{2501, 2503, 2502};
    EXPECT_EQ(ids(hostOf(*panel.platform()).lightIcons), expected);
    EXPECT_EQ(ids(hostOf(*panel.platform()).darkIcons), expected);
    EXPECT_EQ(panel.type(), zel::core::kPanelWindowType);
}

// Each wrap of a registered panel shares made's record and raises its use count. Leaving the scope
// drops the count back to one.
TEST_F(PanelHandles, WrappingARegisteredPanelSharesItsRecordAndTakesAWindowId) {
    const Handle made("Shared", Size(100, 80), true, true, ImageIDs());
    const Handle later("Later", Size(100, 80), true, true, ImageIDs());
    {
        const Handle wrapped = zel::core::wrapPanel(made.platform());
        EXPECT_TRUE(wrapped == made);
        EXPECT_EQ(made.uses(), 2);
        const Handle next = zel::core::wrapPanel(made.platform());
        EXPECT_EQ(made.uses(), 3);
    }
    EXPECT_EQ(made.uses(), 1);
    const Handle after("After", Size(100, 80), true, true, ImageIDs());
    // later has id N, the two wraps take N+1 and N+2, so after gets N+3.
    EXPECT_EQ(after.id(), later.id() + 3) << "each wrap consumed an id";
}

// A platform panel that is not in the map wraps to an empty handle with a null platform. Dropping
// that handle leaves the object alive for its unique_ptr to delete.
TEST_F(PanelHandles, WrappingAnUnregisteredPanelNeitherAdoptsNorDeletesIt) {
    auto platform = std::make_unique<zel::pui::Panel>("Loose", zel::aip::Size(100, 80), false, false, kNoIcons);
    {
        const Handle wrapped = zel::core::wrapPanel(platform.get());
        EXPECT_EQ(wrapped.type(), zel::core::kPanelWindowType);
        EXPECT_TRUE(wrapped.isEmpty());
        EXPECT_EQ(wrapped.platform(), nullptr);
    }
    EXPECT_NE(platform->hostPanel(), nullptr) << "still alive and ours to delete";
}

// destroy removes the map entry, hides the panel, zeroes its frame and leaves the host with no
// panels. Calling it a second time, or on a default-built handle, keeps the handle inert.
TEST_F(PanelHandles, DestroyLeavesAnInertHandleAndForgetsTheMapEntry) {
    Handle panel("Gone", Size(100, 80), true, true, ImageIDs());
    panel.show();
    zel::pui::Panel* platform = panel.platform();
    ASSERT_TRUE(mapped(platform));
    panel.destroy();
    EXPECT_FALSE(mapped(platform));
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(panel.frame(), zel::core::Rect());
    EXPECT_TRUE(aihost::Panels::of(host).all().empty());
    panel.destroy();
    EXPECT_FALSE(panel.visible());
    Handle empty;
    empty.destroy();
    EXPECT_TRUE(empty.isEmpty());
}

// Both ways of letting go of the last handle, leaving its scope and being assigned over, erase the
// map entry.
TEST_F(PanelHandles, EveryLastReleaseErasesTheMapEntry) {
    zel::pui::Panel* released = nullptr;
    {
        const Handle panel("Dropped", Size(100, 80), true, true, ImageIDs());
        released = panel.platform();
    }
    EXPECT_FALSE(mapped(released));
    Handle assigned("Assigned", Size(100, 80), true, true, ImageIDs());
    zel::pui::Panel* replaced = assigned.platform();
    const Handle other("Other", Size(100, 80), true, true, ImageIDs());
    assigned = other;
    EXPECT_FALSE(mapped(replaced));
    EXPECT_TRUE(mapped(other.platform()));
    // A new panel may reuse the address; the map must not lead it to the old record.
    const Handle fresh("Fresh", Size(100, 80), true, true, ImageIDs());
    // Even if fresh's platform panel reuses a released address, wrapping it finds fresh's own
    // record.
    const Handle wrapped = zel::core::wrapPanel(fresh.platform());
    EXPECT_TRUE(wrapped == fresh);
}

TEST_F(PanelHandles, WidgetsAndSizesReachThePlatformPanel) {
    Handle panel("Content", Size(100, 80), true, true, ImageIDs());
    widgettest::ProbeHandle button(zel::core::Rect(5, 5, 40, 20));
    // Adding or removing the same widget twice fails the second time, and the platform panel's
    // widget list follows each change.
    EXPECT_TRUE(panel.addWidget(button));
    EXPECT_FALSE(panel.addWidget(button));
    EXPECT_TRUE(panel.platform()->widgets()->contains(button.probe()));
    EXPECT_TRUE(panel.removeWidget(button));
    EXPECT_FALSE(panel.platform()->widgets()->contains(button.probe()));
    panel.show();
    panel.setSize(Size(180, 140));
    // After advance(40), the new size reads back from both the handle and the platform panel.
    advance(40);
    EXPECT_EQ(panel.size(), Size(180, 140));
    EXPECT_EQ(panel.platformSize(), Size(180, 140));
    EXPECT_NE(panel.platformPanel(), nullptr);
}

}  // namespace
