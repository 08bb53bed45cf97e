// The custom widget: its mouse callbacks in the order a user's input gives them, with the
// press state and the UI globals' records; its draw callback and drawing primitives (what
// they put in the draw record, at scales 1 and 2); its background; its drags and drops;
// and its copies.
#include <ole/testing_drag_drop.h>
#include <win32/testing_modal.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../picture_resources.h"
#include "aip/Illustrator.h"
#include "core/geo/Rect.h"
#include "draw_record_lines.h"
#include "golden_pixels.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/CustomWidget.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/WinMfcBorderlessPanel.h"

namespace {

using widgettest::Calls;
using widgettest::calls;
using zel::aip::Point;
using zel::aip::Rect;
using zel::pui::CustomWidget;

// Fixture for custom widget tests. placed_ owns every widget a test creates, and log collects the
// names of the mouse callbacks in the order they ran.
class CustomWidgets : public widgettest::Widgets {
protected:
    // Widgets are taken out of the window first and only then deleted by clearing placed_. After
    // that, every modal handler a test queued must have been used up.
    void TearDown() override {
        for (auto& widget : placed_) window->removeWidget(widget.get());
        placed_.clear();
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        Widgets::TearDown();
    }

    // A placed widget of 60 x 40 points, whose callbacks log their names.
    CustomWidget* place(const Point& origin = Point(10, 10)) {
        // A Rect is origin plus size, so this widget spans x 10..70 and y 10..50 for the default
        // origin.
        auto* widget = new CustomWidget(Rect(origin.x, origin.y, 60, 40));
        placed_.emplace_back(widget);
        // Pairs each event name with its setter as a member pointer. Each installed callback
        // appends only its own name to log, which is what the case tables compare against.
        const std::pair<const char*, void (CustomWidget::*)(zel::core::Callback*)> events[] = {
            {"enter", &CustomWidget::setMouseEnterCallback}, {"move", &CustomWidget::setMouseMoveCallback},
            {"leave", &CustomWidget::setMouseLeaveCallback}, {"down", &CustomWidget::setMouseDownCallback},
            {"drag", &CustomWidget::setMouseDragCallback},   {"up", &CustomWidget::setMouseUpCallback}};
        for (const auto& [name, set] : events) {
            // The name is copied into a std::string so that each lambda captures its own value.
            const std::string event = name;
            (widget->*set)(new Calls([this, event] { log.push_back(event); }));
        }
        window->addWidget(widget);
        return widget;
    }

    // Takes ownership of a widget of any type and places it without logging callbacks. The scaled
    // and drag tests use it where place's logging would get in the way.
    template <class Widget>
    Widget* add(Widget* widget) {
        placed_.emplace_back(widget);
        window->addWidget(widget);
        return widget;
    }

    static HWND control(const zel::pui::Widget* widget) { return widget->platformWindow()->GetSafeHwnd(); }

    // The screen point of a point of the control (pixels).
    static POINT screen(const zel::pui::Widget* widget, POINT client) {
        // ClientToScreen converts the point in place. The pointer helpers take screen coordinates,
        // while tests think in client pixels.
        ClientToScreen(control(widget), &client);
        return client;
    }

    // Paints the control now and answers the record lines of that paint.
    static std::vector<std::string> painted(const zel::pui::Widget* widget) {
        // repaint paints synchronously and returns only the record lines of that paint, so earlier
        // paints never leak into a result.
        return win32::testing::repaint(control(widget));
    }

