// At UI scales 1.5 and 2 the parts the controls draw themselves are the scale-1 parts
// scaled: the tree's expand boxes and indent, the combo box's drop button, box lines and the
// host panel's title. Sizes are read off the draw record and the controls' geometry.
#include <cmath>
#include <cstdio>

#include "core/geo/math/Numeric.h"
#include "draw_record_lines.h"
#include "golden_pixels.h"
#include "panel_fixture.h"
#include "tree_view_fixture.h"
#include "zel_pui/Sources/widgets/Box.h"
#include "zel_pui/Sources/widgets/ComboBox.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"

namespace {

using widgettest::calls;
using widgettest::expandedNode;
using widgettest::node;

// Within a pixel of the scale-1 size times the scale: rounding each part may add one.
void expectScaled(int measured, int atScaleOne, double scale, const char* what) {
    EXPECT_LE(std::abs(measured - atScaleOne * scale), 1.0) << what << " at scale " << scale;
}

// The rectangle a draw record line gives after the call's name: "(l,t,r,b)".
RECT rectIn(const std::string& line) {
    int l = 0, t = 0, r = 0, b = 0;
    const std::size_t at = line.find('(');
    if (at != std::string::npos) std::sscanf(line.c_str() + at, "(%d,%d,%d,%d)", &l, &t, &r, &b);
    return RECT{l, t, r, b};
}

class ScaledTreeChrome : public widgettest::AtUiScale<widgettest::TreeViews> {};

TEST_P(ScaledTreeChrome, ExpandBoxesAndIndentScaleWithTheView) {
    place({expandedNode("A", {node("A1")}), node("B", {node("B1")})});
    const double scale = GetParam();
    EXPECT_EQ(int(control().GetIndent()), int(zel::geo::roundHalfAwayFromZero(19 * scale)));
    // Each level is one indent further in.
    expectScaled(int(labelOf({"A", "A1"}).left - labelOf({"A"}).left), 19, scale, "indent");

    // The expand boxes are the frames in the line colour; one ring per 9 pixels of size.
    const std::vector<std::string> frames = calls(repaintTree(), "FrameRect");
    std::vector<RECT> boxes;
    for (const std::string& line : frames)
        if (line.find("#a0a0a0") != std::string::npos) boxes.push_back(rectIn(line));
    ASSERT_FALSE(boxes.empty());
    expectScaled(int(boxes.front().right - boxes.front().left), 9, scale, "expand box");
    // The sign inside it: black bars as thick as the frame's rings, one per 9 pixels of size.
    const RECT box = boxes.front();
    int bars = 0;
    for (const std::string& line : calls(repaintTree(), "FillRect")) {
        const RECT bar = rectIn(line);
        if (line.find("#000000") == std::string::npos || bar.left < box.left || bar.right > box.right ||
            bar.top < box.top || bar.bottom > box.bottom)
            continue;
        ++bars;
        EXPECT_EQ(std::min(bar.right - bar.left, bar.bottom - bar.top), scale >= 2 ? 2 : 1) << line;
    }
    EXPECT_GE(bars, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledTreeChrome, ::testing::Values(1.0, 1.5, 2.0), widgettest::scaleName);

class ScaledDropButtons : public widgettest::AtUiScale<widgettest::Widgets> {};

// The drop button's width in pixels.
int buttonWidth(const zel::pui::Widget& widget) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(widget.platformWindow()->GetSafeHwnd(), &info);
    return int(info.rcButton.right - info.rcButton.left);
}

TEST_P(ScaledDropButtons, DropButtonsOfPopupMenusAndComboBoxesScale) {
    const double scale = GetParam();
    zel::pui::PopupMenu popup(zel::aip::Point(10, 10), 140, zel::pui::EntryRecords(), 0);
    zel::pui::ComboBox combo(zel::aip::Point(10, 40), 140, zel::pui::EntryRecords(), 0);
    window->addWidget(&popup);
    window->addWidget(&combo);
    // 15 pixels at scale 1: the panel's rows are 14 high.
    expectScaled(buttonWidth(popup), 15, scale, "popup menu button");
    expectScaled(buttonWidth(combo), 15, scale, "combo box button");
    // The arrow: 4 rows of pixels at scale 1.
    const std::vector<std::string> rows =
        calls(win32::testing::repaint(popup.platformWindow()->GetSafeHwnd()), "FillRect");
    int arrowRows = 0;
    for (const std::string& line : rows)
        if (rectIn(line).bottom - rectIn(line).top == 1) ++arrowRows;
    expectScaled(arrowRows, 4, scale, "arrow rows");
    window->removeWidget(&combo);
    window->removeWidget(&popup);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledDropButtons, ::testing::Values(1.0, 1.5, 2.0), widgettest::scaleName);

class ScaledBoxLines : public widgettest::AtUiScale<widgettest::Widgets> {};

// Box and divider lines are a pixel thick for every whole pixel in a point.
TEST_P(ScaledBoxLines, FramesAndDividersDrawThickerLinesAtScaleTwo) {
    const std::size_t width = GetParam() >= 2 ? 2 : 1;
    zel::pui::Box box(zel::aip::Rect(10, 10, 100, 40), "Title");
    zel::pui::Box divider(zel::aip::Point(10, 70), 100, true);
    window->addWidget(&box);
    window->addWidget(&divider);
    EXPECT_EQ(calls(win32::testing::repaint(box.platformWindow()->GetSafeHwnd()), "Polyline").size(), 2 * width);
    EXPECT_EQ(calls(win32::testing::repaint(divider.platformWindow()->GetSafeHwnd()), "Polyline").size(), 2 * width);
    window->removeWidget(&divider);
    window->removeWidget(&box);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledBoxLines, ::testing::Values(1.0, 1.5, 2.0), widgettest::scaleName);

class ScaledPanelTitles : public widgettest::AtUiScale<widgettest::Panels> {};

TEST_P(ScaledPanelTitles, TheTitleBarAndItsTitleScale) {
    const std::uint16_t noIcons[10] = {};
    zel::pui::Panel panel("Tags", zel::aip::Size(200, 100), true, true, noIcons);
    panel.show();
    const HWND frame = static_cast<HWND>(hostOf(panel).frame);
    RECT client{};
    GetWindowRect(static_cast<HWND>(hostOf(panel).client), &client);
    RECT whole{};
    GetWindowRect(frame, &whole);
    expectScaled(int(client.top - whole.top), 29, GetParam(), "title bar");
    const std::vector<std::string> titles = calls(win32::testing::repaint(frame), "DrawTextW");
    ASSERT_EQ(titles.size(), 1u);
    const int em = int(std::lround(11 * GetParam()));
    EXPECT_NE(titles[0].find("Tahoma/-" + std::to_string(em) + "/"), std::string::npos) << titles[0];
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPanelTitles, ::testing::Values(1.0, 1.5, 2.0), widgettest::scaleName);

}  // namespace
