// Combo boxes on the platform: the creating constructor's frame and choice, the field's
// text against the entries, typing, Enter, Escape and Tab with the last key readable in
// the callbacks, picking from the list, the two value events guarding each other, the
// selection needing the focus, Enter and Escape in a modal dialog, copies, and the rows in
// the draw record at scale 1 and 1.5.
#include <aihost/errors.h>
#include <win32/testing_modal.h>
#include <win32/testing_system.h>

#include <memory>
#include <string>
#include <vector>

#include "aip/text/HostText.h"
#include "entries_fixture.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/ComboBox.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/widgets/WinMfcComboBox.h"
#include "zel_pui/Sources/widgets/WinMfcPopupMenu.h"

namespace {

using widgettest::Calls;
using widgettest::counting;
using widgettest::Probe;
using widgettest::Tracked;
using widgettest::Widgets;
using zel::aip::Point;
using zel::pui::ComboBox;
using zel::pui::EntryRecords;

// Alpha, Beta, Gamma (disabled), Delta.
EntryRecords sample() {
    // Four tracked records with values. The third one is disabled, which the painted-rows test
    // shows as grey.
    EntryRecords records;
    for (const char* id : {"a", "b", "g", "d"}) records.pushBack(new Tracked(id));
    records.at(0)->setValue("Alpha");
    records.at(1)->setValue("Beta");
    records.at(2)->setValue("Gamma");
    records.at(2)->setEnabled(false);
    records.at(3)->setValue("Delta");
    return records;
}

std::string windowText(HWND hwnd) {
    // Room for the terminating null that GetWindowTextW writes. The string is then cut to the
    // count actually copied and converted to UTF-8.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return zel::aip::wideToUtf8(text);
}

// Owns every widget it places and takes each one out of the window before destroying it in
// TearDown.
class ComboBoxes : public Widgets {
protected:
    void TearDown() override {
        for (auto& widget : placed_) window->removeWidget(widget.get());
        placed_.clear();
        Widgets::TearDown();
    }

    template <class W>
    W* place(W* widget) {
        // Ownership passes to the fixture first, then the widget is added to the window.
        placed_.emplace_back(widget);
        window->addWidget(widget);
        return widget;
    }

    static HWND control(const ComboBox* combo) { return combo->platformWindow()->GetSafeHwnd(); }
    static HWND field(const ComboBox* combo) {
        // The editable field is a child of the platform combo, reached through WinMfcComboBox.
        return dynamic_cast<zel::pui::WinMfcComboBox*>(combo->platformWindow())->field()->GetSafeHwnd();
    }
    static HWND listOf(const ComboBox* combo) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        // The drop-down list window as the system reports it, or null if the query fails.
        return GetComboBoxInfo(control(combo), &info) ? info.hwndList : nullptr;
    }

    // Records each value event as "changing:<key>" or "changed:<key>", the key read inside.
    void record(ComboBox* combo) {
        // lastKey is read inside each callback, the only point where it is expected to hold the
        // key.
        combo->setValueChangingCallback(new Calls([this, combo] { events.push_back("changing:" + combo->lastKey()); }));
        combo->setValueChangedCallback(new Calls([this, combo] { events.push_back("changed:" + combo->lastKey()); }));
    }

    std::vector<std::string> events;
    std::vector<std::unique_ptr<zel::pui::Widget>> placed_;
};

TEST_F(ComboBoxes, FrameIsWhatClientsSetAndPlacingShowsTheCurrentEntry) {
    // Index 7 is past the four records, so the box starts with no current entry.
    std::unique_ptr<ComboBox> outside(new ComboBox(Point(0, 0), 100, sample(), 7));
    EXPECT_EQ(outside->currentIndex(), -1);

    auto* combo = place(new ComboBox(Point(10, 20), 120, sample(), 3));
    // The control lands one pixel right of and below the frame's origin. The frame keeps the
    // client's width of 120 and a height of 22.
    EXPECT_EQ(controlRect(*combo).left, 11);
    EXPECT_EQ(controlRect(*combo).top, 21);
    EXPECT_EQ(combo->frame().size.width, 120);
    EXPECT_EQ(combo->frame().size.height, 22);
    EXPECT_EQ(windowText(field(combo)), "Delta");
    EXPECT_EQ(combo->text(), "Delta");
    EXPECT_EQ(combo->currentIndex(), 3);
    EXPECT_EQ(SendMessageW(control(combo), CB_GETCOUNT, 0, 0), 4);
}

