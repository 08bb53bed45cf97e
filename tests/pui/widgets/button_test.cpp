// Push buttons: construction, copies, the owner-drawn rings, faces, captions and pictures
// in the draw record, mouse handling and clicks through injected input.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "../picture_resources.h"
#include "aip/Illustrator.h"
#include "draw_record_lines.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/widgets/Button.h"
#include "zel_pui/Sources/widgets/WinMfcTooltip.h"

namespace {

using widgettest::calls;
using widgettest::hex;
using widgettest::Calls;
using widgettest::counting;
using widgettest::Widgets;
using zel::aip::Color;
using zel::aip::Point;
using zel::aip::Rect;
using zel::pui::Button;

// Owns each placed button so that TearDown can detach it from the window before deleting it.
class Buttons : public Widgets {
protected:
    void TearDown() override {
        for (auto& button : placed_) window->removeWidget(button.get());
        placed_.clear();
        Widgets::TearDown();
    }

    Button* place(Button* button) {
        placed_.emplace_back(button);
        window->addWidget(button);
        return button;
    }

    // The button's platform window handle, which the draw record, messages and injected input
    // address.
    HWND control(const Button* button) const { return button->platformWindow()->GetSafeHwnd(); }

    std::vector<std::string> paint(const Button* button) { return win32::testing::repaint(control(button)); }

    // The host's theme colour for a numbered role in the panel context.
    static Color theme(int role) { return zel::aip::Illustrator::instance()->uiThemeColor(zel::pui::kPanelContext, role); }

    // Fills the four button colours for a numbered state in the panel context.
    static void buttonColors(int state, Color (&colors)[4]) {
        zel::pui::buttonThemeColors(zel::pui::kPanelContext, state, colors);
    }

    std::vector<std::unique_ptr<Button>> placed_;
};

// A text button is always 21 high, and its control is 2 points wider than its frame, 82 for a
// width of 80; a new button has the normal style and a non-zero hover highlight in both id sets.
TEST_F(Buttons, ATextButtonIsTwoPointsWiderThanItsFrame) {
    Button* button = place(new Button(Point(10, 20), 80, "OK", nullptr));
    const Rect frame = button->frame();
    EXPECT_EQ(frame.origin.x, 10);
    EXPECT_EQ(frame.origin.y, 20);
    EXPECT_EQ(frame.size.width, 80);
    EXPECT_EQ(frame.size.height, 21);
    const RECT rect = controlRect(*button);
    EXPECT_EQ(rect.right - rect.left, 82);
    EXPECT_EQ(button->style(), Button::NormalStyle);
    EXPECT_EQ(button->text(), "OK");
    EXPECT_NE(button->imageIDs().hoverHighlight, 0);
    EXPECT_NE(button->svgIDs().hoverHighlight, 0);
}

// Three rings are framed from the outside in. The outer one shows the focus colour or grey on a
// default button and the base colour on the other styles; the second shows the focus colour when
// focused and grey otherwise; the inner one is colors[2] in every case.
TEST_F(Buttons, TheOuterRingsMarkTheDefaultButtonAndTheFocus) {
    Color colors[4];
    buttonColors(2, colors);
    const std::string focus = hex(theme(70)), grey = hex(colors[1]), base = hex(colors[0]);
    struct Case {
        std::int32_t style;
        bool focused;
        std::string outer, second;
    } cases[] = {
        {Button::DefaultStyle, true, focus, focus},  {Button::DefaultStyle, false, grey, grey},
        {Button::CancelStyle, true, base, focus},    {Button::CancelStyle, false, base, grey},
        {Button::NormalStyle, true, base, focus},    {Button::NormalStyle, false, base, grey},
    };
    for (const Case& c : cases) {
        Button* button = place(new Button(Point(10, 20), 80, "OK", nullptr));
        button->setStyle(c.style);
        if (c.focused) button->focus();
        const std::vector<std::string> frames = calls(paint(button), "FrameRect", "BUTTON");
        ASSERT_EQ(frames.size(), 3u) << c.style;
        EXPECT_EQ(frames[0], "FrameRect (0,0,82,21) " + c.outer) << c.style << c.focused;
        EXPECT_EQ(frames[1], "FrameRect (1,1,81,20) " + c.second) << c.style << c.focused;
        EXPECT_EQ(frames[2], "FrameRect (2,2,80,19) " + hex(colors[2]));
        // Removed and deleted each round so that every case paints a fresh button.
        window->removeWidget(button);
        placed_.pop_back();
    }
}

// The caption is drawn once over the whole 62 by 21 control of a 60-wide button, in theme colour
// 20, and in theme colour 30 once disabled.
TEST_F(Buttons, TheCaptionIsCentredInTheThemeTextColour) {
    Button* button = place(new Button(Point(0, 0), 60, "Save", nullptr));
    const std::vector<std::string> texts = calls(paint(button), "DrawTextW", "BUTTON");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("DrawTextW \"Save\" (0,0,62,21) center|vcenter|singleline|noprefix Tahoma/", 0), 0u)
        << texts[0];
    EXPECT_NE(texts[0].find(hex(theme(20))), std::string::npos);
    button->setEnabled(false);
    const std::vector<std::string> disabled = calls(paint(button), "DrawTextW", "BUTTON");
    ASSERT_EQ(disabled.size(), 1u);
    EXPECT_NE(disabled[0].find(hex(theme(30))), std::string::npos) << disabled[0];
}

