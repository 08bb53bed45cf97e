// The column view on its list control: the rows and columns it builds and rebuilds, which
// rows a move keeps, cell clicks with the row and column they name, in-place editing with the
// editor over its cell (and the edited cell fixed while other cells are pressed), and the
// header's widths, locked or not.
#include <win32/testing_counters.h>
#include <win32/testing_input.h>

#include <map>
#include <string>
#include <vector>

#include "column_view_fixture.h"
#include "draw_record_lines.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/TextWidget.h"
#include "pui/picture_resources.h"

namespace {

using widgettest::Calls;
using widgettest::columnRow;
using widgettest::ColumnViews;
using widgettest::idsOf;
using widgettest::numberedRows;
using zel::pui::BaseColumnEntryData;
using zel::pui::ColumnRows;

// Three slots, one of them null, go into a view of three columns, and the list control's own state
// is read back. Nothing is added for the null slot, and a row with only two texts leaves its third
// cell out. The titles and widths come from place's defaults.
TEST_F(ColumnViews, TheListShowsTheRowsAndColumns) {
    ColumnRows rows;
    rows.pushBack(columnRow("a", {"alpha", "1"}));  // fewer texts than columns
    rows.pushBack(nullptr);                          // null slots get no item
    rows.pushBack(columnRow("b", {"beta", "2", "kind"}));
    place(rows);
    const auto state = win32::testing::listViewState(list());
    ASSERT_EQ(state.columns.size(), 3u);
    EXPECT_EQ(state.columns[0].title, L"Name");
    EXPECT_EQ(state.columns[1].width, 60);
    // Two items for three slots: the null slot is skipped, so item 1 is the row from slot 2, and
    // list indexes stop matching slot indexes after a null.
    ASSERT_EQ(state.items.size(), 2u);
    EXPECT_EQ(state.items[0].texts, (std::vector<std::wstring>{L"alpha", L"1"}));
    EXPECT_EQ(state.items[1].texts, (std::vector<std::wstring>{L"beta", L"2", L"kind"}));
    EXPECT_EQ(state.rowHeight, 14);  // 14 points in a panel
    EXPECT_EQ(columnView->text(), "");
}

// With the header turned off, the titles are dropped: the list columns are untitled and
// columnTitles() is null. The column count still comes from the three titles given, the header
// window is hidden and the first row starts at the very top.
TEST_F(ColumnViews, WithoutAHeaderTheColumnsHaveNoTitles) {
    place(numberedRows(2), {100, 60, 80}, false);
    const auto state = win32::testing::listViewState(list());
    ASSERT_EQ(state.columns.size(), 3u);
    EXPECT_EQ(state.columns[0].title, L"");
    EXPECT_EQ(columnView->columnTitles(), nullptr);
    EXPECT_EQ(columnView->columnCount(), 3u);
    EXPECT_FALSE(IsWindowVisible(header()));
    EXPECT_EQ(rowRect(0).top, 0);  // the rows start at the top
}

// The widths given are {100, -80}. The third column has no width, so the view measures it from
// that column's texts.
TEST_F(ColumnViews, StoredAndMeasuredWidths) {
    ColumnRows rows;
    rows.pushBack(columnRow("a", {"x", "y", "a rather long kind"}));
    rows.pushBack(columnRow("b", {"x", "y", "short"}));
    place(rows, {100, -80});
    const double widest = zel::pui::measureTextWidth("a rather long kind", 1.5 * columnView->fontSize(),
                                                     columnView->fontSize());
    const std::vector<double> widths = columnView->columnWidths();
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[0], 100);
    EXPECT_EQ(widths[1], 80);  // a negative width by its size
    // The unset column is sized from the widest text in its cells, times 1.25, rounded. For
    // example, a measured 96 gives 120. "short" is narrower than "a rather long kind", so only the
    // long text counts.
    EXPECT_EQ(widths[2], std::round(1.25 * widest));
    for (double width : widths) EXPECT_GT(width, 0);
}