    std::vector<std::unique_ptr<zel::pui::Widget>> placed_;
    std::vector<std::string> log;
};

TEST_F(CustomWidgets, MouseInputRunsTheCallbacksInOrderWithThePressKind) {
    // One user input, the callback names it must log, and the press kind the widget reports
    // afterwards.
    struct Case {
        const char* name;
        std::function<void(CustomWidgets&, CustomWidget*)> input;
        std::vector<std::string> events;
        std::int32_t pressKind;
    };
    using win32::testing::Button;
    const Case cases[] = {
        {"a click without moving",
         [](CustomWidgets&, CustomWidget* w) {
             win32::testing::movePointer(screen(w, {5, 5}));
             win32::testing::pressButton(Button::Left);
             win32::testing::releaseButton(Button::Left);
         },
         {"enter", "down", "up"}, CustomWidget::kPressClick},
        {"a press moved while held",
         [](CustomWidgets&, CustomWidget* w) {
             win32::testing::movePointer(screen(w, {5, 5}));
             win32::testing::pressButton(Button::Left);
             // Two moves while the button is held log two drags, and the press then ends as
             // kPressDrag rather than kPressClick.
             win32::testing::movePointer(screen(w, {9, 7}));
             win32::testing::movePointer(screen(w, {12, 7}));
             win32::testing::releaseButton(Button::Left);
         },
         {"enter", "down", "drag", "drag", "up"}, CustomWidget::kPressDrag},
        {"moves, a repeat of the same point, then leaving",
         [](CustomWidgets&, CustomWidget* w) {
             // The first move only enters, logging enter without move. The second, to (6,5), logs
             // move. The third repeats (6,5) and logs nothing, hence enter, move, leave.
             win32::testing::movePointer(screen(w, {5, 5}));
             win32::testing::movePointer(screen(w, {6, 5}));
             win32::testing::movePointer(screen(w, {6, 5}));
             win32::testing::leave(control(w));
         },
         {"enter", "move", "leave"}, CustomWidget::kPressNone},
        {"a right click",
         [](CustomWidgets&, CustomWidget* w) { win32::testing::rightClick(control(w), {5, 5}); },
         {"enter", "down", "up"}, CustomWidget::kPressClick},
    };
    // Each case gets a fresh widget at the same origin. The leave and removal at the end keep the
    // pointer state and the window from carrying over into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomWidget* widget = place();
        log.clear();
        c.input(*this, widget);
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(widget->pressKind(), c.pressKind);
        // After the release the button is no longer down, whatever kind the press was.
        EXPECT_FALSE(widget->mouseIsDown());
        win32::testing::leave(control(widget));
        window->removeWidget(widget);
    }
}

// The second widget sits at x 100, clear of the first (x 10..70), so clicks land on one control
// each.
TEST_F(CustomWidgets, EachEventRecordsItsWidgetAndALeftPressTakesTheFocusOnlyWhenAsked) {
    CustomWidget* first = place();
    CustomWidget* second = place(Point(100, 10));
    second->setFocusOnClick(false);
    win32::testing::click(control(first), {3, 3});
    EXPECT_EQ(win32::testing::focusWindow(), control(first));
    win32::testing::click(control(second), {3, 4});
    // With focus on click turned off, the focus stays where the first click put it.
    EXPECT_EQ(win32::testing::focusWindow(), control(first)) << "the second widget does not take the focus";
    win32::testing::leave(control(second));
    // The globals keep the last widget of each event kind. Every event here came from the second
    // widget, and no drag happened, so the drag record stays null.
    for (zel::pui::Widget* recorded : {zel::pui::currentMouseEnterWidget(), zel::pui::currentMouseDownWidget(),
                                       zel::pui::currentMouseUpWidget(), zel::pui::currentMouseLeaveWidget()})
        EXPECT_EQ(recorded, second);
    EXPECT_EQ(zel::pui::currentMouseDragWidget(), nullptr);
    Point down, current;
    Rect frame;
    // mouseInfo reports the press point in client coordinates: the click at {3,4} gives down
    // (3,4).
    second->mouseInfo(down, current, frame);
    EXPECT_EQ(down.x, 3);
    EXPECT_EQ(down.y, 4);
}

// While the mouse-down callback runs, a nested onMouseDown returns false and does not run it
// again. The outer call returns true because the callback ran.
TEST_F(CustomWidgets, ACallbackIsNotRunAgainFromInsideItself) {
    CustomWidget* widget = place();
    int downs = 0;
    widget->setMouseDownCallback(new Calls([&] {
        ++downs;
        EXPECT_FALSE(widget->onMouseDown());
    }));
    EXPECT_TRUE(widget->onMouseDown());
    EXPECT_EQ(downs, 1);
    widget->setMouseDownCallback(nullptr);
    EXPECT_FALSE(widget->onMouseDown()) << "no callback, nothing ran";
}

