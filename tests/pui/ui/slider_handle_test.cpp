// The public slider handle: the value brought into 0 to 1 with and without a trackbar, the
// callback it copies, duplicates, the factory's slider row, and a slider dropped from its
// own value-changing callback while its thumb is dragged.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/ui/Slider.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"

namespace {

using widgettest::Calls;
using widgettest::Widgets;
using zel::core::Rect;
using zel::core::Slider;

using SliderHandles = Widgets;

TEST_F(SliderHandles, TheValueStaysFromZeroToOneWithAndWithoutTheTrackbar) {
    struct Case {
        const char* name;
        double set;
        double unplaced;  // the stored value
        double placed;    // read back from the trackbar's position in 0 to 64
    };
    // The placed value is the clamped value times 64, rounded to a whole position, over 64. For
    // example, 0.3 × 64 = 19.2 gives 19/64, and 0.25 gives exactly 16/64. NaN clamps to 0 and
    // infinity to 1.
    const Case cases[] = {
        {"inside", 0.25, 0.25, 16 / 64.0},
        {"between two positions", 0.3, 0.3, 19 / 64.0},
        {"above one", 1.7, 1.0, 1.0},
        {"below zero", -0.5, 0.0, 0.0},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0},
        {"infinite", std::numeric_limits<double>::infinity(), 1.0, 1.0},
    };
    for (const Case& c : cases) {
        // Before placement the handle holds the clamped value with no rounding.
        Slider slider(Rect(10, 10, 100, 20), c.set);
        EXPECT_EQ(slider.value(), c.unplaced) << c.name;
        // Placing the slider creates the trackbar; from then on value is read from its position.
        window->addWidget(Slider::impl(&slider));
        EXPECT_EQ(slider.value(), c.placed) << c.name;
        // Setting 0.5 first makes the second call a real change, so setValue itself is checked on
        // the live trackbar.
        slider.setValue(0.5);
        slider.setValue(c.set);
        EXPECT_EQ(slider.value(), c.placed) << c.name;
        // Removed each round so the next case starts with a fresh, unplaced slider.
        window->removeWidget(Slider::impl(&slider));
    }
}

TEST_F(SliderHandles, AnEmptyHandleAnswersZeroAndIgnoresSetters) {
    Slider empty;
    // Setters on an empty handle do nothing, and valueChanging runs no callback.
    empty.setValue(0.5);
    empty.setValueChangingCallback(Calls([] {}));
    empty.valueChanging();
    EXPECT_EQ(empty.value(), 0.0);
    EXPECT_EQ(empty.valueChangingCallback(), nullptr);
    EXPECT_EQ(empty.duplicate(), nullptr);
}

TEST_F(SliderHandles, TheSliderKeepsACopyOfTheCallersCallback) {
    Slider slider(Rect(0, 0, 100, 20), 0.5);
    // 140 is the slider's widget type code.
    EXPECT_EQ(slider.type(), 140);
    int moves = 0;
    const Calls counting([&] { ++moves; });
    slider.setValueChangingCallback(counting);
    // The slider stores a copy, so its callback has a different address from the caller's object.
    EXPECT_NE(slider.valueChangingCallback(), &counting);
    slider.valueChanging();
    EXPECT_EQ(moves, 1);
}

TEST_F(SliderHandles, ADuplicateIsASecondUnplacedSliderAtTheSameValue) {
    Slider slider(Rect(4, 8, 100, 20), 0.5);
    window->addWidget(Slider::impl(&slider));
    slider.setValue(0.3);  // on the trackbar: 19 of 64
    int moves = 0;
    slider.setValueChangingCallback(Calls([&] { ++moves; }));
    std::unique_ptr<zel::core::Widget> twin(slider.duplicate());
    auto* copy = dynamic_cast<Slider*>(twin.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(*copy == slider);
    // The duplicate is not in any window, so it has no platform widget.
    EXPECT_EQ(copy->platformWidget(), nullptr);
    // It takes the value read from the trackbar, 19/64, not the 0.3 that was set.
    EXPECT_EQ(copy->value(), 19 / 64.0);
    EXPECT_EQ(copy->frame(), slider.frame());
    copy->valueChanging();
    // The callback was copied into the duplicate and runs the original closure.
    EXPECT_EQ(moves, 1);
    window->removeWidget(Slider::impl(&slider));
}

TEST_F(SliderHandles, TheFactoryWrapsAPlatformSliderInASliderHandle) {
    Slider slider(Rect(0, 0, 100, 20), 0.5);
    zel::core::Widget* handle = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    // The factory makes a new handle and container for the existing slider; the test owns the
    // handle.
    ASSERT_TRUE(zel::core::widgetImplByType(Slider::impl(&slider), &handle, &container));
    std::unique_ptr<zel::core::Widget> made(handle);
    EXPECT_NE(dynamic_cast<Slider*>(made.get()), nullptr);
    zel::core::attachContainer(*made, container);
    EXPECT_TRUE(*made == slider);
}

TEST_F(SliderHandles, ASliderDroppedFromItsOwnValueChangingCallbackIsSafe) {
    // Value 0.0 puts the thumb at the left end.
    auto slider = std::make_unique<Slider>(Rect(10, 10, 100, 20), 0.0);
    window->addWidget(Slider::impl(slider.get()));
    const HWND control = slider->platformWidget()->GetSafeHwnd();
    // The callback drops the slider's only owner while a drag is still in progress.
    slider->setValueChangingCallback(Calls([&] { slider.reset(); }));
    POINT thumb{8, 10};  // the thumb's centre at position 0
    ClientToScreen(control, &thumb);
    // Presses on the thumb, drags 10 pixels right so the position changes and the callback fires,
    // then releases.
    win32::testing::movePointer(thumb);
    win32::testing::pressButton(win32::testing::Button::Left);
    win32::testing::movePointer(POINT{thumb.x + 10, thumb.y});
    win32::testing::releaseButton(win32::testing::Button::Left);
    // Runs the queued messages so the drag ends and the control is destroyed before the checks.
    host.pumpMessages();
    EXPECT_EQ(slider, nullptr);
    EXPECT_FALSE(IsWindow(control));
}

}  // namespace
