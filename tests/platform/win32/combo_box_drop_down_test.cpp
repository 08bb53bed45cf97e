// A CBS_DROPDOWN combo box: its EDIT child, typing and the edit selection, text set by code
// (which reports no typing), rows chosen from the list or by key put into the edit, and the
// focus of the edit reported as the combo box's own.
#include "combo_box_fixture.h"

using namespace combo_test;

namespace {

class ComboDropDown : public ComboTest {
protected:
    void SetUp() override {
        ComboTest::SetUp();
        // An editable drop-down with three rows; GetComboBoxInfo supplies the edit, the list and
        // the button rectangle, and a failed ASSERT in SetUp stops the test.
        combo = makeCombo(CBS_DROPDOWN | CBS_AUTOHSCROLL);
        for (const wchar_t* row : {L"Alpha", L"Beta", L"Gamma"})
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetComboBoxInfo(combo, &info));
        edit = info.hwndItem;
        list = info.hwndList;
        button = info.rcButton;
    }

    std::string comboText() const { return win32::testing::windowText(combo); }
    std::string editText() const { return win32::testing::windowText(edit); }
    std::pair<DWORD, DWORD> editSelection() const {
        DWORD start = 0;
        DWORD end = 0;
        // With pointers in wParam and lParam, CB_GETEDITSEL fills in the start and end of the
        // selection.
        SendMessageW(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    // The button rectangle is in the combo box's coordinates, so this clicks the button's
    // horizontal middle.
    void clickButton() { win32::testing::click(combo, {(button.left + button.right) / 2, 10}); }
    std::size_t mark() const { return messageLog().size(); }

    HWND combo = nullptr;
    HWND edit = nullptr;
    HWND list = nullptr;
    RECT button{};
};

TEST_F(ComboDropDown, HasAnEditChildOverTheField) {
    ASSERT_NE(edit, combo);
    EXPECT_EQ(GetParent(edit), combo);
    // The edit child's id is 1001, and CBS_AUTOHSCROLL shows up on it as ES_AUTOHSCROLL.
    EXPECT_EQ(GetDlgCtrlID(edit), 1001);
    EXPECT_EQ(win32::testing::findChild(combo, L"EDIT", 1001), edit);
    EXPECT_TRUE(GetWindowLongPtrW(edit, GWL_STYLE) & ES_AUTOHSCROLL);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    RECT placed{};
    GetWindowRect(edit, &placed);
    // Maps both corners from the screen into the combo box's coordinates so they compare with
    // rcItem.
    MapWindowPoints(nullptr, combo, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, info.rcItem.left);
    EXPECT_EQ(placed.right, info.rcItem.right);
    EXPECT_LE(info.rcItem.right, info.rcButton.left);
}

TEST_F(ComboDropDown, ADropDownListHasNoEditSelection) {
    const HWND plain = makeCombo(CBS_DROPDOWNLIST);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(plain, &info));
    // A drop-down list has no edit: hwndItem is the combo box itself, and both edit-selection
    // messages fail.
    EXPECT_EQ(info.hwndItem, plain);
    EXPECT_EQ(SendMessageW(plain, CB_GETEDITSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(plain, CB_SETEDITSEL, 0, MAKELPARAM(0, 1)), CB_ERR);
}

TEST_F(ComboDropDown, TypingReportsEachChangeAndMovesTheSelection) {
    win32::testing::click(edit, {5, 5});
    EXPECT_EQ(win32::testing::focusWindow(), edit);
    const std::size_t start = mark();
    win32::testing::typeText("Zeta");
    EXPECT_EQ(comboText(), "Zeta");
    EXPECT_EQ(SendMessageW(combo, WM_GETTEXTLENGTH, 0, 0), 4);
    // One CBN_EDITCHANGE per typed character, four for "Zeta", with the caret left at 4.
    EXPECT_EQ(notifications(start), std::vector<WORD>(4, CBN_EDITCHANGE));
    EXPECT_EQ(editSelection(), std::make_pair(DWORD(4), DWORD(4)));
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);  // typing chooses no row
}

TEST_F(ComboDropDown, SetEditSelectionTakesSixteenBitHalves) {
    SetWindowTextW(combo, L"Hello world");
    struct Case {
        LPARAM range;
        DWORD start, end;
    } cases[] = {
        {MAKELPARAM(0, 5), 0, 5},
        {MAKELPARAM(6, -1), 6, 11},   // -1: to the end
        {MAKELPARAM(3, 200), 3, 11},  // past the end: the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessageW(combo, CB_SETEDITSEL, 0, c.range), TRUE);
        EXPECT_EQ(editSelection(), std::make_pair(c.start, c.end)) << c.range;
        // Without pointers, the return value packs the same start in the low word and end in the
        // high word.
        EXPECT_EQ(LRESULT(SendMessageW(combo, CB_GETEDITSEL, 0, 0)), LRESULT(MAKELONG(c.start, c.end)));
    }
}

TEST_F(ComboDropDown, TextSetByCodeIsNotReportedAsTyping) {
    const std::size_t start = mark();
    EXPECT_EQ(SendMessageW(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Set")), TRUE);
    EXPECT_EQ(editText(), "Set");
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);  // any text, no row chosen
    // Text set on the edit directly reads back through the combo box.
    SetWindowTextW(edit, L"Direct");
    EXPECT_EQ(comboText(), "Direct");
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(comboText(), "Beta");
    // A start of -1 searches the whole list, and "ga" matches the prefix of Gamma despite the
    // case.
    SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"ga"));
    EXPECT_EQ(comboText(), "Gamma");
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(comboText(), "");
    SetWindowTextW(combo, L"Kept");
    // CB_RESETCONTENT empties the text as well as the rows.
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(comboText(), "");
    // None of these changes by code sent any notification.
    EXPECT_TRUE(notifications(start).empty());
}

