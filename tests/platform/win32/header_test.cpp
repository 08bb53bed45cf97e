// The SysHeader32 class: its items, hit testing, divider drags (refused, live with
// HDS_FULLDRAG, tracked without), divider double clicks, item clicks and the cursor over
// dividers, with the notifications its parent gets.
#include "window_fixture.h"

#include <commctrl.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace winmgr_test;

namespace {

// One notification as the parent saw it.
struct HeaderNote {
    UINT code;
    int item;
    int width;  // -1 when the record carries none
};

class HeaderTest : public WindowTest {
protected:
    static constexpr int kId = 5;

    void SetUp() override {
        WindowTest::SetUp();
        // Records every WM_NOTIFY after checking its control id, then answers with the value set
        // in answers for that code, or 0 when none is set. The width is taken only when the note
        // carries an item with HDI_WIDTH.
        handler() = [this](HWND, UINT m, WPARAM, LPARAM lp, LRESULT* r) {
            if (m != WM_NOTIFY) return false;
            const auto* h = reinterpret_cast<const NMHEADERW*>(lp);
            EXPECT_EQ(h->hdr.idFrom, UINT_PTR(kId));
            notes.push_back({h->hdr.code, h->iItem, h->pitem && (h->pitem->mask & HDI_WIDTH) ? h->pitem->cxy : -1});
            const auto it = answers.find(h->hdr.code);
            *r = it == answers.end() ? 0 : it->second;
            return true;
        };
        parent = topLevel({100, 100, 500, 300});
    }

    HWND make(DWORD style) {
        header = CreateWindowExW(0, WC_HEADERW, nullptr, WS_CHILD | WS_VISIBLE | style, 10, 10, 300, 20, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kId)), nullptr, nullptr);
        // Index 99 is past the end, so each item is appended. Widths 100, 60 and 80 put the
        // dividers at x 100, 160 and 240.
        for (const auto& [title, width] : {std::pair{L"Name", 100}, {L"Size", 60}, {L"Kind", 80}}) {
            HDITEMW item{};
            item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
            item.pszText = const_cast<wchar_t*>(title);
            item.cxy = width;
            item.fmt = HDF_LEFT | HDF_STRING;
            SendMessageW(header, HDM_INSERTITEMW, 99, reinterpret_cast<LPARAM>(&item));
        }
        // The notes from insertion are cleared so tests count only their own.
        notes.clear();
        return header;
    }

    int width(int index) const {
        HDITEMW item{};
        item.mask = HDI_WIDTH;
        // HDM_GETITEMW fails for an index out of range, and the width then reads -1.
        return SendMessageW(header, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item)) ? item.cxy : -1;
    }

    std::vector<UINT> codes() const {
        std::vector<UINT> out;
        for (const HeaderNote& n : notes) out.push_back(n.code);
        return out;
    }

    // Presses at x, moves by each step with the button held and releases there.
    void drag(int x, const std::vector<int>& steps) {
        // y = 10 lies inside the 20-pixel-high header.
        POINT p{x, 10};
        ClientToScreen(header, &p);
        win32::testing::movePointer(p);
        win32::testing::pressButton(win32::testing::Button::Left);
        for (int dx : steps) {
            p.x += dx;
            win32::testing::movePointer(p);
        }
        win32::testing::releaseButton(win32::testing::Button::Left);
    }

    HWND parent = nullptr;
    HWND header = nullptr;
    std::vector<HeaderNote> notes;
    std::map<UINT, LRESULT> answers;
};

TEST_F(HeaderTest, ItemsLieSideBySideAndTheirRecordsReadBack) {
    make(HDS_BUTTONS);
    EXPECT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 3);
    RECT r{};
    ASSERT_TRUE(SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r)));
    // Item 1 starts where item 0's width of 100 ends and spans its own 60 pixels.
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.right, 160);
    EXPECT_EQ(r.bottom, 20);
    wchar_t text[3]{};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = 3;
    ASSERT_TRUE(SendMessageW(header, HDM_GETITEMW, 2, reinterpret_cast<LPARAM>(&item)));
    // A 3-unit buffer holds two characters plus the terminator.
    EXPECT_EQ(std::wstring(text), L"Ki");  // cut with its terminator
    EXPECT_FALSE(SendMessageW(header, HDM_GETITEMW, 3, reinterpret_cast<LPARAM>(&item)));

    ASSERT_TRUE(SendMessageW(header, HDM_DELETEITEM, 0, 0));
    // Deleting item 0 moves "Size" to index 0.
    EXPECT_EQ(width(0), 60);
    EXPECT_FALSE(SendMessageW(header, HDM_DELETEITEM, 5, 0));
}

