// The public custom widget handle: empty handles, the factory's row, duplicates, the
// pop-up source (only a panel, forgotten when it goes), the mouse state it reports and
// drawing through the handle.
#include <gtest/gtest.h>

#include <memory>

#include "core/Callback.h"
#include "core/fonts/Font.h"
#include "core/ui/Color.h"
#include "core/ui/CustomWidget.h"
#include "core/ui/FloatingDialog.h"
#include "core/ui/Panel.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"
#include "pui/widgets/draw_record_lines.h"
#include "pui/widgets/panel_fixture.h"
#include "zel_pui/Sources/widgets/CustomWidget.h"

namespace {

using widgettest::Calls;
using zel::core::CustomWidget;
using zel::core::Point;
using zel::core::Rect;
using zel::core::Size;

// Checks the public custom widget handle against the platform custom widget behind it, on the
// panels fixture. Each test builds its own handle. Tests that send mouse input or repaint first
// put the widget's implementation in the fixture window, so it has a native control. The others
// work on the handle alone. The mouse and drawing tests drive that control through the win32
// testing helpers, then read back what the handle reports or what the draw log recorded.
class CustomWidgetHandles : public widgettest::Panels {
protected:
    // Adds the implementation behind the handle to the fixture window, not the handle itself,
    // which stays owned by the test.
    void place(const zel::core::Widget& handle) { window->addWidget(zel::core::Widget::impl(&handle)); }
};

TEST_F(CustomWidgetHandles, AnEmptyHandleAnswersEmptyValues) {
    // A default-constructed handle has no platform widget behind it, so every query below answers
    // zero, false or null, and no call fails.
    CustomWidget empty;
    Point down(1, 1), current(1, 1);
    EXPECT_FALSE(empty.mouseLocations(down, current));
    EXPECT_EQ(empty.mouseModifiers(), 0);
    EXPECT_FALSE(empty.mouseInside());
    EXPECT_FALSE(empty.focusOnClick());
    EXPECT_FALSE(empty.fillsBackground());
    EXPECT_EQ(empty.drawCallback(), nullptr);
    EXPECT_EQ(empty.popupPanel(), nullptr);
    EXPECT_EQ(empty.drawContext(), nullptr);
    EXPECT_EQ(empty.dropPoint(), Point(0, 0));
    EXPECT_EQ(empty.duplicate(), nullptr);
    empty.drawPolygon({Point(0, 0), Point(1, 1)}, true);  // nothing to draw on
}

TEST_F(CustomWidgetHandles, ANewWidgetIsRegisteredAndTheFactoryWrapsIt) {
    // A handle built with a frame creates its platform widget, and both fill-background and
    // focus-on-click start out true.
    CustomWidget widget(Rect(5, 6, 70, 30));
    EXPECT_EQ(widget.type(), zel::core::kCustomWidgetWidget);
    EXPECT_EQ(widget.frame(), Rect(5, 6, 70, 30));
    EXPECT_TRUE(widget.fillsBackground());
    EXPECT_TRUE(widget.focusOnClick());
    zel::core::Widget* made = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    // widgetImplByType maps the implementation back to a new handle of the matching class plus its
    // registry container; the test owns the returned handle.
    ASSERT_TRUE(zel::core::widgetImplByType(CustomWidget::impl(&widget), &made, &container));
    const std::unique_ptr<zel::core::Widget> handle(made);
    // Attaching the container makes the new handle refer to the same widget, which is why it
    // compares equal to the original below.
    zel::core::attachContainer(*handle, container);
    EXPECT_NE(dynamic_cast<CustomWidget*>(handle.get()), nullptr);
    EXPECT_TRUE(*handle == widget);
}

TEST_F(CustomWidgetHandles, ADuplicateHasCopiesOfTheCallbacksAndFreshFlags) {
    CustomWidget widget(Rect(0, 0, 40, 20));
    // Text is set and the fill flag cleared so the duplicate shows what carries over: the text
    // does, while the fill flag comes back true.
    widget.setText("drag me");
    widget.setFillsBackground(false);
    int downs = 0;
    const Calls down([&] { ++downs; });
    widget.setMouseDownCallback(down);
    EXPECT_NE(widget.mouseDownCallback(), &down);  // the widget keeps a copy
    // duplicate builds a separate widget, so the copy is not equal to the original even though it
    // carries the text and the callback.
    const std::unique_ptr<zel::core::Widget> made(widget.duplicate());
    auto* copy = dynamic_cast<CustomWidget*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(*copy == widget);
    EXPECT_EQ(copy->text(), "drag me");
    EXPECT_TRUE(copy->fillsBackground());
    ASSERT_NE(copy->mouseDownCallback(), nullptr);
    // Running the copy's callback raises the counter captured by the original lambda, so the
    // copied callback still refers to downs.
    copy->mouseDownCallback()->execute();
    EXPECT_EQ(downs, 1);
    // The copy's id is looked up in the plugin-wide registry, showing the duplicate is registered
    // like a newly created widget.
    const auto id = std::uint32_t(CustomWidget::impl(copy)->id());
    EXPECT_NE(widgettest::registeredWidget(id), nullptr);
}

TEST_F(CustomWidgetHandles, OnlyAPanelIsAPopupSourceAndItsGoingForgetsIt) {
    CustomWidget widget(Rect(0, 0, 40, 20));
    const zel::core::FloatingDialog dialog("Dialog", Size(100, 80));
    // A floating dialog is refused as pop-up source, so popupPanel stays null.
    widget.setPopupPanel(dialog);
    EXPECT_EQ(widget.popupPanel(), nullptr);
    zel::core::Panel panel("Swatches", Size(200, 100), false, false, zel::core::ImageIDs());
    widget.setPopupPanel(panel);
    // popupPanel returns a new Panel handle that the test owns; it shares the platform panel of
    // the one that was set.
    const std::unique_ptr<zel::core::Panel> source(widget.popupPanel());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->platform(), panel.platform());
    widget.showPopup(Point(0, 0), nullptr);  // the pop-up panels are not there yet: nothing opens
    widget.closePopup();
    widget.clearPopupPanel();
    EXPECT_EQ(widget.popupPanel(), nullptr);
    widget.setPopupPanel(panel);
    // Destroying the panel clears the source without clearPopupPanel being called.
    panel.destroy();
    EXPECT_EQ(widget.popupPanel(), nullptr);
}

