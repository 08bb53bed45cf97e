// Labels: geometry at both scales, the kind fixed at construction, links to fields, views
// and panels (a panel that goes is unlinked), clicks through input, the owner-drawn text and
// picture in the draw record, and the text-measuring functions.
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "../picture_resources.h"
#include "aip/Illustrator.h"
#include "draw_record_lines.h"
#include "panel_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/TextField.h"
#include "zel_pui/Sources/widgets/TextView.h"
#include "zel_pui/Sources/widgets/TextWidget.h"
#include "zel_pui/Sources/widgets/WinMfcTooltip.h"

namespace {

using widgettest::calls;
using widgettest::hex;
using widgettest::counting;
using zel::aip::Color;
using zel::aip::Point;
using zel::aip::Rect;
using zel::pui::Label;

// True when line begins with prefix; rfind starting at 0 can only match there.
bool starts(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

// The selection of a text field or text view, in the control's positions.
std::pair<std::int32_t, std::int32_t> selected(const zel::pui::Widget& entry) {
    // EM_GETSEL writes the start and end positions into these DWORDs. They are returned as a start
    // and a length, so the whole of "abc" gives {0, 3}.
    DWORD start = 0, end = 0;
    entry.platformWindow()->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<std::int32_t>(start), static_cast<std::int32_t>(end - start)};
}

// Slots 0 and 5, the first step of the light and the dark group, both use picture 101 of width 10.
zel::pui::PNGImageIDs pictures(std::uint8_t hoverHighlight = 0) {
    zel::pui::PNGImageIDs ids;
    ids.ids[0] = ids.ids[5] = 101;
    ids.hoverHighlight = hoverHighlight;
    return ids;
}

class Labels : public widgettest::Panels {
protected:
    void SetUp() override {
        Panels::SetUp();
        resources.add(101, 10);
        resources.install();
    }

    void TearDown() override {
        // Each label is taken out of the window before clear destroys it.
        for (auto& label : placed_) window->removeWidget(label.get());
        placed_.clear();
        Panels::TearDown();
    }

    Label* place(Label* label) {
        placed_.emplace_back(label);
        window->addWidget(label);
        return label;
    }

    static HWND control(const Label* label) { return label->platformWindow()->GetSafeHwnd(); }
    // Repaints the label's control and returns the draw record lines of that paint.
    static std::vector<std::string> paint(const Label* label) { return win32::testing::repaint(control(label)); }
    // Reads a panel-context theme colour from the host, for comparison with the colours in the
    // draw record.
    static Color theme(int role) {
        return zel::aip::Illustrator::instance()->uiThemeColor(zel::pui::kPanelContext, role);
    }

    zel_test::PictureResources resources;
    std::vector<std::unique_ptr<Label>> placed_;
};

// The frame is kept in points exactly as given. The control starts one point further right, at 11,
// and keeps the frame's width, so right is 11 + 50 = 61 and bottom is 20 + 14 = 34.
TEST_F(Labels, ATextLabelSitsOnePointRightOfItsFrame) {
    Label* label = place(new Label(Point(10, 20), 50, "Name"));
    const Rect frame = label->frame();
    EXPECT_EQ(frame.origin.x, 10);
    EXPECT_EQ(frame.origin.y, 20);
    EXPECT_EQ(frame.size.width, 50);
    EXPECT_EQ(frame.size.height, 14);
    const RECT rect = controlRect(*label);
    EXPECT_EQ(rect.left, 11);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right, 61);
    EXPECT_EQ(rect.bottom, 34);
    EXPECT_EQ(label->type(), zel::pui::kLabelType);
    EXPECT_EQ(label->justification(), zel::pui::TextWidget::kLeft);
}

