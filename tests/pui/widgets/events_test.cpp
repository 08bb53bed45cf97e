// Event mix-ins, mouse tracking, tooltips and tab order on placed widgets.
#include <stdexcept>

#include "core/detail/ProcessState.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/MouseTracking.h"
#include "zel_pui/Sources/widgets/WinMfcTooltip.h"

namespace {

using widgettest::counting;
using widgettest::Probe;
using widgettest::Calls;
using widgettest::Widgets;
using zel::aip::Rect;

TEST_F(Widgets, AClickOnADisabledWidgetIsRecordedButRunsNothing) {
    Probe probe(Rect(0, 0, 50, 20));
    int clicks = 0, doubles = 0;
    // Each counter goes up once per run of its callback.
    probe.setClickCallback(counting(clicks));
    probe.setDoubleClickCallback(counting(doubles));
    probe.setEnabled(false);
    probe.click();
    probe.doubleClick();
    EXPECT_EQ(clicks + doubles, 0);
    // A disabled widget still becomes the current clicked and last double-clicked widget; only its
    // callbacks are skipped.
    EXPECT_EQ(zel::pui::currentClickedWidget(), &probe);
    EXPECT_EQ(zel::pui::uiGlobals()->lastDoubleClicked, &probe);
    probe.setEnabled(true);
    // Once enabled again, a single click runs the click callback once.
    probe.click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AValueChangedCallbackThatChangesTheValueAgainIsNotReEntered) {
    Probe probe{Rect()};
    int runs = 0;
    probe.setValueChangedCallback(new Calls([&] {
        ++runs;
        // The nested valueChanged comes while the callback is running, so it does not run the
        // callback again; runs stays 1.
        probe.valueChanged();
    }));
    probe.valueChanged();
    EXPECT_EQ(runs, 1);
    // The widget remains recorded as the value-changed widget after the event ends.
    EXPECT_EQ(zel::pui::currentValueChangedWidget(), &probe);
}

// A callback the host fails lets its exception out to the caller, and its event ends all the
// same: the host's context is closed and the event runs again the next time.
TEST_F(Widgets, AnEventWhoseCallbackThrowsEndsAndRunsAgainTheNextTime) {
    Probe probe{Rect()};
    bool fail = true;
    int runs = 0;
    probe.setValueChangedCallback(new Calls([&] {
        ++runs;
        if (fail) throw std::runtime_error("host failure");
    }));
    EXPECT_THROW(probe.valueChanged(), std::runtime_error);
    // No host context is still open, so each context opened for the event was closed even though
    // the callback threw.
    EXPECT_TRUE(host.ledger().outstanding("app context").empty());
    fail = false;
    probe.valueChanged();
    // runs reaches 2, so the throw left nothing that blocks the next event.
    EXPECT_EQ(runs, 2);
}

TEST_F(Widgets, SettingTheStoredCallbackAgainKeepsItAndNullDeletesIt) {
    Probe probe{Rect()};
    int clicks = 0;
    zel::core::Callback* callback = counting(clicks);
    probe.setClickCallback(callback);
    // The same pointer is stored again; it must not be deleted, or the click below would run a
    // freed callback.
    probe.setClickCallback(callback);
    probe.click();
    EXPECT_EQ(clicks, 1);
    probe.setClickCallback(nullptr);  // deletes it (asan would report a leak otherwise)
    // With no callback set, a click runs nothing.
    probe.click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, FocusAndBlurRunOncePerWidgetUntilAnotherTakesOver) {
    Probe a{Rect()}, b{Rect()};
    std::vector<std::string> calls;
    // The name is copied into each lambda so it outlives this loop.
    for (auto [probe, name] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
        const std::string n = name;
        probe->setFocusCallback(new Calls([&calls, n] { calls.push_back("focus " + n); }));
        probe->setBlurCallback(new Calls([&calls, n] { calls.push_back("blur " + n); }));
    }
    a.focused();
    a.blurred();
    // A second focus and blur of A add nothing, because A ran them last and no other widget has
    // taken over.
    a.focused();
    a.blurred();
    b.blurred();  // never focused: nothing
    b.focused();
    b.blurred();
    // B has since taken over, so A's focus and blur run again.
    a.focused();
    a.blurred();
    EXPECT_EQ(calls, (std::vector<std::string>{"focus A", "blur A", "focus B", "blur B", "focus A", "blur A"}));
}

TEST_F(Widgets, DropValuesAreReadableOnlyWhileTheCallbackRuns) {
    Probe probe{Rect()};
    std::string seen;
    probe.setDropCallback(new Calls([&] { seen = probe.droppedText() + "@" + std::to_string(int(probe.dropPoint().x)); }));
    probe.drop("text", zel::aip::Point(7, 8));
    EXPECT_EQ(seen, "text@7");
    // Once the event is over, the dropped text reads empty and the drop point zero.
    EXPECT_EQ(probe.droppedText(), "");
    EXPECT_EQ(probe.dropPoint().x, 0);
}

TEST_F(Widgets, APotentialReorderRunsOnlyForANewPlaceAndAgainAfterAReorder) {
    // The previous reorder widget is process-wide state, so it is reset to keep earlier tests from
    // changing the first result.
    zel::core::testing::resetPreviousReorderWidget();
    Probe probe{Rect()};
    int potentials = 0, reorders = 0;
    probe.setPotentialReorderCallback(counting(potentials));
    probe.setReorderCallback(counting(reorders));
    const zel::pui::ReorderableWidget::Ids source{"a"}, target{"b"};
    EXPECT_TRUE(probe.potentialReorder(source, target));
    // The same source and target a second time is not a new place, so this returns false and the
    // callback does not run.
    EXPECT_FALSE(probe.potentialReorder(source, target));
    probe.reorder(source, target);
    EXPECT_TRUE(probe.reorderSource().empty());
    // After a reorder, the same place counts as new again; potentials is 2 and reorders 1.
    EXPECT_TRUE(probe.potentialReorder(source, target));
    EXPECT_EQ(potentials, 2);
    EXPECT_EQ(reorders, 1);
}

// Deferred deletion: the callback drops its own widget; the event unwinds, then it goes.
TEST_F(Widgets, AWidgetRetiredFromItsOwnCallbackIsDeletedWhenTheEventEnds) {
    auto* probe = new Probe(Rect(0, 0, 50, 20));
    // The window takes the widget, and the test never deletes it.
    window->addWidget(probe);
    HWND control = probe->platformWindow()->GetSafeHwnd();
    bool ran = false;
    probe->setClickCallback(new Calls([&] {
        zel::pui::retire(probe);
        EXPECT_FALSE(IsWindow(control));  // the control goes at once
        ran = true;
    }));
    probe->click();
    EXPECT_TRUE(ran);
    // Once the click returns, the window no longer lists the retired widget.
    EXPECT_TRUE(window->widgets()->isEmpty());
}

class NoGlobals : public zel_test::FreshProcess {};

TEST_F(NoGlobals, ClicksRunNothingWhileValueFocusAndBlurStillRun) {
    Probe probe{Rect()};
    int clicks = 0, values = 0, focuses = 0, blurs = 0;
    probe.setClickCallback(counting(clicks));
    probe.setValueChangedCallback(counting(values));
    probe.setFocusCallback(counting(focuses));
    probe.setBlurCallback(counting(blurs));
    probe.click();
    probe.valueChanged();
    probe.focused();
    probe.blurred();
    EXPECT_EQ(clicks, 0);
    // Clicks stay at 0, while value, focus and blur each run once, giving 3.
    EXPECT_EQ(values + focuses + blurs, 3);
}

// tracked sets setTracksMouseDown, moved sends a move while the button is held, and kind is the
// pressKind expected after release.
struct PressCase {
    bool tracked;
    bool moved;
    std::int32_t kind;
};

TEST_F(Widgets, APressIsAClickUnlessTheMouseMovedWhileItWasHeld) {
    // Tracked and still gives kind 1; tracked and moved gives 2; an untracked press stays 1 even
    // when moved.
    for (const PressCase& c : {PressCase{true, false, 1}, PressCase{true, true, 2}, PressCase{false, true, 1}}) {
        Probe probe{Rect()};
        probe.setTracksMouseDown(c.tracked);
        // mouseDown returns whether the widget tracks presses.
        EXPECT_EQ(probe.mouseDown(zel::aip::Point(4, 4), 1), c.tracked);
        if (c.moved) probe.mouseMove(zel::aip::Point(5, 4), 1);
        probe.mouseUp(4);
        EXPECT_EQ(probe.pressKind(), c.kind) << c.tracked << c.moved;
        // The release records the modifiers it was given, here 4.
        EXPECT_EQ(probe.modifiers(), 4);
    }
}

// A press whose release never reaches the control (a drag's loop takes it, a pop-up the
// press hid) ends when the drag returns, or at the first move that carries no button.
TEST_F(Widgets, APressEndsWhenItsDragReturnsOrAMoveCarriesNoButton) {
    struct UpCounting : Probe {
        using Probe::Probe;
        // Counts each run of the release handler; returning false leaves the base handling in
        // place.
        bool onMouseUp() override {
            ++ups;
            return false;
        }
        int ups = 0;
    };
    enum class Then { DragReturns, Move };
    const struct {
        const char* name;
        bool pressed;
        Then then;
        // MK_ flags sent with the move. MK_SHIFT carries no mouse button, so that case counts as a
        // buttonless move.
        UINT moveFlags;
        POINT moveTo;
        bool stillDown;
        std::int32_t kind;
        int ups;
    } cases[] = {
        {"a drag returns from a press that never moved", true, Then::DragReturns, 0, {}, false, 2, 1},
        {"a drag returns without a press", false, Then::DragReturns, 0, {}, false, 0, 0},
        {"a move without a button at the press point", true, Then::Move, 0, {4, 4}, false, 1, 1},
        // The press ends first; the move itself is then a plain move, which clears the kind.
        {"a move without a button elsewhere", true, Then::Move, MK_SHIFT, {9, 4}, false, 0, 1},
        {"a move with the left button held", true, Then::Move, MK_LBUTTON, {9, 4}, true, 2, 0},
        {"a move with the right button held", true, Then::Move, MK_RBUTTON, {9, 4}, true, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpCounting probe{Rect(0, 0, 60, 20)};
        window->addWidget(&probe);
        probe.setTracksMouseDown(true);
        const HWND control = probe.platformWindow()->GetSafeHwnd();
        // The pointer enters first, so the press below is tracked from inside the control.
        zel::pui::trackMouseMove(probe, probe, control, 0, CPoint(4, 4));  // the pointer comes in
        if (c.pressed) probe.mouseDown(zel::aip::Point(4, 4), 0);
        if (c.then == Then::DragReturns)
            probe.dragEnded(0);
        else
            zel::pui::trackMouseMove(probe, probe, control, c.moveFlags, CPoint(c.moveTo));
        EXPECT_EQ(probe.mouseIsDown(), c.stillDown);
        EXPECT_EQ(probe.pressKind(), c.kind);
        EXPECT_EQ(probe.ups, c.ups);
        // probe is local to each iteration, so it is removed from the window before it is
        // destroyed.
        window->removeWidget(&probe);
    }
}

// ---- Tooltips -----------------------------------------------------------------------

class Tooltips : public Widgets {
protected:
    // One tooltip window is shared by all widgets, and this is null until one exists.
    zel::pui::WinMfcTooltip* tooltip() { return zel::pui::WinMfcTooltip::shared(); }
    bool shown() { return tooltip() != nullptr && tooltip()->IsWindowVisible(); }
    void moveTo(int x, int y) {
        win32::testing::movePointer(POINT{x, y});
        // Each call schedules anew, so a later move restarts the wait.
        probe.scheduleTooltip();
    }
    void SetUp() override {
        Widgets::SetUp();
        probe.setTooltip("A tip");
        window->addWidget(&probe);
    }
    void TearDown() override {
        // The probe is removed before the base fixture tears down.
        window->removeWidget(&probe);
        Widgets::TearDown();
    }
    Probe probe{Rect(10, 10, 60, 20)};
};

TEST_F(Tooltips, ShowsBelowTheCursorAfterTheMouseRestedASecond) {
    moveTo(300, 200);
    elapse(900);
    moveTo(310, 200);  // cancels the first
    elapse(900);
    EXPECT_FALSE(shown());
    // 900 ms since the last move is not enough; after 100 more the pointer has rested 1000 ms and
    // the tip shows.
    elapse(100);
    ASSERT_TRUE(shown());
    const RECT rect = win32::testing::rectOnScreen(tooltip()->GetSafeHwnd());
    EXPECT_EQ(rect.left, 310);
    // The left edge is at the cursor's x of 310, and the top is 20 pixels below its y of 200.
    EXPECT_EQ(rect.top, 220);
    EXPECT_EQ(tooltip()->widget(), &probe);

    const std::vector<std::string> lines = win32::testing::repaint(tooltip()->GetSafeHwnd());
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    // The repaint log must mention the background colour, a FrameRect border and the quoted tip
    // text.
    EXPECT_NE(all.find("#f1f2f8"), std::string::npos) << all;
    EXPECT_NE(all.find("FrameRect"), std::string::npos) << all;
    EXPECT_NE(all.find("\"A tip\""), std::string::npos) << all;

    // cancelTooltips hides a tip that is already showing.
    probe.cancelTooltips();
    EXPECT_FALSE(shown());
}

TEST_F(Tooltips, NearTheRightEdgeEndsSixPixelsBeforeIt) {
    moveTo(1915, 100);
    elapse(1000);
    ASSERT_TRUE(shown());
    const RECT rect = win32::testing::rectOnScreen(tooltip()->GetSafeHwnd());
    // The cursor is at 1915 on a screen 1920 wide, so the tip is pulled left until its right edge
    // is at 1914.
    EXPECT_EQ(rect.right, 1920 - 6);
}

TEST_F(Tooltips, AnEmptyTipSchedulesNothing) {
    // With an empty tip, nothing is shown even after two seconds of rest.
    probe.setTooltip("");
    moveTo(300, 200);
    elapse(2000);
    EXPECT_FALSE(shown());
}

// The pending timer outlives the widget; it shows nothing and frees its record.
TEST_F(Tooltips, ADestroyedWidgetsPendingTooltipShowsNothing) {
    auto* other = new Probe(Rect(0, 40, 60, 20));
    other->setTooltip("gone");
    window->addWidget(other);
    win32::testing::movePointer(POINT{300, 200});
    other->scheduleTooltip();
    window->removeWidget(other);
    delete other;
    // The timer scheduled before the delete fires here and must show nothing.
    elapse(1000);
    EXPECT_FALSE(shown());
}

// ---- Tab order ----------------------------------------------------------------------

class TabOrders : public Widgets {
protected:
    void SetUp() override {
        Widgets::SetUp();
        for (auto& probe : probes) {
            // Each probe is placed in the window and appended to the tab order in index order.
            window->addWidget(probe.get());
            order.append(probe.get());
        }
    }
    void TearDown() override {
        // The probes leave the window before the unique pointers free them.
        for (auto& probe : probes) window->removeWidget(probe.get());
        probes.clear();
        Widgets::TearDown();
    }
    std::vector<std::unique_ptr<Probe>> probes = [] {
        std::vector<std::unique_ptr<Probe>> made;
        // Four probes stacked 25 points apart.
        for (int i = 0; i < 4; ++i) made.push_back(std::make_unique<Probe>(Rect(0, 25.0 * i, 50, 20)));
        return made;
    }();
    zel::pui::TabOrder order;
};

TEST_F(TabOrders, StepsWrapAroundAndSkipDisabledAndHiddenWidgets) {
    probes[1]->setEnabled(false);
    probes[2]->setVisible(false);
    // Next from 0 skips disabled 1 and hidden 2 and lands on 3; next from 3 wraps to 0; previous
    // steps back the same way.
    order.focusNext(probes[0].get());
    EXPECT_TRUE(probes[3]->hasFocus());
    order.focusNext(probes[3].get());
    EXPECT_TRUE(probes[0]->hasFocus());
    order.focusPrevious(probes[0].get());
    EXPECT_TRUE(probes[3]->hasFocus());
    order.focusPrevious(probes[3].get());
    EXPECT_TRUE(probes[0]->hasFocus());
}

TEST_F(TabOrders, ALoneTextFieldCommitsAndSelectsItsTextAgain) {
    Probe field(Rect(0, 120, 80, 20), "", zel::pui::kTextFieldType);
    window->addWidget(&field);
    zel::pui::TabOrder alone;
    alone.append(&field);
    alone.append(&field);
    // Appending the same widget twice keeps a single entry.
    EXPECT_EQ(alone.widgets()->size(), 1u);
    int commits = 0;
    field.setValueChangedCallback(counting(commits));
    // Stepping on from the only widget comes back to it: its value is committed once, all its text
    // is selected once, and it keeps focus.
    alone.focusNext(&field);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(field.selectAlls, 1);
    EXPECT_TRUE(field.hasFocus());
    window->removeWidget(&field);
}

TEST_F(TabOrders, ADestroyedWidgetLeavesItsTabOrder) {
    window->removeWidget(probes[1].get());
    // Erasing destroys probe 1 through its unique pointer, which takes it out of the order.
    probes.erase(probes.begin() + 1);
    EXPECT_EQ(order.widgets()->size(), 3u);
    EXPECT_EQ(order.removeFirst(), probes[0].get());
    // removeFirst returns the first widget and clears its tab order pointer.
    EXPECT_EQ(probes[0]->tabOrder(), nullptr);
}

}  // namespace