// Moves relink the existing records rather than copying or deleting them. insertEntry refuses an
// id the view already shows, but a second "r0" pushed straight into the rows is kept.
TEST_F(ColumnViews, RowChangesRebuildAndMovesNeverDeleteARow) {
    place(numberedRows(3));
    // A reference to the view's own rows, so the pushBack below changes what the view holds
    // without its id check, and invalidate makes the list follow.
    ColumnRows& rows = *columnView->entries();
    BaseColumnEntryData* duplicate = columnRow("r0", {"again"});
    EXPECT_FALSE(columnView->insertEntry(duplicate, "r1"));  // an id already shown: refused, deleted
    rows.pushBack(columnRow("r0", {"second r0"}));  // equal ids are allowed in the rows
    columnView->invalidate();
    // Kept to prove at the end that moveEntry moves this very object: after the first move it must
    // be at slot 2, still readable.
    BaseColumnEntryData* first = rows[0];
    const struct {
        const char* name;
        std::string id, after;
        bool result;
        std::vector<std::string> ids;
    } moves[] = {
        {"after a later row", "r0", "r2", true, {"r1", "r2", "r0", "r0"}},
        {"onto itself", "r1", "r1", true, {"r1", "r2", "r0", "r0"}},
        {"after an unknown id", "r1", "zz", false, {"r1", "r2", "r0", "r0"}},
        {"to the front", "r2", "", true, {"r2", "r1", "r0", "r0"}},
    };
    // Each move starts from the result of the one before, so the table's order matters. The first
    // move takes the first "r0", leaving the pushed one last. After every move the list must show
    // one item per row.
    for (const auto& m : moves) {
        EXPECT_EQ(columnView->moveEntry(m.id, m.after), m.result) << m.name;
        EXPECT_EQ(idsOf(rows), m.ids) << m.name;
        EXPECT_EQ(win32::testing::listViewState(list()).items.size(), rows.size()) << m.name;
    }
    EXPECT_EQ(rows[2], first);  // the moved record itself, alive (ASan watches it)
    EXPECT_EQ(first->texts().front(), "r0 a");
}

// Adding a row rebuilds the list, and the rebuilt control starts with no row selected. Selecting
// index -1 or an unknown id is refused.
TEST_F(ColumnViews, AfterARebuildTheControlHasNoSelection) {
    place(numberedRows(3));
    ASSERT_TRUE(columnView->setSelectedID("r1"));
    EXPECT_EQ(columnView->selectedIndex(), 1);
    columnView->addEntry(columnRow("r9", {"new"}));
    EXPECT_EQ(columnView->selectedIndex(), -1);
    EXPECT_FALSE(columnView->setSelectedIndex(-1));
    EXPECT_FALSE(columnView->setSelectedID("nobody"));
}

// The selection is read once as a paint pass starts: every repaint shows the selection of
// its own moment, and asks the list for it once however many rows it paints.
TEST_F(ColumnViews, EachRepaintShowsTheSelectionOfItsOwnPassAskedOnce) {
    // Eight rows, with row 1 selected. Each row's background fill is keyed by its top pixel, so
    // rows 1 and 3 can be compared across passes.
    place(numberedRows(8));
    const int row1 = rowRect(1).top;
    const int row3 = rowRect(3).top;
    ASSERT_TRUE(columnView->setSelectedIndex(1));
    // Calls are counted only around the repaint, so the selection set above and the setup's own
    // queries don't add to the count.
    win32::testing::clearCallCounts();
    win32::testing::countCalls(true);
    std::map<int, std::string> fills = widgettest::fillsByTop(repaintList());
    win32::testing::countCalls(false);
    // One selection query from the list for the whole pass, though eight rows are painted.
    EXPECT_EQ(win32::testing::callCounts().listViewNextItem, 1);
    win32::testing::clearCallCounts();
    // The fills of the selected row 1 and the plain row 3 become the two looks to expect. If they
    // were equal, the checks below could not tell selection apart.
    const std::string selected = fills[row1];
    const std::string plain = fills[row3];
    ASSERT_NE(selected, plain);
    ASSERT_TRUE(columnView->setSelectedIndex(3));
    fills = widgettest::fillsByTop(repaintList());
    EXPECT_EQ(fills[row3], selected);
    EXPECT_EQ(fills[row1], plain);
    columnView->clearSelection();
    fills = widgettest::fillsByTop(repaintList());
    EXPECT_EQ(fills[row3], plain);
}

