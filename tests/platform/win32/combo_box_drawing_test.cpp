// The COMBOBOX class on screen: the owner draws the field and every list row, the list
// takes its colours from the answer to WM_CTLCOLORLISTBOX, and an open list shows in a
// picture of the window it drops over.
#include "combo_box_fixture.h"

#include <algorithm>

using namespace combo_test;

namespace {

using ComboDrawing = ComboTest;

// Turns a RECT into a vector so a failed EXPECT_EQ prints all four edges.
std::vector<LONG> edges(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST_F(ComboDrawing, TheOwnerMeasuresOnceAndDrawsTheFieldWithTheChoice) {
    const HWND c = ownerDrawn({L"One", L"Two"});
    // One measurement at creation; the check at the end shows repaints add none.
    EXPECT_EQ(measured, 1);
    drawn.clear();
    win32::testing::repaint(c);
    ASSERT_EQ(drawn.size(), 1u);
    // With no choice, the field is drawn with itemId -1.
    EXPECT_EQ(drawn[0].itemId, -1);  // nothing chosen
    EXPECT_EQ(drawn[0].action, UINT(ODA_DRAWENTIRE));
    EXPECT_EQ(drawn[0].state, UINT(ODS_COMBOBOXEDIT));
    EXPECT_EQ(drawn[0].item, c);
    EXPECT_NE(drawn[0].dc, nullptr);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(c, &info);
    // The field's draw rectangle is the rcItem that GetComboBoxInfo reports.
    EXPECT_EQ(edges(drawn[0].rect), edges(info.rcItem));

    struct Case {
        const char* name;
        bool focused, enabled;
        UINT state;
    };
    // Focus adds ODS_SELECTED and ODS_FOCUS, disabling adds ODS_DISABLED, and ODS_COMBOBOXEDIT
    // marks each of them as the field.
    const Case cases[] = {
        {"focused", true, true, ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS},
        {"unfocused", false, true, ODS_COMBOBOXEDIT},
        {"disabled", false, false, ODS_COMBOBOXEDIT | ODS_DISABLED},
    };
    SendMessageW(c, CB_SETCURSEL, 1, 0);
    for (const Case& k : cases) {
        // SetFocus(nullptr) takes focus away from every window.
        SetFocus(k.focused ? c : nullptr);
        EnableWindow(c, k.enabled);
        drawn.clear();
        win32::testing::repaint(c);
        ASSERT_EQ(drawn.size(), 1u) << k.name;
        EXPECT_EQ(drawn[0].itemId, 1) << k.name;
        EXPECT_EQ(drawn[0].state, k.state) << k.name;
    }
    EXPECT_EQ(measured, 1);
}

TEST_F(ComboDrawing, TheOpenListHasTheOwnerDrawEveryRowOnItsOwnContext) {
    const HWND c = ownerDrawn({L"One", L"Two", L"Three"});
    SendMessageW(c, CB_SETCURSEL, 1, 0);
    SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
    const HWND list = listOf(c);
    drawn.clear();
    win32::testing::repaint(list);
    ASSERT_EQ(drawn.size(), 3u);
    RECT client{};
    GetClientRect(list, &client);
    for (int row = 0; row < 3; ++row) {
        const Drawn& d = drawn[static_cast<std::size_t>(row)];
        EXPECT_EQ(d.itemId, row);
        EXPECT_EQ(d.item, c);  // rows name the combo box, so the owner reads their text there
        EXPECT_EQ(d.action, UINT(ODA_DRAWENTIRE));
        // The highlight starts on the chosen row 1.
        EXPECT_EQ(d.state, row == 1 ? UINT(ODS_SELECTED) : 0u) << row;  // the highlight starts at the choice
        // Rows stack at kRowHeight each across the full client width; row 2, for example, spans 2
        // to 3 times kRowHeight.
        EXPECT_EQ(edges(d.rect), (std::vector<LONG>{0, row * kRowHeight, client.right, (row + 1) * kRowHeight}));
    }

    // The pointer moves the highlight.
    const RECT shown = win32::testing::rectOnScreen(list);
    // Only hovering over row 2, with no click, moves the highlight there.
    win32::testing::movePointer({shown.left + 10, shown.top + 1 + rowPoint(2).y});
    drawn.clear();
    win32::testing::repaint(list);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].state, 0u);
    EXPECT_EQ(drawn[2].state, UINT(ODS_SELECTED));
    SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(ComboDrawing, TheListPaintsWithTheColourAnswer) {
    // A plain drop-down list with a string row, so the list paints the row text itself.
    const HWND c = makeCombo(CBS_DROPDOWNLIST);
    SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Row"));
    // The brush is set before the list opens, so the list's first paint already uses it.
    listBrush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
    SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
    const HWND list = listOf(c);
    const std::vector<std::string> lines = win32::testing::repaint(list);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        // The recorded fill must come from the list's own line (ComboLBox#0), start at its corner,
        // and carry RGB(0x12,0x34,0x56) written as #123456.
        return l.find("ComboLBox#0 FillRect (0,0,") == 0 && l.find("#123456") != std::string::npos;
    })) << ::testing::PrintToString(lines);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("\"Row\"") != std::string::npos;
    })) << ::testing::PrintToString(lines);
    // The combo box asked its parent, with the list named.
    const std::vector<Logged> asked = logged(WM_CTLCOLORLISTBOX);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(reinterpret_cast<HWND>(asked.back().lParam), list);
    // The combo box goes before the brush is deleted.
    DestroyWindow(c);
    DeleteObject(listBrush);
}

TEST_F(ComboDrawing, AnOpenListShowsInThePictureOfItsWindow) {
    const HWND c = ownerDrawn({L"One", L"Two"});
    listBrush = CreateSolidBrush(RGB(0, 200, 0));
    const RECT field = win32::testing::rectOnScreen(c);
    const RECT top = win32::testing::rectOnScreen(parent);
    // A point in the parent's picture 30 pixels in from the field's left and one row below its
    // bottom edge, which lies inside the open list.
    const POINT inList{field.left - top.left + 30, field.bottom - top.top + kRowHeight};
    // RGB(0,200,0) as an opaque ARGB pixel: alpha FF, green 200, which is C8.
    const auto green = [](std::uint32_t argb) { return argb == 0xFF00C800u; };

    // Before the list opens, that point is not green.
    EXPECT_FALSE(green(win32::testing::snapshotPixels(parent).at(inList.x, inList.y)));
    SendMessageW(c, CB_SHOWDROPDOWN, TRUE, 0);
    win32::testing::Pixels open = win32::testing::snapshotPixels(parent);
    ASSERT_EQ(open.width, top.right - top.left);
    EXPECT_TRUE(green(open.at(inList.x, inList.y))) << std::hex << open.at(inList.x, inList.y);
    // A picture of the combo box alone is cropped to it and does not reach the list.
    EXPECT_EQ(win32::testing::snapshotPixels(c).height, field.bottom - field.top);

    SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_FALSE(green(win32::testing::snapshotPixels(parent).at(inList.x, inList.y)));
    DestroyWindow(c);
    DeleteObject(listBrush);
}

}  // namespace
