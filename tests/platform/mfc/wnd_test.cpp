// Window objects: creation attaches the object before the first message, the handle maps,
// temporary objects for foreign windows, subclassing, and deletion from inside a handler.
#include "mfc_fixture.h"

using namespace mfc_test;

namespace {

// Records the messages its window gets from creation on.
class RecordingWnd : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_NCCREATE || message == WM_CREATE || message == WM_NCDESTROY)
            calls().push_back(message == WM_NCCREATE ? "nccreate" : message == WM_CREATE ? "create" : "ncdestroy");
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void PostNcDestroy() override { calls().push_back("postncdestroy"); }
};

using WndTest = MfcTest;

TEST_F(WndTest, CreateAttachesBeforeTheFirstMessageAndDestroyDetaches) {
    RecordingWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"top", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    EXPECT_EQ(calls(), (std::vector<std::string>{"nccreate", "create"}));
    EXPECT_EQ(CWnd::FromHandlePermanent(top.m_hWnd), &top);
    wchar_t cls[16]{};
    GetClassNameW(top.m_hWnd, cls, 16);
    EXPECT_EQ(std::wstring(cls), L"AfxWnd");
    WNDCLASSEXW info{};
    ASSERT_TRUE(GetClassInfoExW(nullptr, L"AfxWnd", &info));
    EXPECT_EQ(info.style, UINT(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(GetWindowLongPtrW(top.m_hWnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&AfxWndProc));

    RecordingWnd child;
    ASSERT_TRUE(child.Create(nullptr, L"child", WS_VISIBLE, CRect(5, 5, 50, 50), &top, 42));
    EXPECT_EQ(child.GetDlgCtrlID(), 42);
    EXPECT_TRUE(child.GetStyle() & WS_CHILD);
    EXPECT_EQ(child.GetParent(), &top);

    const HWND h = top.m_hWnd;
    calls().clear();
    EXPECT_TRUE(top.DestroyWindow());
    EXPECT_EQ(calls(), (std::vector<std::string>{"ncdestroy", "postncdestroy", "ncdestroy", "postncdestroy"}));
    EXPECT_EQ(top.m_hWnd, nullptr);
    EXPECT_EQ(child.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

TEST_F(WndTest, FailedCreationLeavesTheObjectDetached) {
    CWnd wnd;
    EXPECT_FALSE(wnd.CreateEx(0, L"NoSuchClass", L"", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    CWnd button;  // a BUTTON other than owner-drawn is refused at WM_NCCREATE, after attaching
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_FALSE(button.Create(L"BUTTON", L"x", BS_CHECKBOX, CRect(0, 0, 5, 5), &parent, 3));
    EXPECT_EQ(button.m_hWnd, nullptr);
}

TEST_F(WndTest, TemporaryObjectsForForeignWindowsGoWithTheirWindow) {
    const HWND foreign = CreateWindowExW(0, L"BUTTON", L"", WS_POPUP | BS_OWNERDRAW, 0, 0, 5, 5, nullptr, nullptr,
                                         nullptr, nullptr);
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    CWnd* temp = CWnd::FromHandle(foreign);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, foreign);
    EXPECT_EQ(CWnd::FromHandle(foreign), temp);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);

    // Attaching replaces the temporary object by a permanent one.
    CWnd attached;
    ASSERT_TRUE(attached.Attach(foreign));
    EXPECT_EQ(CWnd::FromHandle(foreign), &attached);
    CWnd second;
    EXPECT_FALSE(second.Attach(foreign));  // one permanent object per window
    EXPECT_EQ(attached.Detach(), foreign);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);

    CWnd* again = CWnd::FromHandle(foreign);
    DestroyWindow(foreign);  // the temporary object never destroys the window itself
    EXPECT_FALSE(IsWindow(foreign));
    const HWND other = CreateWindowExW(0, L"BUTTON", L"", WS_POPUP | BS_OWNERDRAW, 0, 0, 5, 5, nullptr, nullptr,
                                       nullptr, nullptr);
    CWnd::FromHandle(other);  // frees the temporary object of the dead window (ASan sees a leak otherwise)
    (void)again;
    DestroyWindow(other);
}

TEST_F(WndTest, SubclassRoutesThroughTheObjectAndUnsubclassRestores) {
    const HWND h = CreateWindowExW(0, L"BUTTON", L"", WS_POPUP | BS_OWNERDRAW, 0, 0, 5, 5, nullptr, nullptr,
                                   nullptr, nullptr);
    const LONG_PTR original = GetWindowLongPtrW(h, GWLP_WNDPROC);
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(h));
    EXPECT_FALSE(RecordingWnd().SubclassWindow(h));  // one permanent object per window
    EXPECT_EQ(GetWindowLongPtrW(h, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&AfxWndProc));
    // The default handling still reaches the button's own procedure.
    EXPECT_EQ(wnd.SendMessage(WM_GETDLGCODE), DLGC_BUTTON);
    EXPECT_EQ(wnd.UnsubclassWindow(), h);
    EXPECT_EQ(GetWindowLongPtrW(h, GWLP_WNDPROC), original);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    DestroyWindow(h);
}

// Destroys and deletes itself from inside its own click, as a client callback may.
class SelfDeletingWnd : public CWnd {
public:
    explicit SelfDeletingWnd(bool* deleted) : deleted_(deleted) {}
    ~SelfDeletingWnd() override { *deleted_ = true; }

protected:
    void OnLButtonUp(UINT, CPoint) {
        DestroyWindow();
        DeleteAfterDispatch();
        EXPECT_FALSE(*deleted_);  // still alive: this handler is running
        calls().push_back("after delete");
        Default();
    }
    DECLARE_MESSAGE_MAP()

private:
    bool* deleted_;
};

BEGIN_MESSAGE_MAP(SelfDeletingWnd, CWnd)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

TEST_F(WndTest, DeletionFromInsideOwnMessageWaitsForTheOutermostDispatch) {
    bool deleted = false;
    auto* wnd = new SelfDeletingWnd(&deleted);
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    const HWND h = wnd->m_hWnd;
    win32::testing::click(h, {5, 5});
    EXPECT_TRUE(deleted);
    EXPECT_EQ(calls(), (std::vector<std::string>{"after delete"}));
    EXPECT_FALSE(IsWindow(h));

    // Outside any dispatch the object goes at once; a guard holds it like a dispatch.
    deleted = false;
    wnd = new SelfDeletingWnd(&deleted);
    {
        AfxDispatchGuard guard(wnd);
        wnd->DeleteAfterDispatch();
        EXPECT_FALSE(deleted);
        EXPECT_EQ(wnd->DispatchDepth(), 1);
    }
    EXPECT_TRUE(deleted);
    deleted = false;
    (new SelfDeletingWnd(&deleted))->DeleteAfterDispatch();
    EXPECT_TRUE(deleted);
}

// Deletes itself once its window is gone, as dialogs and views do.
class DeletesAfterNcDestroy : public CWnd {
public:
    explicit DeletesAfterNcDestroy(bool* deleted) : deleted_(deleted) {}
    ~DeletesAfterNcDestroy() override { *deleted_ = true; }
    void PostNcDestroy() override { DeleteAfterDispatch(); }

private:
    bool* deleted_;
};

TEST_F(WndTest, DestroyingAWindowWhoseObjectDeletesItselfTouchesNothingAfterwards) {
    bool deleted = false;
    auto* wnd = new DeletesAfterNcDestroy(&deleted);
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0));
    const HWND h = wnd->m_hWnd;
    EXPECT_TRUE(wnd->DestroyWindow());  // AddressSanitizer reports any read of the object here
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

}  // namespace
