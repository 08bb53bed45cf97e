// Message maps: handlers found along the class chain with decoded arguments, commands by
// id, and notifications reflected to the control before the parent sees them.
#include "mfc_fixture.h"

using namespace mfc_test;

namespace {

// The id is only known at run time, after registration; View maps it through
// ON_REGISTERED_MESSAGE, which matches it by that registered value.
const UINT kPing = RegisterWindowMessageW(L"MfcTestPing");
// An id in the WM_USER range. View answers it with wParam + lParam, so SendMessage(kCustom, 3, 4)
// returns 7.
constexpr UINT kCustom = WM_USER + 5;

// Second link of the chain. A message that View's map does not list is looked up here next, then
// in CWnd's map, and only then does default handling take it.
class BaseView : public CWnd {
protected:
    // Default() hands this same WM_PAINT to the default window procedure. The erase that the test
    // logs after "base paint" comes from that call.
    void OnPaint() {
        calls().push_back("base paint");
        Default();
    }
    // flags holds the key state from wParam, and p holds the client point unpacked from lParam.
    // View lists the same message, so in these tests this body never runs.
    void OnLButtonDown(UINT flags, CPoint p) {
        calls().push_back("base down " + std::to_string(flags) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseView, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// Overrides one message of its base and adds its own.
class View : public BaseView {
protected:
    // This entry shadows BaseView's. View's map is searched first, so a click logs only "view down
    // 12", and the base line never appears.
    void OnLButtonDown(UINT, CPoint p) { calls().push_back("view down " + std::to_string(p.x)); }
    // Returning TRUE reports the background as erased. The log shows whether WM_ERASEBKGND came
    // with a usable device context.
    BOOL OnEraseBkgnd(CDC* dc) {
        calls().push_back(dc && dc->GetSafeHdc() ? "erase with dc" : "erase without dc");
        return TRUE;
    }
    // ON_MESSAGE handlers get the raw wParam and lParam, and their return value becomes the
    // SendMessage result: 3 + 4 gives 7.
    LRESULT OnCustom(WPARAM wp, LPARAM lp) { return static_cast<LRESULT>(wp + lp); }
    // A fixed answer, so the test can tell that this handler, and no default, took the registered
    // message.
    LRESULT OnPing(WPARAM, LPARAM) { return 77; }
    void OnOkCommand() { calls().push_back("parent command IDOK"); }
    // Id 9 is also the Control's id. A BN_CLICKED from Control is used up by its plain reflection,
    // so only the unreflected plain button of the later test reaches this handler.
    void OnButtonCommand() { calls().push_back("parent command 9"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(View, BaseView)
    ON_WM_LBUTTONDOWN()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(kCustom, OnCustom)
    ON_REGISTERED_MESSAGE(kPing, OnPing)
    ON_COMMAND(IDOK, OnOkCommand)
    ON_COMMAND(9, OnButtonCommand)
END_MESSAGE_MAP()

// A control that takes back some of its own notifications.
class Control : public CButton {
public:
    // While FALSE, OnSetFocusEx returns TRUE and the reflected BN_SETFOCUS stops at the control.
    // TRUE lets it go on to the parent.
    BOOL passOnFocus = FALSE;

protected:
    // A plain reflection: after it runs, the parent's WM_COMMAND handling for this notification is
    // skipped.
    void OnClicked() { calls().push_back("control clicked"); }
    // In the _EX form the return value decides: TRUE keeps the notification, FALSE passes it on to
    // the parent.
    BOOL OnSetFocusEx() {
        calls().push_back("control setfocus");
        return !passOnFocus;
    }
    // Only code -12 is mapped. *result becomes the parent's WM_NOTIFY return (5). Code 3 finds no
    // entry and returns 0.
    void OnNotifyCode(NMHDR* header, LRESULT* result) {
        calls().push_back("control notify " + std::to_string(header->code));
        *result = 5;
    }
    // Reached from a WM_CTLCOLORBTN sent to the parent, with type CTLCOLOR_BTN. A stock brush
    // needs no freeing, which keeps the fixture's GDI count balanced.
    HBRUSH CtlColor(CDC*, UINT type) {
        calls().push_back("control ctlcolor " + std::to_string(type));
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    }
    // BS_OWNERDRAW makes the button ask for drawing. itemState holds ODS_ flags: ODS_SELECTED |
    // ODS_FOCUS while pressed, then ODS_FOCUS alone after release.
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        calls().push_back("control draw " + std::to_string(dis->itemState));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Control, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_CONTROL_REFLECT_EX(BN_SETFOCUS, OnSetFocusEx)
    ON_NOTIFY_REFLECT(-12, OnNotifyCode)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class MessageMap : public MfcTest {
protected:
    // pumpMessages lets creation-time painting and notifications run out, and clearing afterwards
    // leaves each test only its own handler log.
    void SetUp() override {
        MfcTest::SetUp();
        ASSERT_TRUE(view.CreateEx(0, nullptr, L"view", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0));
        ASSERT_TRUE(control.Create(L"Go", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | BS_NOTIFY, CRect(10, 10, 90, 34),
                                   &view, 9));
        win32::testing::pumpMessages();
        calls().clear();
    }
    // Destroying the view also destroys its child control, before the fixture resets and checks
    // GDI handles.
    void TearDown() override {
        view.DestroyWindow();
        MfcTest::TearDown();
    }
    View view;
    Control control;
};

TEST_F(MessageMap, HandlersAlongTheClassChainWithDecodedArguments) {
    // MAKELPARAM(12, 34) packs x = 12 in the low word and y = 34 in the high word. View's handler
    // logs only x.
    view.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34));
    view.SendMessage(WM_MOUSEMOVE, 0, 0);  // not in any map: default handling
    EXPECT_EQ(view.SendMessage(kCustom, 3, 4), 7);
    EXPECT_EQ(view.SendMessage(kPing), 77);
    win32::testing::repaint(view.m_hWnd, false);
    // The background is erased inside the base's default painting (BeginPaint).
    EXPECT_EQ(calls(), (std::vector<std::string>{"view down 12", "base paint", "erase with dc"}));
}

TEST_F(MessageMap, ClickIsReflectedToTheControlBeforeTheParentAndDrawnThroughIt) {
    win32::testing::click(control.m_hWnd, {5, 5});
    // BN_SETFOCUS: the control keeps it; BN_CLICKED: the control's plain reflection ends it.
    EXPECT_EQ(calls(), (std::vector<std::string>{"control setfocus", "control draw " + std::to_string(ODS_SELECTED | ODS_FOCUS),
                                                 "control clicked", "control draw " + std::to_string(ODS_FOCUS)}));
    calls().clear();
    control.SetFocus();  // no change: nothing to report
    ::SetFocus(view.m_hWnd);
    // Now the control returns FALSE and passes the notification on, yet the log still gains no
    // parent line.
    control.passOnFocus = TRUE;
    calls().clear();
    control.SetFocus();
    EXPECT_EQ(calls(), (std::vector<std::string>{"control setfocus"}));  // the parent has no map entry for it
}

TEST_F(MessageMap, CommandsWithoutAControlGoToTheParentMap) {
    // A handled command returns 1. The IDCANCEL command has no entry anywhere and falls to default
    // handling, which returns 0.
    EXPECT_EQ(view.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, 0), 0), 1);
    EXPECT_EQ(view.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0), 0);  // nobody: default
    EXPECT_EQ(calls(), (std::vector<std::string>{"parent command IDOK"}));
}

TEST_F(MessageMap, UnreflectedControlCommandReachesTheParent) {
    // A control without a map entry for the code: the parent's ON_COMMAND for the id runs.
    CButton plain;
    // Same id 9 as the fixture's control, but a plain CButton has no reflection entries.
    ASSERT_TRUE(plain.Create(L"", WS_CHILD | BS_OWNERDRAW, CRect(0, 0, 5, 5), &view, 9));
    // lParam carries the control's handle, so reflection is tried first. It finds nothing, and the
    // parent's ON_COMMAND(9) runs.
    view.SendMessage(WM_COMMAND, MAKEWPARAM(9, BN_CLICKED), reinterpret_cast<LPARAM>(plain.m_hWnd));
    EXPECT_EQ(calls(), (std::vector<std::string>{"parent command 9"}));
}

TEST_F(MessageMap, NotifyAndControlColourAreReflected) {
    // NMHDR fields in order: hwndFrom, idFrom, code. The cast makes code equal to the entry
    // ON_NOTIFY_REFLECT(-12).
    NMHDR header{control.m_hWnd, 9, static_cast<UINT>(-12)};
    EXPECT_EQ(view.SendMessage(WM_NOTIFY, 9, reinterpret_cast<LPARAM>(&header)), 5);
    NMHDR other{control.m_hWnd, 9, 3};
    EXPECT_EQ(view.SendMessage(WM_NOTIFY, 9, reinterpret_cast<LPARAM>(&other)), 0);
    // GetDC is paired with the ReleaseDC below so that the fixture's GDI count matches at
    // TearDown.
    const HDC dc = GetDC(control.m_hWnd);
    EXPECT_EQ(view.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control.m_hWnd)),
              reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(control.m_hWnd, dc);
    EXPECT_EQ(calls(), (std::vector<std::string>{"control notify " + std::to_string(static_cast<UINT>(-12)),
                                                 "control ctlcolor " + std::to_string(CTLCOLOR_BTN)}));
}

}  // namespace
