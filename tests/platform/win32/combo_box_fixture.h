// A parent window with a drop-down list combo box in it, the notifications the parent got
// from it, and the owner-draw calls it answered.
#pragma once

#include "window_fixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace combo_test {

using namespace winmgr_test;

// One WM_DRAWITEM call as the parent got it, copied field by field out of the DRAWITEMSTRUCT so a
// test can check it after the call has returned.
struct Drawn {
    int itemId;
    UINT action, state;
    RECT rect;
    HWND item;
    HDC dc;
    ULONG_PTR data;
};

// Each combo is a child of `parent` with id kId, and the parent's handler answers its measure and
// draw requests while recording them into `drawn` and `measured` for the tests to read.
class ComboTest : public WindowTest {
protected:
    // Passed as the combo's HMENU, so it is the control id; notifications() and answerParent both
    // check it.
    static constexpr int kId = 7;
    static constexpr int kRowHeight = 20;  // the parent's answer to WM_MEASUREITEM

    void SetUp() override {
        WindowTest::SetUp();
        // The handler is set before the parent is created, so every message the parent gets,
        // including those its combos send while being created, passes through answerParent.
        handler() = [this](HWND, UINT m, WPARAM, LPARAM lp, LRESULT* r) { return answerParent(m, lp, r); };
        parent = topLevel({100, 100, 500, 400});
    }

    HWND makeCombo(DWORD style, RECT r = {10, 20, 160, 44}) {
        // WS_VSCROLL is always added to the caller's style, and the default rectangle is 150 x 24
        // at (10, 20). A refused style comes back as nullptr, which the style test relies on.
        return CreateWindowExW(0, L"ComboBox", nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, r.left, r.top,
                               r.right - r.left, r.bottom - r.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kId)), nullptr, nullptr);
    }

    // An owner-drawn drop-down list with rows.
    HWND ownerDrawn(std::initializer_list<const wchar_t*> rows) {
        // CBS_HASSTRINGS makes the rows keep their text, so CB_GETLBTEXT and the string searches
        // work on an owner-drawn combo.
        const HWND c = makeCombo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
        for (const wchar_t* row : rows) SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
        return c;
    }

    static HWND listOf(HWND combo) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        // nullptr when GetComboBoxInfo fails, as it does for a window that is not a combo.
        return GetComboBoxInfo(combo, &info) ? info.hwndList : nullptr;
    }

    // A client point of the list's row.
    static POINT rowPoint(int row) { return POINT{20, row * kRowHeight + kRowHeight / 2}; }

    // The notification codes the parent got, in order, from the log entry `first` on.
    std::vector<WORD> notifications(std::size_t first = 0) const {
        std::vector<WORD> codes;
        for (std::size_t i = first; i < messageLog().size(); ++i) {
            const Logged& l = messageLog()[i];
            // LOWORD of wParam is the sending control's id and HIWORD the notification code;
            // commands from other ids are skipped. Passing messageLog().size() taken before an
            // action as `first` keeps only what that action caused.
            if (l.message == WM_COMMAND && LOWORD(l.wParam) == kId) codes.push_back(HIWORD(l.wParam));
        }
        return codes;
    }

    static std::string text(HWND combo, int row) {
        // The row's text must fit in 63 wide characters. The buffer starts zeroed, so a call that
        // writes nothing gives "".
        wchar_t buffer[64]{};
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(buffer));
        std::string out;
        // Each UTF-16 unit is cut to a char, so only ASCII text comes back unchanged.
        for (const wchar_t* p = buffer; *p; ++p) out += static_cast<char>(*p);
        return out;
    }

    HWND parent = nullptr;
    // answerParent appends one entry per WM_DRAWITEM; tests clear it before the action they check.
    std::vector<Drawn> drawn;
    // Counts the WM_MEASUREITEM calls answered.
    int measured = 0;
    HBRUSH listBrush = nullptr;  // the parent's answer to WM_CTLCOLORLISTBOX, when set

private:
    // Returns true when it has put the answer in *r, and false to let the default handling go on.
    // EXPECT_EQ checks let a wrong CtlType or CtlID fail the test without stopping it.
    bool answerParent(UINT m, LPARAM lp, LRESULT* r) {
        if (m == WM_MEASUREITEM) {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
            EXPECT_EQ(measure->CtlType, UINT(ODT_COMBOBOX));
            EXPECT_EQ(measure->CtlID, UINT(kId));
            // Every row gets the same height, which rowPoint relies on: row 2's middle is at y = 2
            // * 20 + 10 = 50.
            measure->itemHeight = kRowHeight;
            ++measured;
            *r = TRUE;
            return true;
        }
        if (m == WM_DRAWITEM) {
            const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            EXPECT_EQ(d->CtlType, UINT(ODT_COMBOBOX));
            drawn.push_back({static_cast<int>(d->itemID), d->itemAction, d->itemState, d->rcItem, d->hwndItem, d->hDC,
                             d->itemData});
            *r = TRUE;
            return true;
        }
        // Without listBrush this falls through, so the list keeps its default colours.
        if (m == WM_CTLCOLORLISTBOX && listBrush) {
            *r = reinterpret_cast<LRESULT>(listBrush);
            return true;
        }
        return false;
    }
};

}  // namespace combo_test
