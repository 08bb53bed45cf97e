// Modal runs of a dialog through DoModal, answered by queued handlers (click, type, key,
// end), by the dialog keyboard (Tab order, Enter, Escape), and by the unanswered rule;
// nested runs take the next handler, and no run waits for input that cannot come.
#include "mfc_fixture.h"

#include "platform/dialog_template_resource.h"

#include <win32/testing_modal.h>

using namespace mfc_test;
using win32::testing::ModalScope;
using win32::testing::onModal;

namespace {

// Uses dialog template 20. Its controls are not in the template; OnInitDialog creates them at run
// time.
class ModalDialog : public CDialog {
public:
    ModalDialog() : CDialog(20) {}
    // When set, OnCancel does not call the base, so Escape or IDCANCEL leaves the run going.
    bool cancelIgnored = false;
    std::function<void()> onButton;  // what the "Open" button does

protected:
    // Tab order follows creation: edit, then second, then ok. hidden has WS_TABSTOP but is not
    // visible, and open has no tab stop, so both are skipped.
    BOOL OnInitDialog() override {
        SetWindowText(L"Question");
        const RECT r{0, 0, 80, 20};
        edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, r, this, 10);
        second.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{0, 30, 80, 50}, this, 11);
        hidden.Create(WS_CHILD | WS_TABSTOP, RECT{0, 60, 80, 80}, this, 12);
        ok.Create(L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, RECT{100, 0, 180, 20}, this, IDOK);
        open.Create(L"Open", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{100, 30, 180, 50}, this, 20);
        return TRUE;
    }
    // Only a command from the Open button (id 20) is diverted, and only when onButton is set.
    // Everything else, IDOK and IDCANCEL included, goes through CDialog's routing.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == 20 && onButton) {
            onButton();
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    void OnCancel() override {
        if (!cancelIgnored) CDialog::OnCancel();
    }

public:
    CEdit edit, second, hidden;
    CButton ok, open;
};

class ModalDialogTest : public MfcTest {
protected:
    void SetUp() override {
        MfcTest::SetUp();
        ASSERT_TRUE(main.CreateEx(0, nullptr, L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600),
                                  nullptr, 0));
        app.m_pMainWnd = &main;
    }
    void TearDown() override {
        // Each handler queued with onModal must have been taken by some run in the test.
        EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);
        app.m_pMainWnd = nullptr;
        main.DestroyWindow();
        MfcTest::TearDown();
    }
    // The buffer is zeroed, so a window without text yields an empty string. Text longer than 63
    // characters is cut.
    static std::wstring textOf(CWnd& w) {
        WCHAR buffer[64]{};
        w.GetWindowText(buffer, 64);
        return buffer;
    }
    platform_test::DialogTemplateResource resource;
    // SetUp makes main the application's main window. The runs disable it while they are modal and
    // enable it again afterwards, as HandlersAnswerTheRun checks.
    CWinApp app{L"test"};
    CWnd main;
};

