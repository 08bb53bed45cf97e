// CComboBox: the message wrappers, the CBN_ notifications and the owner-draw pair reflected
// from the parent, and the combo box's own WM_CHARTOITEM and WM_CTLCOLOR handlers.
#include "mfc_fixture.h"

#include <algorithm>
#include <initializer_list>

using namespace mfc_test;

namespace {

// Logs every reflected notification, the type-ahead and colour handlers, and each owner-draw call
// into calls(), so the tests can compare their order.
class Choice : public CComboBox {
public:
    // -1 means no row is refused, since no row has that index.
    int vetoRow = -1;  // type-ahead never lands here
    // Stays null unless a test sets it. Whatever it holds is handed back from OnCtlColor.
    HBRUSH listBrush = nullptr;

protected:
    void OnSelChange() { calls().push_back("selchange " + std::to_string(GetCurSel())); }
    void OnSelEndOk() {
        CStringW text;
        // Logs the length of the selected row's text rather than the text itself, so "Beta" logs
        // "selendok 4".
        GetLBText(GetCurSel(), text);
        calls().push_back("selendok " + std::to_string(text.GetLength()));
    }
    void OnDropDown() { calls().push_back("dropdown"); }
    void OnCloseUp() { calls().push_back("closeup"); }
    int OnCharToItem(UINT nChar, CListBox* pListBox, UINT nIndex) {
        // Default() first runs the control's own type-ahead and yields the row it would pick; the
        // handler then accepts or refuses that row. nIndex is cast to short so a negative index
        // prints with its sign.
        const int row = static_cast<int>(Default());
        calls().push_back("chartoitem " + std::to_string(nChar) + " from " +
                          std::to_string(static_cast<short>(nIndex)) + (pListBox ? " with list" : ""));
        // An answer of -2 to WM_CHARTOITEM tells the control the handler did all the work. The
        // selection then stays where it was.
        return row == vetoRow ? -2 : row;
    }
    HBRUSH OnCtlColor(CDC*, CWnd* pWnd, UINT nCtlColor) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(&info);
        // A pWnd matching the list handle marks colour requests for the drop-down list, as opposed
        // to the combo box itself.
        calls().push_back("ctlcolor " + std::to_string(nCtlColor) +
                          (pWnd && pWnd->m_hWnd == info.hwndList ? " list" : ""));
        return listBrush;
    }
    void DrawItem(LPDRAWITEMSTRUCT d) override {
        std::string row = std::to_string(static_cast<int>(d->itemID));
        // ODS_COMBOBOXEDIT marks drawing of the selection field rather than a list row.
        if (d->itemState & ODS_COMBOBOXEDIT) row = "field " + row;
        calls().push_back("draw " + row);
    }
    void MeasureItem(LPMEASUREITEMSTRUCT m) override {
        // Every row is 18 pixels high. The list height and click positions in the tests rely on
        // this value.
        m->itemHeight = 18;
        calls().push_back("measure");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Choice, CComboBox)
ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
ON_CONTROL_REFLECT(CBN_SELENDOK, OnSelEndOk)
ON_CONTROL_REFLECT(CBN_DROPDOWN, OnDropDown)
ON_CONTROL_REFLECT(CBN_CLOSEUP, OnCloseUp)
ON_WM_CHARTOITEM()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// The calls of the log that start with one of the words.
std::vector<std::string> callsOf(std::initializer_list<std::string> words) {
    std::vector<std::string> out;
    // rfind with position 0 is a prefix test. The log order is kept, and a call that starts with
    // more than one of the words is added once per word.
    for (const std::string& call : calls())
        for (const std::string& word : words)
            if (call.rfind(word, 0) == 0) out.push_back(call);
    return out;
}

class ComboBox : public MfcTest {
protected:
    void SetUp() override {
        MfcTest::SetUp();
        ASSERT_TRUE(view.CreateEx(0, nullptr, L"view", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
        // CBS_DROPDOWNLIST gives no edit field. CBS_HASSTRINGS makes the control keep the text
        // that GetLBText and FindStringExact read.
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                 CRect(10, 10, 160, 34), &view, 9));
        for (const wchar_t* row : {L"Alpha", L"Beta", L"Bravo"}) combo.AddString(row);
        // Messages queued during creation are handled before any test clears the log.
        win32::testing::pumpMessages();
    }
    void TearDown() override {
        view.DestroyWindow();
        MfcTest::TearDown();
    }
    HWND list() const {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        // Returns null if GetComboBoxInfo fails.
        return combo.GetComboBoxInfo(&info) ? info.hwndList : nullptr;
    }
    CWnd view;
    Choice combo;
};

TEST_F(ComboBox, WrappersReachTheControl) {
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.GetLBTextLen(2), 5);
    CStringW text;
    combo.GetLBText(1, text);
    EXPECT_EQ(text, CStringW(L"Beta"));
    // An index past the last row leaves the text empty.
    combo.GetLBText(7, text);
    EXPECT_TRUE(text.IsEmpty());
    // FindStringExact ignores case. SelectString with the prefix "b" picks the first match, Beta
    // at index 1.
    EXPECT_EQ(combo.FindStringExact(-1, L"bravo"), 2);
    EXPECT_EQ(combo.SelectString(-1, L"b"), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.SetCurSel(0), 0);
    combo.ShowDropDown();
    EXPECT_TRUE(combo.GetDroppedState());
    combo.ShowDropDown(FALSE);
    EXPECT_FALSE(combo.GetDroppedState());
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ComboBox, MeasuringAtCreationReachesMeasureItem) {
    // The fixture's combo box measured itself through its parent when it was made.
    Choice other;
    calls().clear();
    ASSERT_TRUE(other.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, CRect(0, 40, 100, 60),
                             &view, 10));
    // Creating a fixed owner-draw combo box sends exactly one measure request through the parent.
    EXPECT_EQ(calls(), (std::vector<std::string>{"measure"}));
    other.AddString(L"x");
    other.ShowDropDown();
    RECT r{};
    ::GetWindowRect(other.m_hWnd, &r);
    RECT shown{};
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    other.GetComboBoxInfo(&info);
    ::GetWindowRect(info.hwndList, &shown);
    // The dropped list of one item is that item's measured 18 pixels plus 2.
    EXPECT_EQ(shown.bottom - shown.top, 18 + 2);
    other.DestroyWindow();
}

