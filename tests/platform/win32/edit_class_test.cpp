// The EDIT class: typing, keys and selection in UTF-16 units (surrogate pairs and CR LF
// are never split), line ends in single- and multi-line edits, notifications, and the
// colour messages and fills its painting uses.
#include "window_fixture.h"

#include <win32/testing_modal.h>

using namespace winmgr_test;

namespace {

// Fixture that builds one EDIT child with control id 7 inside a fresh 400 x 300 top-level window,
// then reads back its text, its selection and the WM_COMMAND notifications it sent to that parent.
// Each makeEdit call overwrites parent and edit, so a test that makes a second edit destroys the
// first parent before it does.
class EditTest : public WindowTest {
protected:
    // The style bits passed in are added to child, visible and tab stop, and text becomes the
    // initial window text.
    HWND makeEdit(DWORD style, const wchar_t* text = L"") {
        parent = topLevel({0, 0, 400, 300});
        edit = CreateWindowExW(0, L"EDIT", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10, 10, 200, 60, parent,
                               reinterpret_cast<HMENU>(7), nullptr, nullptr);
        return edit;
    }
    std::wstring text() const {
        // The buffer is the length plus one so GetWindowTextW has room for its terminator. The
        // resize then trims to the count it reports, dropping the terminator: for "ab" the buffer
        // holds 3 units, the call returns 2 and the string becomes "ab".
        std::wstring out(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
        out.resize(static_cast<std::size_t>(GetWindowTextW(edit, out.data(), static_cast<int>(out.size()))));
        return out;
    }
    std::pair<DWORD, DWORD> selection() const {
        DWORD start = 0, end = 0;
        // EM_GETSEL writes the start and end offsets, in UTF-16 units, through the two pointers. A
        // bare caret reads back as equal start and end.
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    // Notifications of one code the parent received.
    int notifications(WORD code) const {
        int n = 0;
        // Only entries sent to this parent with this edit as lParam count, so notes from other
        // windows in the log are ignored.
        for (const Logged& l : logged(WM_COMMAND))
            if (l.hwnd == parent && HIWORD(l.wParam) == code && reinterpret_cast<HWND>(l.lParam) == edit) ++n;
        return n;
    }
    HWND parent = nullptr;
    HWND edit = nullptr;
};

// One row: UTF-8 bytes to type, keys pressed afterwards, and the expected UTF-16 text and caret
// offset.
struct TypingCase {
    const char* name;
    DWORD style;
    std::string typed;
    std::vector<int> keys;  // pressed after typing
    std::wstring text;
    DWORD caret;
};

TEST_F(EditTest, TypingAndEditingKeys) {
    // Carets count UTF-16 units, and CR LF counts as two. Last row: "abc\r\nde" leaves the caret
    // at 7; Up and Home give 0, Right gives 1, and Down keeps column 1 on the second line, which
    // starts at 5, so 5 + 1 = 6. In the row before it, End on the first line stops at 2, before
    // the CR LF.
    const TypingCase cases[] = {
        {"non-ASCII text", 0, "h\xC3\xA9llo", {}, L"h\u00E9llo", 5},
        {"single line ignores Enter", 0, "a\nb", {}, L"ab", 2},
        {"multi-line Enter becomes CR LF", ES_MULTILINE | ES_WANTRETURN, "a\rb", {}, L"a\r\nb", 4},
        {"backspace removes a whole CR LF", ES_MULTILINE, "a\rb", {VK_BACK, VK_BACK}, L"a", 1},
        {"backspace removes a whole pair", 0, "x\xF0\x9F\x98\x80", {VK_BACK}, L"x", 1},
        {"left steps over a pair", 0, "\xF0\x9F\x98\x80y", {VK_LEFT, VK_LEFT}, L"\xD83D\xDE00y", 0},
        {"delete after home removes a pair", 0, "\xF0\x9F\x98\x80y", {VK_HOME, VK_DELETE}, L"y", 0},
        {"end in a multi-line edit stays on its line", ES_MULTILINE, "ab\rcd", {VK_UP, VK_HOME, VK_END}, L"ab\r\ncd", 2},
        {"down keeps the column", ES_MULTILINE, "abc\rde", {VK_UP, VK_HOME, VK_RIGHT, VK_DOWN}, L"abc\r\nde", 6},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeEdit(c.style);
        // Keyboard input goes to the focused window, so the edit takes the focus before anything
        // is typed.
        SetFocus(edit);
        win32::testing::typeText(c.typed);
        for (int key : c.keys) win32::testing::pressKey(key);
        EXPECT_EQ(text(), c.text);
        // Every row expects a bare caret, so start and end must both equal the caret offset.
        EXPECT_EQ(selection(), std::make_pair(c.caret, c.caret));
        // Destroying the parent destroys the edit with it, so the next row starts with a new pair
        // of windows.
        DestroyWindow(parent);
    }
}

TEST_F(EditTest, SelectionIsReplacedAndExtendedWithShift) {
    makeEdit(ES_AUTOHSCROLL, L"abcdef");
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 2, -1);  // -1: to the end
    EXPECT_EQ(selection(), std::make_pair(DWORD(2), DWORD(6)));
    // Typing replaces the selected "cdef", giving "abX" with the caret at 3.
    win32::testing::typeText("X");
    EXPECT_EQ(text(), L"abX");
    win32::testing::pressKey(VK_HOME, win32::testing::Shift);
    // Shift+Home extends the selection from the caret at 3 back to 0, and EM_GETSEL still reports
    // the lower end first.
    EXPECT_EQ(selection(), std::make_pair(DWORD(0), DWORD(3)));
    win32::testing::pressKey(VK_BACK);
    EXPECT_EQ(text(), L"");
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"hello"));
    SendMessageW(edit, EM_SETSEL, 1, 3);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);  // deselects, the caret stays
    // The earlier selection was 1..3, so the caret is left at its end, 3.
    EXPECT_EQ(selection(), std::make_pair(DWORD(3), DWORD(3)));
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\xD83D\xDE00"));  // a pair of units
    EXPECT_EQ(text(), L"hel\xD83D\xDE00lo");
    // The caret moves past both units of the inserted pair, from 3 to 5.
    EXPECT_EQ(selection(), std::make_pair(DWORD(5), DWORD(5)));
}

