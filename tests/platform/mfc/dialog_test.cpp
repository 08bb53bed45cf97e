// Modeless dialogs from the module's template 20: owned by the main window, hidden, in
// the template's font; the close box cancels through the virtual OnCancel, and a class
// that overrides OnWndMsg acts after that default handling.
#include "mfc_fixture.h"

#include "platform/dialog_template_resource.h"

using namespace mfc_test;

namespace {

class FloatingDialog : public CDialog {
public:
    // The base class handles the message first, so anything logged here comes after the default
    // handling.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        const BOOL handled = CDialog::OnWndMsg(message, wParam, lParam, pResult);
        // By the time this runs, WM_CLOSE's default handling has already gone through OnCancel and
        // hidden the dialog.
        if (message == WM_CLOSE) calls().push_back(IsWindowVisible() ? "close while shown" : "close after hiding");
        return handled;
    }

protected:
    BOOL OnInitDialog() override {
        calls().push_back("init");
        // Returning TRUE leaves the default focus placement to the dialog.
        return TRUE;
    }
    void OnCancel() override {
        calls().push_back("cancel");
        // The base call records IDCANCEL. The tests show that this modeless dialog is only hidden
        // and its window still exists.
        CDialog::OnCancel();
    }
};

class DialogTest : public MfcTest {
protected:
    void SetUp() override {
        MfcTest::SetUp();
        ASSERT_TRUE(main.CreateEx(0, nullptr, L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600),
                                  nullptr, 0));
        // AfxGetMainWnd then returns main, and a dialog created with a null parent becomes owned
        // by it.
        app.m_pMainWnd = &main;
    }
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        main.DestroyWindow();
        MfcTest::TearDown();
    }
    // It is declared before app and main, so it is constructed first and destroyed last.
    platform_test::DialogTemplateResource resource;
    CWinApp app{L"test"};
    CWnd main;
};

TEST_F(DialogTest, CreateFromTemplateTwentyOwnedByTheMainWindow) {
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(AfxGetMainWnd(), &main);
    FloatingDialog dialog;
    ASSERT_TRUE(dialog.Create(20, nullptr));
    EXPECT_EQ(calls(), (std::vector<std::string>{"init"}));
    EXPECT_EQ(CWnd::FromHandlePermanent(dialog.m_hWnd), &dialog);
    // The dialog is created hidden.
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(GetWindowLongPtrW(dialog.m_hWnd, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(main.m_hWnd));
    EXPECT_EQ(dialog.GetStyle() & (WS_CAPTION | DS_SETFONT), DWORD(WS_CAPTION | DS_SETFONT));
    EXPECT_EQ(dialog.GetExStyle() & WS_EX_CONTROLPARENT, DWORD(WS_EX_CONTROLPARENT));
    ASSERT_NE(dialog.GetFont(), nullptr);
    RECT units{0, 0, 4, 8};
    // Mapping a rectangle of 4 by 8 dialog units gives the template font's average character width
    // and height in pixels.
    MapDialogRect(dialog.m_hWnd, &units);
    CRect client;
    dialog.GetClientRect(&client);
    // The template's 100 units across make 25 character widths. Its 100 units down make 100/8
    // character heights, so a height of 16 gives 200.
    EXPECT_EQ(client.Width(), 25 * units.right);  // 100 dialog units = 25 average characters
    EXPECT_EQ(client.Height(), MulDiv(100, units.bottom, 8));
    // An unknown template id makes Create fail on a temporary dialog.
    EXPECT_FALSE(FloatingDialog().Create(999, nullptr));  // no such template
    dialog.DestroyWindow();
}

TEST_F(DialogTest, CloseBoxCancelsBeforeTheOverrideActs) {
    FloatingDialog dialog;
    ASSERT_TRUE(dialog.Create(20, &main));
    // Adding a caption and system menu gives the dialog a close box for the click.
    dialog.ModifyStyle(0, WS_CAPTION | WS_SYSMENU);
    dialog.ShowWindow(SW_SHOW);
    calls().clear();
    ASSERT_TRUE(win32::testing::clickCloseBox(dialog.m_hWnd));
    EXPECT_EQ(calls(), (std::vector<std::string>{"cancel", "close after hiding"}));
    EXPECT_EQ(dialog.m_nModalResult, IDCANCEL);
    EXPECT_TRUE(IsWindow(dialog.m_hWnd));

    calls().clear();
    dialog.ShowWindow(SW_SHOW);
    // A WM_COMMAND with IDOK ends the dialog with IDOK and hides it as well.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(dialog.m_nModalResult, IDOK);
    EXPECT_FALSE(dialog.IsWindowVisible());
    dialog.DestroyWindow();
}

}  // namespace