// The face keeps one fill whether or not the pointer is inside; disabled, it is colors[0]
// lightened by 0.15 in the dark theme and darkened by 0.15 in the light one.
TEST_F(Buttons, ADisabledFaceIsShadedAndHoveringChangesNoColour) {
    for (const auto brightness : {aihost::UIBrightness::Dark, aihost::UIBrightness::Light}) {
        host.settings().brightness = brightness;
        Button* button = place(new Button(Point(0, 0), 60, "Go", nullptr));
        Color colors[4];
        buttonColors(2, colors);
        // The face fills inside the three one-pixel rings, 3 in from each side of the 62 by 21
        // control.
        const std::string enabledFace = "FillRect (3,3,59,18) " + hex(colors[3]);
        EXPECT_EQ(calls(paint(button), "FillRect", "BUTTON").back(), enabledFace);
        // A move at (5, 5) inside the control marks the pointer inside without any real pointer
        // movement.
        SendMessageW(control(button), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_TRUE(button->mouseInside());
        EXPECT_EQ(calls(paint(button), "FillRect", "BUTTON").back(), enabledFace);

        button->setEnabled(false);
        Color face = colors[0];
        if (brightness == aihost::UIBrightness::Dark) {
            face.lighten(0.15);
        } else {
            face.darken(0.15);
        }
        EXPECT_EQ(calls(paint(button), "FillRect", "BUTTON").back(), "FillRect (3,3,59,18) " + hex(face));
        window->removeWidget(button);
        placed_.pop_back();
    }
}

// ButtonCopy keeps the frame, the text and its own copy of the click callback, but resets the
// style to normal and drops the double-click callback; the copied callback still counts into the
// same variable.
TEST_F(Buttons, ACopyHasTheFrameTextAndClickButStartsAfresh) {
    int clicks = 0, doubles = 0;
    Button source(Point(5, 6), 70, "Copy me", counting(clicks));
    source.setStyle(Button::DefaultStyle);
    source.setDoubleClickCallback(counting(doubles));
    std::unique_ptr<Button> copy(Button::ButtonCopy(source));
    EXPECT_EQ(copy->style(), Button::NormalStyle);
    EXPECT_EQ(copy->doubleClickCallback(), nullptr);
    EXPECT_EQ(copy->text(), "Copy me");
    EXPECT_EQ(copy->frame().size.width, 70);
    ASSERT_NE(copy->clickCallback(), nullptr);
    EXPECT_NE(copy->clickCallback(), source.clickCallback());
    copy->click();
    EXPECT_EQ(clicks, 1);
}

// Injected input reaches the button only once messages are pumped; the click runs the callback
// once and records the button as the last clicked.
TEST_F(Buttons, AClickThroughInputRunsTheCallbackOnce) {
    int clicks = 0;
    Button* button = place(new Button(Point(10, 10), 60, "Press", counting(clicks)));
    win32::testing::click(control(button), POINT{5, 5});
    host.pumpMessages();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(zel::pui::uiGlobals()->lastClicked, button);
}

// The click callback retires its own button: once messages are pumped the control is destroyed and
// the window lists no widgets.
TEST_F(Buttons, AButtonMayBeDestroyedFromItsOwnClick) {
    auto* button = new Button(Point(10, 10), 60, "Close", nullptr);
    bool ran = false;
    button->setClickCallback(new Calls([&] {
        ran = true;
        zel::pui::retire(button);
    }));
    window->addWidget(button);
    const HWND hwnd = control(button);
    win32::testing::click(hwnd, POINT{5, 5});
    host.pumpMessages();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(window->widgets()->size(), 0u);
}

class ScaledButtons : public Buttons, public ::testing::WithParamInterface<int> {
protected:
    int dpi() const override { return GetParam(); }
};

// The pointer enters and rests for 600 ms. A move at the same point with the same keys is a repeat
// and does not restart the tooltip's delay, so 500 ms later the tooltip shows; leaving hides it.
TEST_P(ScaledButtons, ARepeatedMoveSchedulesNoTooltip) {
    Button* button = place(new Button(Point(10, 10), 60, "Tip", nullptr));
    button->setTooltip("A tip");
    const HWND hwnd = control(button);
    const RECT screen = win32::testing::rectOnScreen(hwnd);
    // Client point (7, 5) on screen, matched by the repeated move below.
    win32::testing::movePointer(POINT{screen.left + 7, screen.top + 5});
    elapse(600);
    EXPECT_TRUE(button->mouseInside());
    // The same point and keys again: a repeat, so the pending tooltip keeps its time.
    const WPARAM keys = 0;
    const LPARAM at = MAKELPARAM(7, 5);
    SendMessageW(hwnd, WM_MOUSEMOVE, keys, at);
    elapse(500);
    zel::pui::WinMfcTooltip* tooltip = zel::pui::WinMfcTooltip::shared();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->IsWindowVisible());
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(button->mouseInside());
    EXPECT_FALSE(tooltip->IsWindowVisible());
}