TEST_F(ComboDropDown, ARowChosenFromTheListIsInTheEditBeforeSelChange) {
    std::vector<std::string> textAtNotification;
    // The handler reads the text when SELCHANGE arrives, so it sees what the edit already holds at
    // that moment.
    handler() = [&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT*) {
        if (m == WM_COMMAND && LOWORD(wp) == kId && HIWORD(wp) == CBN_SELCHANGE)
            textAtNotification.push_back(comboText());
        return false;
    };
    SetWindowTextW(combo, L"typed");
    clickButton();
    ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(win32::testing::focusWindow(), edit);  // the edit keeps the focus while the list is open
    const std::size_t start = mark();
    // y 2*16+8 is the middle of the third row, taking the default row height as 16.
    win32::testing::click(list, POINT{20, 2 * 16 + 8});  // the third row, default height
    EXPECT_EQ(notifications(start), (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(textAtNotification, std::vector<std::string>{"Gamma"});
    // The chosen row's text, Gamma, is selected whole, 0 to 5.
    EXPECT_EQ(editSelection(), std::make_pair(DWORD(0), DWORD(5)));  // all of it selected
}

TEST_F(ComboDropDown, ListKeysInTheEditWorkTheList) {
    win32::testing::click(edit, {5, 5});
    const std::size_t start = mark();
    win32::testing::pressKey(VK_DOWN);  // closed: chooses the first row
    EXPECT_EQ(comboText(), "Alpha");
    win32::testing::pressKey(VK_DOWN);
    EXPECT_EQ(comboText(), "Beta");
    EXPECT_EQ(notifications(start), (std::vector<WORD>{CBN_SELENDOK, CBN_SELCHANGE, CBN_SELENDOK, CBN_SELCHANGE}));
    win32::testing::pressKey(VK_F4);
    EXPECT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    const std::size_t open = mark();
    // Escape closes the list with a cancel, and the edit keeps Beta, the last row chosen by key.
    win32::testing::pressKey(VK_ESCAPE);  // cancels the list; the edit's text stays
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(notifications(open), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(comboText(), "Beta");
}

TEST_F(ComboDropDown, TheEditsFocusIsTheComboBoxs) {
    const HWND other = CreateWindowExW(0, L"EDIT", nullptr, WS_CHILD | WS_VISIBLE, 10, 100, 100, 20, parent,
                                       reinterpret_cast<HMENU>(INT_PTR(99)), nullptr, nullptr);
    const std::size_t start = mark();
    // Focus given to the combo box moves on to its edit, and is reported once as CBN_SETFOCUS.
    SetFocus(combo);  // handed on to the edit
    EXPECT_EQ(win32::testing::focusWindow(), edit);
    SetFocus(combo);  // while the edit has it: no change reported
    EXPECT_EQ(win32::testing::focusWindow(), edit);
    EXPECT_EQ(notifications(start), std::vector<WORD>{CBN_SETFOCUS});

    clickButton();
    const std::size_t open = mark();
    // Focus moving to another control while the list is open cancels it before CBN_KILLFOCUS.
    SetFocus(other);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(notifications(open), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}));
}

TEST_F(ComboDropDown, AnOwnerDrawnRowWithoutTextLeavesTheEditToTheOwner) {
    const HWND drawnCombo = makeCombo(CBS_DROPDOWN | CBS_OWNERDRAWFIXED);
    // Rows without strings: the values 11 and 22 are stored as item data, so the edit has no row
    // text to show.
    SendMessageW(drawnCombo, CB_ADDSTRING, 0, 11);
    SendMessageW(drawnCombo, CB_ADDSTRING, 0, 22);
    SetWindowTextW(drawnCombo, L"owner's text");
    SendMessageW(drawnCombo, CB_SETCURSEL, 1, 0);
    // Choosing row 1 leaves the text the owner set in the edit untouched.
    EXPECT_EQ(win32::testing::windowText(drawnCombo), "owner's text");
    drawn.clear();
    UpdateWindow(drawnCombo);
    // With the edit over the field, every draw request the owner gets must name a real row.
    for (const Drawn& d : drawn) EXPECT_GE(d.itemId, 0) << "the edit shows the field";
}

}  // namespace
