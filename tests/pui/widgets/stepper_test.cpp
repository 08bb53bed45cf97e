// The stepper: which half a press lands in (at scales 1 and 2), what a left and a right
// press do to the focus, that the press and the release are recorded, how the halves are
// framed, and that a partial repaint shows what a full one does.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "aip/Illustrator.h"
#include "core/geo/Rect.h"
#include "draw_record_lines.h"
#include "golden_pixels.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/widgets/Stepper.h"

namespace {

using widgettest::Calls;
using widgettest::calls;
using zel::aip::Rect;
using zel::pui::Stepper;

// Fixture run once per UI scale. SetUp places a 16 x 20 point stepper whose up and down callbacks
// append "up" and "down" to log. TearDown removes it from the window before freeing it.
class Steppers : public widgettest::AtUiScale<widgettest::Widgets> {
protected:
    void SetUp() override {
        AtUiScale::SetUp();
        stepper = std::make_unique<Stepper>(Rect(10, 10, 16, 20));
        stepper->setUpCallback(new Calls([this] { log.push_back("up"); }));
        stepper->setDownCallback(new Calls([this] { log.push_back("down"); }));
        window->addWidget(stepper.get());
    }

    void TearDown() override {
        window->removeWidget(stepper.get());
        stepper.reset();
        AtUiScale::TearDown();
    }

    HWND control() const { return stepper->platformWindow()->GetSafeHwnd(); }
    // A point of the stepper in points, in the control's pixels.
    POINT at(double x, double y) const {
        const double s = GetParam();
        // Truncates to whole pixels, so 10.5 points is pixel 10 at scale 1 but pixel 21 at scale
        // 2; the press cases are chosen around this.
        return POINT{LONG(x * s), LONG(y * s)};
    }

    // Paints the stepper now; answers every record line of the paint, its off-screen
    // drawing included.
    std::vector<std::string> paintLines() const {
        // Clearing first keeps lines from earlier paints out of the result.
        win32::testing::clearDrawLog();
        win32::testing::repaint(control());
        return win32::testing::drawLog();
    }

