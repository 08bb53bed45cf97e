// UI scale, font DPI and the theme colour sets of the owner-drawn controls.
#include <gdiplus.h>

#include "support/fixtures/direct_plugin.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/ui/RoundedRectPath.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/ui/WindowScale.h"

namespace {

using widgettest::Widgets;
using zel::aip::Color;

struct ScaleCase {
    int dpi;
    double hostScale;
    double windowScale;  // windowScaleFactor: with the host's scale
    // What scaledDpi reports for the view's device context; in every case it equals 96 times
    // windowScale.
    int fontDpi;
    double viewScale;  // Window::scaleFactor: the DPI alone
};

class ScaleTest : public Widgets, public ::testing::WithParamInterface<ScaleCase> {
protected:
    int dpi() const override { return GetParam().dpi; }
    double hostScale() const override { return GetParam().hostScale; }
};

// windowScale uses the DPI with the host's scale and lands on quarter steps: 108/96 = 1.125 and
// 110/96 ≈ 1.146 both give 1.25. viewScale uses the DPI alone, so it is 1.0 for 108, 110 and for
// 96 with host scale 1.5.
TEST_P(ScaleTest, FollowsTheScreenAndTheHostsScaleInQuarterSteps) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(zel::pui::windowScaleFactor(window->platformWindow()), c.windowScale);
    HDC dc = GetDC(view());
    EXPECT_EQ(zel::pui::scaledDpi(dc), c.fontDpi);
    ReleaseDC(view(), dc);
    EXPECT_EQ(window->scaleFactor(), c.viewScale);
}

INSTANTIATE_TEST_SUITE_P(Dpis, ScaleTest,
                         ::testing::Values(ScaleCase{96, 1.0, 1.0, 96, 1.0}, ScaleCase{144, 1.0, 1.5, 144, 1.5},
                                           ScaleCase{108, 1.0, 1.25, 120, 1.0},
                                           ScaleCase{96, 1.5, 1.5, 144, 1.0}, ScaleCase{120, 1.0, 1.25, 120, 1.25},
                                           ScaleCase{192, 1.0, 2.0, 192, 2.0},
                                           ScaleCase{110, 1.0, 1.25, 120, 1.0}));

// A null window gives scale 1 instead of failing.
TEST(WindowScale, IsOneWithoutAWindow) { EXPECT_EQ(zel::pui::windowScaleFactor(static_cast<CWnd*>(nullptr)), 1.0); }

// All three channels must equal value; alpha is not checked.
void expectGrey(const Color& color, double value) {
    EXPECT_DOUBLE_EQ(color.red, value);
    EXPECT_DOUBLE_EQ(color.green, value);
    EXPECT_DOUBLE_EQ(color.blue, value);
}

using ThemeColors = Widgets;

// Dark panel buttons keep colours[0] at the background 0.196 and colours[1] at 115/255 in every
// state. The face in colours[2] and [3] is lifted by 1.15 in state 1 (0.2254) and by 1.35 in state
// 4 (0.2646), and is left at the base for states 0, 2 and 3. Every state returns true.
TEST_F(ThemeColors, ButtonFacesShadeOnlyInStatesOneAndFour) {
    host.settings().brightness = aihost::UIBrightness::Dark;
    const double base = 0.196;  // the dark level's background
    struct Case {
        int state;
        double face;
    };
    for (const Case& c : {Case{0, base}, Case{2, base}, Case{3, base}, Case{1, base * 1.15}, Case{4, base * 1.35}}) {
        Color colors[4];
        EXPECT_TRUE(zel::pui::buttonThemeColors(zel::pui::kPanelContext, c.state, colors)) << c.state;
        expectGrey(colors[0], base);
        expectGrey(colors[1], 115 / 255.0);
        expectGrey(colors[2], c.face);
        expectGrey(colors[3], c.face);
    }
}

TEST_F(ThemeColors, LightButtonsStartFromTheLiftedBackgroundAndDarken) {
    host.settings().brightness = aihost::UIBrightness::Light;
    Color colors[4];
    EXPECT_FALSE(zel::pui::buttonThemeColors(zel::pui::kDialogContext, 1, colors));
    expectGrey(colors[0], std::min(1.0, 0.941 * 1.09));
    expectGrey(colors[3], std::min(1.0, 0.941 * 1.09) * 0.85);
    expectGrey(colors[1], 142 / 255.0);
}