TEST_F(ComboBoxes, SetTextNeedsTheControlAndSelectsOnlyAnEntryShowingItExactly) {
    // Before it is placed there is no control, so setText leaves the text as it was.
    ComboBox unplaced(Point(0, 0), 100, sample(), 0);
    const std::string before = unplaced.text();
    unplaced.setText("Beta");
    EXPECT_EQ(unplaced.text(), before);

    auto* combo = place(new ComboBox(Point(0, 0), 100, sample(), 0));
    combo->setText("Beta");
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(windowText(field(combo)), "Beta");
    // "Bet" matches no entry exactly, so the index drops to -1 while the field still shows the
    // text.
    combo->setText("Bet");  // a prefix is not an entry
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(windowText(field(combo)), "Bet");
    combo->setText("\u00e9t\u00e9 \U0001F600");
    EXPECT_EQ(combo->text(), "\u00e9t\u00e9 \U0001F600");
}

TEST_F(ComboBoxes, TypingReportsValueChangingWithTheTypedCharacterOnlyInsideTheCallback) {
    auto* combo = place(new ComboBox(Point(0, 0), 100, sample(), -1));
    record(combo);
    combo->focus();
    // Two characters, one of them non-ASCII, give one value-changing event each, carrying that
    // character. Once the callbacks are done, lastKey is empty again.
    win32::testing::typeText("x\u00e9");
    host.pumpMessages();
    EXPECT_EQ(events, (std::vector<std::string>{"changing:x", "changing:\u00e9"}));
    EXPECT_EQ(combo->lastKey(), "");
    EXPECT_EQ(combo->text(), "x\u00e9");
}

// The field converts each typed key through the host: a conversion the host fails stays in
// the field's window procedure, written to the debug output, and the next key is taken.
TEST_F(ComboBoxes, AKeyTheHostFailsToConvertStaysInTheFieldAndTheNextIsTaken) {
    auto* combo = place(new ComboBox(Point(0, 0), 100, sample(), -1));
    record(combo);
    combo->focus();
    win32::testing::clearDebugOutput();
    // From here the host's UTF-16 conversion fails, so converting the typed "x" throws inside the
    // field's window procedure.
    host.failFunction("AI Unicode String Suite", "InitializeUTF16", aihost::kInjectedFailureErr, -1);
    win32::testing::typeText("x");
    host.pumpMessages();
    // Faults are cleared before the next key, so "y" converts normally and proves input carries
    // on.
    host.clearFaults();
    EXPECT_EQ(win32::testing::debugOutput().rfind("Uncaught exception in window procedure: ", 0), 0u)
        << win32::testing::debugOutput();
    win32::testing::typeText("y");
    host.pumpMessages();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "changing:y");
    EXPECT_EQ(combo->text(), "y");
}

TEST_F(ComboBoxes, EnterInAPanelCommitsAndEscapeIsRecordedAndPassedOn) {
    auto* combo = place(new ComboBox(Point(0, 0), 100, sample(), -1));
    record(combo);
    combo->focus();
    // In a panel, Return gives a changing event and then a changed event, both with "\n". lastKey
    // is cleared afterwards.
    win32::testing::pressKey(VK_RETURN);
    host.pumpMessages();
    EXPECT_EQ(events, (std::vector<std::string>{"changing:\n", "changed:\n"}));
    EXPECT_EQ(combo->lastKey(), "");
    events.clear();
    // Escape runs neither callback, and unlike Return its key stays readable in lastKey
    // afterwards.
    win32::testing::pressKey(VK_ESCAPE);
    host.pumpMessages();
    EXPECT_EQ(combo->lastKey(), "\x1b");
    EXPECT_TRUE(events.empty());
}

