// The hierarchical column view's control driven as a user drives it: the header row above
// the tree (widths, the lock, repaint on a width change), cell clicks and double clicks,
// in-place editing (where the editor sits, which cell the text lands in), the expand
// column and the places a reorder drag reports.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "draw_record_lines.h"
#include "golden_pixels.h"
#include "pui/widgets/hier_column_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"

namespace {

using namespace widgettest;

using HierColumnControl = HierColumns;

// The header's divider of a column, in the header's client pixels.
POINT dividerOf(HWND header, int column) {
    RECT item{};
    SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    return POINT{item.right - 1, (item.top + item.bottom) / 2};
}

TEST_F(HierColumnControl, TheHeaderSitsAboveTheTreeWithTheTitlesAndWidths) {
    HierColumnView& view = make({cells("a")});
    RECT treeRect = controlRect(view);
    RECT headerRect{};
    GetWindowRect(header(), &headerRect);
    MapWindowPoints(nullptr, Widgets::view(), reinterpret_cast<POINT*>(&headerRect), 2);
    EXPECT_EQ(headerRect.top, 10);
    EXPECT_EQ(headerRect.bottom - headerRect.top, 17) << "a panel's header";
    EXPECT_EQ(treeRect.top, 10 + 17 - 1);
    EXPECT_EQ(headerRect.left, 11);
    EXPECT_EQ(view.columnWidths(), (std::vector<double>{100, 60, 80}));
    EXPECT_EQ(view.frame().origin.y, 10);
    EXPECT_EQ(view.frame().size.height, 200);
    wchar_t title[16]{};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = title;
    item.cchTextMax = 16;
    SendMessageW(header(), HDM_GETITEMW, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::wstring(title), L"Kind");
    view.setVisible(false);
    EXPECT_FALSE(IsWindowVisible(header()));
    view.setVisible(true);
    EXPECT_TRUE(IsWindowVisible(header()));
    // Without a header it stays hidden, and the tree takes the whole frame.
    HierColumnView& bare = make({cells("a")}, true, false);
    EXPECT_FALSE(IsWindowVisible(header()));
    EXPECT_EQ(controlRect(bare).top, 10);
}

using HierColumnHeader = AtUiScale<HierColumns>;

TEST_P(HierColumnHeader, ALockedHeaderRefusesEveryWidthChangeByTheUser) {
    for (const bool locked : {true, false}) {
        HierColumnView& view = make({cells("a")});
        view.setColumnWidthsLocked(locked);
        // Dragging the first divider 20 pixels right.
        const POINT divider = dividerOf(header(), 0);
        win32::testing::movePointer(toScreen(header(), divider));
        win32::testing::pressButton(win32::testing::Button::Left);
        win32::testing::movePointer(toScreen(header(), POINT{divider.x + 20, divider.y}));
        release();
        // Pixels become points: at scale 2 the 20 pixels are 10 points.
        EXPECT_DOUBLE_EQ(view.columnWidths()[0], locked ? 100 : 100 + 20 / GetParam()) << locked;
        // A double click on the divider sizes nothing while locked.
        elapse(1000);
        win32::testing::doubleClick(header(), dividerOf(header(), 1));
        if (locked) { EXPECT_EQ(view.columnWidths()[1], 60); }
        // The cursor stays as it was over a divider while locked.
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        SendMessageW(header(), WM_SETCURSOR, reinterpret_cast<WPARAM>(header()), MAKELPARAM(0, WM_MOUSEMOVE));
        if (locked) { EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW)); }
        // Code still sets widths.
        view.setColumnWidths({50, 90});
        EXPECT_EQ(view.columnWidths(), (std::vector<double>{50, 90, 80})) << locked;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, HierColumnHeader, ::testing::ValuesIn(kGoldenScales), scaleName);

TEST_F(HierColumnControl, AWidthChangeRepaintsTheCellsAtTheNewWidths) {
    make({cells("a")});
    win32::testing::repaint(tree());
    const std::vector<std::string> before = win32::testing::repaint(tree());
    columns->setColumnWidths({150, 60, 80});
    EXPECT_TRUE(GetUpdateRect(tree(), nullptr, FALSE)) << "the header's change invalidated the tree";
    const std::vector<std::string> after = win32::testing::repaint(tree());
    EXPECT_NE(before, after);
}

