// The small controls in a pop-up: a colour well, a stepper and a custom widget mirrored in a
// pop-up pass the user's input on to their sources, whose callbacks run as if the sources
// had been used, and the clones then follow; a cloned custom widget shows what its source
// draws; a colour well pressed in a pop-up keeps it open through the picker; and a custom
// widget opens a pop-up of its own.
#include <win32/testing_paint.h>

#include <functional>
#include <string>
#include <vector>

#include "popup_fixture.h"
#include "zel_pui/Sources/widgets/ColorWell.h"
#include "zel_pui/Sources/widgets/CustomWidget.h"
#include "zel_pui/Sources/widgets/Stepper.h"

namespace {

using zel::aip::ArtColor;
using zel::aip::Point;
using zel::aip::Rect;
using zel::pui::BorderlessPanel;
using zel::pui::ColorWell;
using zel::pui::CustomWidget;
using zel::pui::Stepper;

// Expected values for the clone's centre pixel: the draw callback in
// AClonedCustomWidgetShowsWhatItsSourceDrawsAfterEveryChange fills the widget red until the Snap
// click sets its flag, then blue.
constexpr std::uint32_t kOpaqueRed = 0xFFFF0000;
constexpr std::uint32_t kOpaqueBlue = 0xFF0000FF;

// Adds a colour well, a stepper and a custom widget to Swatches through own(), so Popups::TearDown
// removes and deletes them with the rest; every pop-up opened from the opener holds a clone of
// each, found with cloneIn.
class PopupControls : public widgettest::Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        // If the base setup failed, swatches may still be null and own() would dereference it.
        if (HasFatalFailure()) return;
        // The well starts red (1, 0, 0), so a source that kept its own colour would read "100"
        // instead of the expected "001".
        well = own(swatches, new ColorWell(Rect(10, 80, 20, 14), ArtColor::fromRGB(1, 0, 0)));
        stepper = own(swatches, new Stepper(Rect(40, 78, 12, 20)));
        custom = own(swatches, new CustomWidget(Rect(60, 78, 30, 20)));
    }

    BorderlessPanel* open() {
        clickOn(opener);
        return opener->livePopup();
    }

    // Takes a fresh snapshot of the widget's native control on each call, so a read after a click
    // shows what was painted since; x and y count from the control's top-left corner.
    static std::uint32_t pixelOf(const zel::pui::Widget* widget, int x, int y) {
        return win32::testing::snapshotPixels(control(widget)).at(x, y);
    }

    ColorWell* well = nullptr;
    Stepper* stepper = nullptr;
    CustomWidget* custom = nullptr;
};