TEST_F(ComboBox, NotificationsAndDrawingAreReflectedToTheControl) {
    calls().clear();
    // A click on the closed combo box opens the list, and CBN_DROPDOWN is the first thing logged.
    win32::testing::click(combo.m_hWnd, {20, 10});
    ASSERT_FALSE(calls().empty());
    EXPECT_EQ(calls().front(), "dropdown");
    calls().clear();
    win32::testing::repaint(list());
    // Repainting the list asks for its colour with 2, CTLCOLOR_LISTBOX, before drawing rows 0 to 2
    // in order.
    EXPECT_EQ(calls(), (std::vector<std::string>{"ctlcolor 2 list", "draw 0", "draw 1", "draw 2"}));
    calls().clear();
    win32::testing::click(list(), {20, 18 + 9});  // the second row: the measured height is 18
    // Picking a row logs selendok, then closeup, then selchange, and does not open the list again.
    EXPECT_EQ(callsOf({"selendok", "closeup", "selchange", "dropdown"}),
              (std::vector<std::string>{"selendok 4", "closeup", "selchange 1"}));
    calls().clear();
    win32::testing::repaint(combo.m_hWnd);
    // The closed field draws the selected row 1 with ODS_COMBOBOXEDIT set.
    EXPECT_EQ(calls(), (std::vector<std::string>{"draw field 1"}));
}

TEST_F(ComboBox, TheListTakesTheColourTheComboBoxAnswers) {
    combo.listBrush = ::CreateSolidBrush(RGB(0xAB, 0xCD, 0xEF));
    combo.ShowDropDown();
    // The draw log writes the fill colour in hex, so the answered brush appears as #abcdef on the
    // list's background fill.
    const std::vector<std::string> lines = win32::testing::repaint(list());
    const auto fill = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.rfind("ComboLBox#0 FillRect (0,0,", 0) == 0; });
    ASSERT_NE(fill, lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(fill->find("#abcdef"), std::string::npos) << *fill;
    combo.ShowDropDown(FALSE);
    ::DeleteObject(combo.listBrush);
}

TEST_F(ComboBox, ACharToItemHandlerCanRefuseARow) {
    combo.SetFocus();
    // Typing 'b' from row 0 would land on Beta at row 1, which is the refused row, so the first
    // keystroke must leave row 0 selected.
    combo.SetCurSel(0);
    combo.vetoRow = 1;
    calls().clear();
    win32::testing::typeText("b");
    EXPECT_EQ(combo.GetCurSel(), 0);
    combo.vetoRow = -1;
    win32::testing::typeText("b");
    EXPECT_EQ(combo.GetCurSel(), 1);
    const std::string b = "chartoitem " + std::to_string(int('b')) + " from ";
    // Both keystrokes report caret index 0, because the refused first one never moved the
    // selection.
    EXPECT_EQ(callsOf({"chartoitem"}), (std::vector<std::string>{b + "0", b + "0"}));
}

}  // namespace