// The widths and the pictures are taken once a pass too: a picture that several rows show
// is read and decoded once, and the next pass reads the widths and the picture afresh.
TEST_F(ColumnViews, EachRepaintDecodesAPictureOnceAndPaintsAtTheWidthsOfItsOwnPass) {
    // One picture resource is shown in column 2 of rows 0 and 2, so one pass draws it twice.
    zel_test::PictureResources resources;
    resources.add(101, 10);
    resources.install();
    ColumnRows rows = numberedRows(4);
    zel::pui::ColumnImageIDs pictures(3);
    pictures[2][0] = pictures[2][5] = 101;  // in either theme
    rows[0]->setImageIDs(pictures);
    rows[2]->setImageIDs(pictures);
    place(rows);
    struct Pass {
        std::vector<std::string> pictures;  // the draw record's lines of the pictures drawn
        std::int64_t decodes = 0;
    };
    // Repaints once and keeps only the picture-drawing lines of the draw record, together with the
    // number of picture decodes counted during that pass.
    const auto repaintCounting = [this] {
        win32::testing::clearCallCounts();
        win32::testing::countCalls(true);
        Pass pass;
        for (const std::string& line : repaintList())
            if (line.find("gdip.DrawImage") != std::string::npos) pass.pictures.push_back(line);
        win32::testing::countCalls(false);
        pass.decodes = win32::testing::callCounts().pngDecodes;
        win32::testing::clearCallCounts();
        return pass;
    };
    const Pass first = repaintCounting();
    EXPECT_EQ(first.pictures.size(), 2u) << ::testing::PrintToString(first.pictures);
    EXPECT_EQ(first.decodes, 1);
    // Column 1 widens from 60 to 90, so column 2 now starts at 190 points instead of 160. The
    // pictures drawn in it must land elsewhere.
    columnView->setColumnWidths({100, 90, 80});
    const Pass wider = repaintCounting();
    EXPECT_EQ(wider.pictures.size(), 2u);
    // A decode again in the new pass, rather than none, shows the picture is read afresh each pass
    // and not kept from the previous one.
    EXPECT_EQ(wider.decodes, 1);
    EXPECT_NE(wider.pictures, first.pictures) << "the pictures follow the wider column";
}

// A copy takes clones of the rows and the same selection, widths and titles. It does not take the
// widths lock or the click callback.
TEST_F(ColumnViews, ACopyKeepsRowsTitlesWidthsAndSelectionButNoCallbacks) {
    place(numberedRows(3));
    columnView->setSelectedIndex(2);
    columnView->setColumnWidthsLocked(true);
    columnView->setClickCallback(new Calls([] {}));
    std::unique_ptr<zel::pui::ColumnView> copy(zel::pui::ColumnView::ColumnViewCopy(*columnView));
    EXPECT_EQ(idsOf(*copy->entries()), (std::vector<std::string>{"r0", "r1", "r2"}));
    EXPECT_NE((*copy->entries())[0], (*columnView->entries())[0]);  // clones
    EXPECT_EQ(copy->selectedIndex(), 2);
    EXPECT_EQ(copy->columnWidths(), (std::vector<double>{100, 60, 80}));
    EXPECT_EQ((*copy->columnTitles())[1], "Size");
    EXPECT_FALSE(copy->columnWidthsLocked());
    EXPECT_EQ(copy->clickCallback(), nullptr);
}

// Four rows. The click callback writes the clicked row's id and column as read inside the
// callback, and notes which widget the cell event belongs to at that moment.
class ColumnClicks : public ColumnViews {
protected:
    void SetUp() override {
        ColumnViews::SetUp();
        place(numberedRows(4));
        columnView->setClickCallback(new Calls([this] {
            events.push_back("click " + columnView->clickedEntry()->id() + " " +
                             std::to_string(columnView->clickedColumn()));
            cellEvent = zel::pui::currentCellEventWidget();
        }));
        columnView->setValueChangedCallback(new Calls([this] { events.push_back("changed"); }));
        columnView->setFocusCallback(new Calls([this] { events.push_back("focus"); }));
    }
    std::vector<std::string> events;
    zel::pui::Widget* cellEvent = nullptr;
};

