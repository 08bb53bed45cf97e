// Boxes and dividers: geometry, copies, the always-enabled state, the lines and title in
// the draw record at both scales, and clicks that close the open pop-ups.
#include <cstdio>
#include <memory>
#include <vector>

#include "aip/Illustrator.h"
#include "draw_record_lines.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/widgets/Box.h"
#include "zel_pui/Sources/widgets/Checkbox.h"

namespace {

using widgettest::calls;
using widgettest::hex;
using zel::aip::Color;
using zel::aip::Point;
using zel::aip::Rect;
using zel::pui::Box;

// Owns each placed box so that TearDown can detach it from the window before deleting it.
class Boxes : public widgettest::Widgets {
protected:
    void TearDown() override {
        // Every box leaves the window before its unique pointer deletes it, so the window never
        // lists a deleted widget.
        for (auto& box : placed_) window->removeWidget(box.get());
        placed_.clear();
        Widgets::TearDown();
    }

    Box* place(Box* box) {
        placed_.emplace_back(box);
        window->addWidget(box);
        return box;
    }

    // Repaints the box's control and returns the drawing calls recorded for it.
    static std::vector<std::string> paint(const Box* box) {
        return win32::testing::repaint(box->platformWindow()->GetSafeHwnd());
    }

    // Background, title, dark and light frame greys.
    static void colors(Color (&out)[4]) { zel::pui::boxThemeColors(zel::pui::kPanelContext, out); }