TEST_F(ComboBoxes, PickingAnEntryPutsItsTextInTheFieldAndCommits) {
    auto* combo = place(new ComboBox(Point(0, 0), 100, sample(), 0));
    record(combo);
    combo->showDropDown(true);
    ASSERT_TRUE(combo->isDroppedDown());
    const int height = zel::pui::popupRowHeight(combo);
    // Row 3 (Delta) is clicked at its vertical middle, 3h + h/2, in the list's client pixels.
    win32::testing::click(listOf(combo), POINT{10, 3 * height + height / 2});
    host.pumpMessages();
    EXPECT_FALSE(combo->isDroppedDown());
    EXPECT_EQ(combo->text(), "Delta");
    EXPECT_EQ(combo->currentIndex(), 3);
    ASSERT_FALSE(events.empty());
    // The first event is a changed one with no key, since the pick came from the list, not from
    // typing.
    EXPECT_EQ(events.front(), "changed:");
}

TEST_F(ComboBoxes, AValueChangedCallbackThatEditsTheTextGetsNoValueChanging) {
    auto* combo = place(new ComboBox(Point(0, 0), 100, sample(), 0));
    int changing = 0;
    combo->setValueChangingCallback(counting(changing));
    combo->setValueChangedCallback(new Calls([combo] {
        // A valueChanging reported while valueChanged's callback runs is not passed on. After the
        // callback, valueChanging counts again.
        combo->valueChanging();  // what an edit of the field would report
        combo->setText("edited");
    }));
    combo->valueChanged();
    EXPECT_EQ(changing, 0);
    EXPECT_EQ(combo->text(), "edited");
    combo->valueChanging();
    EXPECT_EQ(changing, 1);
}

TEST_F(ComboBoxes, SelectionNeedsTheFocusAndSettingItFocusesTheField) {
    auto* other = place(new Probe(zel::aip::Rect(0, 40, 50, 20)));
    auto* combo = place(new ComboBox(Point(0, 0), 100, sample(), 0));
    other->focus();
    std::int32_t start = -1, length = -1;
    // Without the focus there is no selection to read. setSelection moves the focus to the field
    // before setting start 1, length 3.
    EXPECT_FALSE(combo->selection(start, length));
    combo->setSelection(1, 3);
    EXPECT_TRUE(combo->hasFocus());
    ASSERT_TRUE(combo->selection(start, length));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(length, 3);
}

TEST_F(ComboBoxes, TabWithoutTabOrderMovesToTheControlPlacedAfterAndShiftTabBefore) {
    auto* before = place(new Probe(zel::aip::Rect(0, 40, 50, 20)));
    auto* combo = place(new ComboBox(Point(0, 0), 100, sample(), 0));
    auto* after = place(new Probe(zel::aip::Rect(60, 40, 50, 20)));
    // Both probes get WS_TABSTOP so that Tab can land on them.
    for (const Probe* probe : {before, after}) {
        const HWND button = probe->platformWindow()->GetSafeHwnd();
        SetWindowLongPtrW(button, GWL_STYLE, GetWindowLongPtrW(button, GWL_STYLE) | WS_TABSTOP);
    }
    int blurs = 0;
    combo->setBlurCallback(counting(blurs));
    record(combo);
    combo->focus();
    // Tab reports "\t" as a changing event, then commits with no key, blurs once and moves on to
    // the control placed after.
    win32::testing::pressKey(VK_TAB);
    host.pumpMessages();
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(events, (std::vector<std::string>{"changing:\t", "changed:"}));
    EXPECT_EQ(blurs, 1);

    combo->focus();
    win32::testing::pressKey(VK_TAB, win32::testing::Shift);
    host.pumpMessages();
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(ComboBoxes, CopyHasItsOwnRecordsTheIndexAndBothValueCallbacksButDefaultStyle) {
    // The source is bold with both value callbacks. The clone keeps its own records, the index,
    // both callbacks and the origin, but drops bold.
    ComboBox source(Point(5, 6), 100, sample(), 3);
    source.setBold(true);
    int changes = 0;
    source.setValueChangedCallback(counting(changes));
    source.setValueChangingCallback(counting(changes));
    std::unique_ptr<zel::pui::Widget> cloned(source.clone());
    auto* copy = dynamic_cast<ComboBox*>(cloned.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->currentIndex(), 3);
    EXPECT_NE(copy->entries()->at(0), source.entries()->at(0));
    EXPECT_NE(copy->valueChangedCallback(), nullptr);
    EXPECT_NE(copy->valueChangingCallback(), nullptr);
    EXPECT_FALSE(copy->bold());
    EXPECT_EQ(copy->frame().origin.x, 5);
}

class ComboBoxesInModalDialogs : public ComboBoxes {
protected:
    void TearDown() override {
        // The modal hooks are reset before the base teardown.
        win32::testing::resetModal();
        ComboBoxes::TearDown();
    }
};

TEST_F(ComboBoxesInModalDialogs, EnterRunsTheDialogsOkAndEscapeItsCancel) {
    const std::pair<int, std::int32_t> cases[] = {{VK_RETURN, 1}, {VK_ESCAPE, 2}};
    for (const auto& [key, result] : cases) {
        zel::pui::ModalDialog dialog("Combo", zel::aip::Size(300, 100));
        auto* combo = new ComboBox(Point(10, 10), 100, sample(), 0);
        dialog.addWidget(combo);
        // The key is captured by an init-capture because C++17 lambdas cannot capture structured
        // bindings.
        win32::testing::onModal([&, key = key](win32::testing::ModalScope& m) {
            combo->focus();
            m.key(key);
        });
        dialog.runModal();
        // Return ends the dialog with 1 and Escape with 2. The field keeps "Alpha" because neither
        // key was typed into it.
        EXPECT_EQ(dialog.result(), result) << key;
        EXPECT_EQ(combo->text(), "Alpha");  // nothing typed into the field
        // The combo belongs to the test, not the dialog, so it is removed before it is deleted.
        dialog.removeWidget(combo);
        delete combo;
    }
}

// The ExtTextOutW lines of a paint.
std::vector<std::string> textLines(const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        const auto at = line.find("ExtTextOutW ");
        // Keeps what follows "ExtTextOutW " (12 characters): the position, the text and the
        // colours.
        if (at != std::string::npos) found.push_back(line.substr(at + 12));
    }
    return found;
}