// A click on row 1, column 2 reports the cell first, then the selection change, then the focus.
// Afterwards clickedEntry and clickedColumn are cleared, so they can only be read inside the
// callback.
TEST_F(ColumnClicks, AClickReportsItsCellThenSelectsAndFocuses) {
    win32::testing::click(list(), inCell(1, 2));
    EXPECT_EQ(events, (std::vector<std::string>{"click r1 2", "changed", "focus"}));
    EXPECT_EQ(cellEvent, columnView.get());
    EXPECT_EQ(columnView->clickedEntry(), nullptr);
    EXPECT_EQ(columnView->clickedColumn(), -1);
    EXPECT_EQ(columnView->selectedIndex(), 1);
    events.clear();
    // Row 1 is already selected and the view already has the focus, so only the cell is reported.
    win32::testing::click(list(), inCell(1, 0));  // the selected row again: no value change
    EXPECT_EQ(events, (std::vector<std::string>{"click r1 0"}));
}

// Row 2 starts selected so that a selection change to row 0 shows up as "changed".
TEST_F(ColumnClicks, GapsAndEmptySpace) {
    columnView->setSelectedIndex(2);
    // The two points at the left of a cell belong to no column; the release still selects.
    win32::testing::click(list(), inCell(0, 1, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "focus"}));
    EXPECT_EQ(columnView->selectedIndex(), 0);
    // Below the last row: nothing is clicked and the selection stays.
    events.clear();
    const RECT last = rowRect(3);
    // A point in column 0, five pixels under the last row's bottom. It hits no row, so no callback
    // runs and row 0 stays selected.
    win32::testing::click(list(), POINT{30, last.bottom + 5});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(columnView->selectedIndex(), 0);
}

TEST_F(ColumnClicks, ARightClickSelects) {
    // A right click on row 3 focuses the view first and reports the new selection last.
    win32::testing::rightClick(list(), inCell(3, 0));
    EXPECT_EQ(columnView->selectedIndex(), 3);
    EXPECT_EQ(events.front(), "focus");
    EXPECT_EQ(events.back(), "changed");
}

// Five rows, every cell editable. The edit callback writes the edited row's id, its column and the
// text now stored in that cell of the record.
class ColumnEdits : public ColumnViews {
protected:
    void SetUp() override {
        ColumnViews::SetUp();
        ColumnRows rows = numberedRows(5);
        for (BaseColumnEntryData* row : rows) row->setEditable({true, true, true});
        place(rows);
        columnView->setEditCallback(new Calls([this] {
            edits.push_back(columnView->editedEntry()->id() + " " + std::to_string(columnView->editedColumn()) + " " +
                            columnView->editedEntry()->texts()[static_cast<std::size_t>(columnView->editedColumn())]);
        }));
        columnView->setDoubleClickCallback(new Calls([this] {
            doubleClicks.push_back(columnView->clickedEntry()->id() + " " + std::to_string(columnView->clickedColumn()));
        }));
    }

    // The in-place editor's window as the list reports it: null while no edit is open.
    HWND editor() const { return win32::testing::listViewState(list()).editor; }
    // The editor's left edge in the list's client pixels.
    int editorLeft() const {
        RECT r{};
        GetWindowRect(editor(), &r);
        POINT p{r.left, r.top};
        ScreenToClient(list(), &p);
        return p.x;
    }
    std::vector<std::string> edits;
    std::vector<std::string> doubleClicks;
};

// The column edges sit at 0, 100 and 160. The editor starts 1 pixel in for the first column and 5
// pixels in for the others, for example 100 + 5 = 105.
TEST_F(ColumnEdits, TheEditorSitsOverItsCell) {
    struct Case {
        int column;
        int x;
    } cases[] = {{0, 1}, {1, 105}, {2, 165}};
    for (const Case& c : cases) {
        win32::testing::doubleClick(list(), inCell(2, c.column));
        ASSERT_NE(editor(), nullptr) << c.column;
        EXPECT_EQ(editorLeft(), c.x) << c.column;
        // The editor opens holding the cell's text: column 1 of row 2 is "r2 b".
        EXPECT_EQ(win32::testing::windowText(editor()), "r2 " + std::string(1, char('a' + c.column)));
        win32::testing::pressKey(VK_ESCAPE);
        EXPECT_EQ(editor(), nullptr);
    }
    EXPECT_TRUE(edits.empty());  // Escape runs no callback
    EXPECT_TRUE(doubleClicks.empty());
}

