// The COMBOBOX class: which styles exist, its rows, the searches over them and the choice
// set from code (which notifies nobody).
#include "combo_box_fixture.h"

using namespace combo_test;

namespace {

using ComboRows = ComboTest;

// Simple combos, sorted combos of either kind and variable-height owner draw are all refused. The
// one accepted combo then shows what GetComboBoxInfo reports about its parts.
TEST_F(ComboRows, OnlyDropDownListsAndDropDownsExist) {
    for (DWORD style : {DWORD(CBS_SIMPLE), DWORD(CBS_DROPDOWNLIST | CBS_SORT), DWORD(CBS_DROPDOWN | CBS_SORT),
                        DWORD(CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE)}) {
        // Cleared first, so the check sees the error of this creation and not one left from
        // before.
        SetLastError(0);
        EXPECT_EQ(makeCombo(style), nullptr) << style;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER)) << style;
    }
    const HWND c = makeCombo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_AUTOHSCROLL);
    ASSERT_NE(c, nullptr);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(c, &info));
    EXPECT_EQ(info.hwndCombo, c);
    // A drop-down list has no separate edit field, so the field reported is the combo itself.
    EXPECT_EQ(info.hwndItem, c);
    wchar_t cls[32]{};
    GetClassNameW(info.hwndList, cls, 32);
    EXPECT_STREQ(cls, L"ComboLBox");
    EXPECT_FALSE(IsWindowVisible(info.hwndList));
    EXPECT_EQ(GetParent(info.hwndList), parent);  // a pop-up owned by the top-level window
    EXPECT_EQ(info.stateButton, 0u);
    EXPECT_LT(info.rcItem.right, info.rcButton.right);  // the button sits right of the field

    // A zero cbSize is refused, and so is a window that is not a combo.
    info.cbSize = 0;
    EXPECT_FALSE(GetComboBoxInfo(c, &info));
    info.cbSize = sizeof info;
    EXPECT_FALSE(GetComboBoxInfo(parent, &info));

    // Read before destroying; destroying the combo takes its list with it.
    const HWND list = info.hwndList;
    DestroyWindow(c);
    EXPECT_FALSE(IsWindow(list));
}

