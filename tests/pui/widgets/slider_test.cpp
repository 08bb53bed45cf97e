// Sliders on the platform: the trackbar they make, values that never leave 0 to 1 and fire
// nothing, a thumb dragged, clicked twice, moved by keys and pages through input injected
// into the trackbar, what the slider draws, the custom-draw records it answers, and copies.
#include <cmath>
#include <limits>
#include <memory>

#include <commctrl.h>
#include <win32/testing_trackbar.h>

#include "aip/Illustrator.h"
#include "draw_record_lines.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/widgets/Slider.h"

namespace {

using widgettest::argb;
using widgettest::Calls;
using widgettest::counting;
using widgettest::hex;
using zel::aip::Color;
using zel::aip::Rect;
using zel::pui::Slider;

// Fixture that owns every slider made by place(). The window is handed only raw pointers, so
// TearDown removes each slider from the window before placed_.clear() deletes it, and only then
// runs the base teardown.
class Sliders : public widgettest::Widgets {
protected:
    void TearDown() override {
        for (auto& widget : placed_) window->removeWidget(widget.get());
        placed_.clear();
        Widgets::TearDown();
    }

    // A slider of 100 x 20 points at (10, 10), placed in the window: its trackbar's travel is
    // 84 pixels for 64 positions, so the thumb's centre stands at 8 + 84 x position / 64.
    Slider* place(double value) {
        // The vector takes ownership at once, before the window sees the pointer, so a failing
        // test still frees the slider in TearDown.
        auto* slider = new Slider(Rect(10, 10, 100, 20), value);
        placed_.emplace_back(slider);
        window->addWidget(slider);
        return slider;
    }

    // Only valid for a placed slider: a copy or an unplaced slider has a null platformWindow(), as
    // the copy test checks.
    static HWND control(const Slider* slider) { return slider->platformWindow()->GetSafeHwnd(); }
    // The optional trackbar state is dereferenced unchecked, so this assumes the handle is a live
    // trackbar.
    static int position(const Slider* slider) { return win32::testing::trackbarState(control(slider))->pos; }

    // Takes client pixels of the trackbar and converts them to the screen coordinates that
    // movePointer is given, so the pointer lands on the intended spot of the control.
    void pointAt(const Slider* slider, int x, int y) {
        POINT p{x, y};
        ClientToScreen(control(slider), &p);
        win32::testing::movePointer(p);
    }

    // The tests compare role 10 with the background fill and role 70 with the focused ring colour.
    static Color panelTheme(int role) {
        return zel::aip::Illustrator::instance()->uiThemeColor(zel::pui::kPanelContext, role);
    }

    std::vector<std::unique_ptr<zel::pui::Widget>> placed_;
};

TEST_F(Sliders, TheTrackbarRunsFromZeroToSixtyFourWithALongThumbAtTheValue) {
    Slider* slider = place(0.5);
    const auto state = win32::testing::trackbarState(control(slider));
    // Stops the test before the dereferences below if the handle is not a trackbar.
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->min, 0);
    EXPECT_EQ(state->max, 64);
    EXPECT_EQ(state->pos, 32);
    EXPECT_EQ(state->thumbLength, 28);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control(slider), GWL_STYLE));
    // Masks only the bits under test, so other style bits the slider sets do not matter.
    EXPECT_EQ(style & (WS_CHILD | TBS_NOTICKS | TBS_FIXEDLENGTH | TBS_TRANSPARENTBKGND),
              DWORD(WS_CHILD | TBS_NOTICKS | TBS_FIXEDLENGTH | TBS_TRANSPARENTBKGND));
    EXPECT_EQ(GetParent(control(slider)), view());
    EXPECT_EQ(GetDlgCtrlID(control(slider)), slider->id());
    const RECT rect = controlRect(*slider);
    EXPECT_EQ(rect.left, 10);
    // The frame's 10 + 100 gives right 110 and 10 + 20 gives bottom 30.
    EXPECT_EQ(rect.right, 110);
    EXPECT_EQ(rect.bottom, 30);
    // Pumping first lets paints queued by placing the slider finish before the log is cleared, so
    // the log holds only what refresh() causes.
    host.pumpMessages();
    win32::testing::clearDrawLog();
    slider->refresh();  // sets the range again: nothing moves, the slider is drawn anew
    host.pumpMessages();
    EXPECT_EQ(position(slider), 32);
    EXPECT_EQ(win32::testing::trackbarState(control(slider))->max, 64);
    // Two ellipses are one repaint of the thumb: the ring and the inner dot, as the drawing test
    // lists them.
    EXPECT_EQ(widgettest::calls(win32::testing::drawLog(), "gdip.FillEllipse").size(), 2u);
}

