// Labels and OLE: text dropped on a label reaches its drop callback only while it accepts
// drops, and a draggable label drags its drag data, or its text, to another label.
#include <ole/testing_drag_drop.h>
#include <win32/testing_modal.h>

#include <memory>
#include <string>
#include <vector>

#include "../picture_resources.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/Label.h"

namespace {

using widgettest::Calls;
using zel::aip::Point;
using zel::aip::Rect;
using zel::pui::Label;

class LabelDrops : public widgettest::Widgets {
protected:
    void SetUp() override {
        Widgets::SetUp();
        resources.add(101, 10);
        resources.install();
    }

    void TearDown() override {
        for (auto& label : placed_) window->removeWidget(label.get());
        placed_.clear();
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        Widgets::TearDown();
    }

    Label* place(Label* label) {
        placed_.emplace_back(label);
        window->addWidget(label);
        return label;
    }

    // A label that takes drops and records each dropped text and point.
    Label* target() {
        Label* label = place(new Label(Point(0, 40), 80, "Target"));
        label->setAcceptsDrops(true);
        label->setDropCallback(new Calls([this, label] {
            drops.push_back(label->droppedText() + " at " + std::to_string(int(label->dropPoint().x)) + "," +
                            std::to_string(int(label->dropPoint().y)));
        }));
        return label;
    }

    static HWND control(const Label* label) { return label->platformWindow()->GetSafeHwnd(); }

    // Drops whatever is dragged on the target once the drag's loop goes idle.
    static void dropOn(const Label* label) {
        const HWND hwnd = control(label);
        win32::testing::onModal([hwnd](win32::testing::ModalScope&) { win32::testing::dropDragged(hwnd, {5, 6}); });
    }

    zel_test::PictureResources resources;
    std::vector<std::unique_ptr<Label>> placed_;
    std::vector<std::string> drops;
};

TEST_F(LabelDrops, TextReachesALabelOnlyWhileItAcceptsDrops) {
    Label* label = target();
    EXPECT_EQ(win32::testing::dropText(control(label), {7, 3}, "Grüße"), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(drops, std::vector<std::string>{"Grüße at 7,3"});
    label->setAcceptsDrops(false);
    EXPECT_EQ(win32::testing::dropText(control(label), {7, 3}, "refused"), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(LabelDrops, ATextLabelDragsOnAMoveWhilePressed) {
    Label* drop = target();
    Label* source = place(new Label(Point(0, 0), 80, "Source text"));
    source->setDraggable(true);
    dropOn(drop);
    SendMessageW(control(source), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    EXPECT_TRUE(drops.empty()) << "a press alone starts no drag";
    SendMessageW(control(source), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(9, 4));
    EXPECT_EQ(drops, std::vector<std::string>{"Source text at 5,6"});
    SendMessageW(control(source), WM_LBUTTONUP, 0, MAKELPARAM(9, 4));

    source->setDragData("payload");
    dropOn(drop);
    SendMessageW(control(source), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageW(control(source), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(12, 4));
    EXPECT_EQ(drops.back(), "payload at 5,6");
    SendMessageW(control(source), WM_LBUTTONUP, 0, MAKELPARAM(12, 4));
}

TEST_F(LabelDrops, ALabelThatIsNotDraggableStartsNoDrag) {
    Label* source = place(new Label(Point(0, 0), 80, "Still"));
    SendMessageW(control(source), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageW(control(source), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(9, 4));
    SendMessageW(control(source), WM_LBUTTONUP, 0, MAKELPARAM(9, 4));
    EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);
}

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

TEST_F(LabelDrops, AnUnansweredDragIsCancelled) {
    Label* source = place(new Label(Point(0, 0), 80, "Cancelled"));
    source->setDraggable(true);
    SendMessageW(control(source), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageW(control(source), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(9, 4));
    SendMessageW(control(source), WM_LBUTTONUP, 0, MAKELPARAM(9, 4));
    const std::vector<std::string> events = win32::testing::modalEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("unanswered drag", 0), 0u) << events[0];
    win32::testing::resetModal();
}

}  // namespace