TEST_F(HeaderTest, HitTestFindsDividersWithinFourPixels) {
    make(HDS_BUTTONS);
    struct Case {
        int x;
        UINT flags;
        int item;
    } cases[] = {
        {50, HHT_ONHEADER, 0}, {95, HHT_ONHEADER, 0}, {96, HHT_ONDIVIDER, 0}, {104, HHT_ONDIVIDER, 0},
        {105, HHT_ONHEADER, 1}, {158, HHT_ONDIVIDER, 1}, {244, HHT_ONDIVIDER, 2}, {260, HHT_NOWHERE, -1},
    };
    for (const Case& c : cases) {
        HDHITTESTINFO info{};
        info.pt = {c.x, 5};
        EXPECT_EQ(SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), c.item) << c.x;
        EXPECT_EQ(info.flags, c.flags) << c.x;
    }
}

TEST_F(HeaderTest, SettingAnItemAsksTheParentFirst) {
    make(HDS_BUTTONS);
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = 70;
    ASSERT_TRUE(SendMessageW(header, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(width(1), 70);
    // The change note carries the new width, 70.
    EXPECT_EQ(codes(), (std::vector<UINT>{HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW}));
    EXPECT_EQ(notes[1].width, 70);

    answers[HDN_ITEMCHANGINGW] = 1;
    item.cxy = 30;
    // A nonzero answer to HDN_ITEMCHANGINGW refuses the change, so the call returns FALSE and the
    // width stays 70.
    EXPECT_FALSE(SendMessageW(header, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(width(1), 70);
}

TEST_F(HeaderTest, DividerDrags) {
    struct Case {
        const char* name;
        DWORD style;
        LRESULT beginAnswer;
        std::vector<int> steps;
        int widthAfter;
        std::vector<UINT> codes;
    } cases[] = {
        {"refused at the start", HDS_FULLDRAG, 1, {20}, 100, {HDN_BEGINTRACKW}},
        {"live", HDS_FULLDRAG, 0, {10, 10},
         120, {HDN_BEGINTRACKW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW, HDN_ENDTRACKW}},
        {"tracked, set at the release", 0, 0, {10, 10},
         120, {HDN_BEGINTRACKW, HDN_TRACKW, HDN_TRACKW, HDN_ENDTRACKW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW}},
        {"never below zero", HDS_FULLDRAG, 0, {-150},
         0, {HDN_BEGINTRACKW, HDN_ITEMCHANGINGW, HDN_ITEMCHANGEDW, HDN_ENDTRACKW}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(c.style);
        answers[HDN_BEGINTRACKW] = c.beginAnswer;
        drag(100, c.steps);
        EXPECT_EQ(width(0), c.widthAfter);
        EXPECT_EQ(codes(), c.codes);
        // The capture has been released by the end of each drag.
        EXPECT_EQ(win32::testing::captureWindow(), nullptr);
        // Only the header is destroyed; the parent and the handler serve the next case.
        DestroyWindow(header);
        answers.clear();
    }
}

TEST_F(HeaderTest, DoubleClicksAndClicks) {
    make(HDS_BUTTONS);
    // x 160 is the divider between items 1 and 2, and the note names item 1.
    win32::testing::doubleClick(header, {160, 5});
    EXPECT_EQ(codes().back(), HDN_DIVIDERDBLCLICKW);
    EXPECT_EQ(notes.back().item, 1);

    notes.clear();
    // x 130 lies inside item 1, which spans 100..160.
    win32::testing::click(header, {130, 5});
    EXPECT_EQ(codes(), (std::vector<UINT>{HDN_ITEMCLICKW}));
    EXPECT_EQ(notes[0].item, 1);

    DestroyWindow(header);
    make(0);  // without HDS_BUTTONS an item is not a button
    win32::testing::click(header, {130, 5});
    // Without HDS_BUTTONS, a click sends no notification.
    EXPECT_TRUE(notes.empty());
}

TEST_F(HeaderTest, TheCursorIsTheSizingArrowOverDividers) {
    make(HDS_BUTTONS);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    const HCURSOR sizing = LoadCursorW(nullptr, IDC_SIZEWE);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(sizing, nullptr);
    EXPECT_NE(arrow, sizing);
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), arrow);  // shared
    // x 101 is within divider 0's zone; 50 lies inside item 0 and 270 lies past the last item.
    for (const auto& [x, expected] : {std::pair{50, arrow}, {101, sizing}, {270, arrow}}) {
        POINT p{x, 5};
        ClientToScreen(header, &p);
        win32::testing::movePointer(p);
        // An lParam of 1 is HTCLIENT in its low word.
        EXPECT_EQ(SendMessageW(header, WM_SETCURSOR, reinterpret_cast<WPARAM>(header), 1), TRUE);
        EXPECT_EQ(GetCursor(), expected) << x;
    }
    // DestroyIcon fails on the shared system cursor, so it stays loaded.
    EXPECT_FALSE(DestroyIcon(sizing));  // system cursors stay
    // Id 1 with a null instance loads no cursor.
    EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(1)), nullptr);
}

}  // namespace