// NaN and values outside 0 to 1 are clamped without firing a value-changing or click event. A
// placed slider also snaps to a whole trackbar position: 1.5 / 64 times 64 is 1.5, which rounds to
// position 2, so it reads back 2 / 64. The unplaced slider has no trackbar and keeps 1.5 / 64
// exactly.
TEST_F(Sliders, ValuesAreBroughtIntoZeroToOneWithoutAnEvent) {
    int changing = 0, clicks = 0;
    Slider unplaced(Rect(0, 0, 100, 20), 0.5);
    Slider* placed = place(0.5);
    for (Slider* slider : {&unplaced, placed}) {
        slider->setValueChangingCallback(counting(changing));
        slider->setClickCallback(counting(clicks));
    }
    struct Case {
        const char* name;
        double set;
        double value;
        int position;
    };
    const Case cases[] = {
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 0.0, 0},
        {"above one", 1.5, 1.0, 64},
        {"below zero", -0.2, 0.0, 0},
        {"half a position rounds away from zero", 1.5 / 64, 1.5 / 64, 2},
    };
    for (const Case& c : cases) {
        unplaced.setValue(c.set);
        placed->setValue(c.set);
        EXPECT_EQ(unplaced.value(), c.value) << c.name;
        EXPECT_EQ(position(placed), c.position) << c.name;
        EXPECT_EQ(placed->value(), c.position / 64.0) << c.name;
    }
    // Pumping lets any posted notification arrive before the counters are checked, so a zero means
    // no event at all, not just none yet.
    host.pumpMessages();
    EXPECT_EQ(changing, 0);
    EXPECT_EQ(clicks, 0);
}

