// The combo box handle: the text style as clients number it, the field's selection in
// UTF-8 bytes against the control's UTF-16 units (two-byte and astral characters), the two
// entry lists kept equal (an empty entry popped last, the current entry past an empty
// one), update keeping the field's text, duplicates without user data, value callbacks
// through the handle, a combo box dropped from its own callback, and the factory row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ComboBox.h"
#include "core/ui/PopupEntry.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"
#include "zel_pui/Sources/widgets/ComboBox.h"
#include "zel_pui/Sources/widgets/WinMfcPopupMenu.h"

namespace {

using widgettest::Calls;
using zel::core::ComboBox;
using zel::core::Point;
using zel::core::PopupEntry;

using Ids = std::vector<std::string>;

// Platform widget behind a handle; the cast gives null for any other kind of impl.
zel::pui::ComboBox* platform(const ComboBox& combo) {
    return dynamic_cast<zel::pui::ComboBox*>(zel::core::Widget::impl(&combo));
}

// Ids of the handle's entries, empty ones included.
Ids handleIds(const ComboBox& combo) {
    Ids ids;
    for (const auto& entry : *combo.entries()) ids.push_back(entry->id());
    return ids;
}

// Ids of the platform's records; tests compare these with handleIds to see that both lists stay
// equal.
Ids platformIds(const ComboBox& combo) {
    Ids ids;
    for (const zel::pui::BaseEntryData* record : *platform(combo)->entries()) ids.push_back(record->id());
    return ids;
}

// A handle's combo box placed in a window until the placement goes (before the handle).
class Placement {
public:
    // Holds only the raw platform widget, so each test declares it after the combo box, and it is
    // destroyed and removed from the window first.
    Placement(zel::pui::Window& window, const ComboBox& combo)
        : window_(window), widget_(zel::core::Widget::impl(&combo)) {
        window_.addWidget(widget_);
    }
    ~Placement() { window_.removeWidget(widget_); }
    // A copy would remove the same widget from the window a second time.
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

private:
    zel::pui::Window& window_;
    zel::pui::Widget* widget_;
};

class ComboBoxHandles : public widgettest::Widgets {
protected:
    // Three entries where only the first carries user data (the address of userA), so tests can
    // tell whether user data travels.
    std::vector<PopupEntry> abc() {
        return {PopupEntry("a", "Alpha", &userA, true), PopupEntry("b", "Beta", nullptr, true),
                PopupEntry("c", "Gamma", nullptr, true)};
    }