TEST_F(CustomWidgets, TheDrawCallbackRunsInAPaintWithAContextThatIsGoneAfterIt) {
    CustomWidget* widget = place();
    int draws = 0;
    CDC* inside = nullptr;
    widget->setDrawCallback(new Calls([&] {
        ++draws;
        inside = widget->drawContext();
        // The colour set to red before the paint reads black here, so the draw colour is reset
        // when a paint starts.
        EXPECT_EQ(widget->drawColor().asCOLORREF(), RGB(0, 0, 0));
        widget->redraw();  // only invalidates: no paint in the middle of this one
    }));
    widget->setDrawColor(zel::aip::Color(1, 0, 0, 1));
    painted(widget);
    EXPECT_EQ(draws, 1);
    EXPECT_NE(inside, nullptr);
    // The context exists only during the callback, while currentDrawnWidget still names the widget
    // after the paint.
    EXPECT_EQ(widget->drawContext(), nullptr);
    EXPECT_EQ(zel::pui::currentDrawnWidget(), widget);

    win32::testing::clearDrawLog();
    // Outside the draw callback there is no context, so these primitives add nothing to the draw
    // log.
    widget->drawRect(Rect(0, 0, 5, 5), true);
    widget->drawLine(Point(0, 0), Point(5, 5));
    EXPECT_TRUE(win32::testing::drawLog().empty()) << "outside the draw callback nothing is drawn";

    // The draw hook runs the callback in the theme background colour, without a context.
    zel::aip::Color seen;
    widget->setDrawCallback(new Calls([&] {
        seen = widget->drawColor();
        inside = widget->drawContext();
    }));
    // onDraw runs the callback without a paint. It gives the theme background colour as the draw
    // colour and no context.
    EXPECT_TRUE(widget->onDraw());
    EXPECT_EQ(inside, nullptr);
    EXPECT_EQ(seen.asCOLORREF(), zel::aip::Illustrator::instance()->uiThemeColor(10, 10).asCOLORREF());
}

TEST_F(CustomWidgets, TheBackgroundIsFilledWithTheThemeColourOnlyWhileAsked) {
    CustomWidget* widget = place();
    const std::string background = widgettest::hex(zel::aip::Illustrator::instance()->uiThemeColor(10, 10));
    // With filling on, the paint fills the whole 60 x 40 client area once with the theme colour.
    // Turning it off removes that fill entirely.
    EXPECT_EQ(calls(painted(widget), "FillRect"), std::vector<std::string>{"FillRect (0,0,60,40) " + background});
    widget->setFillsBackground(false);
    EXPECT_TRUE(calls(painted(widget), "FillRect").empty());
}

// The primitives at the scale given as the test parameter: each call's record lines, in
// pixels rounded half away from zero.
using ScaledCustomWidgets = widgettest::AtUiScale<CustomWidgets>;