// Pressed on the thumb's centre at x 50 and moved one pixel at a time to x 60. Pixel 60 maps to
// (60 - 8) x 64 / 84, about 39.6, so position 40. The ten moves yield only eight new positions, 33
// to 40, since some pixels land on the same position and fire no scroll.
TEST_F(Sliders, ATenPixelThumbDragReportsEveryScrollAndClicksOnceAtTheRelease) {
    Slider* slider = place(0.5);  // position 32: the thumb's centre at x 50
    std::vector<int> seen;        // the position each value-changing event read
    int clicks = 0;
    // Turns the value back into a trackbar position, so the recorded numbers can be compared as
    // whole positions.
    slider->setValueChangingCallback(new Calls([&] { seen.push_back(static_cast<int>(std::lround(slider->value() * 64))); }));
    slider->setClickCallback(counting(clicks));
    pointAt(slider, 50, 10);
    win32::testing::pressButton(win32::testing::Button::Left);
    for (int x = 51; x <= 60; ++x) pointAt(slider, x, 10);
    EXPECT_EQ(clicks, 0);
    win32::testing::releaseButton(win32::testing::Button::Left);
    host.pumpMessages();
    // One event per WM_HSCROLL: each new position (TB_THUMBTRACK), then TB_THUMBPOSITION and TB_ENDTRACK.
    EXPECT_EQ(seen, (std::vector<int>{33, 34, 35, 36, 37, 38, 39, 40, 40, 40}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(slider->value(), 40 / 64.0);
    // The globals name the slider that last fired each event, and no window keeps the mouse
    // capture after the release.
    EXPECT_EQ(zel::pui::uiGlobals()->lastValueChanging, slider);
    EXPECT_EQ(zel::pui::uiGlobals()->lastClicked, slider);
    EXPECT_EQ(win32::testing::captureWindow(), nullptr);
}

// The double-click callback is the very object set as the click callback, so one click counter
// sees both kinds of event.
TEST_F(Sliders, ADoubleClickRunsTheClickCallbackThroughTheDoubleClickEvent) {
    Slider* slider = place(0.5);
    int clicks = 0;
    slider->setClickCallback(counting(clicks));
    EXPECT_EQ(slider->doubleClickCallback(), slider->clickCallback());
    win32::testing::doubleClick(control(slider), POINT{50, 10});
    host.pumpMessages();
    EXPECT_EQ(clicks, 3);  // two releases and the double click between them
    EXPECT_EQ(zel::pui::uiGlobals()->lastDoubleClicked, slider);
    // Replacing the shared callback frees the old one once (the sanitizer would see twice).
    slider->setClickCallback(counting(clicks));
    // The double-click event now runs the replacement, adding exactly one click.
    slider->doubleClick();
    EXPECT_EQ(clicks, 4);
}

// Starts at position 0. The press beside the thumb jumps to 20 and Page Up from 21 lands on 1, so
// a page is 20 positions; Right steps one, End goes to 64 and Home to 0. Each input fires two
// value-changing events, the step and the end of the scroll. Only the mouse press fires a click.
TEST_F(Sliders, KeysAndPagePressesReportEachScrollAndFocusFiresOnce) {
    Slider* slider = place(0.0);
    int changing = 0, clicks = 0, focuses = 0, blurs = 0;
    slider->setValueChangingCallback(counting(changing));
    slider->setClickCallback(counting(clicks));
    slider->setFocusCallback(counting(focuses));
    slider->setBlurCallback(counting(blurs));
    struct Case {
        const char* name;
        std::function<void()> input;
        int position;
        int clicks;
    };
    const HWND trackbar = control(slider);
    const Case cases[] = {
        {"a press beside the thumb", [&] { win32::testing::click(trackbar, POINT{90, 10}); }, 20, 1},
        {"right", [] { win32::testing::pressKey(VK_RIGHT); }, 21, 0},
        {"page up", [] { win32::testing::pressKey(VK_PRIOR); }, 1, 0},
        {"end", [] { win32::testing::pressKey(VK_END); }, 64, 0},
        {"home", [] { win32::testing::pressKey(VK_HOME); }, 0, 0},
    };
    for (const Case& c : cases) {
        // Counters are reset per case so each case is judged alone, while focuses and blurs count
        // over the whole run.
        changing = clicks = 0;
        elapse(1000);  // apart enough not to make a double click
        c.input();
        host.pumpMessages();
        EXPECT_EQ(position(slider), c.position) << c.name;
        EXPECT_EQ(changing, 2) << c.name << ": the step and its end";
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
    EXPECT_EQ(focuses, 1);  // the first press focused the trackbar
    // Moving the focus to the view is what fires the single blur.
    SetFocus(view());
    EXPECT_EQ(blurs, 1);
}

// Checks the slider's own painting: the background, the track, and the thumb as a ring with a
// background-coloured dot inside. The ring uses focus colour role 70 when focused. Otherwise it is
// the background lightened by 1.0 in the dark theme or darkened by 0.6 in the light one. The
// focused case comes last because the focus set in it is never removed.
TEST_F(Sliders, TheSliderDrawsItsTrackAndARingedThumbAtTheValue) {
    Slider* slider = place(0.5);
    struct Case {
        const char* name;
        aihost::UIBrightness brightness;
        bool focused;
        Color track;
    };
    const Case cases[] = {
        {"dark", aihost::UIBrightness::Dark, false, Color(0.45, 0.45, 0.45, 1)},
        {"light", aihost::UIBrightness::Light, false, Color(0.56, 0.56, 0.56, 1)},
        {"dark, focused", aihost::UIBrightness::Dark, true, Color(0.45, 0.45, 0.45, 1)},
    };
    for (const Case& c : cases) {
        host.settings().brightness = c.brightness;
        if (c.focused) slider->focus();
        // Read after the brightness is set, since the theme colours depend on it.
        const Color bg = panelTheme(10);
        Color ring = panelTheme(10);
        if (c.focused) {
            ring = panelTheme(70);
        } else if (c.brightness == aihost::UIBrightness::Dark) {
            ring.lighten(1.0);
        } else {
            ring.darken(0.6);
        }
        const std::vector<std::string> lines = win32::testing::repaint(control(slider));
        // The background, then the track on rows 8 to 10; the thumb's square at x round(88 x 0.5).
        EXPECT_EQ(widgettest::calls(lines, "FillRect"),
                  (std::vector<std::string>{"FillRect (0,0,100,20) " + hex(bg), "FillRect (0,8,100,11) " + hex(c.track)}))
            << c.name;
        // The ring's square starts at x 44 and spans 12 pixels. The dot is inset by 2 on each
        // side, giving (46,6,8,8).
        EXPECT_EQ(widgettest::calls(lines, "gdip.FillEllipse"),
                  (std::vector<std::string>{"gdip.FillEllipse " + argb(ring) + " (44,4,12,12)",
                                            "gdip.FillEllipse " + argb(bg) + " (46,6,8,8)"}))
            << c.name;
    }
}

// Builds NMCUSTOMDRAW records like those the trackbar sends and delivers them to the parent view
// as WM_NOTIFY, checking the answer to each stage. Only the post-paint stage draws: background,
// channel fill and frame in the toggle theme colours, and a 14-pixel thumb ellipse. This thumb is
// placed from the trackbar's own geometry, unlike the slider's paint above, which puts a 12-pixel
// thumb at x 44.
TEST_F(Sliders, TheTrackbarsCustomDrawRecordsAreAnsweredAndThePostPaintDrawn) {
    Slider* slider = place(0.5);
    const HWND trackbar = control(slider);
    const HDC dc = GetDC(trackbar);
    // Each record spans the trackbar's client rectangle and draws into the same DC taken above.
    const auto send = [&](DWORD stage, DWORD_PTR part = 0) {
        NMCUSTOMDRAW record{};
        record.hdr = NMHDR{trackbar, static_cast<UINT_PTR>(slider->id()), NM_CUSTOMDRAW};
        record.dwDrawStage = stage;
        record.dwItemSpec = part;
        record.hdc = dc;
        GetClientRect(trackbar, &record.rc);
        return SendMessageW(view(), WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
    };
    const std::pair<std::pair<DWORD, DWORD_PTR>, LRESULT> answers[] = {
        {{CDDS_PREPAINT, 0}, CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT},
        {{CDDS_ITEMPREPAINT, TBCD_CHANNEL}, CDRF_SKIPDEFAULT},
        {{CDDS_ITEMPREPAINT, TBCD_TICS}, CDRF_SKIPDEFAULT},
        {{CDDS_ITEMPOSTPAINT, TBCD_THUMB}, CDRF_SKIPDEFAULT},
        {{CDDS_PREERASE, 0}, CDRF_DODEFAULT},
        {{CDDS_ITEMPOSTERASE, TBCD_THUMB}, CDRF_DODEFAULT},
    };
    // Clearing right before the sends makes the empty-log check cover only these stages.
    win32::testing::clearDrawLog();
    for (const auto& [record, answer] : answers)
        EXPECT_EQ(send(record.first, record.second), answer) << record.first << " " << record.second;
    EXPECT_TRUE(win32::testing::drawLog().empty());  // only the post-paint stage draws

    Color colors[5];
    // Fills colors with the toggle theme colours that the post-paint drawing is expected to use:
    // index 0 frames the channel, 1 fills it and 3 fills the thumb.
    zel::pui::toggleThemeColors(zel::pui::kPanelContext, 0, colors);
    EXPECT_EQ(send(CDDS_POSTPAINT), CDRF_SKIPDEFAULT);
    const std::vector<std::string> lines = win32::testing::drawLog();
    EXPECT_EQ(widgettest::calls(lines, "FillRect"),
              (std::vector<std::string>{"FillRect (0,0,100,20) " + hex(panelTheme(10)), "FillRect (11,9,89,10) " + hex(colors[1])}));
    EXPECT_EQ(widgettest::calls(lines, "FrameRect"), (std::vector<std::string>{"FrameRect (10,8,90,11) " + hex(colors[0])}));
    // The trackbar's thumb stands at 8 + 84 x 32 / 64 = 50.
    EXPECT_EQ(widgettest::calls(lines, "gdip.FillEllipse"),
              (std::vector<std::string>{"gdip.FillEllipse " + argb(colors[3]) + " (43,2,14,14)"}));
    // Releases the DC that every record above drew into.
    ReleaseDC(trackbar, dc);
}

// Copies a placed slider and checks what carries over. It keeps the frame, the text, the snapped
// value and working click and value-changing callbacks, cloned as new objects that still count
// into the same counters. The focus callback is not copied and no control exists until the copy is
// placed.
TEST_F(Sliders, ACopyKeepsFrameTextValueAndCallbacksButNoControl) {
    Slider* source = place(0.5);
    // 0.3 x 64 is 19.2, which snaps to position 19, so the copy holds 19 / 64 rather than 0.3.
    source->setValue(0.3);  // position 19 of 64
    source->setText("Opacity");
    int changing = 0, clicks = 0, focuses = 0;
    source->setValueChangingCallback(counting(changing));
    source->setClickCallback(counting(clicks));
    source->setFocusCallback(counting(focuses));
    // made keeps ownership of the copy; the window gets the raw pointer and has it removed again
    // before made frees it.
    std::unique_ptr<zel::pui::Widget> made(source->clone());
    auto* copy = dynamic_cast<Slider*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->platformWindow(), nullptr);
    EXPECT_EQ(copy->type(), zel::pui::kSliderType);
    EXPECT_EQ(copy->value(), 19 / 64.0);
    EXPECT_EQ(copy->text(), "Opacity");
    EXPECT_EQ(copy->frame().origin.x, 10);
    EXPECT_EQ(copy->frame().size.width, 100);
    EXPECT_NE(copy->valueChangingCallback(), source->valueChangingCallback());
    EXPECT_EQ(copy->doubleClickCallback(), copy->clickCallback());
    EXPECT_EQ(copy->focusCallback(), nullptr);
    copy->valueChanging();
    copy->doubleClick();
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(clicks, 1);
    window->addWidget(copy);  // its trackbar starts at the copied value
    EXPECT_EQ(position(copy), 19);
    window->removeWidget(copy);
}

}  // namespace