    // Only the address matters as user data; the value is never read.
    int userA = 0;
};

TEST_F(ComboBoxHandles, JustificationIsNumberedForClientsAndAnythingElseIsLeft) {
    ComboBox combo(Point(0, 0), 100, abc(), 0);
    EXPECT_EQ(combo.type(), zel::core::kComboBoxWidget);
    EXPECT_EQ(combo.justification(), 10);  // the style's default, 1
    // Each pair is the value given and the value read back: 10, 20 and 30 stay as they are, while
    // 15 and 0 read as 10.
    const std::pair<int, int> cases[] = {{20, 20}, {30, 30}, {15, 10}, {10, 10}, {0, 10}};
    for (const auto& [given, read] : cases) {
        combo.setJustification(given);
        EXPECT_EQ(combo.justification(), read) << given;
    }
    // Bold and italic are set one after the other and both read back true.
    combo.setBold(true);
    combo.setItalic(true);
    EXPECT_TRUE(combo.bold());
    EXPECT_TRUE(combo.italic());
}

TEST_F(ComboBoxHandles, AnyTextIsACurrentValue) {
    ComboBox combo(Point(0, 0), 100, abc(), 0);
    const Placement placed(*window, combo);
    // A listed value selects its entry: "Beta" is at index 1.
    EXPECT_TRUE(combo.setCurrentValue("Beta"));
    EXPECT_EQ(combo.currentIndex(), 1);
    // Text that is not listed is still accepted: the field shows it and the index becomes -1.
    EXPECT_TRUE(combo.setCurrentValue("nothing listed"));
    EXPECT_EQ(combo.currentValue(), "nothing listed");
    EXPECT_EQ(combo.currentIndex(), -1);
}

// The field's text, the control's selection (UTF-16 units) and the same in UTF-8 bytes.
struct SelectionCase {
    const char* text;
    int units, unitLength;
    int bytes, byteLength;
};

TEST_F(ComboBoxHandles, SelectionIsCountedInBytesOfTheTextAndBack) {
    const SelectionCase cases[] = {
        {"a\u00e9b", 1, 2, 1, 3},                // the last two characters, the first of two bytes
        {"a\u00e9b", 0, 3, 0, 4},                // everything
        {"\u00e9\u20acz", 1, 1, 2, 3},           // a three-byte character alone
        {"a\U0001F600b", 1, 3, 1, 5},            // an astral character is two units and four bytes
        {"\U0001F600\U0001F600x", 2, 2, 4, 4},   // the second of two astral characters
    };
    ComboBox combo(Point(0, 0), 100, abc(), 0);
    const Placement placed(*window, combo);
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.text);
        combo.setCurrentValue(c.text);
        combo.setPlatformSelection(c.units, c.unitLength);
        int start = -1, length = -1;
        // Reading the control's selection gives the units unchanged; selection() then converts
        // them to bytes.
        ASSERT_TRUE(combo.platformSelection(start, length));
        EXPECT_EQ(start, c.units);
        EXPECT_EQ(length, c.unitLength);
        ASSERT_TRUE(combo.selection(start, length));
        EXPECT_EQ(start, c.bytes);
        EXPECT_EQ(length, c.byteLength);

        // Clears the control's selection so that the next read shows what setSelection wrote from
        // the byte values.
        combo.setPlatformSelection(0, 0);
        combo.setSelection(static_cast<std::uint32_t>(c.bytes), c.byteLength);
        ASSERT_TRUE(combo.platformSelection(start, length));
        EXPECT_EQ(start, c.units);
        EXPECT_EQ(length, c.unitLength);
    }
    // A caret is no selection.
    combo.setPlatformSelection(1, 0);
    int start = -1, length = -1;
    // A caret alone reads back from the control, but selection() reports false for it.
    EXPECT_TRUE(combo.platformSelection(start, length));
    EXPECT_FALSE(combo.selection(start, length));
}

TEST_F(ComboBoxHandles, PoppingAnEmptyLastEntryLeavesThePlatformListAlone) {
    ComboBox combo(Point(0, 0), 100, abc(), 0);
    combo.setEntries({PopupEntry("a", "A", nullptr, true), PopupEntry("b", "B", nullptr, true),
                      PopupEntry("", "", nullptr, true)});
    PopupEntry popped("keep", "Keep", nullptr, true);
    // Popping the empty last entry succeeds but leaves popped untouched, and the platform list,
    // which never held it, stays "a b".
    EXPECT_TRUE(combo.popEntry(popped));
    EXPECT_EQ(popped.id(), "keep");
    EXPECT_EQ(handleIds(combo), (Ids{"a", "b"}));
    EXPECT_EQ(platformIds(combo), (Ids{"a", "b"}));
    // The next pop hands out b and takes it from both lists.
    EXPECT_TRUE(combo.popEntry(popped));
    EXPECT_EQ(popped.id(), "b");
    EXPECT_EQ(platformIds(combo), (Ids{"a"}));

    // a is already listed, so pushing it fails; then push d gives "a d", inserting x after a gives
    // "a x d", and removing a gives "x d" and hands back A.
    EXPECT_FALSE(combo.pushEntry(PopupEntry("a", "Again", nullptr, true)));
    EXPECT_TRUE(combo.pushEntry(PopupEntry("d", "Delta", nullptr, true)));
    EXPECT_TRUE(combo.insertEntry("a", PopupEntry("x", "X", nullptr, true)));
    PopupEntry removed("", "", nullptr, true);
    EXPECT_TRUE(combo.removeEntry("a", removed));
    EXPECT_EQ(removed.value(), "A");
    EXPECT_EQ(handleIds(combo), (Ids{"x", "d"}));
    EXPECT_EQ(platformIds(combo), (Ids{"x", "d"}));
    // Clearing also empties the platform's records.
    combo.clearEntries();
    EXPECT_TRUE(platform(combo)->entries()->isEmpty());
}