TEST_F(ComboRows, RowsAreAddedReadAndCleared) {
    const HWND c = makeCombo(CBS_DROPDOWNLIST);
    // Without CBS_SORT, the indices follow the order of adding.
    EXPECT_EQ(SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Red")), 0);
    EXPECT_EQ(SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Green")), 1);
    EXPECT_EQ(SendMessageW(c, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(c, CB_GETLBTEXTLEN, 1, 0), 5);
    EXPECT_EQ(text(c, 1), "Green");
    // Index 2 is one past the last row, so it is refused.
    EXPECT_EQ(SendMessageW(c, CB_GETLBTEXTLEN, 2, 0), CB_ERR);
    wchar_t buffer[8]{};
    EXPECT_EQ(SendMessageW(c, CB_GETLBTEXT, WPARAM(-1), reinterpret_cast<LPARAM>(buffer)), CB_ERR);

    // The choice from code: no notification; the window text is the chosen row's text.
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(c, CB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(win32::testing::windowText(c), "Green");
    // A refused CB_SETCURSEL does not keep row 1: it clears the choice and empties the window text
    // as well.
    EXPECT_EQ(SendMessageW(c, CB_SETCURSEL, 5, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(win32::testing::windowText(c), "");
    EXPECT_EQ(GetWindowTextLengthW(c), 0);

    SendMessageW(c, CB_SETCURSEL, 0, 0);
    // Clears the rows and the choice together.
    EXPECT_EQ(SendMessageW(c, CB_RESETCONTENT, 0, 0), CB_OKAY);
    EXPECT_EQ(SendMessageW(c, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), CB_ERR);
    // None of the calls above, all made from code, sent the parent a notification.
    EXPECT_TRUE(notifications().empty());
}

TEST_F(ComboRows, SearchesIgnoreCaseAndGoRoundFromTheStart) {
    const HWND c = makeCombo(CBS_DROPDOWNLIST);
    // Rows 0 Apple, 1 apricot, 2 Banana, 3 APPLE, 4 éclair. A search starts after row `start` and
    // wraps round to row 0, so exact "apple" from -1 finds 0, from 0 finds 3, and from 3 wraps
    // back to 0. A start of 9, beyond the rows, searches from the top. É matches é, so case is
    // ignored beyond ASCII too. Prefix "ap" from 1 skips to row 3. "Bananas" is longer than every
    // row and matches none.
    for (const wchar_t* row : {L"Apple", L"apricot", L"Banana", L"APPLE", L"\u00e9clair"})
        SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    struct Case {
        UINT message;
        int start;
        const wchar_t* text;
        LRESULT found;
    };
    const Case cases[] = {
        {CB_FINDSTRINGEXACT, -1, L"apple", 0},    {CB_FINDSTRINGEXACT, 0, L"apple", 3},
        {CB_FINDSTRINGEXACT, 3, L"apple", 0},     {CB_FINDSTRINGEXACT, -1, L"app", CB_ERR},
        {CB_FINDSTRINGEXACT, 9, L"BANANA", 2},    {CB_FINDSTRINGEXACT, -1, L"\u00c9CLAIR", 4},
        {CB_SELECTSTRING, -1, L"ap", 0},          {CB_SELECTSTRING, 0, L"AP", 1},
        {CB_SELECTSTRING, 1, L"ap", 3},           {CB_SELECTSTRING, -1, L"\u00c9c", 4},
        {CB_SELECTSTRING, -1, L"cherry", CB_ERR}, {CB_SELECTSTRING, -1, L"Bananas", CB_ERR},
    };
    for (const Case& k : cases) {
        // Row 2 is chosen before each case, so the check after it can tell whether the search
        // moved the choice.
        SendMessageW(c, CB_SETCURSEL, 2, 0);
        EXPECT_EQ(SendMessageW(c, k.message, WPARAM(k.start), reinterpret_cast<LPARAM>(k.text)), k.found)
            << k.message << " " << k.start;
        // Only a prefix search that finds a row chooses it.
        const LRESULT chosen = k.message == CB_SELECTSTRING && k.found != CB_ERR ? k.found : 2;
        EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), chosen) << k.message << " " << k.start;
    }
    EXPECT_TRUE(notifications().empty());
}

TEST_F(ComboRows, WindowTextChoosesTheRowItNames) {
    const HWND c = makeCombo(CBS_DROPDOWNLIST);
    for (const wchar_t* row : {L"One", L"Two"}) SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    // The text matches a row without regard to case, and the window text then takes the row's own
    // spelling.
    EXPECT_TRUE(SetWindowTextW(c, L"two"));
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(win32::testing::windowText(c), "Two");
    // A text that names no row changes nothing.
    EXPECT_EQ(SendMessageW(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Tw")), CB_ERR);
    EXPECT_EQ(SendMessageW(c, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(ComboRows, OwnerDrawnRowsWithoutStringsKeepTheirData) {
    const HWND c = makeCombo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    // Without CBS_HASSTRINGS the lParam is kept as the row's data and is not read as a string. So
    // the text length is 0, no string search can find the row, and the draw call carries the value
    // back.
    EXPECT_EQ(SendMessageW(c, CB_ADDSTRING, 0, LPARAM(0x1234)), 0);
    EXPECT_EQ(SendMessageW(c, CB_GETLBTEXTLEN, 0, 0), 0);
    EXPECT_EQ(SendMessageW(c, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(L"")), CB_ERR);
    SendMessageW(c, CB_SETCURSEL, 0, 0);
    // Cleared, so the last entry comes from this repaint; it draws the chosen row 0.
    drawn.clear();
    win32::testing::repaint(c);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().itemId, 0);
    EXPECT_EQ(drawn.back().data, ULONG_PTR(0x1234));
}

}  // namespace