// Dark panel boxes share the buttons' background, then take the text colour and the greys 102/255
// and 127/255.
TEST_F(ThemeColors, BoxesTakeTheThemesSecondColour) {
    host.settings().brightness = aihost::UIBrightness::Dark;
    Color colors[4];
    EXPECT_TRUE(zel::pui::boxThemeColors(zel::pui::kPanelContext, colors));
    expectGrey(colors[0], 0.196);
    expectGrey(colors[1], 0.85);  // the foreground text colour, not black
    expectGrey(colors[2], 102 / 255.0);
    expectGrey(colors[3], 127 / 255.0);
}

// Every entry is preset to a marker colour. State 5 writes no entry yet still returns true for the
// dark theme. State 3 then writes all five entries, including colours[4].
TEST_F(ThemeColors, ToggleColoursOfAnUnknownStateWriteNothingButReportTheTheme) {
    host.settings().brightness = aihost::UIBrightness::Dark;
    Color colors[5];
    for (Color& color : colors) color = Color(0.5, 0.25, 0.125, 1.0);
    EXPECT_TRUE(zel::pui::toggleThemeColors(zel::pui::kPanelContext, 5, colors));
    for (const Color& color : colors) EXPECT_DOUBLE_EQ(color.green, 0.25);

    EXPECT_TRUE(zel::pui::toggleThemeColors(zel::pui::kPanelContext, 3, colors));
    expectGrey(colors[0], 0.45);
    EXPECT_DOUBLE_EQ(colors[4].blue, 241 / 255.0);
}

// Mixing halfway from 128 to 71 gives 128 - 0.5 * 57 = 99.5, which is 0.3902 over 255, plus the
// offset 0.1: 0.4902. Alpha stays 0.5.
TEST(BlendGray, MixesFromAndToThenAddsTheOffset) {
    Color color(0, 0, 0, 0.5);
    zel::pui::blendGray(0.5, 0.1, 128, 71, color);
    expectGrey(color, (128 - 28.5) / 255.0 + 0.1);
    EXPECT_EQ(color.alpha, 0.5);
}

// The outline as the draw record writes a filled path.
std::string outline(const zel::aip::Rect& rect, double radius) {
    // Builds and closes the rounded path, fills it once on a memory DC, and returns the logged
    // text after "FillPath", so two outlines compare equal when their recorded fills match. An
    // empty log gives "".
    zel::pui::PathWrapper path;
    Gdiplus::GdipCreatePath(Gdiplus::FillModeWinding, &path.path);
    zel::pui::roundedRectPath(path, rect, radius);
    Gdiplus::GdipClosePathFigure(path.path);
    HDC dc = CreateCompatibleDC(nullptr);
    Gdiplus::GpGraphics* graphics = nullptr;
    Gdiplus::GdipCreateFromHDC(dc, &graphics);
    Gdiplus::GpSolidFill* brush = nullptr;
    Gdiplus::GdipCreateSolidFill(0xFF000000, &brush);
    win32::testing::clearDrawLog();
    Gdiplus::GdipFillPath(graphics, brush, path.path);
    const std::vector<std::string> log = win32::testing::drawLog();
    Gdiplus::GdipDeleteBrush(brush);
    Gdiplus::GdipDeleteGraphics(graphics);
    Gdiplus::GdipDeletePath(path.path);
    DeleteDC(dc);
    EXPECT_EQ(path.lastStatus, Gdiplus::Ok);
    if (log.empty()) return "";
    const std::string& line = log.back();
    // Adding 8 skips the eight letters of "FillPath" itself.
    return line.substr(line.find("FillPath") + 8);
}

// For a 10 by 40 rect a radius of 8 draws as 5, half the 10-wide side, while 4 still differs. The
// rect at (30,50) sized -20 by -30 spans x 10 to 30 and y 20 to 50, the same as (10,20) sized 20
// by 30.
TEST(RoundedRectPath, ClampsTheRadiusAndNormalisesNegativeSizes) {
    EXPECT_EQ(outline({0, 0, 10, 40}, 8), outline({0, 0, 10, 40}, 5));
    EXPECT_NE(outline({0, 0, 10, 40}, 4), outline({0, 0, 10, 40}, 5));
    EXPECT_EQ(outline({30, 50, -20, -30}, 4), outline({10, 20, 20, 30}, 4));
}

}  // namespace
