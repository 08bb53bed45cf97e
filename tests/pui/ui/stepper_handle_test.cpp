// The public stepper handle: empty handles, the factory's row, duplicates, and a press on
// the middle line running the up callback.
#include <gtest/gtest.h>

#include <memory>

#include "core/Callback.h"
#include "core/ui/Stepper.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"

namespace {

using widgettest::Calls;
using zel::core::Rect;
using zel::core::Stepper;

using StepperHandles = widgettest::Widgets;

TEST_F(StepperHandles, AnEmptyHandleHasNoCallbacksAndNoDuplicate) {
    // A default handle has no stepper behind it.
    Stepper empty;
    EXPECT_EQ(empty.upCallback(), nullptr);
    EXPECT_EQ(empty.downCallback(), nullptr);
    EXPECT_EQ(empty.duplicate(), nullptr);
    // Setting a callback on an empty handle is ignored, so the getter still returns null.
    empty.setUpCallback(Calls([] {}));
    EXPECT_EQ(empty.upCallback(), nullptr);
}

TEST_F(StepperHandles, APressOnTheMiddleLineRunsUpAndTheFactoryWrapsTheStepper) {
    // 20 pixels high, so y 10 is the line between the two halves.
    Stepper stepper(Rect(10, 10, 16, 20));
    EXPECT_EQ(stepper.type(), zel::core::kStepperWidget);
    std::vector<std::string> log;
    stepper.setUpCallback(Calls([&] { log.push_back("up"); }));
    stepper.setDownCallback(Calls([&] { log.push_back("down"); }));
    window->addWidget(Stepper::impl(&stepper));
    const HWND control = static_cast<HWND>(stepper.platformWidget()->GetSafeHwnd());
    // A press at y 10 runs the up callback and one at y 11 runs down, so the middle line belongs
    // to the up half.
    win32::testing::click(control, {4, 10});
    win32::testing::advanceClock(1000);  // not a double click
    win32::testing::click(control, {4, 11});
    EXPECT_EQ(log, (std::vector<std::string>{"up", "down"}));

    zel::core::Widget* made = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    // The factory makes a new handle and container for the existing stepper; the test owns the
    // handle.
    ASSERT_TRUE(zel::core::widgetImplByType(Stepper::impl(&stepper), &made, &container));
    const std::unique_ptr<zel::core::Widget> handle(made);
    zel::core::attachContainer(*handle, container);
    EXPECT_NE(dynamic_cast<Stepper*>(handle.get()), nullptr);

    // The duplicate carries a copy of the down callback, which still writes to the same log.
    const std::unique_ptr<zel::core::Widget> copy(stepper.duplicate());
    auto* second = dynamic_cast<Stepper*>(copy.get());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->downCallback(), nullptr);
    second->downCallback()->execute();
    EXPECT_EQ(log.back(), "down");
    // Removed from the window before the stepper handle goes out of scope.
    window->removeWidget(Stepper::impl(&stepper));
}

}  // namespace
