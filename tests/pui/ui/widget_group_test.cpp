// Widget groups and tab orders: membership with the group's window, the group's extent
// and moves, and the tab order kept in step with the platform one.
#include <gtest/gtest.h>

#include "core/ui/FloatingDialog.h"
#include "core/ui/TabOrder.h"
#include "core/ui/WidgetGroup.h"
#include "pui/ui/handle_fixture.h"
#include "zel_pui/Sources/widgets/TabOrder.h"

namespace {

using widgettest::ProbeHandle;
using zel::core::FloatingDialog;
using zel::core::Point;
using zel::core::Rect;
using zel::core::Size;
using zel::core::TabOrder;
using zel::core::WidgetGroup;

// Adds nothing to the widgets fixture; the name groups the group and tab-order tests.
class WidgetGroups : public widgettest::Widgets {};

// A widget joins the window of the group's first widget. One already in another window is refused,
// and a repeat is ignored. Removing takes it out of that window, and clear empties both the group
// and the window.
TEST_F(WidgetGroups, AWidgetJoinsTheWindowOfTheGroupsFirstWidgetUnlessItIsInAnother) {
    FloatingDialog dialog("D", Size(200, 100));
    FloatingDialog other("O", Size(200, 100));
    ProbeHandle first(Rect(0, 0, 10, 10));
    ProbeHandle loose(Rect(0, 0, 10, 10));
    ProbeHandle elsewhere(Rect(0, 0, 10, 10));
    dialog.addWidget(first);
    other.addWidget(elsewhere);

    WidgetGroup group;
    group.addWidget(first);
    group.addWidget(loose);
    group.addWidget(elsewhere);
    group.addWidget(first);  // already there
    EXPECT_EQ(group.widgets().size(), 2u);
    EXPECT_TRUE(group.contains(loose));
    EXPECT_FALSE(group.contains(elsewhere));
    // loose had no window, so joining the group places it in the dialog that holds first.
    EXPECT_EQ(loose.window(), &dialog);
    EXPECT_NE(loose.platformWidget(), nullptr);  // placed in the dialog

    group.removeWidget(loose);
    EXPECT_EQ(loose.window(), nullptr);
    // Only first stays in the dialog after loose leaves.
    EXPECT_EQ(dialog.widgets().size(), 1u);
    group.clear();
    EXPECT_TRUE(dialog.widgets().empty());
    EXPECT_TRUE(group.widgets().empty());
}

// An empty group sits at the origin with zero size. Here a spans x 10 to 30 and y 10 to 15, and b
// spans x 30 to 45 and y 20 to 45. That makes the origin (10,10) with width and height both 45
// minus 10, that is 35. Moving to (0,0) shifts each member by (-10,-10), putting b at (20,10).
TEST_F(WidgetGroups, TheGroupMovesAsOneAndReportsItsExtent) {
    WidgetGroup group;
    EXPECT_EQ(group.origin(), Point(0, 0));
    EXPECT_EQ(group.width(), 0);
    EXPECT_EQ(group.height(), 0);
    ProbeHandle a(Rect(10, 10, 20, 5));
    ProbeHandle b(Rect(30, 20, 15, 25));
    group.addWidget(a);
    group.addWidget(b);
    EXPECT_EQ(group.origin(), Point(10, 10));
    EXPECT_EQ(group.width(), 35);
    EXPECT_EQ(group.height(), 35);
    group.setOrigin(Point(0, 0));
    EXPECT_EQ(a.frame().origin, Point(0, 0));
    EXPECT_EQ(b.frame().origin, Point(20, 10));
    // Enabled and visible states are pushed to every member.
    group.setEnabled(false);
    group.setVisible(false);
    EXPECT_FALSE(a.enabled());
    EXPECT_FALSE(b.visible());
}

// Copies and assigned groups share one group, so a widget added through one handle is seen through
// the others.
TEST_F(WidgetGroups, CopiesShareOneGroup) {
    WidgetGroup group;
    WidgetGroup copy(group);
    WidgetGroup other;
    EXPECT_TRUE(copy == group);
    EXPECT_TRUE(other != group);
    ProbeHandle a(Rect(0, 0, 10, 10));
    copy.addWidget(a);
    EXPECT_TRUE(group.contains(a));
    other = group;
    EXPECT_TRUE(other == group);
}

// Pops and first fail or give null while empty. A repeated push is ignored. The platform tab order
// reached through b tracks the size after pushes and after pops.
TEST_F(WidgetGroups, TheTabOrderStaysInStepWithThePlatformOrder) {
    TabOrder order;
    ProbeHandle a(Rect(0, 0, 10, 10), zel::pui::kButtonType, "a");
    ProbeHandle b(Rect(0, 0, 10, 10), zel::pui::kButtonType, "b");
    ProbeHandle c(Rect(0, 0, 10, 10), zel::pui::kButtonType, "c");
    std::shared_ptr<zel::core::Widget> popped;
    EXPECT_FALSE(order.popFront(popped));
    EXPECT_FALSE(order.popBack(popped));
    EXPECT_EQ(order.first(), nullptr);

    order.pushBack(b);
    order.pushFront(a);
    order.pushBack(c);
    order.pushBack(a);  // already there
    ASSERT_EQ(order.widgets().size(), 3u);
    EXPECT_EQ(order.first()->text(), "a");
    EXPECT_EQ(order.last()->text(), "c");
    EXPECT_EQ(b.probe()->tabOrder()->widgets()->size(), 3u);
    EXPECT_TRUE(order.contains(b));

    ASSERT_TRUE(order.popFront(popped));
    EXPECT_EQ(popped->text(), "a");
    ASSERT_TRUE(order.popBack(popped));
    EXPECT_EQ(popped->text(), "c");
    EXPECT_FALSE(order.contains(a));
    EXPECT_EQ(b.probe()->tabOrder()->widgets()->size(), 1u);
}

// With the dialog shown and a focused, focusNext moves focus to b and focusPrevious moves it back
// to a.
TEST_F(WidgetGroups, TabMovesTheFocusThroughTheOrder) {
    FloatingDialog dialog("D", Size(200, 100));
    ProbeHandle a(Rect(0, 0, 10, 10));
    ProbeHandle b(Rect(0, 20, 10, 10));
    dialog.addWidget(a);
    dialog.addWidget(b);
    dialog.show();
    TabOrder& order = *dialog.tabOrder();
    order.pushBack(a);
    order.pushBack(b);
    a.focus();
    order.focusNext(a);
    EXPECT_TRUE(b.hasFocus());
    order.focusPrevious(b);
    EXPECT_TRUE(a.hasFocus());
}

// Made before the UI layer has built its globals: inert.
class WidgetGroupsBeforeStartup : public DirectPlugin {};

// Before startup nothing is added to either container, and the group's origin stays at zero.
TEST_F(WidgetGroupsBeforeStartup, GroupsAndTabOrdersStayInert) {
    WidgetGroup group;
    TabOrder order;
    const ProbeHandle empty;
    group.addWidget(empty);
    order.pushBack(empty);
    EXPECT_TRUE(group.widgets().empty());
    EXPECT_TRUE(order.widgets().empty());
    EXPECT_EQ(group.origin(), Point(0, 0));
}

}  // namespace
