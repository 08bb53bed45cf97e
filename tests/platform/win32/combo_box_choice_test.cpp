// The COMBOBOX class: choices by mouse and keyboard, the order of the notifications the
// parent gets for each, cancelled drop-downs, and type-ahead answered through WM_CHARTOITEM.
#include "combo_box_fixture.h"

using namespace combo_test;
using win32::testing::Button;

namespace {

// Four owner-drawn rows in which Beta (1) and Beetle (3) both start with b, which the type-ahead
// test relies on.
class ComboChoice : public ComboTest {
protected:
    void SetUp() override {
        ComboTest::SetUp();
        combo = ownerDrawn({L"Alpha", L"Beta", L"Gamma", L"Beetle"});
        list = listOf(combo);
    }

    // CB_GETDROPPEDSTATE is nonzero while the list is open.
    bool dropped() const { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    LRESULT chosen() const { return SendMessageW(combo, CB_GETCURSEL, 0, 0); }
    // (20,10) in the combo box's coordinates falls on the field, not the button.
    void clickField() { win32::testing::click(combo, {20, 10}); }

    HWND combo = nullptr;
    HWND list = nullptr;
};

TEST_F(ComboChoice, ClickOnARowChoosesItAndClosesTheList) {
    clickField();
    EXPECT_TRUE(dropped());
    EXPECT_TRUE(IsWindowVisible(list));
    EXPECT_EQ(win32::testing::focusWindow(), combo);
    // While the list is open it holds capture, so a click anywhere on screen reaches it first.
    EXPECT_EQ(win32::testing::captureWindow(), list);
    const RECT field = win32::testing::rectOnScreen(combo);
    const RECT shown = win32::testing::rectOnScreen(list);
    EXPECT_EQ(shown.left, field.left);
    EXPECT_EQ(shown.top, field.bottom);
    EXPECT_EQ(shown.bottom - shown.top, 4 * kRowHeight + 2);  // the measured rows and the border
    EXPECT_EQ(notifications(), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN}));