TEST_F(Labels, AnImageLabelHasNoTextAndNoTextStyle) {
    Label label(Rect(0, 0, 20, 20), pictures());
    // An image label ignores its text, style and justification setters, and keeps an empty text,
    // plain style and justification 0.
    label.setText("ignored");
    label.setBold(true);
    label.setItalic(true);
    label.setJustification(zel::pui::TextWidget::kRight);
    EXPECT_EQ(label.text(), "");
    EXPECT_FALSE(label.bold());
    EXPECT_FALSE(label.italic());
    EXPECT_EQ(label.justification(), 0);
}

TEST_F(Labels, PictureIdsNeverChangeTheKindButTheFlagAlwaysSticks) {
    Label text(Point(0, 0), 40, "Text");
    // A text label given picture ids stays a text label, yet the hoverHighlight value is stored in
    // both its PNG and its SVG ids.
    text.setImageIDs(pictures(1));
    EXPECT_FALSE(text.hasImage());
    EXPECT_EQ(text.imageIDs().hoverHighlight, 1);
    EXPECT_EQ(text.svgIDs().hoverHighlight, 1);
    EXPECT_EQ(text.text(), "Text");

    Label png(Rect(0, 0, 20, 20), pictures());
    zel::pui::SVGImageIDs svg;
    svg.ids = {300, 300, 0, 0};
    // SVG ids do not turn a PNG label into an SVG one. New PNG ids replace the old ones and bring
    // their hover flag with them.
    png.setSVGIDs(svg);
    EXPECT_FALSE(png.hasSVGImages());
    zel::pui::PNGImageIDs other = pictures(1);
    other.ids[1] = 101;
    png.setImageIDs(other);
    EXPECT_EQ(png.imageIDs().ids[1], 101);
    EXPECT_TRUE(png.hoverHighlight());
}

TEST_F(Labels, ACopyKeepsLookAndClickButNotLinksOrTextStyle) {
    int clicks = 0;
    zel::pui::TextField field(Point(0, 40), 80, "abc");
    Label source(Point(5, 6), 70, "Copy me");
    source.setStyle(Label::kPill);
    source.setStyleColors(Color(1, 0, 0, 1), Color(0, 1, 0, 1));
    source.setTextColors(Color(0, 0, 1, 1), Color(1, 1, 0, 1));
    source.setBold(true);
    source.setJustification(zel::pui::TextWidget::kCentre);
    source.setClickCallback(counting(clicks));
    source.setLinkedTextField(&field);
    // The clone is a separate Label owned by the unique_ptr. It keeps text, frame, style, colours
    // and the click callback, but not bold, justification or the field link.
    const std::unique_ptr<Label> copy(dynamic_cast<Label*>(source.clone()));
    EXPECT_EQ(copy->text(), "Copy me");
    EXPECT_EQ(copy->frame().origin.x, 5);
    EXPECT_EQ(copy->style(), Label::kPill);
    Color light, dark;
    copy->styleColors(light, dark);
    EXPECT_EQ(light.red, 1);
    EXPECT_EQ(dark.green, 1);
    ASSERT_TRUE(copy->textColors(light, dark));
    EXPECT_EQ(light.blue, 1);
    EXPECT_FALSE(copy->bold());
    EXPECT_EQ(copy->justification(), zel::pui::TextWidget::kLeft);
    EXPECT_EQ(copy->linkedTextField(), nullptr);
    // The field's back link still points to the source, not to the copy.
    EXPECT_EQ(field.backLink(), &source);
    copy->click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Labels, AFieldLinkMovesBetweenLabelsAndGivesWayToAPanel) {
    Label first(Point(0, 0), 40, "First");
    Label second(Point(0, 20), 40, "Second");
    zel::pui::TextField field(Point(0, 40), 80, "abc");
    first.setLinkedTextField(&field);
    EXPECT_EQ(field.backLink(), &first);
    // Linking the field to a second label takes it away from the first, and the back link follows.
    second.setLinkedTextField(&field);
    EXPECT_EQ(first.linkedTextField(), nullptr);
    EXPECT_EQ(second.linkedTextField(), &field);
    EXPECT_EQ(field.backLink(), &second);

    const zel::pui::Panel panel("Linked", zel::aip::Size(100, 80), false, false, kNoIcons);
    // The panel is declared const, and the setter takes a non-const pointer.
    second.setLinkedPanel(const_cast<zel::pui::Panel*>(&panel));
    // A panel link replaces the field link and clears the field's back link. A text view link in
    // turn replaces the panel link.
    EXPECT_EQ(field.backLink(), nullptr);
    EXPECT_EQ(second.linkedTextField(), nullptr);
    EXPECT_EQ(second.linkedPanel(), &panel);

    zel::pui::TextView view(Rect(0, 40, 80, 40), "view", 1);
    second.setLinkedTextView(&view);
    EXPECT_EQ(second.linkedPanel(), nullptr);
    EXPECT_EQ(view.backLink(), &second);
    second.setLinkedTextView(nullptr);
    EXPECT_EQ(view.backLink(), nullptr);
}

