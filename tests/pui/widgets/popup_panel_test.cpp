// Pop-up panels opened by a label: placement at both scales, the toggle, the close after a
// loss of activation and the 0.2 s guard, nesting, the deferred steps of a pop-up that
// went, a source panel that goes, and modal pop-ups run in their own loop.
#include <win32/testing_modal.h>

#include <memory>

#include "golden_pixels.h"
#include "popup_fixture.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/WinMfcBorderlessPanel.h"

namespace {

using zel::pui::BorderlessPanel;

// Helpers: the opener's current pop-up, whether a pop-up exists and is visible, and the test clock
// in seconds to compare with lastCloseTime.
class PopupPanels : public widgettest::Popups {
protected:
    BorderlessPanel* openerPopup() { return opener->livePopup(); }

    bool shown(const BorderlessPanel* popup) const { return popup != nullptr && popup->isVisible(); }

    // Microseconds over 1e6 give seconds as a double, the unit lastCloseTime is compared in.
    static double clockSeconds() { return static_cast<double>(win32::testing::nowUnixMicroseconds()) / 1e6; }
};

using PopupPlacement = widgettest::AtUiScale<PopupPanels>;

TEST_P(PopupPlacement, TheLabelOpensItsPanelHalfALabelHeightBelowItself) {
    const double scale = GetParam();
    clickOn(opener);
    BorderlessPanel* popup = openerPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    const RECT label = win32::testing::rectOnScreen(control(opener));
    const RECT frame = screenRect(popup);
    EXPECT_EQ(frame.left, label.left);
    // The label is 14 points high, so the top lands one and a half label heights down: at scale
    // 1.5 that is 1.5 * 14 * 1.5 = 31.5, cast down to 31 pixels.
    EXPECT_EQ(frame.top, label.top + static_cast<LONG>(1.5 * 14 * scale));
    // 206 x 106 points scaled and cast down: 309 x 159 pixels at scale 1.5.
    EXPECT_EQ(frame.right - frame.left, static_cast<LONG>(206 * scale));
    EXPECT_EQ(frame.bottom - frame.top, static_cast<LONG>(106 * scale));
    // The content view fills the pop-up inside its one-pixel frame.
    const HWND view = popup->window()->platformWindow()->GetSafeHwnd();
    const RECT content = win32::testing::rectOnScreen(view);
    EXPECT_EQ(content.left - frame.left, 1);
    EXPECT_EQ(content.top - frame.top, 1);
    // Two pixels less on each axis at every scale: the frame stays one pixel wide rather than
    // scaling.
    EXPECT_EQ(content.right - content.left, static_cast<LONG>(206 * scale) - 2);
    EXPECT_EQ(content.bottom - content.top, static_cast<LONG>(106 * scale) - 2);
    // Apart from WS_VISIBLE, only WS_POPUP may be set: no caption, border or child style.
    EXPECT_EQ(GetWindowLongW(popup->dialog()->GetSafeHwnd(), GWL_STYLE) & ~WS_VISIBLE, static_cast<LONG>(WS_POPUP));
    EXPECT_EQ(popup->window()->type(), zel::pui::kBorderlessPanelWindow);
    EXPECT_EQ(popup->clones().size(), 7u);  // every widget of "Swatches"
}

// Runs the placement test once for each scale in kGoldenScales.
INSTANTIATE_TEST_SUITE_P(Scales, PopupPlacement, ::testing::ValuesIn(widgettest::kGoldenScales), widgettest::scaleName);

TEST_F(PopupPanels, ASecondClickOnTheLabelClosesItsPopUp) {
    clickOn(opener);
    BorderlessPanel* popup = openerPopup();
    ASSERT_TRUE(shown(popup));
    clickOn(opener);
    // The second click hides the pop-up but the opener keeps the same object.
    EXPECT_FALSE(shown(popup));
    EXPECT_EQ(openerPopup(), popup) << "closed, kept for the next opening";
}

TEST_F(PopupPanels, ALossOfActivationClosesThePopUpFiftyMillisecondsLater) {
    clickOn(opener);
    BorderlessPanel* popup = openerPopup();
    ASSERT_TRUE(shown(popup));
    win32::testing::clickNowhere();
    // At 49 ms the pop-up is still up with no close time; the 50th ms hides it and stamps the
    // close with the clock's current seconds.
    elapse(49);
    EXPECT_TRUE(shown(popup));
    EXPECT_EQ(popup->lastCloseTime(), 0);
    elapse(1);
    EXPECT_FALSE(shown(popup));
    EXPECT_DOUBLE_EQ(popup->lastCloseTime(), clockSeconds());
}

TEST_F(PopupPanels, AClickOnTheLabelWithinTwoTenthsOfASecondOfTheCloseDoesNotReopen) {
    struct Case {
        std::int64_t after;
        bool opens;
    } cases[] = {{0, false}, {199, false}, {200, true}, {1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        clickOn(opener);
        BorderlessPanel* popup = openerPopup();
        ASSERT_TRUE(shown(popup));
        win32::testing::clickNowhere();
        // The 50 ms lets the deactivation close happen, so c.after counts from the close itself.
        elapse(50);
        ASSERT_FALSE(shown(popup));
        elapse(c.after);
        clickOn(opener);
        EXPECT_EQ(shown(popup), c.opens);
        // Closing and waiting past the guard start each case with the pop-up closed and free to
        // open.
        popup->close();
        elapse(300);
    }
}

TEST_F(PopupPanels, APressInAnOrdinaryWindowClosesEveryPopUpAtOnceButNotInThePopUp) {
    clickOn(opener);
    BorderlessPanel* popup = openerPopup();
    ASSERT_TRUE(shown(popup));
    // The empty area of the pop-up's content view.
    win32::testing::click(popup->window()->platformWindow()->GetSafeHwnd(), POINT{195, 95});
    // A press on the pop-up's own empty content keeps it shown.
    host.pumpMessages();
    EXPECT_TRUE(shown(popup));
    // A press in the fixture's ordinary view closes the pop-up with only a pump, no elapsed time.
    win32::testing::click(view(), POINT{300, 250});
    host.pumpMessages();
    EXPECT_FALSE(shown(popup));
}

TEST_F(PopupPanels, AnIgnoredDeactivationIsConsumedOnce) {
    clickOn(opener);
    BorderlessPanel* popup = openerPopup();
    // The flag swallows one deactivation: after 100 ms, past the usual 50 ms close, the pop-up is
    // still shown and the flag is cleared.
    popup->setIgnoreNextDeactivation(true);
    win32::testing::clickNowhere();
    elapse(100);
    EXPECT_TRUE(shown(popup));
    EXPECT_FALSE(popup->ignoresNextDeactivation());
    // Activating the pop-up again gives the next click elsewhere a fresh deactivation, which
    // closes it after 50 ms.
    SetActiveWindow(popup->dialog()->GetSafeHwnd());
    win32::testing::clickNowhere();
    elapse(50);
    EXPECT_FALSE(shown(popup));
}

TEST_F(PopupPanels, NestedPopUpsCloseTogetherWithOneStampAndAParentClosesAlone) {
    clickOn(opener);
    BorderlessPanel* outer = openerPopup();
    // moreLabel's clone in the outer pop-up opens a pop-up of its own, nested with outer as its
    // parent.
    clickOn(cloneIn<zel::pui::Label>(outer, moreLabel));
    BorderlessPanel* middle = cloneIn<zel::pui::Label>(outer, moreLabel)->livePopup();
    ASSERT_TRUE(shown(middle));
    EXPECT_TRUE(shown(outer)) << "the outer pop-up ignored the activation the inner one took";
    EXPECT_EQ(middle->parentPanel(), outer);
    clickOn(cloneIn<zel::pui::Label>(middle, nestedLabel));
    BorderlessPanel* inner = cloneIn<zel::pui::Label>(middle, nestedLabel)->livePopup();
    ASSERT_TRUE(shown(inner));
    ASSERT_TRUE(shown(middle));
    ASSERT_TRUE(shown(outer));

    win32::testing::clickNowhere();
    elapse(50);
    // One click elsewhere closed all three within the 50 ms, and all three carry the same close
    // time.
    for (const BorderlessPanel* popup : {outer, middle, inner}) {
        EXPECT_FALSE(shown(popup));
        EXPECT_DOUBLE_EQ(popup->lastCloseTime(), clockSeconds());
    }

    // Opening again makes new clones, and with them a new nested pop-up.
    elapse(300);
    clickOn(opener);
    // middle is read again from moreLabel's clone in the reopened outer pop-up.
    clickOn(cloneIn<zel::pui::Label>(outer, moreLabel));
    middle = cloneIn<zel::pui::Label>(outer, moreLabel)->livePopup();
    ASSERT_TRUE(shown(middle));
    // Closing outer directly leaves middle shown.
    outer->close();
    EXPECT_TRUE(shown(middle)) << "closing a parent does not close its child";
}

TEST_F(PopupPanels, APopUpThatGoesUnlinksThePopUpsNestedInIt) {
    // parent is raw so it can be deleted while child, held by unique_ptr, lives on and must find
    // its parent pointer cleared.
    auto* parent = new BorderlessPanel(false, zel::aip::Point(0, 0), zel::aip::Size(50, 50));
    auto child = std::make_unique<BorderlessPanel>(false, zel::aip::Point(0, 0), zel::aip::Size(50, 50));
    child->setParentPanel(parent);
    delete parent;
    EXPECT_EQ(child->parentPanel(), nullptr);
}

TEST_F(PopupPanels, AnOpenerThatGoesTakesItsPopUpAndTheOnesNestedInIt) {
    clickOn(opener);
    clickOn(cloneIn<zel::pui::Label>(openerPopup(), moreLabel));
    // Two pop-ups are registered: the opener's and the nested one opened from moreLabel's clone.
    ASSERT_EQ(registered().size(), 2u);
    // The opener is taken out of the window before it is deleted.
    window->removeWidget(opener);
    delete opener;
    opener = nullptr;
    EXPECT_TRUE(registered().empty());
}

TEST_F(PopupPanels, DeferredStepsOfAPopUpThatWentTouchNothing) {
    clickOn(opener);
    win32::testing::clickNowhere();  // the close is due in 50 ms, the focus in 100 ms
    // At 10 ms neither deferred step has run; the opener and its pop-up go, then elapsing past 100
    // ms lets both due steps run with nothing left to act on.
    elapse(10);
    window->removeWidget(opener);
    delete opener;
    opener = nullptr;
    elapse(100);
    EXPECT_TRUE(registered().empty());
}

TEST_F(PopupPanels, ASourcePanelThatGoesEmptiesAndClosesItsPopUp) {
    clickOn(opener);
    BorderlessPanel* outer = openerPopup();
    clickOn(cloneIn<zel::pui::Label>(outer, moreLabel));
    BorderlessPanel* inner = cloneIn<zel::pui::Label>(outer, moreLabel)->livePopup();
    zel::pui::Checkbox* keep = cloneIn<zel::pui::Checkbox>(inner, moreBox);
    ASSERT_NE(keep, nullptr);
    // Where the checkbox clone sat on screen, kept so the press below can land there after its
    // panel is gone.
    const RECT where = win32::testing::rectOnScreen(control(keep));
    // Deleting the more panel empties the nested pop-up's clones and hides it.
    deletePanel(more);
    EXPECT_TRUE(inner->clones().empty());
    EXPECT_FALSE(shown(inner));
    win32::testing::movePointer(POINT{where.left + 3, where.top + 3});
    win32::testing::pressButton(win32::testing::Button::Left);
    win32::testing::releaseButton(win32::testing::Button::Left);
    host.pumpMessages();
    // The press where the clone was must leave moreBox's state at 0.
    EXPECT_EQ(moreBox->state(), 0);
}

TEST_F(PopupPanels, TheFrameIsBlackInADarkThemeAndGreyInALightOne) {
    const struct Case {
        aihost::UIBrightness brightness;
        const char* colour;
    } cases[] = {{aihost::UIBrightness::Dark, "#000000"}, {aihost::UIBrightness::Light, "#404040"}};
    clickOn(opener);
    BorderlessPanel* popup = openerPopup();
    for (const Case& c : cases) {
        host.settings().brightness = c.brightness;
        const auto lines = win32::testing::repaint(popup->dialog()->GetSafeHwnd(), false);
        bool framed = false;
        // The line sought is a FrameRect over the whole 206 x 106 pop-up in the case's colour;
        // once one is found, the || stops searching further lines.
        const std::string frame = "FrameRect (0,0,206,106) " + std::string(c.colour);
        for (const std::string& line : lines) framed = framed || line.find(frame) != std::string::npos;
        EXPECT_TRUE(framed) << c.colour;
    }
}

// A label in a modal dialog opens a modal pop-up that runs its own loop.
class ModalPopups : public PopupPanels {
protected:
    // The fixture's window becomes a modal dialog, so a label in it opens a modal pop-up.
    std::int32_t windowType() const override { return zel::pui::kModalDialogWindow; }
};

TEST_F(ModalPopups, AModalPopUpRunsUntilClosedAndIgnoresDeactivation) {
    struct Case {
        const char* name;
        // answer runs inside the modal loop and drives it; result is the dialog's modal result
        // after the loop ends.
        std::function<void(win32::testing::ModalScope&)> answer;
        INT_PTR result;
    } cases[] = {
        {"escape cancels", [](win32::testing::ModalScope& loop) { loop.key(VK_ESCAPE); }, IDCANCEL},
        {"a loss of activation changes nothing, close ends it",
         [this](win32::testing::ModalScope& loop) {
             // A deactivation and 100 ms inside the loop leave a modal pop-up shown; only close()
             // ends it, with result 0.
             win32::testing::clickNowhere();
             loop.advance(100);
             EXPECT_TRUE(shown(openerPopup()));
             openerPopup()->close();
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The handler is queued before the click that starts the loop; by the time clickOn
        // returns, the loop has ended and the pop-up is hidden.
        win32::testing::onModal(c.answer);
        clickOn(opener);
        BorderlessPanel* popup = openerPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isModal());
        EXPECT_FALSE(shown(popup));
        EXPECT_EQ(popup->dialog()->m_nModalResult, c.result);
        EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);
        // Waiting past the 0.2 s guard lets the next case's click open again.
        elapse(300);
    }
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

// Closing a modal dialog destroys the windows it owns, the closed pop-up's among them, while
// the label keeps the pop-up until the label goes.
TEST_F(ModalPopups, APopUpWhoseWindowWentWithItsOwnerIsDroppedSafely) {
    // Escape ends the run, so the pop-up is closed but still held by the opener.
    win32::testing::onModal([](win32::testing::ModalScope& loop) { loop.key(VK_ESCAPE); });
    clickOn(opener);
    BorderlessPanel* popup = openerPopup();
    ASSERT_NE(popup, nullptr);
    ::DestroyWindow(popup->dialog()->GetSafeHwnd());
    // Destroying the window by hand clears both the dialog and the platform window pointers, and
    // deleting the opener afterwards still unregisters the pop-up.
    EXPECT_EQ(popup->dialog(), nullptr);
    EXPECT_EQ(popup->window()->platformWindow(), nullptr);
    window->removeWidget(opener);
    delete opener;
    opener = nullptr;
    EXPECT_TRUE(registered().empty());
}

TEST_F(ModalPopups, ACallbackThatDeletesItsModalPopUpEndsTheRunSafely) {
    // Relinking inside the click callback takes away the pop-up whose modal loop is running.
    snap->setClickCallback(new widgettest::Calls([this] { opener->setLinkedPanel(more); }));
    win32::testing::onModal([this](win32::testing::ModalScope& loop) {
        loop.advance(100);  // the focus step runs inside the loop
        clickOn(cloneIn<zel::pui::Checkbox>(opener->livePopup(), snap));
    });
    clickOn(opener);
    // After the run the opener has no pop-up, the click still reached snap, and nothing is left
    // registered or queued.
    EXPECT_EQ(opener->livePopup(), nullptr);
    EXPECT_EQ(snap->state(), 1);
    EXPECT_TRUE(registered().empty());
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

}  // namespace