TEST_F(ComboBoxHandles, CurrentEntrySkipsTheHandlesEmptyEntries) {
    ComboBox combo(Point(0, 0), 100,
                   {PopupEntry("", "", nullptr, true), PopupEntry("a", "A", &userA, true),
                    PopupEntry("b", "B", nullptr, true)},
                   0);
    // The empty entry comes first, and the current entry is a, along with its user data.
    ASSERT_NE(combo.currentEntry(), nullptr);
    EXPECT_EQ(combo.currentEntry()->id(), "a");
    void* user = nullptr;
    EXPECT_TRUE(combo.currentUserData(user));
    EXPECT_EQ(user, &userA);
    EXPECT_EQ(combo.entryWithID("b")->value(), "B");
}

TEST_F(ComboBoxHandles, UpdateKeepsTheFieldsText) {
    ComboBox combo(Point(0, 0), 100, abc(), 0);
    const Placement placed(*window, combo);
    // The field holds unlisted text with a non-ASCII character.
    combo.setCurrentValue("typed \u00e9");
    combo.entryWithID("b")->setValue("Bet");
    // update rebuilds the control's list after an entry's value changed; the field's text must
    // survive, and CB_GETCOUNT still finds three items.
    combo.update();
    EXPECT_EQ(combo.currentValue(), "typed \u00e9");
    EXPECT_EQ(SendMessageW(zel::core::Widget::impl(&combo)->platformWindow()->GetSafeHwnd(), CB_GETCOUNT, 0, 0), 3);
}

TEST_F(ComboBoxHandles, DuplicateCarriesNoUserDataNorTheSameEntries) {
    // The origin (3, 4) must carry over to the copy.
    ComboBox combo(Point(3, 4), 100, abc(), 1);
    std::unique_ptr<zel::core::Widget> made(combo.duplicate());
    auto* copy = dynamic_cast<ComboBox*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(*copy == combo);
    EXPECT_EQ(handleIds(*copy), (Ids{"a", "b", "c"}));
    EXPECT_EQ(platformIds(*copy), (Ids{"a", "b", "c"}));
    // The copy's entries are new objects without user data, and they compare unequal to the
    // originals.
    EXPECT_EQ(copy->entries()->at(0)->userData(), nullptr);
    EXPECT_NE(*copy->entries()->at(0), *combo.entries()->at(0));
    EXPECT_EQ(copy->frame().origin.x, 3);
    // Only a width is given; the height reads back as 22.
    EXPECT_EQ(copy->frame().size.height, 22);
}

TEST_F(ComboBoxHandles, ValueCallbacksRunThroughTheHandleAndAreCopies) {
    ComboBox combo(Point(0, 0), 100, abc(), 0);
    int changing = 0, changed = 0;
    combo.setValueChangingCallback(Calls([&] { ++changing; }));
    combo.setValueChangedCallback(Calls([&] { ++changed; }));
    ASSERT_NE(combo.valueChangingCallback(), nullptr);
    // Each call runs its own callback once, through the handle.
    combo.valueChanging();
    combo.valueChanged();
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(changed, 1);
    // With no key typed, the last key is empty and the modifiers are 0.
    EXPECT_EQ(combo.lastKey(), "");
    EXPECT_EQ(combo.lastKeyModifiers(), 0);
}