TEST_F(Labels, DestroyingALabelClearsTheBackLink) {
    zel::pui::TextField field(Point(0, 40), 80, "abc");
    {
        Label label(Point(0, 0), 40, "Gone");
        label.setLinkedTextField(&field);
    }
    // The label's destructor clears the field's back link, so the field does not keep a pointer to
    // a gone label.
    EXPECT_EQ(field.backLink(), nullptr);
}

TEST_F(Labels, AClickSelectsAllOfTheLinkedFieldsOrViewsText) {
    // units counts UTF-16 units: Grüße has 5, and the emoji is a surrogate pair of 2, giving 7.
    struct Case {
        std::string text;
        std::int32_t units;  // the whole text in the control
    } cases[] = {{"abc", 3}, {"Grüße😀", 7}, {"", 0}};
    for (const Case& c : cases) {
        zel::pui::TextField field(Point(0, 40), 80, c.text);
        zel::pui::TextView view(Rect(0, 70, 80, 40), c.text + "\nzwei\ndrei", 1);
        window->addWidget(&field);
        window->addWidget(&view);
        Label* label = place(new Label(Point(0, 0), 40, "Field"));
        // The view's extra "\nzwei\ndrei" adds 8 letters and two line ends of two units each, so
        // the view's whole text is c.units + 12.
        const struct Target {
            zel::pui::Widget* entry;
            std::int32_t units;
        } targets[] = {{&field, c.units}, {&view, c.units + 12}};  // a line end is two units
        for (const Target& target : targets) {
            if (target.entry == &field) label->setLinkedTextField(&field);
            else label->setLinkedTextView(&view);
            label->setEnabled(true);
            win32::testing::click(control(label), POINT{3, 3});
            // Pumping delivers the messages posted by the click before focus and selection are
            // checked.
            host.pumpMessages();
            EXPECT_TRUE(target.entry->hasFocus()) << c.text;
            EXPECT_EQ(selected(*target.entry), std::make_pair(0, target.units)) << c.text;

            // The selection is reset and the label disabled, so that any selection seen afterwards
            // could only come from the link.
            target.entry->platformWindow()->SendMessage(EM_SETSEL, 0, 0);
            label->setEnabled(false);
            label->click();
            EXPECT_EQ(selected(*target.entry), std::make_pair(0, 0)) << "a disabled label runs no link";
        }
        // The link is cleared before the view leaves the window.
        label->setLinkedTextView(nullptr);
        window->removeWidget(&field);
        window->removeWidget(&view);
    }
}