TEST_F(PopupControls, InputOnACloneRunsTheSourcesCallbackAndTheClonesFollowItsChanges) {
    // Each control: where its client callback goes, the input on its clone, and what the
    // callback is expected to read on the source.
    struct Case {
        const char* name;
        std::function<void(zel::core::Callback*)> install;
        // Drives the clone in the open pop-up; the stepper's 20-point-high frame has an upper
        // half, clicked at y 3, and a lower half, clicked at y 17, each with its own callback.
        std::function<void(BorderlessPanel*)> input;
        std::function<std::string()> read;
        std::string expected;
    } cases[] = {
        {"colour well", [this](zel::core::Callback* c) { well->setValueChangedCallback(c); },
         [this](BorderlessPanel* popup) {
             ColorWell* clone = cloneIn<ColorWell>(popup, well);
             clone->setColor(ArtColor::fromRGB(0, 0, 1));
             clone->valueChanged();  // what the picker's answer reports
         },
         [this] {
             // Each component starts at -1, so one that rgb leaves unset shows as "-1"; blue (0,
             // 0, 1) becomes "0" + "0" + "1", that is "001".
             double r = -1, g = -1, b = -1;
             well->color().rgb(r, g, b);
             return std::to_string(int(r)) + std::to_string(int(g)) + std::to_string(int(b));
         },
         "001"},
        {"stepper up", [this](zel::core::Callback* c) { stepper->setUpCallback(c); },
         [this](BorderlessPanel* popup) { clickOn(cloneIn<Stepper>(popup, stepper), POINT{3, 3}); },
         [this] { return std::string(zel::pui::currentClickedWidget() == stepper ? "source" : "other"); }, "source"},
        {"stepper down", [this](zel::core::Callback* c) { stepper->setDownCallback(c); },
         [this](BorderlessPanel* popup) { clickOn(cloneIn<Stepper>(popup, stepper), POINT{3, 17}); },
         [this] { return std::string(zel::pui::currentClickedWidget() == stepper ? "source" : "other"); }, "source"},
        {"custom widget press", [this](zel::core::Callback* c) { custom->setMouseDownCallback(c); },
         [this](BorderlessPanel* popup) { clickOn(cloneIn<CustomWidget>(popup, custom), POINT{4, 5}); },
         [this] {
             // Only the press point is compared: the click on the clone at (4, 5) must reach the
             // source as the same local point.
             Point down, current;
             Rect frame;
             custom->mouseInfo(down, current, frame);
             return std::to_string(int(down.x)) + "," + std::to_string(int(down.y));
         },
         "4,5"},
    };
    // Each case gets its own pop-up: install, open, input, check, then clear the callback, restore
    // Apply's text and close, so nothing carries over to the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One entry per callback run; the single expected entry shows the input ran the source's
        // callback exactly once, not once for the clone and again for the source.
        std::vector<std::string> reads;
        // The callback also renames Apply on the source; the check on Apply's clone then shows
        // that the pop-up follows changes made inside a callback.
        c.install(new widgettest::Calls([&] {
            reads.push_back(c.read());
            apply->setText("Stop");
        }));
        BorderlessPanel* popup = open();
        ASSERT_NE(popup, nullptr);
        c.input(popup);
        host.pumpMessages();
        EXPECT_EQ(reads, std::vector<std::string>{c.expected});
        EXPECT_EQ(cloneIn<zel::pui::Button>(popup, apply)->text(), "Stop") << "the clones follow the callback";
        // The installed callback captures reads by reference, so it is cleared before reads goes
        // out of scope at the end of the iteration.
        c.install(nullptr);
        // Without this reset, the next case's "Stop" check would pass on the previous case's text.
        apply->setText("Apply");
        popup->close();
        elapse(300);
    }
}

// Only the upper half has a callback; a click at y 17 lands in the lower half, so the up count
// must stay at zero.
TEST_F(PopupControls, AStepperHalfWithoutACallbackRunsNothing) {
    int ups = 0;
    stepper->setUpCallback(widgettest::counting(ups));
    BorderlessPanel* popup = open();
    clickOn(cloneIn<Stepper>(popup, stepper), POINT{3, 17});  // the lower half: no down callback
    EXPECT_EQ(ups, 0);
}

TEST_F(PopupControls, AClonedCustomWidgetShowsWhatItsSourceDrawsAfterEveryChange) {
    bool blue = false;
    custom->setDrawCallback(new widgettest::Calls([this, &blue] {
        custom->setDrawColor(blue ? zel::aip::Color(0, 0, 1, 1) : zel::aip::Color(1, 0, 0, 1));
        // The fill covers the whole 30 x 20 frame, so the sampled pixel (15, 10), its centre,
        // takes the fill colour.
        custom->drawRect(Rect(0, 0, 30, 20), true);
    }));
    // A client callback changes what the widget draws and asks for a repaint, which only
    // invalidates the hidden source.
    snap->setClickCallback(new widgettest::Calls([this, &blue] {
        blue = true;
        custom->redraw();
    }));
    BorderlessPanel* popup = open();
    auto* clone = cloneIn<CustomWidget>(popup, custom);
    ASSERT_NE(clone, nullptr);
    host.pumpMessages();
    EXPECT_EQ(pixelOf(clone, 15, 10), kOpaqueRed);
    // The click on Snap's clone runs the source's click callback; the clone must then repaint from
    // the source, although only the source was invalidated.
    clickOn(cloneIn<zel::pui::Checkbox>(popup, snap));
    EXPECT_TRUE(blue);
    EXPECT_EQ(pixelOf(clone, 15, 10), kOpaqueBlue);
}

