// Labels and OLE: text dropped on a label reaches its drop callback only while it accepts
// drops and the drag offers Unicode text, read within its block; a draggable label drags
// its drag data, or its text, to another label, and the press that started the drag ends
// when the drag returns, since the drag's loop takes the button's release.
#include <ole/testing_drag_drop.h>
#include <win32/testing_clipboard.h>
#include <win32/testing_modal.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../picture_resources.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/WinMfcDragDrop.h"

namespace {

using widgettest::Calls;
using widgettest::counting;
using zel::aip::Point;
using zel::aip::Rect;
using zel::pui::Label;
using namespace std::string_literals;

// UTF-16 units as a CF_UNICODETEXT block holds them: one WCHAR each, no zero added.
std::string unicodeBlock(const std::u16string& units) {
    // Each UTF-16 unit is copied as the two bytes of a WCHAR in memory order, so u"RGB" becomes
    // six bytes with no terminator.
    std::string bytes;
    for (const char16_t unit : units) {
        const WCHAR wide = unit;
        bytes.append(reinterpret_cast<const char*>(&wide), sizeof wide);
    }
    return bytes;
}

// The fixture provides resource 101 for the image label, and it records the number of live global
// blocks so that TearDown can check whether a drag left memory behind.
class LabelDrops : public widgettest::Widgets {
protected:
    void SetUp() override {
        Widgets::SetUp();
        resources.add(101, 10);
        resources.install();
        blocksAtStart = win32::testing::liveGlobalBlocks();
    }

    void TearDown() override {
        // Each label is taken out of the window before clear destroys it.
        for (auto& label : placed_) window->removeWidget(label.get());
        placed_.clear();
        // An empty list means no modal loop was left without an answer.
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        EXPECT_EQ(win32::testing::liveGlobalBlocks(), blocksAtStart) << "a drag's memory left behind";
        Widgets::TearDown();
    }

    Label* place(Label* label) {
        placed_.emplace_back(label);
        window->addWidget(label);
        return label;
    }

    // A label that takes drops and records each drag-over point and each dropped text and point.
    Label* target() {
        Label* label = place(new Label(Point(0, 40), 80, "Target"));
        label->setAcceptsDrops(true);
        // Each drag-over records the point, and each drop records the text and point, so the tests
        // can compare the exact sequence.
        label->setDragOverCallback(new Calls([this, label] { overs.push_back(at(label->dragOverPoint())); }));
        label->setDropCallback(
            new Calls([this, label] { drops.push_back(label->droppedText() + " at " + at(label->dropPoint())); }));
        return label;
    }