TEST_P(ScaledCustomWidgets, EachPrimitiveDrawsInPixelsAtTheScale) {
    // px scales points to pixels and rounds half away from zero with lround. For 1.25, scale 1
    // gives 1 and scale 2 gives 2.5, which rounds to 3.
    const double s = GetParam();
    const auto px = [s](double points) { return std::to_string(std::lround(points * s)); };
    const auto box = [&](double l, double t, double r, double b) {
        return "(" + px(l) + "," + px(t) + "," + px(r) + "," + px(b) + ")";
    };
    // The fractional x of the first point exercises the rounding at both scales.
    const std::vector<Point> triangle{Point(1.25, 2), Point(6, 8), Point(11, 2)};
    struct Case {
        const char* name;
        std::function<void(CustomWidget&)> draw;
        std::vector<std::string> lines;
    };
    // Rect(2,3,10,5) is recorded as box(2,3,12,8), because the record writes right and bottom. A
    // line adds a SetPixel at its end, since LineTo leaves the last pixel out. Pens and brushes
    // are put back to black and white afterwards. An open polygon draws each edge as its own line,
    // with no closing edge. Text is laid out from its point to the widget's bottom-right corner
    // (60,40), and "&" is drawn literally.
    const Case cases[] = {
        {"a line, its end point included",
         [](CustomWidget& w) { w.drawLine(Point(1.25, 2), Point(10, 2)); },
         {"SelectObject pen #ff0000 1", "MoveToEx (" + px(1.25) + "," + px(2) + ")",
          "LineTo (" + px(1.25) + "," + px(2) + ")-(" + px(10) + "," + px(2) + ") #ff0000 1",
          "SetPixel (" + px(10) + "," + px(2) + ") #ff0000", "SelectObject pen #000000 1"}},
        {"a filled rectangle", [](CustomWidget& w) { w.drawRect(Rect(2, 3, 10, 5), true); },
         {"FillRect " + box(2, 3, 12, 8) + " #ff0000"}},
        {"a framed rectangle", [](CustomWidget& w) { w.drawRect(Rect(2, 3, 10, 5), false); },
         {"FrameRect " + box(2, 3, 12, 8) + " #ff0000"}},
        {"a hollow ellipse", [](CustomWidget& w) { w.drawEllipse(Rect(2, 3, 10, 5), false); },
         {"SelectObject pen #ff0000 1", "SelectObject brush null", "Ellipse " + box(2, 3, 12, 8) +
          " pen #ff0000 1 brush null", "SelectObject brush #ffffff", "SelectObject pen #000000 1"}},
        {"an open polygon: two lines, not closed", [&](CustomWidget& w) { w.drawPolygon(triangle, false); },
         {"SelectObject pen #ff0000 1", "MoveToEx (" + px(1.25) + "," + px(2) + ")",
          "LineTo (" + px(1.25) + "," + px(2) + ")-(" + px(6) + "," + px(8) + ") #ff0000 1",
          "SetPixel (" + px(6) + "," + px(8) + ") #ff0000", "SelectObject pen #000000 1",
          "SelectObject pen #ff0000 1", "MoveToEx (" + px(6) + "," + px(8) + ")",
          "LineTo (" + px(6) + "," + px(8) + ")-(" + px(11) + "," + px(2) + ") #ff0000 1",
          "SetPixel (" + px(11) + "," + px(2) + ") #ff0000", "SelectObject pen #000000 1"}},
        {"a filled polygon", [&](CustomWidget& w) { w.drawPolygon(triangle, true); },
         {"SelectObject pen #ff0000 1", "SelectObject brush #ff0000",
          "Polygon (" + px(1.25) + "," + px(2) + ") (" + px(6) + "," + px(8) + ") (" + px(11) + "," + px(2) +
              ") pen #ff0000 1 brush #ff0000",
          "SelectObject brush #ffffff", "SelectObject pen #000000 1"}},
        {"nothing for an empty polygon, an empty text or picture 0",
         [](CustomWidget& w) {
             // An empty point list, an empty string and picture id 0 each produce no record lines
             // at all.
             w.drawPolygon({}, true);
             w.drawText(Point(0, 0), "", nullptr, 9);
             w.drawImage(Point(0, 0), 0);
         },
         {}},
        {"a line of text to the bottom-right corner",
         [](CustomWidget& w) { w.drawText(Point(2, 3), "Tag & co", nullptr, 9.7); },
         {"SelectObject font /-" + px(12) + "/400/i0", "SetBkMode transparent", "SetTextColor #ff0000",
          "DrawTextW \"Tag & co\" " + box(2, 3, 60, 40) + " singleline|noprefix /-" + px(12) + "/400/i0 #ff0000",
          "SetTextColor #000000", "SetBkMode opaque", "SelectObject font System/16/700/i0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Background filling is off so that only the primitive's own lines remain.
        CustomWidget* widget = add(new CustomWidget(Rect(10, 10, 60, 40)));
        widget->setFillsBackground(false);
        widget->setDrawCallback(new Calls([&] {
            // Red is set inside the callback, because a colour set before the paint is reset when
            // it starts.
            widget->setDrawColor(zel::aip::Color(1, 0, 0, 1));
            c.draw(*widget);
        }));
        std::vector<std::string> lines;
        // Each line begins with a window label ending at the first space, and that label is
        // dropped before comparing.
        for (const std::string& line : painted(widget)) lines.push_back(line.substr(line.find(' ') + 1));
        EXPECT_EQ(lines, c.lines);
        window->removeWidget(widget);
    }
}

TEST_P(ScaledCustomWidgets, ARoundedRectanglesRadiusIsAtMostHalfItsSmallerSide) {
    CustomWidget* widget = add(new CustomWidget(Rect(0, 0, 60, 40)));
    widget->setFillsBackground(false);
    const auto drawn = [&](double radius) {
        // The rectangle is 40 x 10, so half its smaller side is 5. A radius of 20 is capped to 5
        // and must paint the same lines as 5. A radius of 2 must paint differently.
        widget->setDrawCallback(new Calls([&] { widget->drawRoundedRect(Rect(2, 2, 40, 10), radius, true); }));
        return painted(widget);
    };
    const auto halfHeight = drawn(5);
    // A filled rounded rectangle is one GDI+ path filled and then outlined.
    EXPECT_EQ(calls(halfHeight, "gdip.FillPath").size(), 1u);
    EXPECT_EQ(calls(halfHeight, "gdip.DrawPath").size(), 1u);
    EXPECT_EQ(drawn(20), halfHeight);
    EXPECT_NE(drawn(2), halfHeight);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledCustomWidgets, ::testing::ValuesIn(widgettest::kGoldenScales),
                         widgettest::scaleName);

// The target label accepts drops and records the text each drop carries.
TEST_F(CustomWidgets, ADraggableWidgetDragsOnItsFirstMoveAndThePressEndsWithTheDrag) {
    auto* target = add(new zel::pui::Label(Point(0, 100), 80, "Target"));
    target->setAcceptsDrops(true);
    std::vector<std::string> drops;
    target->setDropCallback(new Calls([&] { drops.push_back(target->droppedText()); }));
    CustomWidget* widget = place();
    widget->setText("custom");
    widget->setDraggable(true);
    const HWND drop = control(target);
    int drags = 0;
    // The drag loop is modal. This handler runs inside it and drops onto the target at {5,6}, so
    // the drag finishes before SendMessageW returns.
    win32::testing::onModal([&](win32::testing::ModalScope&) {
        ++drags;
        win32::testing::dropDragged(drop, {5, 6});
    });
    SendMessageW(control(widget), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    SendMessageW(control(widget), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The first move with the button held starts the drag. With no drag data set, the widget's
    // text "custom" is what is dragged.
    SendMessageW(control(widget), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(6, 5));
    EXPECT_EQ(drops, std::vector<std::string>{"custom"});
    // The pointer left for the drop target during the drag.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "drag", "leave", "up"}));
    // The press ends as a drag, and the button counts as released even though no WM_LBUTTONUP was
    // sent.
    EXPECT_EQ(widget->pressKind(), CustomWidget::kPressDrag);
    EXPECT_FALSE(widget->mouseIsDown());
    // The next plain move comes back in: no second drag, no drag callback.
    SendMessageW(control(widget), WM_MOUSEMOVE, 0, MAKELPARAM(8, 5));
    SendMessageW(control(widget), WM_MOUSEMOVE, 0, MAKELPARAM(9, 5));
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()), (std::vector<std::string>{"enter", "move"}));
    EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);

    // Drag data, once set, is dragged instead of the widget's text.
    widget->setDragData("payload");
    win32::testing::onModal([&](win32::testing::ModalScope&) { win32::testing::dropDragged(drop, {5, 6}); });
    SendMessageW(control(widget), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 5));
    SendMessageW(control(widget), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(9, 5));
    EXPECT_EQ(drops.back(), "payload");
}