// Return with the text untouched commits nothing and runs no callback. Return after typing "New"
// stores it in the row and runs the edit callback once.
TEST_F(ColumnEdits, AnEditThatChangesTheTextReachesTheRowAndTheCallback) {
    const struct {
        const char* name;
        const char* typed;  // null: the text left as it was
        std::vector<std::string> edits;
    } cases[] = {
        {"unchanged", nullptr, {}},
        {"changed", "New", {"r1 1 New"}},
    };
    for (const auto& c : cases) {
        edits.clear();
        win32::testing::doubleClick(list(), inCell(1, 1));
        ASSERT_NE(editor(), nullptr) << c.name;
        if (c.typed != nullptr) win32::testing::typeText(c.typed);
        win32::testing::pressKey(VK_RETURN);
        EXPECT_EQ(editor(), nullptr) << c.name;
        EXPECT_EQ(edits, c.edits) << c.name;
    }
    // The record itself now holds the typed text, and the edited row and column are cleared after
    // the edit ends.
    EXPECT_EQ((*columnView->entries())[1]->texts()[1], "New");
    EXPECT_EQ(columnView->editedEntry(), nullptr);
    EXPECT_EQ(columnView->editedColumn(), -1);
}

// A press on another cell while the editor is open is swallowed. Return then commits to the cell
// that was being edited, and the pressed cell keeps its text.
TEST_F(ColumnEdits, APressOnAnotherCellDuringAnEditLeavesTheEditedCell) {
    win32::testing::doubleClick(list(), inCell(2, 1));
    ASSERT_NE(editor(), nullptr);
    win32::testing::typeText("Moved");
    pressAt(inCell(4, 2));  // consumed: the edit stays open
    ASSERT_NE(editor(), nullptr);
    win32::testing::pressKey(VK_RETURN);
    // Lets go of the button that pressAt left down, after the edit has closed.
    release();
    EXPECT_EQ(edits, (std::vector<std::string>{"r2 1 Moved"}));
    EXPECT_EQ((*columnView->entries())[4]->texts()[2], "r4 c");
}

// While row 2's middle cell is being edited, the list leaves that cell's text unpainted and still
// paints the row's other cells.
TEST_F(ColumnEdits, TheEditedCellIsNotPaintedUnderTheEditor) {
    win32::testing::doubleClick(list(), inCell(2, 1));
    ASSERT_NE(editor(), nullptr);
    // The list's own drawing, not the editor's.
    std::vector<std::string> listLines;
    // Only lines from the list window's class are kept, so the editor's own drawing of "r2 b"
    // doesn't count.
    for (const std::string& line : repaintList())
        if (line.rfind("SysListView32", 0) == 0) listLines.push_back(line);
    EXPECT_FALSE(logHas(listLines, "\"r2 b\"")) << ::testing::PrintToString(listLines);
    EXPECT_TRUE(logHas(listLines, "\"r2 a\""));
    win32::testing::pressKey(VK_ESCAPE);
}

// Row 3 is made read-only. Its double click runs the double-click callback but opens no editor.
TEST_F(ColumnEdits, OnlyADoubleClickOnAnEditableTextCellEdits) {
    (*columnView->entries())[3]->setEditable({false, false, false});
    zel::pui::ColumnImageIDs pictures(2);
    // Row 0's column 1 gets a picture id. Then row 0's column 1 is a picture cell: its double
    // click does nothing at all.
    pictures[1][0] = 501;  // column 1 shows a picture
    (*columnView->entries())[0]->setImageIDs(pictures);
    win32::testing::doubleClick(list(), inCell(3, 1));
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(doubleClicks, (std::vector<std::string>{"r3 1"}));
    win32::testing::doubleClick(list(), inCell(0, 1));
    EXPECT_EQ(editor(), nullptr);  // a picture cell neither edits nor runs the callback
    EXPECT_EQ(doubleClicks.size(), 1u);
    // F2 on a selected row: the list asks, the view refuses.
    columnView->setSelectedIndex(2);
    columnView->focus();
    win32::testing::pressKey(VK_F2);
    EXPECT_EQ(editor(), nullptr);
}