    // Coordinates are truncated to integers and written as "x,y".
    static std::string at(const Point& p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

    static HWND control(const Label* label) { return label->platformWindow()->GetSafeHwnd(); }

    // Pointer moves are made in screen coordinates, so client points are converted first.
    static POINT onScreen(const Label* label, POINT client) {
        ClientToScreen(control(label), &client);
        return client;
    }

    // Drops whatever is dragged on the target once the drag's loop goes idle.
    static void dropOn(const Label* label) {
        const HWND hwnd = control(label);
        win32::testing::onModal([hwnd](win32::testing::ModalScope&) { win32::testing::dropDragged(hwnd, {5, 6}); });
    }

    // The user presses on the source, moves, and the drag's loop runs `inLoop`.
    static void pressAndMove(const Label* source, std::function<void()> inLoop) {
        // The handler is registered before the second move, because that move starts the drag, and
        // the drag's modal loop then calls inLoop. The pointer moves five pixels, from 4,4 to 9,4.
        win32::testing::movePointer(onScreen(source, {4, 4}));
        win32::testing::pressButton(win32::testing::Button::Left);
        win32::testing::onModal([inLoop](win32::testing::ModalScope&) { inLoop(); });
        win32::testing::movePointer(onScreen(source, {9, 4}));
    }

    // Counts the recorded drag events whose text begins with "drag start".
    static long dragsStarted() {
        const std::vector<std::string> events = win32::testing::dragEvents();
        return std::count_if(events.begin(), events.end(),
                             [](const std::string& e) { return e.rfind("drag start", 0) == 0; });
    }

    zel_test::PictureResources resources;
    std::vector<std::unique_ptr<Label>> placed_;
    std::vector<std::string> overs;
    std::vector<std::string> drops;
    int blocksAtStart = 0;
};

TEST_F(LabelDrops, TextReachesALabelOnlyWhileItAcceptsDrops) {
    Label* label = target();
    EXPECT_EQ(win32::testing::dropText(control(label), {7, 3}, "Grüße"), DWORD(DROPEFFECT_COPY));
    // A dropped text is recorded together with its client point, 7,3.
    EXPECT_EQ(drops, std::vector<std::string>{"Grüße at 7,3"});
    label->setAcceptsDrops(false);
    // With drops turned off, the effect is none and the drop callback does not run again.
    EXPECT_EQ(win32::testing::dropText(control(label), {7, 3}, "refused"), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(drops.size(), 1u);
}

// These cases show how a Unicode block is read: the text ends at its first zero or at the end of
// the block, whichever comes first. An announced text that never arrives still gives a drag-over
// but no drop. Files alone, or a label that refuses drops, give neither.
TEST_F(LabelDrops, ForeignAndHostileDataIsReadWithinItsBlockOrRefused) {
    using win32::testing::makeDataObject;
    const struct {
        const char* name;
        std::function<IDataObject*()> data;
        bool accepting;
        DWORD effect;
        std::vector<std::string> overs;
        std::vector<std::string> drops;
    } cases[] = {
        {"text beyond the basic plane", [] { return makeDataObject({{CF_UNICODETEXT, unicodeBlock(u"Grüße 😀\0"s)}}); },
         true, DROPEFFECT_COPY, {"7,3"}, {"Grüße 😀 at 7,3"}},
        {"a block without its zero", [] { return makeDataObject({{CF_UNICODETEXT, unicodeBlock(u"RGB"s)}}); }, true,
         DROPEFFECT_COPY, {"7,3"}, {"RGB at 7,3"}},
        {"a zero inside the block", [] { return makeDataObject({{CF_UNICODETEXT, unicodeBlock(u"ab\0cd"s)}}); }, true,
         DROPEFFECT_COPY, {"7,3"}, {"ab at 7,3"}},
        {"a block ending in part of a unit",
         [] { return makeDataObject({{CF_UNICODETEXT, unicodeBlock(u"RG"s).substr(0, sizeof(WCHAR) + 2)}}); }, true,
         DROPEFFECT_COPY, {"7,3"}, {"R at 7,3"}},
        {"text announced and not delivered", [] { return win32::testing::announceWithoutData(CF_UNICODETEXT); }, true,
         DROPEFFECT_NONE, {"7,3"}, {}},
        {"files only", [] { return makeDataObject({{CF_HDROP, "C:\\a.txt"}}); }, true, DROPEFFECT_NONE, {}, {}},
        {"text on a label whose drop flag is off", [] { return makeDataObject({{CF_UNICODETEXT, unicodeBlock(u"x"s)}}); },
         false, DROPEFFECT_NONE, {}, {}},
    };
    Label* label = target();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        overs.clear();
        drops.clear();
        label->setAcceptsDrops(c.accepting);
        IDataObject* data = c.data();
        EXPECT_EQ(win32::testing::dropData(control(label), {7, 3}, data), c.effect);
        // The test created the data object and releases its own reference once the drop is done.
        data->Release();
        EXPECT_EQ(overs, c.overs);
        EXPECT_EQ(drops, c.drops);
    }
}

// Entering at 3,3 fires no drag-over. Only the move to 8,5 does, and the drop then takes place at
// that last point, carrying the source's text.
TEST_F(LabelDrops, EnteringFiresNothingAndEachAcceptedMoveFiresWithItsPoint) {
    Label* drop = target();
    Label* source = place(new Label(Point(0, 0), 80, "Source"));
    source->setDraggable(true);
    pressAndMove(source, [drop] {
        win32::testing::dragTo(onScreen(drop, {3, 3}));
        win32::testing::dragTo(onScreen(drop, {8, 5}));
        win32::testing::releaseDrag();
    });
    EXPECT_EQ(overs, std::vector<std::string>{"8,5"});
    EXPECT_EQ(drops, std::vector<std::string>{"Source at 8,5"});
}

TEST_F(LabelDrops, ATargetServesOnlyTheControlOfItsWidget) {
    Label* label = target();
    zel::pui::WinMfcDragDropTarget stray;
    // A null widget and a label that has no control are both refused.
    EXPECT_FALSE(stray.registerWidget(nullptr));
    Label unplaced(Point(0, 0), 40, "Unplaced");
    EXPECT_FALSE(stray.registerWidget(&unplaced)) << "no control to register";
    EXPECT_FALSE(stray.registerWidget(label)) << "its control takes drops already; the target is bound all the same";
    Label* other = place(new Label(Point(0, 80), 80, "Other"));
    // other's own registration is revoked so that stray can register its window. The drop there
    // still gives no effect and reaches no callback, because the target serves only the control of
    // the widget it was bound to.
    RevokeDragDrop(control(other));
    ASSERT_TRUE(stray.registerWindow(other->platformWindow()));
    EXPECT_EQ(win32::testing::dropText(control(other), {2, 2}, "astray"), DWORD(DROPEFFECT_NONE));
    EXPECT_TRUE(overs.empty());
    EXPECT_TRUE(drops.empty());
}

TEST_F(LabelDrops, ATextLabelDragsOnAMoveWhilePressedAndItsPressEndsWithTheDrag) {
    Label* drop = target();
    Label* source = place(new Label(Point(0, 0), 80, "Source text"));
    source->setDraggable(true);
    int clicks = 0;
    source->setClickCallback(counting(clicks));
    const auto dropThere = [drop] {
        win32::testing::dragTo(onScreen(drop, {5, 6}));
        win32::testing::releaseDrag();
    };
    pressAndMove(source, dropThere);
    EXPECT_EQ(drops, std::vector<std::string>{"Source text at 5,6"});
    // The loop took the release: no click, the press ended as a drag, no button is held.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(source->mouseIsDown());
    EXPECT_EQ(source->pressKind(), 2);
    // The high bit of GetAsyncKeyState is clear, so the system no longer reports the left button
    // as held.
    EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), blocksAtStart) << "the drag's data outlived it";
    // A plain move over the label afterwards is only a move.
    win32::testing::movePointer(onScreen(source, {12, 5}));
    // The move after the drag starts no second drag, so there is still exactly one drag start.
    EXPECT_EQ(dragsStarted(), 1);