// The pointer goes to 5, 6 inside the clone's screen rectangle; the source's enter callback must
// read that same local point, and both widgets must report the pointer inside afterwards.
TEST_F(PopupControls, AClonedCustomWidgetPassesItsMouseStateToTheSourceAndKeepsIt) {
    Point seen(-1, -1);
    custom->setMouseEnterCallback(new widgettest::Calls([this, &seen] { seen = custom->currentPoint(); }));
    BorderlessPanel* popup = open();
    auto* clone = cloneIn<CustomWidget>(popup, custom);
    const RECT at = win32::testing::rectOnScreen(control(clone));
    win32::testing::movePointer(POINT{at.left + 5, at.top + 6});
    host.pumpMessages();
    EXPECT_DOUBLE_EQ(seen.x, 5);
    EXPECT_DOUBLE_EQ(seen.y, 6);
    EXPECT_TRUE(custom->mouseInside());
    EXPECT_TRUE(clone->mouseInside()) << "the sync leaves the clone the state the source took from it";
}

// Unlinking the opener on the first draw takes the pop-up away in the middle of its own paint;
// afterwards no pop-up may be live or registered.
TEST_F(PopupControls, ASourceDrawCallbackThatTakesThePopUpAwayLeavesNothingDangling) {
    int draws = 0;
    custom->setDrawCallback(new widgettest::Calls([this, &draws] {
        if (++draws == 1) opener->setLinkedPanel(nullptr);  // while the clone paints
    }));
    open();
    host.pumpMessages();
    EXPECT_GE(draws, 1);
    EXPECT_EQ(opener->livePopup(), nullptr);
    EXPECT_TRUE(registered().empty());
}