TEST_F(EditTest, SetTextReportsChangeOnlyInSingleLineEdits) {
    makeEdit(0);
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"a\nb"));
    EXPECT_EQ(text(), L"a\nb");  // a single-line edit keeps what it is given
    // Setting the text of a single-line edit sends exactly one EN_CHANGE.
    EXPECT_EQ(notifications(EN_CHANGE), 1);
    DestroyWindow(parent);
    // The log is cleared so the counts below start from zero for the second edit.
    messageLog().clear();

    makeEdit(ES_MULTILINE);
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"a\nb\rc\r\nd"));
    // Each of LF, CR and CR LF becomes CR LF, so "a\nb\rc\r\nd" grows from 7 to 10 units.
    EXPECT_EQ(text(), L"a\r\nb\r\nc\r\nd");
    EXPECT_EQ(notifications(EN_CHANGE), 0);
    SetFocus(edit);
    win32::testing::typeText("z");
    EXPECT_EQ(notifications(EN_CHANGE), 1);
    // Both counts include everything since the clear, so setting the text added no EN_CHANGE; it
    // came from typing "z" alone.
    EXPECT_EQ(notifications(EN_SETFOCUS), 1);
    SetFocus(parent);
    EXPECT_EQ(notifications(EN_KILLFOCUS), 1);
}

TEST_F(EditTest, ReadOnlyEditsTakeNoTypingAndAnswerTheirDialogCode) {
    makeEdit(ES_MULTILINE | ES_READONLY, L"fixed");
    SetFocus(edit);
    win32::testing::typeText("abc");
    win32::testing::pressKey(VK_DELETE);
    EXPECT_EQ(text(), L"fixed");
    EXPECT_EQ(notifications(EN_CHANGE), 0);
    win32::testing::pressKey('A', win32::testing::Control);  // select all still works
    EXPECT_EQ(selection(), std::make_pair(DWORD(0), DWORD(5)));
    // The read-only multi-line edit answers with DLGC_WANTALLKEYS added, and the plain single-line
    // edit made below answers without it.
    EXPECT_EQ(SendMessageW(edit, WM_GETDLGCODE, 0, 0),
              DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | DLGC_WANTALLKEYS);
    DestroyWindow(parent);
    makeEdit(0);
    EXPECT_EQ(SendMessageW(edit, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

TEST_F(EditTest, PaintingAsksTheParentForColours) {
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Both colour messages are answered with the red brush, so the edit's background fill shows up
    // in the draw record as #ff0000.
    handler() = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
        if (m != WM_CTLCOLOREDIT && m != WM_CTLCOLORSTATIC) return false;
        *r = reinterpret_cast<LRESULT>(red);
        return true;
    };
    // True when a single record line holds both substrings.
    const auto contains = [](const std::vector<std::string>& log, const std::string& a, const std::string& b) {
        for (const std::string& line : log)
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
        return false;
    };
    struct Case {
        DWORD style;
        bool enabled;
        UINT asked;
    };
    // An enabled, writable edit asks for WM_CTLCOLOREDIT, while a read-only or a disabled one asks
    // for WM_CTLCOLORSTATIC.
    for (const Case& c : {Case{0, true, WM_CTLCOLOREDIT}, Case{ES_READONLY, true, WM_CTLCOLORSTATIC},
                          Case{0, false, WM_CTLCOLORSTATIC}}) {
        makeEdit(c.style, L"abc");
        EnableWindow(edit, c.enabled);
        // The log is cleared after EnableWindow, so exactly one colour request, from the repaint,
        // is counted.
        messageLog().clear();
        const std::vector<std::string> drawn = win32::testing::repaint(edit);
        ASSERT_EQ(logged(c.asked).size(), 1u);
        EXPECT_TRUE(contains(drawn, "FillRect", "#ff0000"));
        EXPECT_TRUE(contains(drawn, "DrawText", "\"abc\""));
        DestroyWindow(parent);
    }
    // The selection shows in the highlight colour while the edit has the focus.
    makeEdit(0, L"abc");
    SendMessageW(edit, EM_SETSEL, 0, 2);
    // Without the focus, the 0..2 selection is not filled in the highlight colour.
    EXPECT_FALSE(contains(win32::testing::repaint(edit), "FillRect", "#0078d7"));
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, 2);
    const std::vector<std::string> focused = win32::testing::repaint(edit);
    EXPECT_TRUE(contains(focused, "FillRect", "#0078d7"));
    // The selected "ab" is drawn as a text run of its own.
    EXPECT_TRUE(contains(focused, "DrawText", "\"ab\""));
    handler() = nullptr;
    DestroyWindow(parent);
    // The brush is deleted last, after the handler that hands it out is gone and the windows that
    // asked for it are destroyed.
    DeleteObject(red);
}

}  // namespace