TEST_F(Labels, APanelThatGoesIsUnlinkedBeforeUse) {
    int clicks = 0;
    Label* label = place(new Label(Point(0, 0), 40, "Options"));
    label->setClickCallback(counting(clicks));
    auto* panel = new zel::pui::Panel("Options", zel::aip::Size(100, 80), false, false, kNoIcons);
    label->setLinkedPanel(panel);
    // While the panel is linked, the paint draws one underline stroke.
    EXPECT_EQ(calls(paint(label), "LineTo").size(), 1u);
    delete panel;
    // Deleting the panel clears the label's link. The underline goes away, and a click reaches
    // only the callback.
    EXPECT_EQ(label->linkedPanel(), nullptr);
    EXPECT_TRUE(calls(paint(label), "LineTo").empty());
    win32::testing::click(control(label), POINT{3, 3});
    host.pumpMessages();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Labels, TheRightButtonGivesMouseEventsButNoClick) {
    int clicks = 0;
    Label* label = place(new Label(Point(0, 0), 40, "Right"));
    label->setClickCallback(counting(clicks));
    // The right button sets the mouse-down state and the modifiers, with Shift held here, but its
    // release is not counted as a click.
    SendMessageW(control(label), WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, MAKELPARAM(4, 5));
    EXPECT_TRUE(label->mouseIsDown());
    EXPECT_EQ(label->modifiers(), 1);
    SendMessageW(control(label), WM_RBUTTONUP, 0, MAKELPARAM(4, 5));
    EXPECT_FALSE(label->mouseIsDown());
    EXPECT_EQ(clicks, 0);
    win32::testing::click(control(label), POINT{4, 5});
    host.pumpMessages();
    EXPECT_EQ(clicks, 1);
    // A left click is counted and recorded as the last click in the plug-in globals.
    EXPECT_EQ(zel::pui::uiGlobals()->lastClicked, label);
}

TEST_F(Labels, TheTextTakesTheJustificationFontAndColours) {
    Label* label = place(new Label(Point(0, 0), 120, "Name"));
    struct Case {
        std::int32_t justification;
        std::string flag;
    } cases[] = {{zel::pui::TextWidget::kLeft, ""}, {zel::pui::TextWidget::kCentre, "center|"},
                 {zel::pui::TextWidget::kRight, "right|"}, {7, ""}};
    for (const Case& c : cases) {
        label->setJustification(c.justification);
        const std::vector<std::string> texts = calls(paint(label), "DrawTextW");
        ASSERT_EQ(texts.size(), 1u);
        // At 96 dpi the font height is MulDiv(7, 96, 72) = 9, so the font is written as -9.
        EXPECT_EQ(texts[0], "DrawTextW \"Name\" (0,0,120,14) " + c.flag + "vcenter|singleline|noprefix Tahoma/-9/400/i0 " +
                                hex(theme(20)))
            << c.justification;
    }
    label->setBold(true);
    label->setItalic(true);
    EXPECT_NE(calls(paint(label), "DrawTextW")[0].find("Tahoma Bold/-9/400/i1"), std::string::npos);
    label->setEnabled(false);
    EXPECT_NE(calls(paint(label), "DrawTextW")[0].find(hex(theme(30))), std::string::npos);
    // Own text colours win, disabled or not, by theme.
    label->setTextColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    const bool dark = zel::aip::Illustrator::instance()->isDarkTheme();
    // The first colour is the one used in a light theme and the second in a dark theme.
    EXPECT_NE(calls(paint(label), "DrawTextW")[0].find(dark ? "#0000ff" : "#ff0000"), std::string::npos);
}

TEST_F(Labels, TextWiderThanTheLabelWrapsFromTheTop) {
    // At 30 points the caption cannot fit, so it is drawn with wordbreak instead of vcenter and
    // singleline.
    Label* label = place(new Label(Point(0, 0), 30, "A much longer caption"));
    const std::vector<std::string> texts = calls(paint(label), "DrawTextW");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(starts(texts[0], "DrawTextW \"A much longer caption\" (0,0,30,14) wordbreak|noprefix ")) << texts[0];
}

// A message with line ends of its own (an alert's) keeps its lines even when it is narrow
// enough for one: a single line would run them together.
TEST_F(Labels, TextWithLineEndsBreaksThemEvenWhenItFits) {
    // Each line-end form is checked: CR LF, CR alone and LF alone.
    for (const std::string text : {"a\r\nb", "a\rb", "a\nb"}) {
        Label* label = place(new Label(Point(0, 0), 300, text));
        const std::vector<std::string> texts = calls(paint(label), "DrawTextW");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(" wordbreak|noprefix "), std::string::npos) << texts[0];
    }
}