// Pressing a colour well in a pop-up marks the pop-up to ignore the next deactivation, so the
// click elsewhere leaves it visible and it has to be closed by hand.
TEST_F(PopupControls, AColourWellPressedInAPopUpKeepsEveryVisiblePopUpOpenThroughTheNextDeactivation) {
    BorderlessPanel* popup = open();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_FALSE(popup->ignoresNextDeactivation());
    // The press only: its release would open the picker, which takes the activation.
    SendMessageW(control(cloneIn<ColorWell>(popup, well)), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_TRUE(popup->ignoresNextDeactivation());
    win32::testing::clickNowhere();
    elapse(50);
    EXPECT_TRUE(popup->isVisible());
    popup->close();
}

// A custom widget in the shown test window whose pop-up mirrors "More" (120 x 60).
class CustomWidgetPopups : public widgettest::Popups {
protected:
    // The widget goes straight into the window rather than through own(), so TearDown removes and
    // deletes it itself before checking the registry.
    void SetUp() override {
        Popups::SetUp();
        if (HasFatalFailure()) return;
        widget = new CustomWidget(Rect(10, 40, 60, 20));
        window->addWidget(widget);
        widget->setPopupSource(more);
    }

    void TearDown() override {
        if (widget != nullptr) {
            window->removeWidget(widget);
            delete widget;
        }
        EXPECT_TRUE(registered().empty()) << "an opener takes its pop-up with it";
        Popups::TearDown();
    }

    // Toggles at a point in the widget's own coordinates, (5, 7) by default, and returns the first
    // registered pop-up, or null when none is registered.
    BorderlessPanel* toggle(const Point& at = Point(5, 7)) {
        widget->togglePopup(at, nullptr);
        host.pumpMessages();
        return registered().empty() ? nullptr : registered().front();
    }

    CustomWidget* widget = nullptr;
};

TEST_F(CustomWidgetPopups, ToggleShowsThePopUpBelowThePointAndASecondToggleClosesIt) {
    BorderlessPanel* popup = toggle();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    const RECT at = win32::testing::rectOnScreen(control(widget));
    const RECT frame = screenRect(popup);
    // The pop-up's top-left is the toggle point in screen terms, moved 8 down: with (5, 7), left
    // is the widget's left + 5 and top its top + 15; the frame is 6 larger each way than More's
    // 120 x 60.
    EXPECT_EQ(frame.left, at.left + 5);
    EXPECT_EQ(frame.top, at.top + 7 + 8);
    EXPECT_EQ(frame.right - frame.left, 126);
    EXPECT_EQ(frame.bottom - frame.top, 66);
    EXPECT_EQ(popup->sourcePanel(), more);
    EXPECT_EQ(popup->parentPanel(), nullptr);
    // A second toggle hides the same pop-up, which stays registered, so toggle() still returns it.
    EXPECT_EQ(toggle(), popup);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(CustomWidgetPopups, AToggleWithinTwoTenthsOfASecondOfACloseByDeactivationLeavesItClosed) {
    const struct {
        int after;
        bool opens;
    } cases[] = {{199, false}, {200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        BorderlessPanel* popup = toggle();
        ASSERT_TRUE(popup->isVisible());
        win32::testing::clickNowhere();
        elapse(50);
        ASSERT_FALSE(popup->isVisible());
        elapse(c.after);
        toggle();
        EXPECT_EQ(popup->isVisible(), c.opens);
        popup->close();
        elapse(300);
    }
}

TEST_F(CustomWidgetPopups, TheSameSourceKeepsThePopUpAndAnotherOrAGoneOneEndsIt) {
    BorderlessPanel* popup = toggle();
    widget->setPopupSource(more);
    EXPECT_EQ(registered(), std::vector<BorderlessPanel*>{popup});
    widget->setPopupSource(swatches);
    EXPECT_TRUE(registered().empty());
    ASSERT_NE(toggle(), nullptr);
    // deletePanel takes Swatches' widgets out and nulls swatches, so TearDown's delete of it does
    // nothing; the widget must forget the gone source along with its pop-up.
    deletePanel(swatches);
    EXPECT_EQ(widget->popupSource(), nullptr);
    EXPECT_TRUE(registered().empty());
    widget->togglePopup(Point(0, 0), nullptr);
    EXPECT_TRUE(registered().empty()) << "no source, no pop-up";
}

TEST_F(CustomWidgetPopups, ACloseWithoutAPopUpAndAToggleWithoutASourceDoNothing) {
    widget->closePopup();
    widget->setPopupSource(nullptr);
    EXPECT_EQ(toggle(), nullptr);
}

TEST_F(CustomWidgetPopups, ACloneInAPopUpOpensANestedPopUpAndLeavesItsOwnOpen) {
    auto* inner = own(swatches, new CustomWidget(Rect(60, 78, 30, 20)));
    clickOn(opener);
    BorderlessPanel* outer = opener->livePopup();
    ASSERT_NE(outer, nullptr);
    auto* clone = cloneIn<CustomWidget>(outer, inner);
    ASSERT_NE(clone, nullptr);
    clone->setPopupSource(more);
    // The clone opens More as a nested pop-up; moreBox, passed here, is the widget whose clone in
    // the nested pop-up must hold the focus 100 ms later.
    clone->togglePopup(Point(0, 0), moreBox);
    host.pumpMessages();
    ASSERT_EQ(registered().size(), 2u);
    // Registry order is not relied on: the nested pop-up is whichever entry is not outer.
    BorderlessPanel* nested = registered().back() == outer ? registered().front() : registered().back();
    EXPECT_TRUE(nested->isVisible());
    EXPECT_TRUE(outer->isVisible()) << "the outer pop-up ignores the activation the nested one takes";
    EXPECT_EQ(nested->parentPanel(), outer);
    elapse(100);
    EXPECT_TRUE(nested->cloneOf(moreBox)->hasFocus());
    // The outer pop-up's clones go with it, and the clone takes its pop-up along.
    opener->setLinkedPanel(nullptr);
    host.pumpMessages();
}

}  // namespace