// Scales 1, 1.5 and 1.25.
INSTANTIATE_TEST_SUITE_P(AtEachScale, ScaledButtons, ::testing::Values(96, 144, 120));

// The width is the caption's extent in the font built below, a 16-pixel Tahoma of normal weight,
// plus 20; the same text is measured here to compare.
TEST_F(Buttons, TheMeasuredWidthIsTheCaptionsPlusTwenty) {
    const double width = zel::pui::measureButtonWidth("OK", 21, 12);
    HDC dc = GetDC(nullptr);
    LOGFONTW description{};
    description.lfHeight = -16;
    description.lfWeight = FW_NORMAL;
    wcscpy(description.lfFaceName, L"Tahoma");
    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, L"OK", 2, &size);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    EXPECT_GT(size.cx, 0);
    EXPECT_EQ(width, size.cx + 20);
}

// ---- Image buttons ---------------------------------------------------------------------

class ImageButtons : public Buttons {
protected:
    // Picture ids 101, 102 and 111 are installed at sizes 10, 15 and 12, and 120 as a 10-pixel
    // square that is clear throughout.
    void SetUp() override {
        Buttons::SetUp();
        resources.add(101, 10);
        resources.add(102, 15);
        resources.add(111, 12);
        resources.addBytes(120, testpng::square(10, 0x00000000));  // clear throughout
        resources.install();
    }

    // Each picture fills two slots five apart, the light and dark variants as the last test shows;
    // with rollover, slots 10 and 15 take picture 111. The button's frame is 20 by 20 points.
    Button* imageButton(bool rollover = false) {
        zel::pui::PNGImageIDs ids;
        ids.ids[0] = ids.ids[5] = 101;
        ids.ids[1] = ids.ids[6] = 102;
        if (rollover) ids.ids[10] = ids.ids[15] = 111;
        return place(Button::ButtonWithImages(Rect(0, 0, 20, 20), ids, nullptr));
    }

    zel_test::PictureResources resources;
};

// setText is ignored on an image button, and no caption is drawn.
TEST_F(ImageButtons, ACaptionCannotBeSetOnAnImageButton) {
    Button* button = imageButton();
    button->setText("No");
    EXPECT_EQ(button->text(), "");
    EXPECT_TRUE(calls(paint(button), "DrawTextW", "BUTTON").empty());
}

// The 10-pixel picture is centred in the 22 by 20 control: (22 - 10) / 2 = 6 across and (20 - 10)
// / 2 = 5 down.
TEST_F(ImageButtons, ThePictureIsCentredAtItsScaledSize) {
    Button* button = imageButton();
    const std::vector<std::string> lines = paint(button);
    EXPECT_EQ(calls(lines, "FrameRect", "BUTTON").size(), 3u);
    const std::vector<std::string> images = calls(lines, "gdip.DrawImage", "BUTTON");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NE(images[0].find("10x10 (6,5,10,10)"), std::string::npos) << images[0];
}

