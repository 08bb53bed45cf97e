// The public text field and text view handles: selections in UTF-8 bytes against the
// control's UTF-16 positions (two-byte, non-BMP and line-end texts), the justification
// codes, label links on both sides, duplicates, the factory's rows and empty handles.
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/Label.h"
#include "core/ui/TextField.h"
#include "core/ui/TextView.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"
#include "zel_pui/Sources/widgets/Label.h"

namespace {

using widgettest::Calls;
using zel::core::Label;
using zel::core::Point;
using zel::core::Rect;
using zel::core::TextField;
using zel::core::TextView;

class TextEntryHandles : public widgettest::Widgets {
protected:
    // Adds the handle's platform widget to the fixture window; selections and focus need a live
    // control.
    void place(const zel::core::Widget& handle) { window->addWidget(zel::core::Widget::impl(&handle)); }
};

// A selection in bytes, and where it sits in the control.
struct SelectionCase {
    std::string text;
    std::int32_t start, length;          // UTF-8 bytes of the client's text
    std::int32_t unitStart, unitLength;  // UTF-16 units of the control's text
};

TEST_F(TextEntryHandles, FieldSelectionsMapBytesToTheControlsUnitsAndBack) {
    // In "aécde", bytes 1 to 4 are é, c and d, with é two bytes but one unit, giving units 1 and
    // 3. In "a😀cde", bytes 5 and 6 are c and d; a is one unit and 😀 two, so the unit start is 3.
    const SelectionCase cases[] = {
        {"aécde", 1, 4, 1, 3},         // characters 1 to 3, the first of them two bytes
        {"a😀cde", 1, 6, 1, 4},        // a character outside the BMP is two units
        {"a😀cde", 5, 2, 3, 2},        // after it
        {"aécde", 0, 6, 0, 5},         // to the end of the text
        {"x\x1fy", 0, 3, 0, 3},        // a unit separator is an ordinary character
    };
    for (const SelectionCase& c : cases) {
        TextField field(Point(10, 10), c.text, 120);
        place(field);
        // setSelection also gives the control the focus, which selection needs.
        field.setSelection(c.start, c.length);
        std::int32_t start = -1, length = -1;
        // platformSelection reads units straight from the control; selection converts them back to
        // bytes.
        ASSERT_TRUE(field.platformSelection(start, length)) << c.text;
        EXPECT_EQ(std::make_pair(start, length), std::make_pair(c.unitStart, c.unitLength)) << c.text;
        ASSERT_TRUE(field.selection(start, length)) << c.text;
        EXPECT_EQ(std::make_pair(start, length), std::make_pair(c.start, c.length)) << c.text;
    }
}

TEST_F(TextEntryHandles, ViewSelectionsCountEachLineEndOnceForTheClient) {
    // The control stores each line end as CR LF, two units, while the client counts "\n" as one
    // byte. In "é\n😀\nz", byte 7 is the second line end: é (1) + CR LF (2) + 😀 (2) = unit 5, and
    // "\n" plus "z" become 3 units. "one\r\ntwo" reads back as 7 bytes against 8 units.
    const SelectionCase cases[] = {
        {"ab\ncd", 3, 2, 4, 2},             // the second line: the control holds CR LF
        {"ab\ncd", 1, 3, 1, 4},             // across the line end
        {"é\n😀\nz", 7, 2, 5, 3},           // after a two-byte character, a line end and a pair
        {"one\r\ntwo", 0, 7, 0, 8},         // the whole text, whatever line ends it came with
    };
    for (const SelectionCase& c : cases) {
        TextView view(Rect(10, 10, 150, 60), c.text, 1);
        place(view);
        view.setSelection(c.start, c.length);
        std::int32_t start = -1, length = -1;
        ASSERT_TRUE(view.platformSelection(start, length)) << c.text;
        EXPECT_EQ(std::make_pair(start, length), std::make_pair(c.unitStart, c.unitLength)) << c.text;
        ASSERT_TRUE(view.selection(start, length)) << c.text;
        EXPECT_EQ(std::make_pair(start, length), std::make_pair(c.start, c.length)) << c.text;
    }
}

TEST_F(TextEntryHandles, NoSelectionWithoutTheFocusOrForACaretAlone) {
    TextField field(Point(10, 10), "abc", 80);
    TextView view(Rect(10, 40, 80, 40), "abc", 1);
    place(field);
    place(view);
    std::int32_t start = 0, length = 0;
    // Nothing has the focus yet, so neither reading reports a selection.
    EXPECT_FALSE(field.selection(start, length)) << "not focused";
    EXPECT_FALSE(field.platformSelection(start, length));
    field.setSelection(1, 0);
    EXPECT_TRUE(field.platformSelection(start, length));
    // The control reports a caret at 1, but selection only reports a non-empty range.
    EXPECT_FALSE(field.selection(start, length)) << "a caret is no selection";
    view.setSelection(2, 0);
    EXPECT_FALSE(view.selection(start, length));
    // Once the view takes the focus, the field reports no selection again.
    EXPECT_FALSE(field.selection(start, length)) << "the view took the focus";
}

TEST_F(TextEntryHandles, JustificationCodesMapBothWays) {
    TextField field(Point(10, 10), "abc", 80);
    TextView view(Rect(10, 40, 80, 40), "abc", 1);
    place(field);
    place(view);
    const struct Case {
        std::int32_t given, read;
    } cases[] = {{20, 20}, {30, 30}, {10, 10}, {15, 10}, {0, 10}};
    for (const Case& c : cases) {
        field.setJustification(c.given);
        view.setJustification(c.given);
        EXPECT_EQ(field.justification(), c.read) << c.given;
        EXPECT_EQ(view.justification(), c.read) << c.given;
    }
    field.setText("kept");
    field.setJustification(30);
    EXPECT_EQ(field.text(), "kept") << "the control made anew keeps the text";
}

TEST_F(TextEntryHandles, ALabelLinksToAFieldOrAViewFromEitherSide) {
    Label first(Point(0, 0), "First", 40);
    Label second(Point(0, 20), "Second", 40);
    TextField field(Point(60, 0), "abc", 80);
    place(field);

    first.setLinkedTextField(field);
    // linkedTextField returns a new handle that the caller owns; releasing it does not affect the
    // field.
    std::unique_ptr<TextField> linked(first.linkedTextField());
    ASSERT_NE(linked, nullptr);
    EXPECT_TRUE(*linked == field);
    linked.reset();
    EXPECT_FALSE(field.isEmpty()) << "dropping the handle it gave leaves the field";

    // Clicking the label selects all of the linked field's text, bytes 0 to 3.
    first.click();
    std::int32_t start = -1, length = -1;
    ASSERT_TRUE(field.selection(start, length));
    EXPECT_EQ(std::make_pair(start, length), std::make_pair(0, 3));

    // Linking the field to another label removes the first label's link.
    field.setLinkedLabel(second);
    EXPECT_EQ(first.linkedTextField(), nullptr) << "the old label lost the link";
    std::unique_ptr<Label> back(field.linkedLabel());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(*back == second);
    // unlinkLabel clears the link on both the field and the label.
    field.unlinkLabel();
    EXPECT_EQ(field.linkedLabel(), nullptr);
    EXPECT_EQ(second.linkedTextField(), nullptr);

    TextView view(Rect(60, 30, 80, 40), "one\ntwo", 1);
    place(view);
    second.setLinkedTextView(view);
    std::unique_ptr<TextView> linkedView(second.linkedTextView());
    ASSERT_NE(linkedView, nullptr);
    EXPECT_TRUE(*linkedView == view);
    second.setLinkedTextField(field);  // a field link replaces the view link
    EXPECT_EQ(second.linkedTextView(), nullptr);
    // The view's side of the replaced link is cleared too.
    EXPECT_EQ(view.linkedLabel(), nullptr);
    second.setLinkedTextField(TextField());  // an empty handle is ignored
    std::unique_ptr<TextField> still(second.linkedTextField());
    EXPECT_NE(still, nullptr);
}

TEST_F(TextEntryHandles, DestroyingALinkedFieldUnlinksItsLabel) {
    Label label(Point(0, 0), "Name", 40);
    {
        TextField field(Point(60, 0), "abc", 80);
        // The field is destroyed at the end of the block while still linked.
        label.setLinkedTextField(field);
    }
    // The label was told of the destruction and no longer holds a link.
    EXPECT_EQ(label.linkedTextField(), nullptr);
    label.click();  // reaches nothing
}

TEST_F(TextEntryHandles, DuplicatesCopyTextAndCallbacksButNotLinks) {
    int changes = 0;
    Label label(Point(0, 0), "Name", 40);
    TextField field(Point(10, 10), "Grüße", 80);
    field.setValueChangedCallback(Calls([&] { ++changes; }));
    label.setLinkedTextField(field);
    std::unique_ptr<TextField> copy(dynamic_cast<TextField*>(field.duplicate()));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(*copy == field);
    // The UTF-8 text is copied byte for byte.
    EXPECT_EQ(copy->text(), "Grüße");
    // The label link is not copied to the duplicate.
    EXPECT_EQ(copy->linkedLabel(), nullptr);
    // The change callback is copied and still counts on `changes`.
    copy->valueChanged();
    EXPECT_EQ(changes, 1);

    TextView view(Rect(0, 0, 80, 40), "a\r\nb", 0);
    std::unique_ptr<TextView> viewCopy(dynamic_cast<TextView*>(view.duplicate()));
    ASSERT_NE(viewCopy, nullptr);
    // The CR LF given at construction reads back as a single "\n".
    EXPECT_EQ(viewCopy->text(), "a\nb");
    EXPECT_EQ(viewCopy->editable(), 0);
}

TEST_F(TextEntryHandles, TheFactoryMakesHandlesOfTheirClass) {
    TextField field(Point(0, 0), "f", 40);
    TextView view(Rect(0, 0, 40, 40), "v", 1);
    const struct Case {
        const zel::core::Widget* original;
        std::int32_t type;
    } cases[] = {{&field, zel::core::kTextFieldWidget}, {&view, zel::core::kTextViewWidget}};
    for (const Case& c : cases) {
        zel::core::Widget* handle = nullptr;
        zel::core::__IntWidgetContainer* container = nullptr;
        ASSERT_TRUE(zel::core::widgetImplByType(zel::core::Widget::impl(c.original), &handle, &container));
        std::unique_ptr<zel::core::Widget> made(handle);
        zel::core::attachContainer(*made, container);
        // Equal once attached, and the type code tells a field from a view.
        EXPECT_TRUE(*made == *c.original);
        EXPECT_EQ(made->type(), c.type);
    }
}

TEST_F(TextEntryHandles, EmptyHandlesAnswerEmptyValues) {
    // Default handles with no control behind them.
    const TextField field;
    const TextView view;
    std::int32_t start = 0, length = 0;
    EXPECT_FALSE(field.selection(start, length));
    // An empty field reads 0 here, not the 10 that a placed control falls back to.
    EXPECT_EQ(field.justification(), 0);
    EXPECT_EQ(field.lastKey(), "");
    EXPECT_EQ(field.linkedLabel(), nullptr);
    EXPECT_EQ(field.duplicate(), nullptr);
    EXPECT_EQ(view.editable(), 0);
    EXPECT_EQ(view.justification(), 0);
    EXPECT_FALSE(view.selection(start, length));
    EXPECT_EQ(view.duplicate(), nullptr);
}

}  // namespace