TEST_F(CustomWidgetHandles, TheMouseStateOfAClickWithShiftAndControlHeld) {
    CustomWidget widget(Rect(10, 10, 40, 20));
    place(widget);
    const HWND control = static_cast<HWND>(widget.platformWidget()->GetSafeHwnd());
    // Clicks at (6,7) in control coordinates with Shift and Control held; the handle reports both
    // as its own modifier bits combined with |.
    win32::testing::click(control, {6, 7}, win32::testing::Shift | win32::testing::Control);
    EXPECT_EQ(widget.mouseModifiers(), CustomWidget::ShiftModifier | CustomWidget::ControlModifier);
    EXPECT_TRUE(widget.mouseInside());
    Point down, current;
    // A click with no movement leaves the down point and the current point equal, both (6,7).
    ASSERT_TRUE(widget.mouseLocations(down, current));
    EXPECT_EQ(down, Point(6, 7));
    EXPECT_EQ(current, Point(6, 7));
    // A leave message alone is enough to clear mouseInside.
    win32::testing::leave(control);
    EXPECT_FALSE(widget.mouseInside());
}

TEST_F(CustomWidgetHandles, DrawingThroughTheHandleHappensOnlyInTheDrawCallback) {
    CustomWidget widget(Rect(0, 0, 40, 20));
    widget.setFillsBackground(false);
    place(widget);
    void* context = nullptr;
    // The callback records the context it sees, which is non-null only during the paint.
    widget.setDrawCallback(Calls([&] {
        context = widget.drawContext();
        widget.setDrawColor(zel::core::Color(0, 0, 1, 1));
        // An open polygon (false) gives two LineTo segments, (1,1)-(5,1) and (5,1)-(5,5); the
        // closing edge back to (1,1) is not drawn.
        widget.drawPolygon({Point(1, 1), Point(5, 1), Point(5, 5)}, false);
        widget.drawImage(Point(0, 0), 0, 1.0);
    }));
    const HWND control = static_cast<HWND>(widget.platformWidget()->GetSafeHwnd());
    // repaint returns the draw log of one paint, and calls keeps only its LineTo entries, each
    // with endpoints, colour and width.
    const std::vector<std::string> lines = widgettest::calls(win32::testing::repaint(control), "LineTo");
    EXPECT_NE(context, nullptr);
    EXPECT_EQ(widget.drawContext(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"LineTo (1,1)-(5,1) #0000ff 1", "LineTo (5,1)-(5,5) #0000ff 1"}));
    win32::testing::clearDrawLog();
    // Outside the draw callback there is no context, so drawRect adds nothing to the cleared log.
    widget.drawRect(Rect(0, 0, 4, 4), true);
    EXPECT_TRUE(win32::testing::drawLog().empty());
}

}  // namespace