// Drives the header with the real pointer: dividers are found by header item rectangles, and the
// cursor is read back after the header answers WM_SETCURSOR.
class ColumnHeaders : public ColumnViews {
protected:
    int dividerX(int column) const {
        RECT r{};
        SendMessageW(header(), HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&r));
        // The right edge of the column's header item, which is the divider after it.
        return r.right;
    }
    // Presses on the divider, moves `dx` pixels and releases.
    void dragDivider(int column, int dx) {
        POINT p{dividerX(column), 4};
        ClientToScreen(header(), &p);
        win32::testing::movePointer(p);
        win32::testing::pressButton(win32::testing::Button::Left);
        p.x += dx;
        win32::testing::movePointer(p);
        win32::testing::releaseButton(win32::testing::Button::Left);
    }
    HCURSOR cursorOverDivider() {
        // The cursor is cleared first, so a null result means the header set no cursor of its own.
        SetCursor(nullptr);
        POINT p{dividerX(0), 4};
        ClientToScreen(header(), &p);
        win32::testing::movePointer(p);
        SendMessageW(header(), WM_SETCURSOR, reinterpret_cast<WPARAM>(header()), 1);
        return GetCursor();
    }
};

// While locked, a drag and a divider double click both leave the widths as they were.
// setColumnWidths from code still applies, and a shorter list leaves the third width at 80.
TEST_F(ColumnHeaders, LockedWidthsRefuseTheUserButNotTheClient) {
    place(numberedRows(2));
    columnView->setColumnWidthsLocked(true);
    dragDivider(0, 20);
    win32::testing::doubleClick(header(), POINT{dividerX(1), 4});
    EXPECT_EQ(columnView->columnWidths(), (std::vector<double>{100, 60, 80}));
    EXPECT_EQ(cursorOverDivider(), nullptr);  // never the sizing arrow
    columnView->setColumnWidths({50, 90});
    EXPECT_EQ(columnView->columnWidths(), (std::vector<double>{50, 90, 80}));

    columnView->setColumnWidthsLocked(false);
    EXPECT_EQ(cursorOverDivider(), LoadCursorW(nullptr, IDC_SIZEWE));
    dragDivider(0, 20);
    // Once unlocked, the 50 set above plus the 20-pixel drag gives 70.
    EXPECT_EQ(columnView->columnWidths()[0], 70);
}

class ColumnHeadersAtScale2 : public ColumnHeaders {
protected:
    // 192 dpi makes a UI scale of 2, which the test asserts before relying on it.
    int dpi() const override { return 192; }
};

TEST_F(ColumnHeadersAtScale2, ADividerDragGrowsTheColumnByHalfThePixels) {
    place(numberedRows(2));
    ASSERT_EQ(scale(), 2.0);
    // The first column's 100 points are 200 pixels at scale 2.
    EXPECT_EQ(dividerX(0), 200);
    dragDivider(0, 20);
    // 20 pixels at scale 2 are 10 points, so 100 becomes 110.
    EXPECT_EQ(columnView->columnWidths()[0], 110);
    // The resize leaves the row texts in the list.
    EXPECT_EQ(rowTexts(0).front(), L"r0 a");
}

}  // namespace

namespace {

class ColumnPicturesAtScale15 : public widgettest::ColumnViews {
protected:
    // 144 dpi gives a UI scale of 1.5.
    int dpi() const override { return 144; }
};

// Only the dark 1x id is set on the cell, and only that resource exists. At scale 1.5 in the dark
// theme the cell still draws a picture instead of its text, while a row whose ids are all 0 shows
// text.
TEST_F(ColumnPicturesAtScale15, ACellShowsThePictureOfItsThemeAndScaleElseItsText) {
    zel_test::PictureResources resources;
    resources.add(201, 10);  // dark 1x: the only id of the cell
    resources.install();
    host.settings().brightness = aihost::UIBrightness::Dark;
    ColumnRows rows = numberedRows(2);
    zel::pui::ColumnImageIDs pictures(2);
    pictures[1][5] = 201;
    rows[0]->setImageIDs(pictures);
    rows[1]->setImageIDs(zel::pui::ColumnImageIDs(2));  // all ids 0: a text cell
    place(rows);
    ASSERT_EQ(scale(), 1.5);
    const auto log = repaintList();
    EXPECT_TRUE(logHas(log, "gdip.DrawImage")) << ::testing::PrintToString(log);
    EXPECT_FALSE(logHas(log, "\"r0 b\""));  // the picture cell shows no text
    EXPECT_TRUE(logHas(log, "\"r1 b\""));
}

}  // namespace
