// Popup menus on the platform: separators and disabled rows, the blank entry, choices by
// injected mouse and keyboard (and the undo of a disabled row), row heights by window
// kind and scale, copies, and the rows in the draw record at scale 1 and 1.5.
#include <memory>
#include <string>
#include <vector>

#include "aip/text/HostText.h"
#include "entries_fixture.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"
#include "zel_pui/Sources/widgets/WinMfcPopupMenu.h"

namespace {

using widgettest::Calls;
using widgettest::counting;
using widgettest::Tracked;
using widgettest::Widgets;
using zel::aip::Point;
using zel::pui::BaseEntryData;
using zel::pui::EntryRecords;
using zel::pui::PopupMenu;

// 56 en dashes, three bytes each in UTF-8, so 56 × 3 = 168 bytes; a separator row shows this text.
const std::string kDashes = [] {
    std::string dashes;
    for (int i = 0; i < 56; ++i) dashes += "\u2013";
    return dashes;
}();

// One Tracked entry per id and value, in the given order; a value of exactly "-" makes a
// separator.
EntryRecords rows(const std::vector<std::pair<std::string, std::string>>& idsAndValues) {
    EntryRecords records;
    for (const auto& [id, value] : idsAndValues) records.pushBack(new Tracked(id, value));
    return records;
}

// Alpha, Beta, a separator, Gamma (disabled), Delta.
EntryRecords sample() {
    EntryRecords records = rows({{"a", "Alpha"}, {"b", "Beta"}, {"sep", "-"}, {"g", "Gamma"}, {"d", "Delta"}});
    records.at(3)->setEnabled(false);
    return records;
}

// placed_ owns every menu put in the window; TearDown removes each from the window before the
// unique_ptrs delete them, then runs the base TearDown.
class PopupMenus : public Widgets {
protected:
    void TearDown() override {
        for (auto& menu : placed_) window->removeWidget(menu.get());
        placed_.clear();
        Widgets::TearDown();
    }

    PopupMenu* place(PopupMenu* menu) {
        placed_.emplace_back(menu);
        window->addWidget(menu);
        return menu;
    }

    static HWND control(const PopupMenu* menu) { return menu->platformWindow()->GetSafeHwnd(); }
    static HWND listOf(const PopupMenu* menu) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        return GetComboBoxInfo(control(menu), &info) ? info.hwndList : nullptr;
    }
    static bool dropped(const PopupMenu* menu) { return SendMessageW(control(menu), CB_GETDROPPEDSTATE, 0, 0) != 0; }