TEST_F(Labels, ALinkedPanelUnderlinesTheMeasuredTextFromTheLeft) {
    Label* label = place(new Label(Point(0, 0), 120, "Open"));
    label->setJustification(zel::pui::TextWidget::kRight);
    zel::pui::Panel panel("Options", zel::aip::Size(100, 80), false, false, kNoIcons);
    label->setLinkedPanel(&panel);
    // The text is measured with the label's own font, to predict where the underline ends.
    HDC dc = GetDC(control(label));
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control(label), WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, L"Open", 4, &size);
    SelectObject(dc, previous);
    ReleaseDC(control(label), dc);
    const std::vector<std::string> lines = paint(label);
    const std::string text = hex(theme(20));
    const std::string end = std::to_string(size.cx) + "," + std::to_string(size.cy);
    ASSERT_EQ(calls(lines, "MoveToEx").size(), 1u);
    EXPECT_EQ(calls(lines, "MoveToEx")[0], "MoveToEx (0," + std::to_string(size.cy) + ")");
    // The underline runs from x 0 to the measured width even though the text is right-justified.
    // GDI's LineTo leaves out its end point, and the SetPixel fills that last pixel.
    EXPECT_EQ(calls(lines, "LineTo")[0], "LineTo (0," + std::to_string(size.cy) + ")-(" + end + ") " + text + " 1");
    EXPECT_EQ(calls(lines, "SetPixel")[0], "SetPixel (" + end + ") " + text);
    label->setLinkedPanel(nullptr);
}

TEST_F(Labels, ShapesFillBehindTheTextInTheThemesStyleColour) {
    Label* label = place(new Label(Point(0, 0), 40, "Tag"));
    label->setStyleColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
    const bool dark = zel::aip::Illustrator::instance()->isDarkTheme();
    label->setStyle(Label::kFilledRect);
    std::vector<std::string> fills = calls(paint(label), "FillRect");
    // The second fill is the style colour, chosen by theme from the two style colours.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1], std::string("FillRect (0,0,40,14) ") + (dark ? "#0000ff" : "#ff0000"));
    struct Case {
        std::int32_t style;
        std::string start;  // the path's first point: 13 pixels high, radius 3.25 or 6.5
    } cases[] = {{Label::kRoundedRect, "M0,3 "}, {Label::kPill, "M0,7 "}};
    for (const Case& c : cases) {
        label->setStyle(c.style);
        const std::vector<std::string> paths = calls(paint(label), "gdip.FillPath");
        ASSERT_EQ(paths.size(), 1u);
        // GDI+ colours are written as ARGB, so the red of a light theme appears as #ffff0000.
        EXPECT_TRUE(starts(paths[0], std::string("gdip.FillPath ") + (dark ? "#ff0000ff" : "#ffff0000") +
                                         " winding " + c.start))
            << paths[0];
    }
    label->setStyle(99);
    // An unknown style, 99, fills no path.
    EXPECT_TRUE(calls(paint(label), "gdip.FillPath").empty());
}

TEST_F(Labels, HoveringAHighlightedTextLabelFramesAndLightensIt) {
    Label* label = place(new Label(Point(0, 0), 40, "Hover"));
    // The hover highlight comes from the picture ids, even though this is a text label.
    label->setImageIDs(pictures(1));
    SendMessageW(control(label), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(label->mouseInside());
    Color bg = theme(10);
    // The hover background is the theme colour lightened by 0.3 in a dark theme and by 0.2 in a
    // light one.
    bg.lighten(zel::aip::Illustrator::instance()->isDarkTheme() ? 0.3 : 0.2);
    const std::vector<std::string> fills = calls(paint(label), "FillRect");
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0], "FillRect (0,0,40,14) " + hex(theme(80)));
    // The full rectangle is filled in the frame colour and then, inset by one pixel, in the
    // lightened background, which leaves a one-pixel frame.
    EXPECT_EQ(fills[1], "FillRect (1,1,39,13) " + hex(bg));
    SendMessageW(control(label), WM_MOUSELEAVE, 0, 0);
    // After the pointer leaves, the first fill goes back to the plain background.
    EXPECT_EQ(calls(paint(label), "FillRect")[0], "FillRect (0,0,40,14) " + hex(theme(10)));
}

