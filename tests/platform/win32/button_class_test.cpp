// The BUTTON class: owner-drawn buttons only; a click through the input queue notifies the
// parent, and every paint asks the parent to draw the button with its state.
#include "window_fixture.h"

#include <algorithm>

using namespace winmgr_test;

namespace {

// One WM_DRAWITEM as the parent saw it; hasDc keeps only whether a device context came with the
// request, not the handle itself.
struct Drawn {
    UINT ctlId, action, state;
    RECT rect;
    bool hasDc;
};

class ButtonClass : public WindowTest {
protected:
    // The handler is set before the parent is made, and it answers WM_DRAWITEM alone: it records
    // the request and replies TRUE, while any other message returns false and this lambda leaves
    // it unanswered.
    void SetUp() override {
        WindowTest::SetUp();
        handler() = [this](HWND, UINT m, WPARAM, LPARAM lp, LRESULT* r) {
            if (m != WM_DRAWITEM) return false;
            // For WM_DRAWITEM, lParam points to the DRAWITEMSTRUCT that describes the item to
            // draw.
            const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            drawn.push_back({d->CtlID, d->itemAction, d->itemState, d->rcItem, d->hDC != nullptr});
            *r = TRUE;
            return true;
        };
        // The tests below treat the parent's client area as starting at screen (100,100), so the
        // pointer at (120,130) is (20,30) in the parent and (10,10) inside the button placed at
        // (10,20).
        parent = topLevel({100, 100, 400, 300});
    }

    // Every button gets BS_NOTIFY, so focus changes are reported as well as clicks, and is 80 by
    // 24 at (10,20); the child id travels in the menu parameter, and nullptr comes back when the
    // class refuses the type.
    HWND button(DWORD type, int id = 7) {
        return CreateWindowExW(0, L"Button", L"OK", WS_CHILD | WS_VISIBLE | BS_NOTIFY | type, 10, 20, 80, 24, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    // The notification codes the parent got from the button, in order.
    std::vector<WORD> notifications(HWND from) {
        std::vector<WORD> codes;
        // Only WM_COMMAND whose lParam is this button and whose low word is id 7 counts; the high
        // word is the notification code.
        for (const Logged& l : logged(WM_COMMAND))
            if (reinterpret_cast<HWND>(l.lParam) == from && LOWORD(l.wParam) == 7) codes.push_back(HIWORD(l.wParam));
        return codes;
    }

    HWND parent = nullptr;
    std::vector<Drawn> drawn;
};

// Each non-owner-drawn type must be refused with ERROR_INVALID_PARAMETER.
TEST_F(ButtonClass, OnlyOwnerDrawnButtonsExist) {
    for (DWORD type : {BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_CHECKBOX, BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON}) {
        // Clearing the error first keeps an older error code from satisfying the check.
        SetLastError(0);
        EXPECT_EQ(button(type), nullptr) << type;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER)) << type;
    }
    const HWND owner = button(BS_OWNERDRAW);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(SendMessageW(owner, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
    EXPECT_EQ(GetDlgCtrlID(owner), 7);
    EXPECT_EQ(GetDlgItem(parent, 7), owner);
    // A top-level window carries no control id, so 0.
    EXPECT_EQ(GetDlgCtrlID(parent), 0);
}

TEST_F(ButtonClass, ClickFocusesPaintsPressedAndNotifies) {
    const HWND b = button(BS_OWNERDRAW);
    // UpdateWindow plus the pump delivers the first paint; the first request must draw the whole
    // item with no state bits.
    UpdateWindow(parent);
    win32::testing::pumpMessages();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().action, UINT(ODA_DRAWENTIRE));
    EXPECT_EQ(drawn.front().state, 0u);
    EXPECT_EQ(drawn.front().ctlId, 7u);
    EXPECT_TRUE(drawn.front().hasDc);
    const RECT r = drawn.front().rect;
    // The item rectangle is in the button's own coordinates, so it spans the 80 by 24 it was
    // created with.
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{0, 0, 80, 24}));
    // Cleared so the checks below see only the draws caused by the press and the release.
    drawn.clear();

    win32::testing::movePointer({100 + 20, 100 + 30});
    win32::testing::pressButton(win32::testing::Button::Left);
    EXPECT_EQ(win32::testing::focusWindow(), b);
    EXPECT_EQ(win32::testing::captureWindow(), b);
    ASSERT_FALSE(drawn.empty());
    // Pressing gives the button focus and capture and redraws it pushed in and focused.
    EXPECT_EQ(drawn.back().state, UINT(ODS_SELECTED | ODS_FOCUS));
    win32::testing::releaseButton(win32::testing::Button::Left);
    EXPECT_EQ(win32::testing::captureWindow(), nullptr);
    // Release ends capture and redraws with ODA_SELECT, the selection gone and the focus kept.
    EXPECT_EQ(drawn.back().state, UINT(ODS_FOCUS));
    EXPECT_EQ(drawn.back().action, UINT(ODA_SELECT));
    EXPECT_EQ(notifications(b), (std::vector<WORD>{BN_SETFOCUS, BN_CLICKED}));
}

TEST_F(ButtonClass, ReleaseOutsideDoesNotClick) {
    const HWND b = button(BS_OWNERDRAW);
    win32::testing::movePointer({120, 130});
    win32::testing::pressButton(win32::testing::Button::Left);
    win32::testing::movePointer({350, 250});
    win32::testing::releaseButton(win32::testing::Button::Left);
    // Pressed inside and released at (350,250), outside the button: only the focus change is
    // reported, never BN_CLICKED.
    EXPECT_EQ(notifications(b), (std::vector<WORD>{BN_SETFOCUS}));
}

TEST_F(ButtonClass, DoubleClickNotifiesAndDisabledPaintsDisabled) {
    const HWND b = button(BS_OWNERDRAW);
    win32::testing::doubleClick(b, {5, 5});
    // The first click gives BN_CLICKED, the second press BN_DOUBLECLICKED, and its release
    // BN_CLICKED again.
    EXPECT_EQ(notifications(b), (std::vector<WORD>{BN_SETFOCUS, BN_CLICKED, BN_DOUBLECLICKED, BN_CLICKED}));
    EnableWindow(b, FALSE);
    drawn.clear();
    win32::testing::repaint(b);
    ASSERT_FALSE(drawn.empty());
    // Only the disabled bit is checked, as other state bits may come with it.
    EXPECT_TRUE(drawn.back().state & ODS_DISABLED);
}

TEST_F(ButtonClass, FontIsKeptAndSelectedForDrawing) {
    const HWND b = button(BS_OWNERDRAW);
    LOGFONTW lf{};
    // A negative height asks GDI for a character height of 12 logical units.
    lf.lfHeight = -12;
    wcscpy(lf.lfFaceName, L"Tahoma");
    const HFONT font = CreateFontIndirectW(&lf);
    SendMessageW(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(b, WM_GETFONT, 0, 0)), font);
    // repaint returns the recorded drawing calls as text lines, and one of them must select a font
    // named Tahoma.
    const std::vector<std::string> lines = win32::testing::repaint(b);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("SelectObject font Tahoma") != std::string::npos; }))
        << ::testing::PrintToString(lines);
    // The button is destroyed before the font is deleted, since WM_SETFONT leaves the font owned
    // by the caller.
    DestroyWindow(b);
    DeleteObject(font);
}

}  // namespace