    // Log size before the click; notifications(mark) is read as only what came after it.
    const std::size_t mark = messageLog().size();
    win32::testing::click(list, rowPoint(2));
    // A choice by click reports SELENDOK, then CLOSEUP, then SELCHANGE, in that order.
    EXPECT_EQ(notifications(mark), (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(chosen(), 2);
    EXPECT_FALSE(dropped());
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(win32::testing::captureWindow(), nullptr);
    EXPECT_EQ(win32::testing::focusWindow(), combo);
}

// One drag: pressing on the field opens the list, and releasing over row 3 chooses it with no
// second click.
TEST_F(ComboChoice, PressOnTheFieldAndReleaseOnARowChooses) {
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    const RECT field = win32::testing::rectOnScreen(combo);
    win32::testing::movePointer({field.left + 20, field.top + 10});
    win32::testing::pressButton(Button::Left);
    EXPECT_TRUE(dropped());
    const RECT shown = win32::testing::rectOnScreen(list);
    // The 1 skips the list's top border (the +2 in the height above), so the screen point lands on
    // row 3's rowPoint.
    win32::testing::movePointer({shown.left + 20, shown.top + 1 + rowPoint(3).y});
    // The low word is the row; a high word of 0 says the point is inside the client area.
    EXPECT_EQ(SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(rowPoint(3).x, rowPoint(3).y)), 3);
    win32::testing::releaseButton(Button::Left);
    EXPECT_EQ(chosen(), 3);
    EXPECT_EQ(notifications(),
              (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
}

// Choosing row 2 again still confirms and closes, but with no SELCHANGE because nothing changed.
TEST_F(ComboChoice, ChoosingTheChosenRowSendsNoSelectionChange) {
    SendMessageW(combo, CB_SETCURSEL, 2, 0);
    clickField();
    const std::size_t mark = messageLog().size();
    win32::testing::click(list, rowPoint(2));
    EXPECT_EQ(notifications(mark), (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboChoice, EveryWayOfCancellingKeepsTheChoice) {
    // Each way of cancelling is a name and a capture-free lambda, which converts to a plain
    // function pointer.
    struct Way {
        const char* name;
        void (*cancel)(HWND combo, HWND parent);
    };
    const Way ways[] = {
        {"click outside",
         [](HWND, HWND parent) {
             win32::testing::click(parent, {350, 250});
         }},
        {"click the field again",
         [](HWND combo, HWND) {
             win32::testing::click(combo, {20, 10});
         }},
        {"Escape", [](HWND, HWND) { win32::testing::pressKey(VK_ESCAPE); }},
        {"from code", [](HWND combo, HWND) { SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0); }},
        {"focus leaves", [](HWND, HWND parent) { SetFocus(parent); }},
        {"disabled", [](HWND combo, HWND) { EnableWindow(combo, FALSE); }},
    };
    // Each round restarts from choice 1 with the list open, then moves the highlight to row 2; a
    // cancel that took the highlight would leave 2 chosen.
    for (const Way& way : ways) {
        SendMessageW(combo, CB_SETCURSEL, 1, 0);
        clickField();
        ASSERT_TRUE(dropped()) << way.name;
        win32::testing::pressKey(VK_DOWN);  // moves the highlight only
        const std::size_t mark = messageLog().size();
        way.cancel(combo, parent);
        std::vector<WORD> expected{CBN_SELENDCANCEL, CBN_CLOSEUP};
        // Only a focus change adds CBN_KILLFOCUS, after the close-up.
        if (std::string(way.name) == "focus leaves") expected.push_back(CBN_KILLFOCUS);
        EXPECT_EQ(notifications(mark), expected) << way.name;
        EXPECT_FALSE(dropped()) << way.name;
        EXPECT_FALSE(IsWindowVisible(list)) << way.name;
        EXPECT_EQ(win32::testing::captureWindow(), nullptr) << way.name;
        EXPECT_EQ(chosen(), 1) << way.name;
        // Undoes what "focus leaves" and "disabled" changed, so the next way starts focused
        // nowhere and enabled.
        SetFocus(nullptr);
        EnableWindow(combo, TRUE);
    }
    EnableWindow(combo, FALSE);
    const std::size_t mark = messageLog().size();
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_FALSE(dropped());
    EXPECT_TRUE(notifications(mark).empty());  // a disabled combo box does not open
}

// In the closed list each key chooses at once: Down from no choice gives row 0, End gives row 3,
// and Down on the last row sends nothing more.
TEST_F(ComboChoice, KeysChooseInTheClosedListAndMoveTheHighlightInTheOpenOne) {
    SetFocus(combo);
    std::size_t mark = messageLog().size();
    win32::testing::pressKey(VK_DOWN);
    EXPECT_EQ(chosen(), 0);
    win32::testing::pressKey(VK_END);
    EXPECT_EQ(chosen(), 3);
    win32::testing::pressKey(VK_DOWN);  // already the last row: nothing
    EXPECT_EQ(notifications(mark), (std::vector<WORD>{CBN_SELENDOK, CBN_SELCHANGE, CBN_SELENDOK, CBN_SELCHANGE}));

    mark = messageLog().size();
    // F4 opens the list; while open, Up moves only the highlight, here from 3 to 1.
    win32::testing::pressKey(VK_F4);
    EXPECT_TRUE(dropped());
    win32::testing::pressKey(VK_UP);
    win32::testing::pressKey(VK_UP);
    EXPECT_EQ(chosen(), 3);  // the open list only highlights
    // While open the combo box claims every key, so Enter and Escape reach it instead of a dialog;
    // closed, it no longer does.
    EXPECT_EQ(SendMessageW(combo, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, DLGC_WANTALLKEYS);
    win32::testing::pressKey(VK_RETURN);
    EXPECT_EQ(chosen(), 1);
    EXPECT_FALSE(dropped());
    EXPECT_EQ(notifications(mark), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_EQ(SendMessageW(combo, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS, 0);
}

// The list's procedure under a subclass that swallows a button-up on a refused row, as a
// menu with disabled rows does.
WNDPROC listProc = nullptr;
constexpr int kRefusedRow = 1;

// Only a button-up that lands inside a row's area on kRefusedRow is swallowed; every other message
// goes on to the list's saved procedure.
LRESULT CALLBACK refusingListProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_LBUTTONUP) {
        const LRESULT hit = SendMessageW(h, LB_ITEMFROMPOINT, 0, lp);
        // LB_ITEMFROMPOINT puts the nearest row in the low word and 1 in the high word when the
        // point is off the rows.
        if (HIWORD(hit) == 0 && LOWORD(hit) == kRefusedRow) return 0;
    }
    return CallWindowProcW(listProc, h, m, wp, lp);
}

TEST_F(ComboChoice, AListSubclassCanKeepTheListOpenOnARefusedRow) {
    listProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(refusingListProc)));
    // The list is opened first so its client rectangle is real before the off-row points are built
    // from it.
    clickField();  // the list has its size once open
    RECT client{};
    GetClientRect(list, &client);
    struct Hit {
        POINT at;
        LRESULT expected;
    };
    const Hit hits[] = {
        {rowPoint(0), MAKELONG(0, 0)},
        {rowPoint(3), MAKELONG(3, 0)},
        {{20, -5}, MAKELONG(0, 1)},                           // above: the nearest row, off the rows
        {{20, client.bottom + 30}, MAKELONG(3, 1)},           // below
        {{client.right + 5, rowPoint(2).y}, MAKELONG(2, 1)},  // beside
    };
    for (const Hit& hit : hits)
        EXPECT_EQ(SendMessageW(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(hit.at.x, hit.at.y)), hit.expected)
            << hit.at.x << "," << hit.at.y;

    const std::size_t mark = messageLog().size();
    // The refused row leaves the list open and reports nothing; a later click on row 2 still
    // chooses normally.
    win32::testing::click(list, rowPoint(kRefusedRow));
    EXPECT_TRUE(dropped());
    EXPECT_TRUE(notifications(mark).empty());
    win32::testing::click(list, rowPoint(2));
    EXPECT_EQ(chosen(), 2);
    EXPECT_EQ(notifications(mark), (std::vector<WORD>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    // Puts back the saved procedure so the list is unchanged when the combo box is destroyed.
    SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listProc));
}

// The combo box's procedure under a subclass that answers WM_CHARTOITEM as a test says.
WNDPROC classProc = nullptr;
// The value the subclass returns for WM_CHARTOITEM; -3 hands the message to the combo box's own
// procedure.
LRESULT charToItemAnswer = -1;
std::vector<std::pair<WCHAR, int>> asked;  // the character and the current row

LRESULT CALLBACK answeringProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m != WM_CHARTOITEM) return CallWindowProcW(classProc, h, m, wp, lp);
    // wParam carries the character in the low word and the current row in the high word; the cast
    // to short keeps a -1 row negative.
    asked.emplace_back(static_cast<WCHAR>(LOWORD(wp)), static_cast<short>(HIWORD(wp)));
    return charToItemAnswer == -3 ? CallWindowProcW(classProc, h, m, wp, lp) : charToItemAnswer;
}

TEST_F(ComboChoice, TypeAheadTakesTheAnswerToCharToItem) {
    classProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(answeringProc)));
    SetFocus(combo);
    struct Case {
        const char* name;
        LRESULT answer;  // -3: the combo box's own answer
        int from;
        int expected;
    };
    // Typing b from row 1 finds Beetle (3), and from row 3 it goes round to Beta (1). An answer of
    // -2 leaves the choice at 1, an index is taken as given, and 9, past the four rows, is
    // ignored.
    const Case cases[] = {
        {"own answer: next row with that letter", -3, 1, 3},
        {"own answer goes round", -3, 3, 1},
        {"-1: the default search", -1, 1, 3},
        {"-2: nothing", -2, 1, 1},
        {"an index", 2, 1, 2},
        {"an index past the rows", 9, 1, 1},
    };
    // Every case runs with the list closed and again with it open.
    for (bool open : {false, true}) {
        for (const Case& k : cases) {
            const std::string name = std::string(k.name) + (open ? " (open)" : " (closed)");
            SendMessageW(combo, CB_SETCURSEL, WPARAM(k.from), 0);
            if (open) SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
            charToItemAnswer = k.answer;
            asked.clear();
            win32::testing::typeText("b");
            ASSERT_EQ(asked.size(), 1u) << name;
            EXPECT_EQ(asked[0], (std::pair<WCHAR, int>{L'b', k.from})) << name;
            // Asked directly, the class procedure answers -2 for x, which no row starts with;
            // calling it past the subclass leaves asked untouched.
            EXPECT_EQ(CallWindowProcW(classProc, combo, WM_CHARTOITEM, MAKEWPARAM(L'x', 0), 0), -2)
                << name;  // no row with x
            if (open) {
                // Open, the typed row is only highlighted and the choice stays at from until Enter
                // takes the highlight.
                EXPECT_EQ(chosen(), k.from) << name;  // the open list highlights the row; Enter takes it
                win32::testing::pressKey(VK_RETURN);
            }
            EXPECT_EQ(chosen(), k.expected) << name;
        }
    }
    SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc));
}

// For each notification the parent destroys the combo box on receipt; afterwards both windows must
// be gone and nothing may hold capture.
TEST_F(ComboChoice, AParentThatDestroysTheComboBoxWhenNotifiedIsSafe) {
    for (WORD code : {WORD(CBN_DROPDOWN), WORD(CBN_SELENDOK), WORD(CBN_CLOSEUP)}) {
        const HWND c = ownerDrawn({L"One", L"Two"});
        const HWND l = listOf(c);
        handler() = [c, code](HWND, UINT m, WPARAM wp, LPARAM, LRESULT*) {
            if (m == WM_COMMAND && HIWORD(wp) == code && IsWindow(c)) DestroyWindow(c);
            return false;
        };
        SetFocus(c);
        win32::testing::pressKey(VK_F4);
        // When DROPDOWN already destroyed the combo box, the click is skipped.
        if (IsWindow(c)) win32::testing::click(l, rowPoint(0));
        EXPECT_FALSE(IsWindow(c)) << code;
        EXPECT_FALSE(IsWindow(l)) << code;
        EXPECT_EQ(win32::testing::captureWindow(), nullptr) << code;
    }
}

}  // namespace