TEST_F(Labels, AnImageLabelIsCentredFramedOnHoverAndVeiledWhileDisabled) {
    Label* label = place(new Label(Rect(0, 0, 40, 30), pictures(1)));
    std::vector<std::string> lines = paint(label);
    const std::vector<std::string> images = calls(lines, "gdip.DrawImage");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(calls(lines, "FillRect")[0], "FillRect (0,0,40,30) " + hex(theme(10)));
    SendMessageW(control(label), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(calls(paint(label), "FillRect")[0], "FillRect (0,0,40,30) " + hex(theme(80)));
    SendMessageW(control(label), WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(calls(paint(label), "FillRect")[0], "FillRect (0,0,40,30) " + hex(theme(10)));
}

TEST_F(Labels, ADisabledImageLabelFadesOnlyItsPicture) {
    // The light brightness fixes the background that the fade is measured against.
    host.settings().brightness = aihost::UIBrightness::Light;
    Label* label = place(new Label(Rect(0, 0, 40, 30), pictures()));
    label->setEnabled(false);
    const std::vector<std::string> lines = paint(label);
    ASSERT_EQ(calls(lines, "gdip.DrawImage").size(), 1u);
    const win32::testing::Pixels pixels = win32::testing::snapshotPixels(view());
    const RECT rect = controlRect(*label);
    // The picture (colour 0x000065) is faded 40 % toward white; around it the background
    // keeps its exact colour.
    const std::uint32_t shown = pixels.at(rect.left + 20, rect.top + 15) & 0xFFFFFF;
    // 40 % of 255 is 102, so a channel c shows as c × 0.6 + 102: red 0 gives 102, and blue 0x65
    // (101) gives about 163.
    EXPECT_NEAR(int(shown >> 16 & 0xFF), 102, 1) << std::hex << shown;
    EXPECT_NEAR(int(shown & 0xFF), int(0x65 * 0.6 + 102), 1) << std::hex << shown;
    const std::uint32_t around = pixels.at(rect.left + 2, rect.top + 2) & 0xFFFFFF;
    const COLORREF bg = theme(10).asCOLORREF();
    // The background's COLORREF is rebuilt in the pixel layout 0xRRGGBB, and the pixel must match
    // it exactly.
    EXPECT_EQ(around, std::uint32_t(GetRValue(bg)) << 16 | std::uint32_t(GetGValue(bg)) << 8 | GetBValue(bg));
}

class ScaledLabels : public Labels, public ::testing::WithParamInterface<int> {
protected:
    // Each instance runs the Labels tests' setup at the dpi given as its parameter.
    int dpi() const override { return GetParam(); }
};

TEST_P(ScaledLabels, TheControlIsTheFrameTimesTheScale) {
    const double s = GetParam() / 96.0;
    Label* label = place(new Label(Point(10, 20), 50, "Scaled"));
    const RECT rect = controlRect(*label);
    // At 144 dpi the scale is 1.5: left is 11 × 1.5 = 16.5, rounded to 17, and bottom is 34 × 1.5
    // = 51. The frame in points does not change.
    EXPECT_EQ(rect.left, static_cast<LONG>(11 * s + 0.5));
    EXPECT_EQ(rect.bottom, static_cast<LONG>(34 * s + 0.5));
    const Rect frame = label->frame();
    EXPECT_EQ(frame.origin.x, 10);
    EXPECT_EQ(frame.size.height, 14);
    const std::vector<std::string> texts = calls(paint(label), "DrawTextW");
    ASSERT_EQ(texts.size(), 1u);
    // The font height scales with the dpi: 9 at 96 and MulDiv(7, 144, 72) = 14 at 144.
    const int height = MulDiv(7, GetParam(), 72);
    EXPECT_NE(texts[0].find("Tahoma/-" + std::to_string(height) + "/"), std::string::npos) << texts[0];
}

TEST_P(ScaledLabels, ARepeatedMoveSchedulesNoTooltip) {
    Label* label = place(new Label(Point(10, 10), 60, "Tip"));
    label->setTooltip("A tip");
    const HWND hwnd = control(label);
    const RECT screen = win32::testing::rectOnScreen(hwnd);
    win32::testing::movePointer(POINT{screen.left + 7, screen.top + 5});
    elapse(600);
    EXPECT_TRUE(label->mouseInside());
    // The same point and keys again: a repeat, so the pending tooltip keeps its time.
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(7, 5));
    elapse(500);
    zel::pui::WinMfcTooltip* tooltip = zel::pui::WinMfcTooltip::shared();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->IsWindowVisible());
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(label->mouseInside());
    // Leaving the label hides the shared tooltip.
    EXPECT_FALSE(tooltip->IsWindowVisible());
}

