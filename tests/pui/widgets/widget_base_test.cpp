// The platform widget base and the content view: frames in points and pixels, ids, state
// kept before the control exists, fonts, placing and removing widgets.
#include <aihost/errors.h>

#include "widget_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"

namespace {

using widgettest::Probe;
using widgettest::Widgets;
using zel::aip::Rect;

// RECT holds edges, so width and height are derived from right and bottom.
void expectRect(const RECT& actual, LONG left, LONG top, LONG width, LONG height) {
    EXPECT_EQ(actual.left, left);
    EXPECT_EQ(actual.top, top);
    EXPECT_EQ(actual.right - actual.left, width);
    EXPECT_EQ(actual.bottom - actual.top, height);
}

// The content view's children, topmost first.
std::vector<HWND> children(HWND parent) {
    std::vector<HWND> found;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            // Appends each child and returns TRUE to continue the enumeration.
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

void expectPoints(const Rect& actual, double x, double y, double width, double height) {
    // Compares exact doubles, so the expected values must be exactly representable results.
    EXPECT_EQ(actual.origin.x, x);
    EXPECT_EQ(actual.origin.y, y);
    EXPECT_EQ(actual.size.width, width);
    EXPECT_EQ(actual.size.height, height);
}

struct FrameCase {
    int dpi;
    // right and bottom hold width and height here, not edges.
    RECT pixels;  // left, top, width, height
    Rect reported;
};

class FrameTest : public Widgets, public ::testing::WithParamInterface<FrameCase> {
protected:
    // The fixture makes its window at the case's dpi.
    int dpi() const override { return GetParam().dpi; }
};

TEST_P(FrameTest, RoundsHalfAwayFromZeroBothWays) {
    const FrameCase& c = GetParam();
    Probe probe(Rect(10.4, 10.5, 100.25, 20.5));
    window->addWidget(&probe);
    // The case's right and bottom go in as width and height.
    expectRect(controlRect(probe), c.pixels.left, c.pixels.top, c.pixels.right, c.pixels.bottom);
    expectPoints(probe.frame(), c.reported.origin.x, c.reported.origin.y, c.reported.size.width,
                 c.reported.size.height);
    window->removeWidget(&probe);
}

// Points (10.4,10.5,100.25,20.5): at 96 dpi they round to pixels 10,11,100,21 (10.5 goes up); at
// 144 dpi, times 1.5, 15.6,15.75,150.375,30.75 round to 16,16,150,31, and dividing back gives
// 10.67,10.67,100,20.67, reported as 11,11,100,21.
INSTANTIATE_TEST_SUITE_P(Scales, FrameTest,
                         ::testing::Values(FrameCase{96, {10, 11, 100, 21}, Rect(10, 11, 100, 21)},
                                           FrameCase{144, {16, 16, 150, 31}, Rect(11, 11, 100, 21)}));

TEST_F(Widgets, AFrameAdjustmentEnlargesTheControlButNotTheReportedFrame) {
    Probe probe(Rect(0, 0, 0, 0));
    // The adjustment adds to the frame: (20-2, 30-2, 60+4, 20+4) gives the control (18,28,64,24).
    probe.setAdjustment(Rect(-2, -2, 4, 4));
    probe.setFrame(Rect(20, 30, 60, 20));
    expectPoints(probe.frame(), 20, 30, 60, 20);
    window->addWidget(&probe);
    expectRect(controlRect(probe), 18, 28, 64, 24);
    expectPoints(probe.frame(), 20, 30, 60, 20);
    // Offsetting moves the adjusted control too: 18+5 and 28-5 give 23,23.
    probe.offset(5, -5);
    expectRect(controlRect(probe), 23, 23, 64, 24);
    window->removeWidget(&probe);
}

TEST_F(Widgets, IdsAreTheLowestFreeEvenNumbersAndTakenOnlyWhenAskedFor) {
    auto first = std::make_unique<Probe>(Rect());
    auto second = std::make_unique<Probe>(Rect());
    // Never asks for an id, so it takes none.
    Probe neverAsked{Rect()};
    EXPECT_EQ(first->id(), 2);
    EXPECT_EQ(second->id(), 4);
    EXPECT_EQ(first->id(), 2);
    // Freeing the first widget frees 2, which is the lowest free even number again.
    first.reset();
    Probe third{Rect()};
    EXPECT_EQ(third.id(), 2);
}

TEST_F(Widgets, StateSetBeforePlacingReachesTheControl) {
    Probe probe(Rect(5, 5, 80, 20), "before");
    probe.setEnabled(false);
    probe.setVisible(false);
    probe.setText("Ünïcode");
    EXPECT_EQ(probe.platformWindow(), nullptr);
    EXPECT_EQ(probe.text(), "Ünïcode");
    window->addWidget(&probe);
    HWND control = probe.platformWindow()->GetSafeHwnd();
    EXPECT_EQ(win32::testing::windowText(control), "Ünïcode");
    EXPECT_FALSE(IsWindowEnabled(control));
    EXPECT_FALSE(IsWindowVisible(control));
    // The control carries a property pointing back at its widget.
    EXPECT_EQ(GetPropW(control, zel::pui::kWidgetIdProperty), static_cast<zel::pui::Widget*>(&probe));

    // Text typed into the control is what text() reads back.
    SetWindowTextW(control, L"typed");
    EXPECT_EQ(probe.text(), "typed");
    probe.setVisible(true);
    probe.setEnabled(true);
    EXPECT_TRUE(probe.visible());
    EXPECT_TRUE(probe.enabled());
    window->removeWidget(&probe);
}

// Painting reads the control's text, and an exception must not leave a window procedure:
// while the host cannot convert text, the text last read is the answer.
TEST_F(Widgets, AControlTextTheHostCannotConvertKeepsTheTextLastRead) {
    Probe probe(Rect(5, 5, 80, 20), "kept");
    window->addWidget(&probe);
    EXPECT_EQ(probe.text(), "kept");
    SetWindowTextW(probe.platformWindow()->GetSafeHwnd(), L"typed");
    // From here the host's Unicode string suite fails GetAs, so the control's text cannot be
    // converted.
    host.failFunction("AI Unicode String Suite", "GetAs", aihost::kInjectedFailureErr, -1);
    EXPECT_EQ(probe.text(), "kept");
    host.clearFaults();
    // Once the host converts again, text() reads the control's current text.
    EXPECT_EQ(probe.text(), "typed");
    window->removeWidget(&probe);
}

TEST_F(Widgets, SettingTextFromCodeRaisesBothSuppressionFlagsOnlyWhileItSetsIt) {
    Probe probe(Rect(0, 0, 50, 20));
    window->addWidget(&probe);
    zel::pui::PluginGlobals& globals = *zel::pui::uiGlobals();
    globals.suppressValueChange = true;  // a caller's own raise is kept
    probe.setText("x");
    // Both flags are lowered again after setText, except a flag the caller had already raised.
    EXPECT_FALSE(globals.suppressTextChange);
    EXPECT_TRUE(globals.suppressValueChange);
    // The flag is global; lowering it keeps later tests unaffected.
    globals.suppressValueChange = false;
    window->removeWidget(&probe);
}

TEST_F(Widgets, FocusAndBlurMoveTheKeyboardFocus) {
    Probe probe(Rect(0, 0, 50, 20));
    window->addWidget(&probe);
    probe.focus();
    EXPECT_TRUE(probe.hasFocus());
    probe.blur();
    EXPECT_FALSE(probe.hasFocus());
    window->removeWidget(&probe);
}

struct FontCase {
    const char* locale;
    std::int32_t windowType;
    double size;
};

class FontSizeTest : public Widgets, public ::testing::WithParamInterface<FontCase> {
protected:
    // The fixture makes its window of the case's kind.
    std::int32_t windowType() const override { return GetParam().windowType; }
    void SetUp() override {
        // Set before the base SetUp, so the window is made under that language.
        host.settings().locale = GetParam().locale;
        Widgets::SetUp();
    }
};

TEST_P(FontSizeTest, DependsOnTheWindowKindAndTheHostsLanguage) {
    Probe probe(Rect(0, 0, 50, 20));
    window->addWidget(&probe);
    // English panels use 7, English modal and German floating dialogs 9, Japanese panels 8,
    // Traditional Chinese modal dialogs 10.
    EXPECT_EQ(probe.fontSize(), GetParam().size);
    // A nonzero answer shows a font was set on the control.
    EXPECT_NE(SendMessageW(probe.platformWindow()->GetSafeHwnd(), WM_GETFONT, 0, 0), 0);
    window->removeWidget(&probe);
}

INSTANTIATE_TEST_SUITE_P(Languages, FontSizeTest,
                         ::testing::Values(FontCase{"en_US", zel::pui::kPanelWindow, 7},
                                           FontCase{"en_US", zel::pui::kModalDialogWindow, 9},
                                           FontCase{"de_DE", zel::pui::kFloatingDialogWindow, 9},
                                           FontCase{"ja_JP", zel::pui::kPanelWindow, 8},
                                           FontCase{"zh_TW", zel::pui::kModalDialogWindow, 10}));

TEST_F(Widgets, TheLargeFontOverrideBeatsTheLanguage) {
    Probe probe(Rect(0, 0, 50, 20));
    // The probe is never placed, so fontSize answers from these globals alone.
    zel::pui::uiGlobals()->largeFontOverride = true;
    zel::pui::uiGlobals()->largeFont = true;
    EXPECT_EQ(probe.fontSize(), 8);
}

// Adding twice makes one control and one list entry; another window takes it over.
TEST_F(Widgets, AWidgetAddedTwiceIsAttachedOnce) {
    Probe probe(Rect(0, 0, 50, 20));
    window->addWidget(&probe);
    window->addWidget(&probe);
    // The second add neither makes a second control nor adds a second list entry.
    EXPECT_EQ(probe.controlsMade, 1);
    EXPECT_EQ(window->widgets()->size(), 1u);
    EXPECT_EQ(children(view()), std::vector<HWND>{probe.platformWindow()->GetSafeHwnd()});

    // A second content view on the same frame.
    std::unique_ptr<zel::pui::Window> other(zel::pui::createContentView(&frame_, zel::pui::kPanelWindow, nullptr));
    other->addWidget(&probe);
    // Taking the widget over removes it from the first window's list.
    EXPECT_TRUE(window->widgets()->isEmpty());
    EXPECT_EQ(probe.window(), other.get());
    EXPECT_EQ(GetParent(probe.platformWindow()->GetSafeHwnd()), other->platformWindow()->GetSafeHwnd());
    other->removeWidget(&probe);
}

TEST_F(Widgets, ABoxKeepsItsPlaceBelowTheControlsAddedAfterIt) {
    Probe button(Rect(0, 0, 50, 20));
    Probe box(Rect(0, 0, 100, 100), "", zel::pui::kBoxType);
    window->addWidget(&button);
    window->addWidget(&box);
    const std::vector<HWND> order = children(view());
    ASSERT_EQ(order.size(), 2u);
    // The box was added last yet lies below the button.
    EXPECT_EQ(order.front(), button.platformWindow()->GetSafeHwnd());
    window->removeWidget(&box);
    window->removeWidget(&button);
}

TEST_F(Widgets, RemovingAWidgetDestroysItsControlButKeepsItsState) {
    Probe probe(Rect(3, 4, 50, 20), "kept");
    window->addWidget(&probe);
    HWND control = probe.platformWindow()->GetSafeHwnd();
    window->removeWidget(&probe);
    // The control's window handle is destroyed with the removal.
    EXPECT_FALSE(IsWindow(control));
    EXPECT_EQ(probe.window(), nullptr);
    EXPECT_FALSE(probe.controlCreated());
    EXPECT_TRUE(window->widgets()->isEmpty());
    // Text and frame survive the control, ready for the next placing.
    EXPECT_EQ(probe.text(), "kept");
    EXPECT_EQ(probe.frame().origin.x, 3);
}

TEST_F(Widgets, TheContentViewPaintsThePanelBackgroundAndCarriesItsOwner) {
    host.settings().brightness = aihost::UIBrightness::Light;
    // The content view's property holds the owning fixture.
    EXPECT_EQ(GetPropW(view(), zel::pui::kWindowIdProperty), this);
    EXPECT_EQ(window->type(), zel::pui::kPanelWindow);
    EXPECT_TRUE(window->isVisible());
    const std::vector<std::string> lines = win32::testing::repaint(view(), false);
    bool painted = false;
    // The panel background is painted with PatBlt, which shows in the repaint's recorded lines.
    for (const std::string& line : lines) painted |= line.find("PatBlt") != std::string::npos;
    EXPECT_TRUE(painted) << ::testing::PrintToString(lines);
    const zel::aip::Rect frame = window->frame();
    EXPECT_EQ(frame.origin.x, 100);
    EXPECT_EQ(frame.size.width, 400);
}

}  // namespace