class PaintedComboRows : public ComboBoxes, public ::testing::WithParamInterface<double> {
protected:
    // The host scale is the test parameter, 1 or 1.5.
    double hostScale() const override { return GetParam(); }
};

// Each row shows its record's value (not the list's stored text), disabled rows grey.
TEST_P(PaintedComboRows, ShowTheRecordsValuesAndDisabledRowsGrey) {
    auto* combo = place(new ComboBox(Point(0, 0), 100, sample(), 1));
    // The value is changed after the list was filled. Painting the new value proves the rows are
    // drawn from the records.
    combo->recordAt(3)->setValue("D\u00e9lta \U0001F600");  // changed after the rows were added
    combo->showDropDown(true);
    const std::vector<std::string> lines = textLines(win32::testing::repaint(listOf(combo)));
    // The list is closed right after its paint has been recorded.
    combo->showDropDown(false);
    const int h = zel::pui::popupRowHeight(combo);
    // The row height is 14 at scale 1 and 14 × 1.5 = 21 at 1.5. The inset is 2 or 3 pixels, so row
    // 3 at 1.5 starts at (3, 66).
    EXPECT_EQ(h, GetParam() == 1.0 ? 14 : 21);
    ASSERT_EQ(lines.size(), 4u);
    const int in = GetParam() == 1.0 ? 2 : 3;  // 2 points into the row
    const auto starts = [h, in](int row, const std::string& text) {
        return "(" + std::to_string(in) + "," + std::to_string(row * h + in) + ") \"" + text + "\" opaque";
    };
    EXPECT_EQ(lines[0].rfind(starts(0, "Alpha"), 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("#ffffff #000000"), std::string::npos);
    EXPECT_NE(lines[1].find("#0078d7 #ffffff"), std::string::npos);  // the current row
    EXPECT_EQ(lines[2].rfind(starts(2, "Gamma"), 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find("#ffffff #808080"), std::string::npos);
    EXPECT_EQ(lines[3].rfind(starts(3, "D\u00e9lta \U0001F600"), 0), 0u) << lines[3];
}

INSTANTIATE_TEST_SUITE_P(Scales, PaintedComboRows, ::testing::Values(1.0, 1.5));

}  // namespace
