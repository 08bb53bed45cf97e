// An owner-drawn drop-down CComboBox whose edit child is subclassed by a CEdit, as an
// editable combo box control does: keys reach the subclass before the edit, typing comes
// back reflected as CBN_EDITCHANGE, the edit's focus as CBN_SETFOCUS/CBN_KILLFOCUS, and
// a row picked from the list as CBN_SELCHANGE.
#include "mfc_fixture.h"

using namespace mfc_test;

namespace {

// Drops Tab characters and logs the others, as a field handling its own keys would.
class Field : public CEdit {
protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        if (message == WM_CHAR) {
            calls().push_back("char " + std::to_string(wParam));
            if (wParam == L'\t') {
                *pResult = 0;
                return TRUE;
            }
        }
        return CEdit::OnWndMsg(message, wParam, lParam, pResult);
    }
};

class Editable : public CComboBox {
public:
    Field field;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        if (!CComboBox::Create(style, rect, parent, id)) return FALSE;
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        return GetComboBoxInfo(&info) && field.SubclassWindow(info.hwndItem);
    }

protected:
    void OnEditChange() { calls().push_back("editchange " + win32::testing::windowText(field.m_hWnd)); }
    void OnSelChange() { calls().push_back("selchange " + std::to_string(GetCurSel())); }
    void OnSetFocus() { calls().push_back("setfocus"); }
    void OnKillFocus() { calls().push_back("killfocus"); }
    void DrawItem(LPDRAWITEMSTRUCT) override {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Editable, CComboBox)
ON_CONTROL_REFLECT(CBN_EDITCHANGE, OnEditChange)
ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
ON_CONTROL_REFLECT(CBN_SETFOCUS, OnSetFocus)
ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

class ComboDropDownMfc : public MfcTest {
protected:
    void SetUp() override {
        MfcTest::SetUp();
        ASSERT_TRUE(view.CreateEx(0, nullptr, L"view", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | CBS_OWNERDRAWFIXED |
                                     CBS_AUTOHSCROLL,
                                 CRect(10, 10, 160, 34), &view, 9));
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(10, 60, 160, 80), &view, 10));
        static const wchar_t* const rows[] = {L"Alpha", L"Beta"};
        for (const wchar_t* row : rows) combo.AddString(row);  // item data: no text kept
        calls().clear();
    }
    void TearDown() override {
        view.DestroyWindow();
        MfcTest::TearDown();
    }

    CWnd view;
    Editable combo;
    CEdit other;
};

TEST_F(ComboDropDownMfc, TypingGoesThroughTheSubclassAndComesBackReflected) {
    combo.field.SetFocus();
    win32::testing::typeText("a\tb");
    EXPECT_EQ(calls(), (std::vector<std::string>{"setfocus", "char 97", "editchange a", "char 9", "char 98",
                                                 "editchange ab"}));
    EXPECT_EQ(win32::testing::windowText(combo.m_hWnd), "ab");
    EXPECT_EQ(combo.SetEditSel(0, 1), TRUE);
    EXPECT_EQ(combo.GetEditSel(), DWORD(MAKELONG(0, 1)));
    calls().clear();
    other.SetFocus();
    EXPECT_EQ(calls(), std::vector<std::string>{"killfocus"});
}

TEST_F(ComboDropDownMfc, APickedRowIsReportedAndTheOwnerFillsTheEdit) {
    combo.field.SetFocus();
    calls().clear();
    combo.ShowDropDown();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    combo.GetComboBoxInfo(&info);
    win32::testing::click(info.hwndList, {20, 16 + 8});  // the second row, default height
    EXPECT_EQ(calls(), std::vector<std::string>{"selchange 1"});
    EXPECT_EQ(win32::testing::windowText(combo.m_hWnd), "");  // a row without text leaves the edit
}

}  // namespace
