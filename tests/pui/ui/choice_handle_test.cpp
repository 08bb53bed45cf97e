// The public check box, radio button and radio group handles: state mapping, clicks that
// leave the state, group ids and equality, membership lists, default buttons, and the
// factory's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/ui/Checkbox.h"
#include "core/ui/RadioButton.h"
#include "core/ui/RadioButtonGroup.h"
#include "core/ui/detail/WidgetFactory.h"
#include "core/ui/detail/__IntRadioGroupData.h"
#include "pui/ui/handle_fixture.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/RadioButton.h"
#include "zel_pui/Sources/widgets/RadioButtonGroup.h"

namespace {

using widgettest::Calls;
using widgettest::Widgets;
using zel::core::Checkbox;
using zel::core::Point;
using zel::core::RadioButton;
using zel::core::RadioButtonGroup;

using ChoiceHandles = Widgets;

// dynamic_cast yields null when the handle's impl is no platform radio button, so platformGroupOf
// must only be given live radio buttons.
zel::pui::RadioButton* platform(const RadioButton& radio) {
    return dynamic_cast<zel::pui::RadioButton*>(RadioButton::impl(&radio));
}

// This is the platform-side group the widget belongs to, which is distinct from any
// RadioButtonGroup handle.
zel::pui::RadioButtonGroup* platformGroupOf(const RadioButton& radio) { return platform(radio)->group(); }

TEST_F(ChoiceHandles, StatesOutsideMinusOneAndOneReadAsUnchecked) {
    // Both the constructor and setState keep -1, 0 and 1 and turn any other value into 0. For
    // example, 7 and -2 both read as 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{7, 0}, {-1, -1}, {1, 1}, {0, 0}, {-2, 0}};
    for (const auto& [made, read] : cases) {
        Checkbox checkbox(Point(0, 0), "Box", 80, made);
        RadioButton radio(Point(0, 0), "Radio", 80, made);
        EXPECT_EQ(checkbox.state(), read) << made;
        EXPECT_EQ(radio.state(), read) << made;
        checkbox.setState(made);
        radio.setState(made);
        EXPECT_EQ(checkbox.state(), read) << made;
        EXPECT_EQ(radio.state(), read) << made;
    }
    Checkbox checkbox(Point(10, 20), "Box", 100, 0);
    EXPECT_EQ(checkbox.frame().size.height, 20);
    checkbox.setChecked(true);
    EXPECT_EQ(checkbox.state(), 1);
    checkbox.setChecked(false);
    EXPECT_EQ(checkbox.state(), 0);
    RadioButton radio(Point(10, 20), "Radio", 100, 0);
    // The default heights differ by type: 20 for a check box and 22 for a radio button.
    EXPECT_EQ(radio.frame().size.height, 22);
    EXPECT_EQ(radio.type(), zel::core::kRadioButtonWidget);
    EXPECT_EQ(checkbox.type(), zel::core::kCheckboxWidget);
}

TEST_F(ChoiceHandles, ClickRunsTheCallbackAndLeavesTheState) {
    int clicks = 0;
    Checkbox checkbox(Point(0, 0), "Box", 80, 0);
    RadioButton radio(Point(0, 0), "Radio", 80, 0);
    checkbox.setClickCallback(Calls([&] { ++clicks; }));
    radio.setClickCallback(Calls([&] { ++clicks; }));
    // click only runs the callback and never toggles the state, so both controls still read 0.
    checkbox.click();
    radio.click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(checkbox.state(), 0);
    EXPECT_EQ(radio.state(), 0);
    EXPECT_NE(checkbox.clickCallback(), nullptr);
    EXPECT_NE(radio.clickCallback(), nullptr);
}

TEST_F(ChoiceHandles, EmptyHandlesReadEmptyAndIgnoreSetters) {
    Checkbox checkbox;
    RadioButton radio;
    checkbox.setState(1);
    radio.setState(1);
    checkbox.setClickCallback(Calls([] {}));
    radio.setClickCallback(Calls([] {}));
    // An empty handle has no platform widget, so setters and click change nothing and getters
    // return their defaults.
    checkbox.click();
    radio.click();
    EXPECT_EQ(checkbox.state(), 0);
    EXPECT_EQ(radio.state(), 0);
    EXPECT_EQ(checkbox.clickCallback(), nullptr);
    EXPECT_EQ(radio.clickCallback(), nullptr);
    EXPECT_EQ(radio.radioButtonGroup(), nullptr);
    EXPECT_EQ(checkbox.duplicate(), nullptr);
    EXPECT_EQ(radio.duplicate(), nullptr);
    RadioButtonGroup group;
    // Adding an empty radio button to a group records nothing, so the list stays empty.
    group.addRadioButton(radio);
    EXPECT_TRUE(group.radioButtons().empty());
}

TEST_F(ChoiceHandles, DuplicatesAreIndependentAndInNoGroup) {
    RadioButton radio(Point(5, 5), "Radio", 80, 1);
    RadioButtonGroup group;
    group.addRadioButton(radio);
    // The copy keeps the state, but it is not equal to the original and belongs to no group.
    std::unique_ptr<RadioButton> copy(static_cast<RadioButton*>(radio.duplicate()));
    EXPECT_FALSE(*copy == radio);
    EXPECT_EQ(copy->state(), 1);
    EXPECT_EQ(copy->radioButtonGroup(), nullptr);
    EXPECT_FALSE(group.contains(*copy));
    Checkbox checkbox(Point(5, 5), "Box", 80, -1);
    std::unique_ptr<Checkbox> boxCopy(static_cast<Checkbox*>(checkbox.duplicate()));
    EXPECT_FALSE(*boxCopy == checkbox);
    EXPECT_EQ(boxCopy->state(), -1);
}

// The largest group id in the registry.
std::uint32_t lastRegisteredGroup() {
    std::uint32_t last = 0;
    // The registry is keyed by group id, so the result is the largest key, or 0 while the registry
    // is empty.
    for (const auto& entry : zel::aip::coreGlobals()->radioGroups) last = std::max(last, entry.first);
    return last;
}

TEST_F(ChoiceHandles, GroupIdsAreConsecutiveAndEachAddUsesOne) {
    RadioButtonGroup first;
    // Each group handle registers the next id, one above the last.
    const std::uint32_t firstId = lastRegisteredGroup();
    RadioButtonGroup second;
    EXPECT_EQ(lastRegisteredGroup(), firstId + 1);
    // The member's record keeps a copy of the group handle, which takes an id of its own.
    RadioButton radio(Point(0, 0), "Radio", 80, 0);
    second.addRadioButton(radio);
    RadioButtonGroup third;
    // Ids have reached firstId + 3 while the registry holds three entries.
    EXPECT_EQ(lastRegisteredGroup(), firstId + 3);
    EXPECT_EQ(zel::aip::coreGlobals()->radioGroups.size(), 3u);
}

// Groups compare equal when they share one group: through assignment or copy construction. Two
// groups made separately differ.
TEST_F(ChoiceHandles, GroupsCompareBySharedGroup) {
    RadioButtonGroup one;
    RadioButtonGroup other;
    RadioButtonGroup assigned;
    assigned = one;
    EXPECT_TRUE(assigned == one);
    EXPECT_FALSE(one == other);
    EXPECT_TRUE(one != other);
    const RadioButtonGroup copy(one);
    EXPECT_TRUE(copy == one);
}

TEST_F(ChoiceHandles, MembersAreListedOnceByAscendingWidgetId) {
    RadioButton a(Point(0, 0), "A", 80, 0);
    RadioButton b(Point(0, 30), "B", 80, 0);
    RadioButtonGroup group;
    // b is added before a, and a twice. The list still holds a once and puts a, which was built
    // first, ahead of b.
    group.addRadioButton(b);
    group.addRadioButton(a);
    group.addRadioButton(a);
    const auto listed = group.radioButtons();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_TRUE(*listed[0] == a);
    EXPECT_TRUE(*listed[1] == b);
    EXPECT_TRUE(*a.radioButtonGroup() == group);
    // The platform group also holds just two members after the repeated add.
    EXPECT_EQ(platform(a)->group()->members().size(), 2u);
}

TEST_F(ChoiceHandles, ARadioButtonOfAnotherGroupStaysExclusiveThereOnly) {
    RadioButton a(Point(0, 0), "A", 80, 1);
    RadioButton b(Point(0, 30), "B", 80, 0);
    RadioButton c(Point(0, 60), "C", 80, 0);
    RadioButtonGroup first;
    RadioButtonGroup second;
    first.addRadioButton(a);
    first.addRadioButton(b);
    second.addRadioButton(c);
    // Adding a to a second group repoints a's link to `second`, but a stays in `first`'s member
    // list.
    second.addRadioButton(a);
    EXPECT_FALSE(second.contains(a));
    EXPECT_TRUE(*a.radioButtonGroup() == second);
    // Only the group that holds it is listed as holding it.
    EXPECT_EQ(second.radioButtons().size(), 1u);
    EXPECT_EQ(first.radioButtons().size(), 2u);
    // Checking c does not uncheck a, because a is not in `second`'s list. Checking b does uncheck
    // a through `first`, and c keeps its check.
    c.setState(1);
    EXPECT_EQ(a.state(), 1);
    b.setState(1);
    EXPECT_EQ(a.state(), 0);
    EXPECT_EQ(c.state(), 1);
}

TEST_F(ChoiceHandles, AStrangerAsDefaultIsKeptByTheHandleOnly) {
    RadioButton a(Point(0, 0), "A", 80, 0);
    RadioButton stranger(Point(0, 30), "S", 80, 0);
    RadioButtonGroup group;
    group.addRadioButton(a);
    group.setDefaultRadioButton(a);
    // A default that is no member is stored by the handle only. The platform group keeps `a`, set
    // before, as its default.
    group.setDefaultRadioButton(stranger);
    ASSERT_NE(group.defaultRadioButton(), nullptr);
    EXPECT_TRUE(*group.defaultRadioButton() == stranger);
    EXPECT_EQ(platformGroupOf(a)->defaultButton(), platform(a));
    // Clearing resets the handle's default and the platform group's default together.
    group.clearDefaultRadioButton();
    EXPECT_EQ(group.defaultRadioButton(), nullptr);
    EXPECT_EQ(platformGroupOf(a)->defaultButton(), nullptr);
}

TEST_F(ChoiceHandles, RemovingTheDefaultMemberClearsTheDefault) {
    RadioButton a(Point(0, 0), "A", 80, 0);
    RadioButton b(Point(0, 30), "B", 80, 1);
    RadioButtonGroup group;
    group.addRadioButton(a);
    group.addRadioButton(b);
    group.setDefaultRadioButton(a);
    // Removing the default member clears the default and a's link to the group.
    group.removeRadioButton(a);
    EXPECT_EQ(group.defaultRadioButton(), nullptr);
    EXPECT_EQ(a.radioButtonGroup(), nullptr);
    // After removal, changing b's state no longer touches a.
    b.setState(0);
    EXPECT_EQ(a.state(), 0);
}

TEST_F(ChoiceHandles, AGoneMemberIsNoLongerListedNorIsAWidgetThatTookItsId) {
    RadioButtonGroup group;
    RadioButton kept(Point(0, 0), "Kept", 80, 0);
    group.addRadioButton(kept);
    std::int16_t goneId = 0;
    {
        // `gone` is destroyed at the end of this block, and the group then drops it from its list.
        RadioButton gone(Point(0, 30), "Gone", 80, 0);
        group.addRadioButton(gone);
        goneId = platform(gone)->id();
        EXPECT_EQ(group.radioButtons().size(), 2u);
    }
    EXPECT_EQ(group.radioButtons().size(), 1u);
    // A new radio button takes the freed id; it is no member of this group.
    RadioButton stranger(Point(0, 60), "New", 80, 0);
    // The test needs the freed id to be reused, so it stops here if the new button got a different
    // id.
    ASSERT_EQ(platform(stranger)->id(), goneId);
    const auto listed = group.radioButtons();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(*listed[0] == kept);
}

TEST_F(ChoiceHandles, AGroupAndItsDefaultMemberGoWithTheirLastHandles) {
    {
        auto a = std::make_unique<RadioButton>(Point(0, 0), "A", 80, 0);
        auto b = std::make_unique<RadioButton>(Point(0, 30), "B", 80, 1);
        auto group = std::make_unique<RadioButtonGroup>();
        group->addRadioButton(*a);
        group->addRadioButton(*b);
        group->setDefaultRadioButton(*a);
        // The id is saved now so the widget can be looked up after its handle is reset.
        const std::int16_t aId = platform(*a)->id();
        // The group keeps its default alive after the client's handle has gone.
        a.reset();
        EXPECT_NE(widgettest::registeredWidget(static_cast<std::uint16_t>(aId)), nullptr);
        // Unchecking b passes the check to the default member a. It is read through the group's
        // handle because the client's handle for a has gone.
        b->setState(0);
        EXPECT_EQ(platform(*group->defaultRadioButton())->state(), 1);
        // The member's link to the group is inert once the group has gone.
        group.reset();
        EXPECT_EQ(b->radioButtonGroup(), nullptr);
        // Dropping the last group handle also releases the default member that the group was
        // keeping alive.
        EXPECT_EQ(widgettest::registeredWidget(static_cast<std::uint16_t>(aId)), nullptr);
    }
    // Once every handle has gone, no group is left in the registry.
    EXPECT_TRUE(zel::aip::coreGlobals()->radioGroups.isEmpty());
}

TEST_F(ChoiceHandles, TheFactoryWrapsCheckBoxesAndRadioButtons) {
    Checkbox checkbox(Point(0, 0), "Box", 80, 0);
    RadioButton radio(Point(0, 0), "Radio", 80, 0);
    for (zel::core::Widget* original : std::initializer_list<zel::core::Widget*>{&checkbox, &radio}) {
        zel::core::Widget* handle = nullptr;
        zel::core::__IntWidgetContainer* container = nullptr;
        // The factory builds a handle of the widget's own type for both kinds. After
        // attachContainer, that handle equals the original and reports the same type.
        ASSERT_TRUE(zel::core::widgetImplByType(zel::core::Widget::impl(original), &handle, &container));
        std::unique_ptr<zel::core::Widget> made(handle);
        zel::core::attachContainer(*made, container);
        EXPECT_TRUE(*made == *original);
        EXPECT_EQ(made->type(), original->type());
    }
}

// Without the plug-in's globals the handles are inert, and inert groups compare equal.
class ChoiceHandlesBeforeStartup : public DirectPlugin {};

// Without globals, handles are empty even when given a state, two separate groups compare equal,
// and adding a member records nothing.
TEST_F(ChoiceHandlesBeforeStartup, HandlesAreEmptyAndGroupsInert) {
    Checkbox checkbox(Point(0, 0), "Box", 80, 1);
    RadioButton radio(Point(0, 0), "Radio", 80, 1);
    EXPECT_TRUE(checkbox.isEmpty());
    EXPECT_TRUE(radio.isEmpty());
    RadioButtonGroup one;
    RadioButtonGroup two;
    EXPECT_TRUE(one == two);
    one.addRadioButton(radio);
    EXPECT_TRUE(one.radioButtons().empty());
}

}  // namespace