TEST_F(ModalDialogTest, HandlersAnswerTheRun) {
    struct Case {
        const char* name;
        std::function<void(ModalScope&)> answer;
        INT_PTR result;
    };
    const Case cases[] = {
        {"click", [](ModalScope& m) { EXPECT_TRUE(m.clickButton("OK")); }, IDOK},
        {"enter", [](ModalScope& m) { m.key(VK_RETURN); }, IDOK},
        {"escape", [](ModalScope& m) { m.key(VK_ESCAPE); }, IDCANCEL},
        {"end", [](ModalScope& m) { m.end(7); }, 7},
    };
    // Each case builds a fresh dialog and queues one handler. That handler runs inside DoModal's
    // loop while the dialog is shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalDialog dialog;
        bool shownWhileRunning = false, ownerDisabled = false;
        onModal([&](ModalScope& m) {
            shownWhileRunning = IsWindowVisible(m.window()) != FALSE;
            ownerDisabled = !main.IsWindowEnabled();
            EXPECT_EQ(m.title(), "Question");
            c.answer(m);
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_TRUE(shownWhileRunning);
        EXPECT_TRUE(ownerDisabled);
        EXPECT_TRUE(main.IsWindowEnabled());
        EXPECT_EQ(dialog.m_hWnd, nullptr);  // made and destroyed by the run
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        // The run must re-enable modeless windows when it ends, whichever way it ended.
        EXPECT_TRUE(app.m_bModelessEnabled);
    }
}

TEST_F(ModalDialogTest, KeyboardTypesTabsAndEnds) {
    ModalDialog dialog;
    // The window exists before DoModal. The run reuses it, and at the end hides it rather than
    // destroying it.
    ASSERT_TRUE(dialog.Create(20, &main));
    std::wstring typed, second;
    onModal([&](ModalScope& m) {
        dialog.edit.SetFocus();
        // The text arrives as UTF-8. In the edit it becomes four UTF-16 units, which is why the
        // selection checked below ends at 4.
        m.type("h\xC3\xA9\xF0\x9F\x98\x80");
        m.key(VK_TAB);
        EXPECT_EQ(GetFocus(), dialog.second.m_hWnd);  // the hidden edit is skipped
        m.type("x");
        m.key(VK_TAB);
        EXPECT_EQ(GetFocus(), dialog.ok.m_hWnd);
        // Shift+Tab walks the order backwards, from ok back to second.
        m.key(VK_TAB, win32::testing::Shift);
        EXPECT_EQ(GetFocus(), dialog.second.m_hWnd);
        m.key(VK_TAB);
        m.key(VK_TAB);  // round to the first tab stop, its text all selected
        DWORD start = 0, end = 0;
        dialog.edit.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(DWORD(0), DWORD(4)));
        typed = textOf(dialog.edit);
        second = textOf(dialog.second);
        m.key(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(typed, L"h\u00E9\xD83D\xDE00");
    EXPECT_EQ(second, L"x");
    EXPECT_FALSE(dialog.IsWindowVisible());
    // The window was made before the run: it stays, hidden, and can run again.
    onModal([](ModalScope& m) { m.key(VK_ESCAPE); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    dialog.DestroyWindow();
}

TEST_F(ModalDialogTest, UnansweredRunsAreCancelledAndRecorded) {
    ModalDialog dialog;
    // No handler is queued. The run cancels itself and records one event naming the dialog's
    // title.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(win32::testing::modalEvents(), (std::vector<std::string>{"unanswered \"Question\""}));

    ModalDialog stubborn;  // ignores the cancel command: the loop ends itself
    stubborn.cancelIgnored = true;
    // The handler consumes nothing. The ignored cancel cannot end the run, so the loop ends it,
    // and a second event is recorded.
    onModal([](ModalScope&) {});  // does nothing: the loop goes idle again, unanswered
    EXPECT_EQ(stubborn.DoModal(), IDCANCEL);
    EXPECT_EQ(win32::testing::modalEvents().size(), 2u);
}

// Handlers are taken in queue order. Handler 1 serves the outer run and clicks Open. That starts
// the inner run, which takes handler 2 and ends with 5. Back in handler 1, the outer run is still
// open, goes idle, and takes handler 3, whose OK click returns IDOK.
TEST_F(ModalDialogTest, NestedRunsTakeTheNextHandler) {
    ModalDialog outer, inner;
    INT_PTR innerResult = 0;
    outer.onButton = [&] { innerResult = inner.DoModal(); };
    std::vector<std::string> order;
    onModal([&](ModalScope& m) {
        order.push_back("outer");
        m.clickButton("Open");
        order.push_back("outer after inner");
    });
    onModal([&](ModalScope& m) {
        order.push_back("inner");
        SetTimer(m.window(), 1, 100, nullptr);
        m.advance(100);  // timers run inside the loop
        m.end(5);
    });
    onModal([&](ModalScope& m) { m.clickButton("OK"); });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(innerResult, 5);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner", "outer after inner"}));
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

}  // namespace