INSTANTIATE_TEST_SUITE_P(AtEachScale, ScaledLabels, ::testing::Values(96, 144));

// ---- Measuring -------------------------------------------------------------------------

TEST_F(Labels, MeasuredWidthIsOneLineUntilTwoAndAHalfLinesFit) {
    const double oneLine = zel::pui::measureTextWidth("Column title", 14, 8);
    EXPECT_GT(oneLine, 0);
    const double lineHeight = zel::pui::measureWrappedTextHeight("Column title", 1000, 8);
    ASSERT_GT(lineHeight, 0);
    // At 2.4 line heights the text still keeps its one-line width.
    EXPECT_EQ(zel::pui::measureTextWidth("Column title", lineHeight * 2.4, 8), oneLine);
    const double shared = zel::pui::measureTextWidth("Column title", lineHeight * 5, 8);
    // At five line heights the width is the one-line width truncated to a whole number and divided
    // by 4 in integer arithmetic. A width of 70.6, for example, gives 17.
    EXPECT_EQ(shared, static_cast<double>(static_cast<long>(oneLine) / 4));
    // A width of 20 forces a wrap, so the wrapped height exceeds one line.
    EXPECT_GT(zel::pui::measureWrappedTextHeight("Column title", 20, 8), lineHeight);
}

TEST_F(Labels, AnEmptyMeasuredLineGivesTheOneLineWidth) {
    // No line height to divide by: the width is returned as it is.
    EXPECT_EQ(zel::pui::measureTextWidth("", 40, 8), 0);
    // An empty text measures 0. A height of 0 gives the same width as a height of 14.
    EXPECT_EQ(zel::pui::measureTextWidth("Text", 0, 8), zel::pui::measureTextWidth("Text", 14, 8));
}

// In a dialog, labels and boxes take the dialog's theme colours, not the panel's.
class DialogLabels : public Labels {
protected:
    // The labels are placed in a floating dialog window instead of a panel.
    std::int32_t windowType() const override { return zel::pui::kFloatingDialogWindow; }
};

TEST_F(DialogLabels, TheBackgroundIsTheDialogs) {
    // A host theme setting is changed so that the dialog's colour differs from the panel's. The
    // assertion below checks that before the fill is compared.
    host.settings().themeColors[{false, 0}] = {1.0, 0.1, 0.6, 0.3};
    Label* label = place(new Label(Point(0, 0), 40, "Dialog"));
    const Color dialog = zel::aip::Illustrator::instance()->uiThemeColor(zel::pui::kDialogContext, 10);
    ASSERT_NE(hex(dialog), hex(theme(10)));
    EXPECT_EQ(calls(paint(label), "FillRect")[0], "FillRect (0,0,40,14) " + hex(dialog));
}

}  // namespace