// With the pointer inside, the 12-pixel rollover picture replaces the normal one, but the face
// keeps the normal colour until hoverHighlight is set, when it takes the hover colour of state 3.
TEST_F(ImageButtons, HoveringShowsTheRolloverPictureWithTheHighlightFlagOnly) {
    Button* button = imageButton(true);
    SendMessageW(control(button), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    std::vector<std::string> lines = paint(button);
    ASSERT_EQ(calls(lines, "gdip.DrawImage", "BUTTON").size(), 1u);
    EXPECT_NE(calls(lines, "gdip.DrawImage", "BUTTON")[0].find("12x12"), std::string::npos);
    Color normal[4], hover[4];
    buttonColors(2, normal);
    buttonColors(3, hover);
    EXPECT_EQ(calls(lines, "FillRect", "BUTTON").back(), "FillRect (3,3,19,17) " + hex(normal[3]));

    zel::pui::PNGImageIDs ids = button->imageIDs();
    ids.hoverHighlight = 1;
    button->setImageIDs(ids);
    lines = paint(button);
    EXPECT_EQ(calls(lines, "FillRect", "BUTTON").back(), "FillRect (3,3,19,17) " + hex(hover[3]));
}

// A disabled image button draws no rings, only two fills, the outer in theme colour 80 and the
// inner in theme colour 10, and then its veiled picture.
TEST_F(ImageButtons, ADisabledImageButtonHasABorderAndAVeiledPicture) {
    host.settings().brightness = aihost::UIBrightness::Light;
    Button* button = imageButton();
    button->setEnabled(false);
    const std::vector<std::string> lines = paint(button);
    EXPECT_TRUE(calls(lines, "FrameRect", "BUTTON").empty());
    const std::vector<std::string> fills = calls(lines, "FillRect", "BUTTON");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0], "FillRect (0,0,22,20) " + hex(theme(80)));
    EXPECT_EQ(fills[1], "FillRect (1,1,21,19) " + hex(theme(10)));
    ASSERT_EQ(calls(lines, "gdip.DrawImage", "BUTTON").size(), 1u);

    // The picture (colour 0x000065) is faded 40 % toward white.
    const win32::testing::Pixels pixels = win32::testing::snapshotPixels(view());
    const RECT rect = controlRect(*button);
    const std::uint32_t shown = pixels.at(rect.left + 10, rect.top + 10) & 0xFFFFFF;
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    // Fading 40 % toward white keeps 60 % of each channel and adds 0.4 × 255 = 102: red and green
    // 0 become 102, and blue 0x65 = 101 becomes 101 × 0.6 + 102 = 162.6, truncated to 162, each
    // allowed one off.
    EXPECT_TRUE(near(int(shown >> 16 & 0xFF), 102) && near(int(shown >> 8 & 0xFF), 102) &&
                near(int(shown & 0xFF), int(0x65 * 0.6 + 102)))
        << std::hex << shown;
}

// Where a veiled picture is clear the under colour shows through the veil. A background
// lighter than the veil allows has no exact under colour: it is clamped, not wrapped.
TEST_F(ImageButtons, TheUnderColourOfAVeiledPictureIsClamped) {
    struct Case {
        aihost::UIBrightness brightness;
        double background;
        int shown;  // each channel
    } cases[] = {
        {aihost::UIBrightness::Dark, 0.3, 77},    // exact: the background itself
        {aihost::UIBrightness::Dark, 0.9, 153},   // under colour 1.5 clamped to 1, times 0.6
        {aihost::UIBrightness::Light, 0.1, 102},  // under colour below 0 clamped, then the white veil
    };
    // Each case sets the background theme colour, paints a disabled button over the fully clear
    // picture, and reads the centre pixel in all three channels.
    for (const Case& c : cases) {
        host.settings().brightness = c.brightness;
        host.settings().themeColors[{true, 0}] = {1.0, c.background, c.background, c.background};
        zel::pui::PNGImageIDs ids;
        ids.ids[0] = ids.ids[5] = 120;
        Button* button = place(Button::ButtonWithImages(Rect(0, 0, 20, 20), ids, nullptr));
        button->setEnabled(false);
        paint(button);
        const win32::testing::Pixels pixels = win32::testing::snapshotPixels(view());
        const RECT rect = controlRect(*button);
        const std::uint32_t shown = pixels.at(rect.left + 10, rect.top + 10);
        for (int shift : {0, 8, 16}) EXPECT_NEAR(int(shown >> shift & 0xFF), c.shown, 1) << c.background;
        window->removeWidget(button);
        placed_.pop_back();
    }
}

// Only the dark slot holds a picture, so nothing loads in the light theme; the three rings are
// still framed and no image is drawn.
TEST_F(ImageButtons, AButtonWithoutALoadablePictureStillPaintsItsRings) {
    zel::pui::PNGImageIDs ids;
    ids.ids[5] = 101;  // dark only
    host.settings().brightness = aihost::UIBrightness::Light;
    Button* button = place(Button::ButtonWithImages(Rect(0, 0, 20, 20), ids, nullptr));
    const std::vector<std::string> lines = paint(button);
    EXPECT_EQ(calls(lines, "FrameRect", "BUTTON").size(), 3u);
    EXPECT_TRUE(calls(lines, "gdip.DrawImage", "BUTTON").empty());
}

}  // namespace