    std::vector<std::unique_ptr<Box>> placed_;
};

// The frame reports the size asked for, while the control is one point wider and taller, 101 by 51
// for a 100 by 50 box, and carries the transparent extended style.
TEST_F(Boxes, ABoxReportsItsFrameWhileItsControlIsOnePointLarger) {
    Box* box = place(new Box(Rect(10, 10, 100, 50), "Group"));
    const Rect frame = box->frame();
    EXPECT_EQ(frame.origin.x, 10);
    EXPECT_EQ(frame.size.width, 100);
    EXPECT_EQ(frame.size.height, 50);
    const RECT rect = controlRect(*box);
    EXPECT_EQ(rect.right - rect.left, 101);
    EXPECT_EQ(rect.bottom - rect.top, 51);
    EXPECT_EQ(GetWindowLongW(box->platformWindow()->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TRANSPARENT,
              WS_EX_TRANSPARENT);
    EXPECT_FALSE(box->isDivider());
}

// A divider takes a start point, a length and an orientation. Its control sits one point right of
// and below the frame origin, 11, 21 for a divider at 10, 20, and is 2 points across the line.
TEST_F(Boxes, DividersAreTwoPointsThickAndSitOnePointInside) {
    struct Case {
        bool horizontal;
        LONG width, height;
    } cases[] = {{true, 80, 2}, {false, 2, 80}};
    for (const Case& c : cases) {
        Box* divider = place(new Box(Point(10, 20), 80, c.horizontal));
        const Rect frame = divider->frame();
        EXPECT_EQ(frame.origin.x, 10);
        EXPECT_EQ(frame.origin.y, 20);
        const RECT rect = controlRect(*divider);
        EXPECT_EQ(rect.left, 11);
        EXPECT_EQ(rect.top, 21);
        EXPECT_EQ(rect.right - rect.left, c.width);
        EXPECT_EQ(rect.bottom - rect.top, c.height);
        EXPECT_EQ(divider->isVertical(), !c.horizontal);
        EXPECT_EQ(divider->text(), "");
    }
}

// Disabling is ignored: the widget and its control both stay enabled, and the title keeps the
// title colour c[1].
TEST_F(Boxes, ABoxStaysEnabledAndKeepsItsTitleColour) {
    Box* box = place(new Box(Rect(0, 0, 100, 40), "Title"));
    box->setEnabled(false);
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(IsWindowEnabled(box->platformWindow()->GetSafeHwnd()));
    Color c[4];
    colors(c);
    const std::vector<std::string> texts = calls(paint(box), "DrawTextW");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(hex(c[1])), std::string::npos) << texts[0];
}

// A clone copies the divider and orientation flags, the frame and the title, but gets a fresh id
// and no platform window of its own.
TEST_F(Boxes, ACopyHasItsOwnIdAndTheSourcesFrameTitleAndFlags) {
    Box* source = place(new Box(Point(5, 5), 60, false));
    const std::unique_ptr<Box> copy(static_cast<Box*>(source->clone()));
    EXPECT_TRUE(copy->isDivider());
    EXPECT_TRUE(copy->isVertical());
    EXPECT_EQ(copy->frame().origin.x, 5);
    EXPECT_EQ(copy->frame().size.height, 60);
    EXPECT_EQ(copy->platformWindow(), nullptr);
    EXPECT_NE(copy->id(), source->id());
    Box titled(Rect(1, 2, 30, 40), "Title");
    const std::unique_ptr<Box> second(static_cast<Box*>(titled.clone()));
    EXPECT_EQ(second->text(), "Title");
    EXPECT_EQ(second->frame().size.width, 30);
}

// Thin means below 2 points in the frame clients read back, which is whole pixels.
TEST_F(Boxes, AThinDividerDrawsOneLineAThickOneTwo) {
    Color c[4];
    colors(c);
    struct Case {
        bool horizontal;
        double thickness;
        std::vector<std::string> lines;
    } cases[] = {
        {true, 1, {"Polyline (0,0) (80,0) " + hex(c[2]) + " 1"}},
        {true, 2, {"Polyline (0,0) (80,0) " + hex(c[2]) + " 1", "Polyline (0,1) (80,1) " + hex(c[3]) + " 1"}},
        {false, 1, {"Polyline (0,0) (0,80) " + hex(c[2]) + " 1"}},
        {false, 3, {"Polyline (0,0) (0,80) " + hex(c[2]) + " 1", "Polyline (1,0) (1,80) " + hex(c[3]) + " 1"}},
    };
    // Below 2 one line is drawn in the dark grey c[2]; at 2 or more a second line follows one
    // pixel further on in the light grey c[3]. The vertical case uses 3 to show that anything from
    // 2 up still gives two lines.
    for (const Case& k : cases) {
        Box* divider = place(new Box(Point(0, 0), 80, k.horizontal));
        if (k.horizontal) {
            // Only the side across the line changes: the height of a horizontal divider, the width
            // of a vertical one.
            divider->setHeight(k.thickness);
        } else {
            divider->setWidth(k.thickness);
        }
        EXPECT_EQ(calls(paint(divider), "Polyline"), k.lines) << k.horizontal << k.thickness;
    }
}

// A box is transparent: the view's background shows inside it, under the check boxes it
// frames too, in the dark theme as in any other.
TEST_F(Boxes, TheViewsBackgroundShowsInsideABoxAndUnderItsCheckBoxes) {
    // The dark theme is set before anything is placed, so the box and the check box are drawn in
    // it.
    host.settings().brightness = aihost::UIBrightness::Dark;
    place(new Box(Rect(10, 10, 160, 70), "Update"));
    zel::pui::Checkbox check(Point(20, 30), 100, "On save", 1);
    window->addWidget(&check);
    Color c[4];
    colors(c);
    const COLORREF background = c[0].asCOLORREF();
    // A snapshot pixel holds opaque alpha in the top byte, then red, green and blue, while a
    // COLORREF keeps red lowest, hence the reordering.
    const std::uint32_t expected =
        0xFF000000u | GetRValue(background) << 16 | GetGValue(background) << 8 | GetBValue(background);
    win32::testing::repaint(view());
    const win32::testing::Pixels shown = win32::testing::snapshotPixels(view());
    const RECT inCheck = controlRect(check);
    // Two points inside the box away from its title and the check box, and one just inside the
    // check box's right edge at half its height.
    const POINT inside[] = {{150, 60}, {30, 70}, {inCheck.right - 3, (inCheck.top + inCheck.bottom) / 2}};
    for (const POINT& p : inside) EXPECT_EQ(shown.at(p.x, p.y), expected) << p.x << "," << p.y;
    // Detached by hand, because the check box lives on the stack and is not in placed_.
    window->removeWidget(&check);
}

class ScaledBoxes : public Boxes, public ::testing::WithParamInterface<int> {
protected:
    int dpi() const override { return GetParam(); }
};

TEST_P(ScaledBoxes, TheFrameIsDrawnTwiceAndTheTitleBreaksItsTop) {
    // The scale is the screen dpi over 96, 1.5 at 144 dpi.
    const double s = GetParam() / 96.0;
    // Rounds points to pixels: 101 points at 144 dpi is 151.5, plus 0.5 truncates to 152.
    const auto px = [s](double points) { return static_cast<LONG>(points * s + 0.5); };
    Box* box = place(new Box(Rect(0, 0, 100, 40), "Title"));
    Color c[4];
    colors(c);
    const std::vector<std::string> lines = paint(box);
    // The control is one point larger than the frame, so the painted area is 101 by 41 points.
    const LONG w = px(101), h = px(41);
    const LONG t = px(6), r = w - px(1), b = h - px(1);
    const auto point = [](LONG x, LONG y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
    const std::vector<std::string> polylines = calls(lines, "Polyline");
    ASSERT_EQ(polylines.size(), 2u);
    // The first frame runs from (0, t) round and back to its start in the light grey c[3]; the
    // second spans x from 1 to r - 1 and y from t - 1 to b - 1 in the dark grey c[2].
    EXPECT_EQ(polylines[0], "Polyline " + point(0, t) + " " + point(r, t) + " " + point(r, b) + " " + point(0, b) +
                                " " + point(0, t) + " " + hex(c[3]) + " 1");
    EXPECT_EQ(polylines[1], "Polyline " + point(1, t - 1) + " " + point(r - 1, t - 1) + " " + point(r - 1, b - 1) +
                                " " + point(1, b - 1) + " " + point(1, t - 1) + " " + hex(c[2]) + " 1");
    const std::vector<std::string> texts = calls(lines, "DrawTextW");
    ASSERT_EQ(texts.size(), 1u);
    // The title's rectangle starts 5 points in and 6 points above the frame's top line, which is y
    // 0 at both scales.
    const std::string prefix = "DrawTextW \"Title\" (" + std::to_string(px(5)) + "," + std::to_string(t - px(6)) + ",";
    EXPECT_EQ(texts[0].rfind(prefix, 0), 0u) << texts[0];
    // The font is 7 points at the screen's dpi and negative, asking for character height: 9 at 96
    // dpi and 14 at 144.
    EXPECT_NE(texts[0].find("center|vcenter|singleline|noprefix Tahoma/-" + std::to_string(MulDiv(7, GetParam(), 72))),
              std::string::npos)
        << texts[0];
    // A background colour is set and no background mode, so the title is drawn opaque over the
    // frame's top line.
    EXPECT_NE(calls(lines, "SetBkColor").size(), 0u);
    EXPECT_TRUE(calls(lines, "SetBkMode").empty()) << "the title is drawn opaque";
}

INSTANTIATE_TEST_SUITE_P(AtEachScale, ScaledBoxes, ::testing::Values(96, 144));

class DialogBoxes : public Boxes {
protected:
    // The same boxes placed in a modal dialog window, whose colours come from the dialog context.
    std::int32_t windowType() const override { return zel::pui::kModalDialogWindow; }
};

TEST_F(DialogBoxes, TheTitleSitsOnTheDialogsBackground) {
    // Two host theme colours are overridden so that the dialog context's box colours differ from
    // the defaults.
    host.settings().themeColors[{false, 0}] = {1.0, 0.1, 0.6, 0.3};
    host.settings().themeColors[{false, 1}] = {1.0, 0.9, 0.1, 0.2};
    Box* box = place(new Box(Rect(0, 0, 100, 40), "Title"));
    Color dialog[4];
    zel::pui::boxThemeColors(zel::pui::kDialogContext, dialog);
    const std::vector<std::string> lines = paint(box);
    // The first of two background colours is the dialog's own, dialog[0], and the title is drawn
    // in dialog[1].
    ASSERT_EQ(calls(lines, "SetBkColor").size(), 2u);
    EXPECT_EQ(calls(lines, "SetBkColor")[0], "SetBkColor " + hex(dialog[0]));
    EXPECT_NE(calls(lines, "DrawTextW")[0].find(hex(dialog[1])), std::string::npos);
}

}  // namespace