TEST_F(CustomWidgets, APictureIsDrawnAtItsOwnSizeAndAMissingOneNotAtAll) {
    zel_test::PictureResources resources;
    // Installs picture 101 with size 10, while id 102 stays absent.
    resources.add(101, 10);
    resources.install();
    CustomWidget* widget = place();
    widget->setFillsBackground(false);
    std::uint16_t id = 101;
    // id is captured by reference, so the later change to 102 reaches the next paint.
    widget->setDrawCallback(new Calls([&] { widget->drawImage(Point(2.5, 4), id); }));
    const std::vector<std::string> drawn = calls(painted(widget), "gdip.DrawImage");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NE(drawn[0].find(" 10x10 "), std::string::npos) << drawn[0];
    // The picture keeps its own 10 x 10 size, and its x of 2.5 rounds half away from zero to 3.
    EXPECT_NE(drawn[0].find("(3,4,10,10)"), std::string::npos) << drawn[0];
    id = 102;  // no such picture
    EXPECT_TRUE(calls(painted(widget), "gdip.DrawImage").empty());
}

TEST_F(CustomWidgets, TextDroppedOnTheWidgetReachesItsDropCallback) {
    CustomWidget* widget = place();
    std::string dropped;
    widget->setDropCallback(new Calls([&] { dropped = widget->droppedText(); }));
    // Until setAcceptsDrops(true), a drop is refused with DROPEFFECT_NONE and the callback does
    // not run. Once accepted, non-ASCII text arrives unchanged.
    EXPECT_EQ(win32::testing::dropText(control(widget), {4, 4}, "refused"), DWORD(DROPEFFECT_NONE));
    widget->setAcceptsDrops(true);
    EXPECT_EQ(win32::testing::dropText(control(widget), {4, 4}, "Grüße"), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(dropped, "Grüße");
}

TEST_F(CustomWidgets, ACopyHasTheFrameTextAndClonedCallbacksButFreshState) {
    CustomWidget* source = place();
    source->setText("source");
    source->setFillsBackground(false);
    source->setFocusOnClick(false);
    source->setDraggable(true);
    int draws = 0;
    source->setDrawCallback(new Calls([&] { ++draws; }));
    source->setDropCallback(new Calls([] {}));
    // The copy keeps the frame and text. Fill, focus and drag flags go back to their defaults, and
    // it has no platform window or popup source.
    const std::unique_ptr<CustomWidget> copy(CustomWidget::CustomWidgetCopy(*source));
    EXPECT_EQ(zel::core::Rect(copy->frame()), zel::core::Rect(source->frame()));
    EXPECT_EQ(copy->text(), "source");
    EXPECT_TRUE(copy->fillsBackground());
    EXPECT_TRUE(copy->focusOnClick());
    EXPECT_FALSE(copy->draggable());
    EXPECT_EQ(copy->platformWindow(), nullptr);
    EXPECT_EQ(copy->popupSource(), nullptr);
    ASSERT_NE(copy->drawCallback(), nullptr);
    // The draw callback is cloned, so the pointer differs, yet running it still calls the same
    // lambda and counts a draw.
    EXPECT_NE(copy->drawCallback(), source->drawCallback());
    copy->drawCallback()->execute();
    EXPECT_EQ(draws, 1);
    EXPECT_NE(copy->dropCallback(), nullptr);
    // The mouse-down callback that place installed is carried over, while the never-set drag-over
    // callback stays null.
    EXPECT_EQ(copy->mouseDownCallback() != nullptr, true);
    EXPECT_EQ(copy->dragOverCallback(), nullptr);
}

class CustomWidgetsInAPopup : public CustomWidgets {
protected:
    // Hosts the widgets in a borderless panel window instead of the fixture's default window type.
    std::int32_t windowType() const override { return zel::pui::kBorderlessPanelWindow; }
};

TEST_F(CustomWidgetsInAPopup, APressClosesEveryPopupAfterTheMouseDownCallback) {
    zel::pui::BorderlessPanel popup(false, zel::aip::Point(0, 0), zel::aip::Size(10, 10));
    popup.show(nullptr);
    const HWND shown = popup.dialog()->GetSafeHwnd();
    ASSERT_TRUE(IsWindowVisible(shown));
    CustomWidget* widget = place();
    bool visibleInCallback = false;
    // The mouse-down callback records whether the popup is still visible when it runs.
    widget->setMouseDownCallback(new Calls([&] { visibleInCallback = IsWindowVisible(shown) != FALSE; }));
    SendMessageW(control(widget), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(control(widget), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // The popup is still shown during the callback and hidden once the press has been handled, so
    // popups close only after the callback.
    EXPECT_TRUE(visibleInCallback);
    EXPECT_FALSE(IsWindowVisible(shown));
}

}  // namespace