    std::unique_ptr<Stepper> stepper;
    std::vector<std::string> log;
};

// The 20-point stepper splits at 10 points. Pixel 10 x s still belongs to the upper half at both
// scales: y 10 gives "up". At scale 1 the first lower pixel is 11. At scale 2, 10.5 points is
// pixel 21, also in the lower half.
TEST_P(Steppers, APressRunsTheCallbackOfItsHalfOnce) {
    const double s = GetParam();
    struct Case {
        double y;  // points
        const char* callback;
    };
    // 10.5 points is a whole pixel only at scale 2.
    const std::vector<Case> cases = s == 2 ? std::vector<Case>{{0, "up"}, {10, "up"}, {10.5, "down"}, {19.5, "down"}}
                                           : std::vector<Case>{{0, "up"}, {10, "up"}, {11, "down"}, {19, "down"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        log.clear();
        const POINT point = at(4, c.y);
        // Messages are sent straight to the control, so each press is handled synchronously before
        // the log is read.
        SendMessageW(control(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        // Held and moved: no repeat.
        SendMessageW(control(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x + 1, point.y));
        SendMessageW(control(), WM_LBUTTONUP, 0, MAKELPARAM(point.x + 1, point.y));
        // Exactly one entry proves that neither the held move nor the release ran the callback
        // again.
        EXPECT_EQ(log, std::vector<std::string>{c.callback});
    }
}

// Presses split at half the height, 15 of 30 points, so y 14 still runs "up" although the drawing
// splits at 10 points. The first frame must end at the drawn split and the third must start there.
TEST_P(Steppers, ATallerStepperSplitsPressesAtHalfItsHeightButIsDrawnSplitAtTenPoints) {
    stepper->setHeight(30);
    const POINT belowTheDrawnSplit = at(4, 14);
    SendMessageW(control(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(belowTheDrawnSplit.x, belowTheDrawnSplit.y));
    SendMessageW(control(), WM_LBUTTONUP, 0, MAKELPARAM(belowTheDrawnSplit.x, belowTheDrawnSplit.y));
    EXPECT_EQ(log, std::vector<std::string>{"up"});
    const std::vector<std::string> frames = calls(paintLines(), "FrameRect");
    // The drawn split in pixels, e.g. "20" at scale 2.
    const std::string split = std::to_string(std::lround(10 * GetParam()));
    // Guards the at() calls below so a short paint fails cleanly instead of throwing.
    ASSERT_GE(frames.size(), 3u);
    EXPECT_NE(frames.at(0).find("," + split + ") "), std::string::npos) << frames.at(0);
    EXPECT_NE(frames.at(2).find("(0," + split + ","), std::string::npos) << frames.at(2);
}

TEST_P(Steppers, OnlyALeftPressTakesTheFocusAndBothAreRecordedAsClicks) {
    // The focus is put on the view first, so the check below shows the right press did not move
    // it.
    SetFocus(view());
    // y 15 lies in the lower half, hence "down".
    win32::testing::rightClick(control(), at(4, 15));
    EXPECT_EQ(log, std::vector<std::string>{"down"});
    EXPECT_NE(win32::testing::focusWindow(), control()) << "a right press leaves the focus where it is";
    // The right press is still recorded as the clicked widget although it took no focus.
    EXPECT_EQ(zel::pui::currentClickedWidget(), stepper.get());
    win32::testing::click(control(), at(4, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(win32::testing::focusWindow(), control());
}

// The frames at index 0 and 2 are the outer frames of the two halves. The upper spans (0,0,w,k)
// and the lower (0,k,w,h); at scale 2 these are (0,0,32,20) and (0,20,32,40). The focus colour
// replaces their colours only while the stepper is focused.
TEST_P(Steppers, BothHalvesAreFramedInTheFocusColourWhileFocused) {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    const std::string focus = widgettest::hex(app->uiThemeColor(10, 70));
    const auto outerFrames = [&] {
        const std::vector<std::string> frames = calls(paintLines(), "FrameRect");
        return std::vector<std::string>{frames.at(0), frames.at(2)};  // each half: frame, then ring
    };
    const LONG w = LONG(16 * GetParam()), h = LONG(20 * GetParam()), k = LONG(10 * GetParam());
    const std::string upper = "FrameRect (0,0," + std::to_string(w) + "," + std::to_string(k) + ") ";
    const std::string lower = "FrameRect (0," + std::to_string(k) + "," + std::to_string(w) + "," + std::to_string(h) + ") ";
    const std::vector<std::string> plain = outerFrames();
    // rfind with position 0 is a prefix test: it matches the rectangle whatever colour follows it.
    EXPECT_EQ(plain.at(0).rfind(upper, 0), 0u) << plain.at(0);
    EXPECT_EQ(plain.at(1).rfind(lower, 0), 0u) << plain.at(1);
    EXPECT_NE(plain.at(0), upper + focus);
    stepper->focus();
    EXPECT_EQ(outerFrames(), (std::vector<std::string>{upper + focus, lower + focus}));
}

TEST_P(Steppers, HoveringRepaintsTheSameColours) {
    const win32::testing::Pixels before = win32::testing::snapshotPixels(control());
    win32::testing::movePointer([&] {
        POINT p = at(4, 4);
        ClientToScreen(control(), &p);
        return p;
    }());
    // The hover state is set, yet the snapshot shows the same pixels as before.
    EXPECT_TRUE(stepper->mouseInside());
    EXPECT_EQ(win32::testing::snapshotPixels(control()).argb, before.argb);
    // Ends the hover so it does not carry into later tests.
    win32::testing::leave(control());
}

// Paints over the lower 8 pixels straight on the DC with magenta, then invalidates only that strip
// without erasing. UpdateWindow repaints it at once. The snapshot must match the full paint, so a
// paint clipped to part of the control draws the same pixels there.
TEST_P(Steppers, APartialRepaintShowsWhatAFullRepaintShows) {
    win32::testing::repaint(control());
    const win32::testing::Pixels full = win32::testing::snapshotPixels(control());
    // Something covered the lower 8 pixels with another colour, then uncovered them.
    HDC dc = GetDC(control());
    RECT client{};
    GetClientRect(control(), &client);
    const RECT lower{0, client.bottom - 8, client.right, client.bottom};
    HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &lower, magenta);
    // The brush is deleted and the DC released before the repaint, so the control paints with no
    // outside handles held.
    DeleteObject(magenta);
    ReleaseDC(control(), dc);
    InvalidateRect(control(), &lower, FALSE);
    UpdateWindow(control());
    EXPECT_EQ(win32::testing::snapshotPixels(control()).argb, full.argb);
}

// Goes through the Widget base to call setEnabled. The last fill of a disabled paint must be
// colors[3] from buttonThemeColors(10, 1, ...).
TEST_P(Steppers, ADisabledStepperUsesTheFirstShading) {
    zel::pui::Widget& widget = *stepper;
    const std::vector<std::string> enabled = calls(paintLines(), "FillRect");
    widget.setEnabled(false);
    const std::vector<std::string> disabled = calls(paintLines(), "FillRect");
    zel::aip::Color colors[4];
    zel::pui::buttonThemeColors(10, 1, colors);
    EXPECT_NE(disabled, enabled);
    // The colour is the last space-separated token of the record line.
    EXPECT_EQ(disabled.back().substr(disabled.back().rfind(' ') + 1), widgettest::hex(colors[3]));
}

// StepperCopy keeps the frame and gives the copy its own up callback object, which still runs the
// same lambda and logs "up". It copies no focus callback and makes no control, because the copy is
// never placed.
TEST_P(Steppers, ACopyKeepsItsFrameAndClonesItsCallbacks) {
    int focuses = 0;
    stepper->setFocusCallback(new Calls([&] { ++focuses; }));
    const std::unique_ptr<Stepper> copy(Stepper::StepperCopy(*stepper));
    EXPECT_EQ(zel::core::Rect(copy->frame()), zel::core::Rect(10, 10, 16, 20));
    ASSERT_NE(copy->upCallback(), nullptr);
    EXPECT_NE(copy->upCallback(), stepper->upCallback());
    copy->upCallback()->execute();
    EXPECT_EQ(log, std::vector<std::string>{"up"});
    EXPECT_EQ(copy->focusCallback(), nullptr);
    EXPECT_EQ(copy->platformWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scales, Steppers, ::testing::ValuesIn(widgettest::kGoldenScales), widgettest::scaleName);

}  // namespace