// The user's action and whether it is the value-changing callback that drops the handle.
struct DropCase {
    const char* name;
    bool fromValueChanging;
    bool opensList;
    // Gets the drop-down list window and the height of one row from the combo box.
    std::function<void(HWND list, int rowHeight)> act;
};

TEST_F(ComboBoxHandles, ComboBoxDroppedFromItsOwnCallbackFreesEachRecordOnce) {
    const DropCase cases[] = {
        {"entry picked", false, true,
         [](HWND list, int height) { win32::testing::click(list, POINT{10, 2 * height + height / 2}); }},
        {"Enter", true, false, [](HWND, int) { win32::testing::pressKey(VK_RETURN); }},
        {"Enter, committed", false, false, [](HWND, int) { win32::testing::pressKey(VK_RETURN); }},
        {"Tab", true, false, [](HWND, int) { win32::testing::pressKey(VK_TAB); }},
        {"typing", true, false, [](HWND, int) { win32::testing::typeText("x"); }},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The entries are kept outside the combo box, so entries[2] can still be read after the
        // combo box is freed.
        std::vector<PopupEntry> entries = abc();
        auto combo = std::make_unique<ComboBox>(Point(0, 0), 100, entries, 0);
        zel::pui::ComboBox* shown = platform(*combo);
        window->addWidget(shown);
        const HWND control = combo->platformWidget()->GetSafeHwnd();
        int runs = 0;
        // Resets the unique_ptr from inside the callback, freeing the combo box while its control
        // is still handling the message.
        const Calls drop([&] {
            ++runs;
            combo.reset();
        });
        if (c.fromValueChanging) {
            combo->setValueChangingCallback(drop);
        } else {
            combo->setValueChangedCallback(drop);
        }
        // cbSize must be set before GetComboBoxInfo, which supplies hwndList.
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(control, &info));
        // The click needs the list open; the key cases need the control focused instead.
        if (c.opensList) {
            combo->showDropDown(true);
        } else {
            combo->platformWidget()->SetFocus();
        }
        c.act(info.hwndList, zel::pui::popupRowHeight(shown));
        // Pumps so that the queued input reaches the control and the callback runs.
        host.pumpMessages();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(combo, nullptr);
        // The callback ran once, the handle is gone and its control window is destroyed.
        EXPECT_FALSE(IsWindow(control));
        EXPECT_EQ(entries[2].value(), "Gamma");  // the sanitizer catches a second free
    }
}

TEST_F(ComboBoxHandles, TheFactoryWrapsComboBoxes) {
    ComboBox combo(Point(0, 0), 100, abc(), 0);
    zel::core::Widget* handle = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    // The factory gives a new ComboBox handle for the platform widget; once the container is
    // attached it compares equal to the original.
    ASSERT_TRUE(zel::core::widgetImplByType(zel::core::Widget::impl(&combo), &handle, &container));
    std::unique_ptr<zel::core::Widget> made(handle);
    EXPECT_NE(dynamic_cast<ComboBox*>(made.get()), nullptr);
    zel::core::attachContainer(*made, container);
    EXPECT_TRUE(*made == combo);
}

TEST_F(ComboBoxHandles, EmptyHandleAnswersEmptyValues) {
    // A default-made handle has no platform widget, and each query gives an empty answer: -1,
    // null, 0 or false.
    ComboBox empty;
    PopupEntry out("", "", nullptr, true);
    int start = 0, length = 0;
    EXPECT_EQ(empty.currentIndex(), -1);
    EXPECT_EQ(empty.entries(), nullptr);
    EXPECT_EQ(empty.justification(), 0);
    EXPECT_FALSE(empty.setCurrentValue("x"));
    EXPECT_FALSE(empty.popEntry(out));
    EXPECT_FALSE(empty.selection(start, length));
    EXPECT_FALSE(empty.isDroppedDown());
    EXPECT_EQ(empty.duplicate(), nullptr);
    EXPECT_EQ(empty.valueChangingCallback(), nullptr);
}

}  // namespace
