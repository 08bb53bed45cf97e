// The window handle, through the floating dialog: ids, equality, the widget list and its
// group operations, the last release and the scale factor.
#include <gtest/gtest.h>

#include "core/ui/FloatingDialog.h"
#include "core/ui/TabOrder.h"
#include "core/ui/WidgetGroup.h"
#include "core/ui/detail/__IntWindowData.h"
#include "pui/ui/handle_fixture.h"

namespace {

using widgettest::ProbeHandle;
using zel::core::FloatingDialog;
using zel::core::Rect;
using zel::core::Size;

// A dialog handle that shows its window id.
class Dialog : public FloatingDialog {
public:
    using FloatingDialog::FloatingDialog;
    // Reads the id from the handle's container, so copies of one handle report the same id; an
    // empty handle has a container too, since an id is read from one below.
    std::uint32_t id() const { return container_->id; }
    // True only when the global window table maps this id to this very container, so a live dialog
    // passes and an empty handle, whose id is never entered, fails.
    bool registered() const {
        zel::core::__IntWindowContainer* found = nullptr;
        return zel::aip::coreGlobals()->windows.find(id(), found) && found == container_;
    }
};

// Uses the shared widget fixture unchanged; every dialog below is made inside it.
class WindowHandles : public widgettest::Widgets {};

// The texts of the widgets a window lists, in order.
std::vector<std::string> texts(const std::vector<std::shared_ptr<zel::core::Widget>>& widgets) {
    // Collects each widget's text so that a list and its order can be compared as plain strings.
    std::vector<std::string> result;
    for (const auto& widget : widgets) result.push_back(widget->text());
    return result;
}

// Ids come from one counter that empty handles also draw from: with the first dialog at id n, the
// empty handle gets n + 1 and the next dialog n + 2. Only the live handles are entered in the
// window table and have a non-zero type and a tab order.
TEST_F(WindowHandles, IdsCountUpAlsoForEmptyHandlesAndOnlyLiveOnesRegister) {
    const Dialog first("A", Size(100, 50));
    const Dialog empty;
    const Dialog next("B", Size(100, 50));
    EXPECT_EQ(empty.id(), first.id() + 1);
    EXPECT_EQ(next.id(), first.id() + 2);
    EXPECT_TRUE(first.registered());
    EXPECT_FALSE(empty.registered());
    EXPECT_EQ(first.type(), zel::core::kFloatingDialogWindowType);
    EXPECT_EQ(empty.type(), 0);
    EXPECT_NE(first.tabOrder(), nullptr);
    EXPECT_EQ(empty.tabOrder(), nullptr);
}

// A copy equals its source and two live dialogs differ. Two empty handles compare equal even
// though each draws its own id, while an empty and a live handle differ in either order.
TEST_F(WindowHandles, EqualityComparesWindowIds) {
    const Dialog a("A", Size(100, 50));
    const Dialog alsoA(a);
    const Dialog b("B", Size(100, 50));
    const Dialog empty;
    const Dialog otherEmpty;
    EXPECT_TRUE(a == alsoA);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(empty == otherEmpty);
    EXPECT_FALSE(a == empty);
    EXPECT_FALSE(empty == a);
    EXPECT_TRUE(a != b);
}

// Adding returns false for a widget already listed and for an empty handle. A listed widget points
// back to the dialog; removing it clears that pointer, and a second removal returns false.
TEST_F(WindowHandles, TheWidgetListTakesEachWidgetOnceAndKeepsItsOrder) {
    Dialog dialog("D", Size(200, 100));
    ProbeHandle one(Rect(0, 0, 10, 10), zel::pui::kButtonType, "one");
    ProbeHandle two(Rect(0, 20, 10, 10), zel::pui::kButtonType, "two");
    ProbeHandle three(Rect(0, 40, 10, 10), zel::pui::kButtonType, "three");
    const ProbeHandle empty;
    EXPECT_TRUE(dialog.addWidget(one));
    EXPECT_FALSE(dialog.addWidget(one));
    EXPECT_FALSE(dialog.addWidget(empty));
    EXPECT_TRUE(dialog.addWidget(two));
    EXPECT_TRUE(dialog.addWidget(three));
    EXPECT_EQ(one.window(), &dialog);
    // The second use is the copy the window keeps, so removing two below brings its count back to
    // one.
    EXPECT_EQ(one.uses(), 2);  // the window's own handle

    EXPECT_TRUE(dialog.removeWidget(two));
    EXPECT_FALSE(dialog.removeWidget(two));
    // One and three keep their insertion order with two gone from between them.
    EXPECT_EQ(texts(dialog.widgets()), (std::vector<std::string>{"one", "three"}));
    EXPECT_EQ(two.window(), nullptr);
    EXPECT_EQ(two.uses(), 1);
}

// A group is added in order until a widget already in the window is met: c was added first, so a
// and b are appended after it, the add stops at c and reports false, and d is never added.
TEST_F(WindowHandles, AddingAGroupStopsAtTheFirstWidgetAlreadyThere) {
    Dialog dialog("D", Size(200, 100));
    ProbeHandle a(Rect(0, 0, 10, 10), zel::pui::kButtonType, "a");
    ProbeHandle b(Rect(0, 0, 10, 10), zel::pui::kButtonType, "b");
    ProbeHandle c(Rect(0, 0, 10, 10), zel::pui::kButtonType, "c");
    ProbeHandle d(Rect(0, 0, 10, 10), zel::pui::kButtonType, "d");
    ASSERT_TRUE(dialog.addWidget(c));
    zel::core::WidgetGroup group;
    for (const ProbeHandle* widget : {&a, &b, &c, &d}) group.addWidget(*widget);
    EXPECT_FALSE(dialog.addWidgets(group));
    // C came alone first, then a and b from the group.
    EXPECT_EQ(texts(dialog.widgets()), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_TRUE(dialog.addWidgets(zel::core::WidgetGroup()));  // an empty group adds nothing
    EXPECT_FALSE(dialog.removeWidgets(group));  // a, b, c go; d was never there
    EXPECT_TRUE(dialog.widgets().empty());
}

// When the last handle to the dialog goes out of scope the window leaves the table and lets go of
// its widgets, which stay usable through their own handles.
TEST_F(WindowHandles, TheLastReleaseFreesTheWindowWhileItsWidgetsLiveOn) {
    ProbeHandle widget(Rect(0, 0, 10, 10));
    std::uint32_t id = 0;
    HWND control = nullptr;
    {
        Dialog dialog("D", Size(200, 100));
        id = dialog.id();
        dialog.addWidget(widget);
        // The control's window handle is kept so that, after the scope, its destruction along with
        // the dialog can be checked.
        control = widget.platformWidget()->GetSafeHwnd();
        Dialog assigned;
        assigned = dialog;  // an empty handle lets go of nothing and shares the dialog
        EXPECT_TRUE(assigned == dialog);
    }
    zel::core::__IntWindowContainer* found = nullptr;
    // The id saved inside the scope is no longer in the window table.
    EXPECT_FALSE(zel::aip::coreGlobals()->windows.find(id, found));
    // Only the test's own handle still holds the widget.
    EXPECT_EQ(widget.uses(), 1);
    EXPECT_EQ(widget.window(), nullptr);
    EXPECT_FALSE(IsWindow(control));  // its control went with the dialog's content view
    EXPECT_FALSE(widget.isEmpty());
}

// Assigning a over b drops b's only handle, so b's window leaves the table; assigning b to itself
// afterwards leaves it sharing a's window.
TEST_F(WindowHandles, AssigningAnotherWindowReleasesTheOldOne) {
    Dialog a("A", Size(100, 50));
    Dialog b("B", Size(100, 50));
    const std::uint32_t bId = b.id();
    b = a;
    zel::core::__IntWindowContainer* found = nullptr;
    EXPECT_FALSE(zel::aip::coreGlobals()->windows.find(bId, found));
    EXPECT_TRUE(b == a);
    b = b;
    EXPECT_TRUE(b == a);
}

class WindowHandlesAt120Dpi : public widgettest::Widgets {
protected:
    // The screen reports 120 dots per inch while the host scale is set to 1.5.
    int dpi() const override { return 120; }
    double hostScale() const override { return 1.5; }
};

TEST_F(WindowHandlesAt120Dpi, TheScaleFactorFollowsTheScreenAlone) {
    const Dialog dialog("D", Size(100, 50));
    // 120 / 96 = 1.25, taken from the screen's dpi alone and not from the host scale of 1.5; the
    // temporary empty handle below reports 1.0.
    EXPECT_DOUBLE_EQ(dialog.scaleFactor(), 1.25);
    EXPECT_DOUBLE_EQ(Dialog().scaleFactor(), 1.0);
}

}  // namespace