    // Once drag data is set, it is dragged in place of the label's text.
    source->setDragData("payload");
    elapse(1000);  // not a double click
    pressAndMove(source, dropThere);
    EXPECT_EQ(drops.back(), "payload at 5,6");
    EXPECT_EQ(dragsStarted(), 2);
}

TEST_F(LabelDrops, ACancelledDragEndsThePressToo) {
    Label* source = place(new Label(Point(0, 0), 80, "Escaped"));
    source->setDraggable(true);
    pressAndMove(source, [] { win32::testing::cancelDrag(); });
    EXPECT_FALSE(source->mouseIsDown());
    EXPECT_EQ(source->pressKind(), 2);
    win32::testing::movePointer(onScreen(source, {12, 5}));
    EXPECT_EQ(dragsStarted(), 1);
    // The drag loop's last event records that it ended by being cancelled.
    EXPECT_EQ(win32::testing::dragEvents().back(), "end cancel");
}

TEST_F(LabelDrops, APressWhoseReleaseWentElsewhereStartsNoDragOnTheNextMove) {
    Label* source = place(new Label(Point(0, 0), 80, "Pressed"));
    source->setDraggable(true);
    SendMessageW(control(source), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    ASSERT_TRUE(source->mouseIsDown());
    // A move without MK_LBUTTON means the button is no longer down, so the label ends its press
    // and does not drag.
    SendMessageW(control(source), WM_MOUSEMOVE, 0, MAKELPARAM(9, 4));  // the button went up elsewhere
    EXPECT_FALSE(source->mouseIsDown());
    EXPECT_EQ(dragsStarted(), 0);
}

TEST_F(LabelDrops, ALabelThatIsNotDraggableStartsNoDrag) {
    Label* source = place(new Label(Point(0, 0), 80, "Still"));
    SendMessageW(control(source), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    // This move has the button held, which would start a drag on a draggable label.
    SendMessageW(control(source), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(9, 4));
    SendMessageW(control(source), WM_LBUTTONUP, 0, MAKELPARAM(9, 4));
    EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);
    EXPECT_EQ(dragsStarted(), 0);
}

// An image label starts its drag on the press itself, not on a move. The drop handler is
// registered first because the drag's loop runs inside this SendMessage. With no drag data, the
// dropped text is empty, so the record is " at 5,6".
TEST_F(LabelDrops, AnImageLabelWithoutDragDataDragsAnEmptyTextOnPress) {
    Label* drop = target();
    zel::pui::PNGImageIDs ids;
    ids.ids[0] = ids.ids[5] = 101;
    Label* source = place(new Label(Rect(0, 0, 20, 20), ids));
    source->setDraggable(true);
    dropOn(drop);
    SendMessageW(control(source), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    EXPECT_EQ(drops, std::vector<std::string>{" at 5,6"});
    SendMessageW(control(source), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
}

// No modal handler is registered, so the drag's loop is cancelled and the harness records an
// unanswered drag. resetModal clears that event so the check in TearDown passes.
TEST_F(LabelDrops, AnUnansweredDragIsCancelled) {
    Label* source = place(new Label(Point(0, 0), 80, "Cancelled"));
    source->setDraggable(true);
    SendMessageW(control(source), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageW(control(source), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(9, 4));
    EXPECT_FALSE(source->mouseIsDown());
    const std::vector<std::string> events = win32::testing::modalEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("unanswered drag", 0), 0u) << events[0];
    win32::testing::resetModal();
}

}  // namespace