// The selection is found once as a paint pass starts: every repaint shows the selection
// of its own moment.
TEST_F(HierColumnControl, EachRepaintShowsTheSelectionOfItsOwnPass) {
    make({open("a", {cells("a1"), cells("a2")}), cells("b")});
    const int a1 = rowOf({"a", "a1"}).top;
    const int b = rowOf({"b"}).top;
    ASSERT_TRUE(columns->setSelectedIDPath({"a", "a1"}));
    std::map<int, std::string> fills = fillsByTop(win32::testing::repaint(tree()));
    const std::string selected = fills[a1];
    const std::string plain = fills[b];
    ASSERT_NE(selected, plain);
    ASSERT_TRUE(columns->setSelectedIDPath({"b"}));
    fills = fillsByTop(win32::testing::repaint(tree()));
    EXPECT_EQ(fills[b], selected);
    EXPECT_EQ(fills[a1], plain);
}

TEST_F(HierColumnControl, ACellPressReportsItsEntryAndColumnWhileTheCallbackRuns) {
    HierColumnView& view = make({open("a", {cells("a1", {cells("x")}, true)}), cells("b")});
    std::vector<std::pair<IDPath, int>> seen;
    view.setClickCallback(new Calls([&] { seen.emplace_back(view.clickedEntry()->idPath(), view.clickedColumn()); }));
    for (int column : {0, 1, 2}) {
        pressAt(inCell({"a", "a1", "x"}, column));
        release();
        elapse(1000);
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::pair<IDPath, int>{{"a", "a1", "x"}, 0}));
    EXPECT_EQ(seen[2], (std::pair<IDPath, int>{{"a", "a1", "x"}, 2}));
    EXPECT_EQ(view.clickedEntry(), nullptr);
    EXPECT_EQ(view.clickedColumn(), -1);
    EXPECT_EQ(zel::pui::uiGlobals()->lastCellEvent, &view);
    EXPECT_EQ(view.selectedIDPath(), (IDPath{"a", "a1", "x"})) << "the release selects";
}

TEST_F(HierColumnControl, TheExpandColumnTogglesAndTheRestOnlySelects) {
    for (const bool inZone : {true, false}) {
        HierColumnView& view = make({cells("a", {cells("a1")}), cells("b")});
        const RECT row = rowOf({"a"});
        const int x = static_cast<int>(14 * scale()) - (inZone ? 1 : 0);
        click(POINT{x, (row.top + row.bottom) / 2});
        EXPECT_EQ(view.selectedIDPath(), IDPath{"a"}) << inZone;
        EXPECT_EQ(view.entryAt({"a"})->expanded(), inZone);
    }
}

TEST_F(HierColumnControl, TheExpandZoneStillTogglesWhenTheSelectionCallbackRebuildsTheItems) {
    HierColumnView& view = make({cells("a", {cells("a1")}), cells("b")});
    view.setValueChangedCallback(new Calls([&view] { view.invalidate(); }));
    const RECT row = rowOf({"a"});
    click(POINT{static_cast<int>(14 * scale()) - 1, (row.top + row.bottom) / 2});
    EXPECT_TRUE(view.entryAt({"a"})->expanded());
}

