// The public button handle: styles, callbacks it copies, picture ids with the hover
// highlight, duplicates, and the factory's button row.
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/Button.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"
#include "zel_pui/Sources/widgets/Button.h"

namespace {

using widgettest::Calls;
using widgettest::Widgets;
using zel::core::Button;
using zel::core::ImageWithRolloverIDs;
using zel::core::Point;
using zel::core::Rect;

using ButtonHandles = Widgets;

// A new text button reads NormalStyle and is 21 pixels high whatever width it is given. The table
// shows 10, 20 and 30 read back as set, while 0 and 25 both read as 30.
TEST_F(ButtonHandles, StylesMapBothWaysAndUnknownOnesBecomeNormal) {
    Button button(Point(10, 20), "OK", 80);
    EXPECT_EQ(button.style(), Button::NormalStyle);
    EXPECT_EQ(button.frame().size.width, 80);
    EXPECT_EQ(button.frame().size.height, 21);
    const std::pair<std::int32_t, std::int32_t> cases[] = {{10, 10}, {20, 20}, {30, 30}, {0, 30}, {25, 30}};
    for (const auto& [set, read] : cases) {
        button.setStyle(set);
        EXPECT_EQ(button.style(), read) << set;
    }
    button.setStyle(Button::DefaultStyle);
    // The handle's DefaultStyle has to reach the platform button as that class's own DefaultStyle,
    // so this reads the platform widget through the handle's impl.
    EXPECT_EQ(dynamic_cast<zel::pui::Button*>(Button::impl(&button))->style(), zel::pui::Button::DefaultStyle);
    // A default-constructed handle has no platform button behind it, so every getter answers its
    // zero value.
    const Button empty;
    EXPECT_EQ(empty.style(), 0);
    EXPECT_EQ(empty.text(), "");
    EXPECT_EQ(empty.clickCallback(), nullptr);
}

TEST_F(ButtonHandles, TheButtonKeepsCopiesOfTheCallersCallbacks) {
    Button button(Point(0, 0), "Run", 60);
    int first = 0, second = 0;
    const Calls one([&] { ++first; });
    const Calls two([&] { ++second; });
    button.setClickCallback(one);
    button.setClickCallback(two);
    // setClickCallback stores its own copy, so the pointer it hands back is never the caller's
    // object, and the second call replaces the first copy.
    EXPECT_NE(button.clickCallback(), &two);
    button.click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The double-click slot is separate from the click slot, so `one` is still usable here and
    // runs only through doubleClick.
    button.setDoubleClickCallback(one);
    button.doubleClick();
    EXPECT_EQ(first, 1);
}

TEST_F(ButtonHandles, PictureIdsTravelWithTheHoverHighlight) {
    ImageWithRolloverIDs ids(1, 2, 3, 4);
    Button image(Rect(0, 0, 20, 20), ids);
    EXPECT_FALSE(image.imageFlag());
    const ImageWithRolloverIDs read = image.imageIDs();
    // The four constructor arguments land in the first step of light, lightRollover, dark and
    // darkRollover, in that order.
    EXPECT_EQ(read.light[0], 1);
    EXPECT_EQ(read.lightRollover[0], 2);
    EXPECT_EQ(read.dark[0], 3);
    EXPECT_EQ(read.darkRollover[0], 4);
    image.setImageFlag(true);
    EXPECT_TRUE(image.imageFlag());
    image.setImageIDs(ImageWithRolloverIDs(5, 6, 7, 8));  // keeps the flag
    EXPECT_TRUE(image.imageFlag());
    EXPECT_EQ(image.imageIDs().darkRollover[0], 8);
    // The SVG ids are kept apart from the PNG ids; only `second` is set here, to see it come back
    // unchanged.
    zel::core::SVGWithRolloverIDs svg;
    svg.second = 9;
    image.setSVGIDs(svg);
    EXPECT_EQ(image.svgIDs().second, 9);
    EXPECT_EQ(image.text(), "");

    const Button text(Point(0, 0), "Text", 40);
    // The flag reads false for a button built from picture ids and true for one built from text.
    EXPECT_TRUE(text.imageFlag());
}

TEST_F(ButtonHandles, ADuplicateOfADefaultButtonIsNormalWithoutDoubleClick) {
    Button button(Point(0, 0), "Twin", 60);
    button.setStyle(Button::DefaultStyle);
    int doubles = 0;
    button.setDoubleClickCallback(Calls([&] { ++doubles; }));
    // duplicate returns a new widget that the caller owns. A Button built with no platform widget
    // returns null instead (checked below).
    std::unique_ptr<zel::core::Widget> twin(button.duplicate());
    auto* copy = dynamic_cast<Button*>(twin.get());
    ASSERT_NE(copy, nullptr);
    // The copy has a platform button of its own, so it is not equal to the original. It drops the
    // default style and the double-click callback but keeps the text.
    EXPECT_FALSE(*copy == button);
    EXPECT_EQ(copy->style(), Button::NormalStyle);
    EXPECT_EQ(copy->doubleClickCallback(), nullptr);
    EXPECT_EQ(copy->text(), "Twin");
    EXPECT_EQ(Button().duplicate(), nullptr);
}

TEST_F(ButtonHandles, TheFactoryWrapsAPlatformButtonInAButtonHandle) {
    Button button(Point(0, 0), "Made", 60);
    zel::core::Widget* handle = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    // Given the platform button, widgetImplByType creates a new Button handle owned by the caller
    // and reports the container. After attachContainer, the new handle compares equal to the
    // original.
    ASSERT_TRUE(zel::core::widgetImplByType(Button::impl(&button), &handle, &container));
    std::unique_ptr<zel::core::Widget> made(handle);
    EXPECT_NE(dynamic_cast<Button*>(made.get()), nullptr);
    zel::core::attachContainer(*made, container);
    EXPECT_TRUE(*made == button);
}

TEST_F(ButtonHandles, AButtonDroppedFromItsOwnClickIsSafe) {
    auto button = std::make_unique<Button>(Point(10, 10), "Close", 60);
    // The button has to be on the fixture window to get a real control that the simulated click
    // can reach.
    window->addWidget(Button::impl(button.get()));
    const HWND control = button->platformWidget()->GetSafeHwnd();
    // The callback destroys the very handle whose click it is running, and destroying the handle
    // also destroys the control window.
    button->setClickCallback(Calls([&] { button.reset(); }));
    win32::testing::click(control, POINT{5, 5});
    // The click arrives only when messages are pumped, so the callback runs here and not at the
    // click call.
    host.pumpMessages();
    EXPECT_EQ(button, nullptr);
    EXPECT_FALSE(IsWindow(control));
}

}  // namespace