    static std::string rowText(const PopupMenu* menu, int row) {
        // The length excludes the terminator, so the buffer gets one more character for the
        // terminator CB_GETLBTEXT writes, and is then cut back to the length before conversion to
        // UTF-8.
        const auto length = SendMessageW(control(menu), CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(control(menu), CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        return zel::aip::wideToUtf8(text);
    }

    // Opens the list with a click on the field and releases on a row of it.
    void chooseRow(PopupMenu* menu, int row) {
        win32::testing::click(control(menu), POINT{10, 10});
        ASSERT_TRUE(dropped(menu));
        // The release goes to the middle of the row: at height 14, row 4 is clicked at y 4 × 14 +
        // 7 = 63.
        const int height = zel::pui::popupRowHeight(menu);
        win32::testing::click(listOf(menu), POINT{10, row * height + height / 2});
        host.pumpMessages();
    }

    // The ids current whenever the value-changed callback ran.
    zel::core::Callback* recordingChoices(PopupMenu* menu) {
        return new Calls([this, menu] { chosen.push_back(menu->currentID()); });
    }

    std::vector<std::string> chosen;
    std::vector<std::unique_ptr<PopupMenu>> placed_;
};

TEST_F(PopupMenus, SeparatorsShowDashesAndAreDisabledWhileLongerHyphenTextsStayEntries) {
    // Only "-" by itself turns a row into a disabled separator; "-x" stays an ordinary enabled
    // entry.
    auto* menu = place(new PopupMenu(Point(10, 10), 120, rows({{"a", "Alpha"}, {"sep", "-"}, {"x", "-x"}}), 0));
    EXPECT_EQ(rowText(menu, 1), kDashes);
    EXPECT_EQ(kDashes.size(), 168u);
    EXPECT_FALSE(menu->entryWithID("sep")->enabled());
    EXPECT_EQ(rowText(menu, 2), "-x");
    EXPECT_TRUE(menu->entryWithID("x")->enabled());
}

TEST_F(PopupMenus, FrameIsWhatClientsSetWhileTheControlSitsOnePointInside) {
    auto* menu = place(new PopupMenu(Point(10, 20), 120, sample(), 0));
    // The native control sits one point right and down from the frame origin (10, 20), while
    // frame() reports what the client set, with a height of 22.
    EXPECT_EQ(controlRect(*menu).left, 11);
    EXPECT_EQ(controlRect(*menu).top, 21);
    const zel::aip::Rect frame = menu->frame();
    EXPECT_EQ(frame.origin.x, 10);
    EXPECT_EQ(frame.origin.y, 20);
    EXPECT_EQ(frame.size.width, 120);
    EXPECT_EQ(frame.size.height, 22);
}

TEST_F(PopupMenus, InitialIndexOutsideTheEntriesChoosesNothingAndPlacingReplaysTheChoice) {
    // Index 5 with three entries is out of range, so nothing is chosen and currentIndex is -1.
    std::unique_ptr<PopupMenu> outside(new PopupMenu(Point(0, 0), 100, rows({{"a", ""}, {"b", ""}, {"c", ""}}), 5));
    EXPECT_EQ(outside->currentIndex(), -1);

    auto* menu = new PopupMenu(Point(0, 0), 100, sample(), 1);
    EXPECT_EQ(menu->currentIndex(), 1);
    place(menu);
    EXPECT_EQ(SendMessageW(control(menu), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(menu->currentID(), "b");
    EXPECT_EQ(menu->text(), "Beta");

    // A new control gets the rows and the choice again, the id first.
    menu->setCurrentID("d");
    // Removing the widget destroys its control, yet the menu keeps its id; re-adding builds a
    // control with all five rows and chooses "d" again.
    window->removeWidget(menu);
    EXPECT_EQ(menu->platformWindow()->GetSafeHwnd(), nullptr);
    EXPECT_EQ(menu->currentID(), "d");
    window->addWidget(menu);
    EXPECT_EQ(SendMessageW(control(menu), CB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(menu->currentID(), "d");
}

TEST_F(PopupMenus, BlankEntryIsAddedOnceAsTheLastRow) {
    auto* menu = place(new PopupMenu(Point(0, 0), 100, sample(), 0));
    // A second select does not add a second blank: five rows plus one gives six, with the blank
    // last at index 5.
    EXPECT_TRUE(menu->selectBlankEntry());
    EXPECT_TRUE(menu->selectBlankEntry());
    EXPECT_EQ(menu->entries()->size(), 6u);
    EXPECT_EQ(menu->entries()->back()->id(), zel::pui::kBlankEntryID);
    EXPECT_EQ(menu->currentIndex(), 5);

    EXPECT_TRUE(menu->removeBlankEntry());
    EXPECT_FALSE(menu->hasEntry(zel::pui::kBlankEntryID));
    // Removing the chosen blank moves the choice to index 0.
    EXPECT_EQ(menu->currentIndex(), 0);
    EXPECT_TRUE(menu->removeBlankEntry());  // none listed: index 0 all the same

    std::unique_ptr<PopupMenu> empty(new PopupMenu(Point(0, 0), 100, EntryRecords(), 0));
    EXPECT_FALSE(empty->removeBlankEntry());
}

// Shows the choice the menu stores beside its control.
class StoringMenu : public PopupMenu {
public:
    // Widget is named in the initialiser list although PopupMenu is the direct base, which the
    // language allows only for a virtual base, and the most derived class then constructs it.
    explicit StoringMenu(const EntryRecords& records)
        : Widget(zel::pui::kPopupMenuType, zel::aip::Rect(1, 1, 100, 22), ""), PopupMenu(Point(0, 0), 100, records, 0) {}
    using PopupMenu::storedIndex;
};

TEST_F(PopupMenus, TextChoosesTheFirstRowBeginningWithItAndEmptyTextStoresNoChoice) {
    auto* menu = new StoringMenu(sample());
    place(menu);
    // "de" chooses Delta, index 4, even though the row begins with a capital; the stored index
    // follows, and empty text resets it to -1.
    menu->setText("de");
    EXPECT_EQ(menu->currentID(), "d");
    EXPECT_EQ(menu->storedIndex(), 4);
    menu->setText("");
    EXPECT_EQ(menu->storedIndex(), -1);
    EXPECT_TRUE(menu->setCurrentValue("Beta"));
    EXPECT_EQ(menu->currentIndex(), 1);
}

TEST_F(PopupMenus, MouseChoiceReportsOnce) {
    auto* menu = place(new PopupMenu(Point(0, 0), 100, sample(), 0));
    menu->setValueChangedCallback(recordingChoices(menu));
    chooseRow(menu, 4);
    EXPECT_EQ(chosen, std::vector<std::string>{"d"});
    EXPECT_FALSE(dropped(menu));
}

TEST_F(PopupMenus, ClickingAGreyRowKeepsTheListOpenAndChoosesNothing) {
    auto* menu = place(new PopupMenu(Point(0, 0), 100, sample(), 0));
    menu->setValueChangedCallback(recordingChoices(menu));
    // Row 2 is the separator and row 3 the disabled Gamma; releasing on either keeps the list open
    // and Alpha, index 0, chosen.
    for (int greyRow : {2, 3}) {
        chooseRow(menu, greyRow);
        EXPECT_TRUE(dropped(menu)) << greyRow;
        EXPECT_EQ(menu->currentIndex(), 0);
        win32::testing::click(control(menu), POINT{10, 10});  // closes it again
        host.pumpMessages();
        EXPECT_FALSE(dropped(menu));
    }
    EXPECT_TRUE(chosen.empty());
}

TEST_F(PopupMenus, DisabledRowChosenByKeyboardIsUndoneAndNeverReported) {
    auto* menu = place(new PopupMenu(Point(0, 0), 100, rows({{"a", "Alpha"}, {"g", "Gamma"}, {"d", "Delta"}}), 0));
    menu->entryWithID("g")->setEnabled(false);
    menu->setValueChangedCallback(recordingChoices(menu));
    menu->focus();
    // Down from Alpha lands on disabled Gamma and is undone; Up from Delta, further down, likewise
    // returns to Delta with one report.
    win32::testing::pressKey(VK_DOWN);
    host.pumpMessages();
    EXPECT_EQ(menu->currentID(), "a");
    EXPECT_EQ(chosen, std::vector<std::string>{"a"});  // the undo, reported once

    chosen.clear();
    menu->setCurrentID("d");
    win32::testing::pressKey(VK_UP);
    host.pumpMessages();
    EXPECT_EQ(menu->currentID(), "d");
    EXPECT_EQ(chosen, std::vector<std::string>{"d"});
}

TEST_F(PopupMenus, TypeAheadSkipsDisabledRows) {
    auto* menu = place(new PopupMenu(Point(0, 0), 100, sample(), 0));
    menu->setValueChangedCallback(recordingChoices(menu));
    menu->focus();
    // "g" would reach the disabled Gamma, so the choice stays on Alpha without a report; "d"
    // reaches Delta and reports once.
    win32::testing::typeText("g");
    host.pumpMessages();
    EXPECT_EQ(menu->currentID(), "a");
    win32::testing::typeText("d");
    host.pumpMessages();
    EXPECT_EQ(menu->currentID(), "d");
    EXPECT_EQ(chosen, std::vector<std::string>{"d"});
}

TEST_F(PopupMenus, CopyHasItsOwnRecordsTheSameIndexAndOnlyTheValueChangedCallback) {
    PopupMenu source(Point(5, 6), 100, sample(), 4);
    int changes = 0, focuses = 0;
    source.setValueChangedCallback(counting(changes));
    source.setFocusCallback(counting(focuses));
    std::unique_ptr<zel::pui::Widget> cloned(source.clone());
    auto* copy = dynamic_cast<PopupMenu*>(cloned.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->currentIndex(), 4);
    EXPECT_EQ(copy->entries()->size(), 5u);
    EXPECT_NE(copy->entries()->at(0), source.entries()->at(0));
    EXPECT_EQ(copy->entries()->at(0)->id(), "a");
    EXPECT_EQ(copy->frame().origin.x, 5);
    // Of the two callbacks set on the source, only the value-changed one is carried to the copy.
    EXPECT_NE(copy->valueChangedCallback(), nullptr);
    EXPECT_EQ(copy->focusCallback(), nullptr);
}

TEST_F(PopupMenus, FlyoutMenuKeepsItsChoiceWithoutAControl) {
    std::unique_ptr<PopupMenu> flyout(PopupMenu::createFlyoutMenu(sample()));
    EXPECT_EQ(flyout->platformWindow(), nullptr);
    EXPECT_EQ(flyout->currentIndex(), 0);
    EXPECT_TRUE(flyout->setCurrentIndex(4));
    EXPECT_EQ(flyout->currentID(), "d");
}

TEST_F(PopupMenus, ReloadLeavesNothingSelectedUntilTheNextChoice) {
    auto* menu = place(new PopupMenu(Point(0, 0), 100, sample(), 1));
    // The reload refills the control with five rows but drops the earlier choice, Beta, leaving
    // the index at -1.
    menu->reloadEntries();
    EXPECT_EQ(SendMessageW(control(menu), CB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(menu->currentIndex(), -1);
}

// The ExtTextOutW lines of a paint: where, what, and in which colours.
std::vector<std::string> textLines(const std::vector<std::string>& lines) {
    // Keeps what follows the 12-character prefix "ExtTextOutW ", so each result starts at the
    // text's position.
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        const auto at = line.find("ExtTextOutW ");
        if (at != std::string::npos) found.push_back(line.substr(at + 12));
    }
    return found;
}

class PaintedRows : public PopupMenus, public ::testing::WithParamInterface<double> {
protected:
    double hostScale() const override { return GetParam(); }

    // The text lines of the opened list; it is closed again afterwards.
    std::vector<std::string> listRows(PopupMenu* menu) {
        // The first click opens the list, whose repaint is recorded; the second closes it, so the
        // next call also starts with the list closed.
        win32::testing::click(control(menu), POINT{10, 10});
        std::vector<std::string> lines = textLines(win32::testing::repaint(listOf(menu)));
        win32::testing::click(control(menu), POINT{10, 10});
        host.pumpMessages();
        return lines;
    }
};

// Rows are 2 points (2 or 3 pixels) into their rectangles, black on white, the chosen one in
// the highlight colours; separators and disabled rows grey, even when they are the list's
// hot row.
TEST_P(PaintedRows, ShowDisabledRowsGreyAndOnlyEnabledOnesHighlighted) {
    // Row height, list width and inset scale with the host: 14 × 1.5 = 21. At scale 1, row(1,
    // "Beta", …) gives "(2,16) "Beta" opaque (0,14,98,28)" followed by the colours.
    const int h = GetParam() == 1.0 ? 14 : 21;
    const int w = GetParam() == 1.0 ? 98 : 148;  // the list is the field's width, inside its border
    const int in = GetParam() == 1.0 ? 2 : 3;
    const auto row = [h, w, in](int i, const std::string& text, const std::string& colours) {
        return "(" + std::to_string(in) + "," + std::to_string(i * h + in) + ") \"" + text + "\" opaque (0," +
               std::to_string(i * h) + "," + std::to_string(w) + "," + std::to_string((i + 1) * h) + ") " + colours;
    };
    auto* menu = place(new PopupMenu(Point(0, 0), 100, sample(), 1));
    EXPECT_EQ(listRows(menu),
              (std::vector<std::string>{row(0, "Alpha", "#ffffff #000000"), row(1, "Beta", "#0078d7 #ffffff"),
                                        row(2, kDashes, "#ffffff #808080"), row(3, "Gamma", "#ffffff #808080"),
                                        row(4, "Delta", "#ffffff #000000")}));

    // Even with index 3 asked for, Gamma keeps the grey colours and not the highlight ones.
    menu->setCurrentIndex(3);
    std::vector<std::string> lines = listRows(menu);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], row(3, "Gamma", "#ffffff #808080"));

    // A disabled menu draws its chosen row grey in the field.
    menu->setCurrentIndex(0);
    menu->setEnabled(false);
    lines = textLines(win32::testing::repaint(control(menu)));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Alpha\""), std::string::npos);
    EXPECT_NE(lines[0].find("#808080"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Scales, PaintedRows, ::testing::Values(1.0, 1.5));

// Row heights by window kind and scale.
struct HeightCase {
    std::int32_t windowType;
    int dpi;
    double hostScale;
    int rowHeight;
};

class RowHeights : public Widgets, public ::testing::WithParamInterface<HeightCase> {
protected:
    int dpi() const override { return GetParam().dpi; }
    double hostScale() const override { return GetParam().hostScale; }
    std::int32_t windowType() const override { return GetParam().windowType; }
};

TEST_P(RowHeights, FollowTheWindowKindAndItsScale) {
    PopupMenu menu(Point(0, 0), 100, sample(), 0);
    // Before the menu is in a window, popupRowHeight falls back to 15.
    EXPECT_EQ(zel::pui::popupRowHeight(&menu), 15);  // no window yet
    window->addWidget(&menu);
    EXPECT_EQ(zel::pui::popupRowHeight(&menu), GetParam().rowHeight);
    // The menu lives on the stack, so it leaves the window before it is destroyed at the end of
    // the test.
    window->removeWidget(&menu);
}

// Panel windows give 14 at scale 1 and 21 at 1.5, a borderless panel matches a panel, the modal
// dialog at 120 DPI gives 20 and the floating dialog 16.
INSTANTIATE_TEST_SUITE_P(Kinds, RowHeights,
                         ::testing::Values(HeightCase{zel::pui::kPanelWindow, 96, 1.0, 14},
                                           HeightCase{zel::pui::kPanelWindow, 96, 1.5, 21},
                                           HeightCase{zel::pui::kBorderlessPanelWindow, 96, 1.0, 14},
                                           HeightCase{zel::pui::kModalDialogWindow, 120, 1.0, 20},
                                           HeightCase{zel::pui::kFloatingDialogWindow, 96, 1.0, 16}));

}  // namespace