TEST_F(HierColumnControl, ADoubleClickEditsAnEditableCellAndReportsAnyOther) {
    BaseTreeColumnEntryData* deep = cells("x");
    deep->setEditable({true, true, true});
    HierColumnView& view = make({open("a", {open("a1", {deep})}), cells("b")});
    int doubleClicks = 0;
    view.setDoubleClickCallback(counting(doubleClicks));
    win32::testing::doubleClick(tree(), inCell({"b"}, 0));
    EXPECT_EQ(doubleClicks, 1) << "column 0 is not editable";
    EXPECT_EQ(control().editor(), nullptr);
    struct Case {
        IDPath row;
        int column;
        int x;  // the editor's left edge, tree client pixels
    };
    const Case cases[] = {{{"b"}, 2, 161}, {{"b"}, 1, 101}, {{"a", "a1", "x"}, 1, 101}, {{"a", "a1", "x"}, 0, 40}};
    for (const Case& c : cases) {
        elapse(1000);
        win32::testing::doubleClick(tree(), inCell(c.row, c.column));
        ASSERT_NE(control().editor(), nullptr) << c.column;
        RECT placed{};
        GetWindowRect(control().editor()->GetSafeHwnd(), &placed);
        MapWindowPoints(nullptr, tree(), reinterpret_cast<POINT*>(&placed), 2);
        EXPECT_EQ(placed.left, c.x) << c.column;
        win32::testing::pressKey(VK_ESCAPE);
        EXPECT_EQ(control().editor(), nullptr);
    }
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(HierColumnControl, AnEditedTextLandsInTheCellWhereTheEditStarted) {
    HierColumnView& view = make({cells("a"), cells("b"), cells("c")});
    std::vector<std::pair<std::string, int>> edits;
    view.setEditCallback(new Calls([&] { edits.emplace_back(view.editedEntry()->id(), view.editedColumn()); }));
    win32::testing::doubleClick(tree(), inCell({"b"}, 1));
    ASSERT_NE(control().editor(), nullptr);
    win32::testing::typeText("new");
    // A press on another cell during the edit leaves the edited cell as it was.
    pressAt(inCell({"c"}, 2));
    release();
    if (control().editor() != nullptr) win32::testing::pressKey(VK_RETURN);
    EXPECT_EQ(view.entryAt({"b"})->texts(), (zel::pui::ColumnTexts{"b", "new", "b.2"}));
    EXPECT_EQ(view.entryAt({"c"})->texts(), (zel::pui::ColumnTexts{"c", "c.1", "c.2"}));
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0], (std::pair<std::string, int>{"b", 1}));
    EXPECT_EQ(view.editedEntry(), nullptr);
    EXPECT_EQ(view.editedColumn(), -1);
    // Escape and an unchanged text run no callback; F2 opens no editor.
    for (const int key : {VK_ESCAPE, VK_RETURN}) {
        elapse(1000);
        win32::testing::doubleClick(tree(), inCell({"a"}, 2));
        ASSERT_NE(control().editor(), nullptr);
        win32::testing::pressKey(key);
    }
    EXPECT_EQ(edits.size(), 1u);
    SetFocus(tree());
    win32::testing::pressKey(VK_F2);
    EXPECT_EQ(control().editor(), nullptr);
}

TEST_F(HierColumnControl, AReorderDragReportsThePlaceUnderThePointer) {
    HierColumnView& view = make({open("a", {cells("a1"), cells("a2")}), cells("b")});
    view.setReorderable(true);
    std::vector<std::pair<IDPath, IDPath>> moves;
    view.setPotentialReorderCallback(
        new Calls([&] { moves.emplace_back(view.potentialReorderSource(), view.potentialReorderTarget()); }));
    std::vector<std::pair<IDPath, IDPath>> drops;
    view.setReorderCallback(new Calls([&] {
        drops.emplace_back(view.reorderSource(), view.reorderTarget());
        // The client moves the entry as the public handle does; a place inside the dragged
        // subtree is refused without losing anything.
        view.moveEntry(view.reorderSource(), view.reorderTarget());
    }));
    const int x = inCell({"b"}, 1).x;
    struct Case {
        const char* name;
        IDPath dragged;
        IDPath over;  // the row the pointer goes to, `down` pixels below its top
        int down;
        IDPath place;
        const char* shape;
    };
    // Each drag starts from the tree the one before left.
    const Case cases[] = {
        {"top of a parent's first child", {"b"}, {"a", "a1"}, 3, {"a", ""}, "a(b a1 a2)"},
        {"top of the first root", {"a", "a2"}, {"a"}, 3, {""}, "a2 a(b a1)"},
        {"lower part of a row", {"a2"}, {"a", "a1"}, 12, {"a", "a1"}, "a(b a1 a2)"},
        {"inside the dragged subtree", {"a"}, {"a", "b"}, 12, {"a", "b"}, "a(b a1 a2)"},
    };
    for (const Case& c : cases) {
        moves.clear();
        drops.clear();
        elapse(1000);
        const POINT start = inCell(c.dragged, 1);
        pressAt(start);
        moveTo(POINT{start.x + 10, start.y + 1});
        ASSERT_TRUE(control().dragging()) << c.name;
        moveTo(POINT{x, rowOf(c.over).top + c.down});
        release();
        ASSERT_FALSE(moves.empty()) << c.name;
        EXPECT_EQ(moves.back(), (std::pair<IDPath, IDPath>{c.dragged, c.place})) << c.name;
        ASSERT_EQ(drops.size(), 1u) << c.name;
        EXPECT_EQ(drops[0].second, c.place) << c.name;
        EXPECT_EQ(shape(*view.entries()), c.shape) << c.name;
    }
    // More than 7 pixels below the last row there is no place.
    EXPECT_TRUE(control().dropTargetPath(x, rowOf({"a", "a2"}).bottom + 8).empty());
}

}  // namespace
