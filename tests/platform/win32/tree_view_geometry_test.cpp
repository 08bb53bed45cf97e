// Where the SysTreeView32 class puts its rows: the row height follows the font, item
// rectangles and hit tests follow the scroll position, and scrolling (the scroll bar, the
// wheel, a selection out of sight) keeps within the rows.
#include "tree_view_fixture.h"

#include <string>

using namespace tree_test;

namespace {

class TreeGeometry : public TreeTest {
protected:
    // `count` top-level items "row 0".."row n-1".
    std::vector<HTREEITEM> fill(int count) {
        std::vector<HTREEITEM> out;
        for (int i = 0; i < count; ++i) out.push_back(add((L"row " + std::to_wstring(i)).c_str()));
        return out;
    }
    int clientHeight() const {
        RECT client{};
        GetClientRect(tree, &client);
        return client.bottom;
    }
    int top() const { return GetScrollPos(tree, SB_VERT); }
};

TEST_F(TreeGeometry, RowsAreOneFontLinePlusTwoHigh) {
    const std::vector<HTREEITEM> rows = fill(2);
    LOGFONTW lf{};
    lf.lfHeight = -20;
    wcscpy(lf.lfFaceName, L"Tahoma");
    const HFONT font = CreateFontIndirectW(&lf);
    const HDC dc = GetDC(tree);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE extent{};
    GetTextExtentPoint32W(dc, L"row 1", 5, &extent);
    SelectObject(dc, old);
    ReleaseDC(tree, dc);

    SendMessageW(tree, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(SendMessageW(tree, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    const int h = static_cast<int>(metrics.tmHeight) + 2;
    const RECT text = itemRect(rows[1]);
    EXPECT_EQ(text.top, h);
    EXPECT_EQ(text.bottom, 2 * h);
    EXPECT_EQ(text.right - text.left, extent.cx + 6);  // the text and its margins
    const RECT whole = itemRect(rows[1], false);
    RECT client{};
    GetClientRect(tree, &client);
    EXPECT_EQ(whole.left, 0);
    EXPECT_EQ(whole.right, client.right);
    SendMessageW(tree, WM_SETFONT, 0, FALSE);
    DeleteObject(font);
}

TEST_F(TreeGeometry, LevelsAreIndentedAndHiddenItemsHaveNoRectangle) {
    const HTREEITEM a = add(L"a");
    const HTREEITEM a1 = add(L"a1", a);
    EXPECT_EQ(itemRect(a1).left, -1);  // a is closed
    expand(a, TVE_EXPAND);
    EXPECT_GT(itemRect(a1).left, itemRect(a).left);
    EXPECT_GT(itemRect(a).left, 0);  // lines at the root leave room for a's button

    const HWND flat = makeTree(WS_CHILD | WS_VISIBLE);
    TVINSERTSTRUCTW in{};
    in.hParent = TVI_ROOT;
    in.hInsertAfter = TVI_LAST;
    in.item.mask = TVIF_TEXT;
    in.item.pszText = const_cast<wchar_t*>(L"x");
    const auto x = reinterpret_cast<HTREEITEM>(SendMessageW(flat, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&in)));
    RECT r{};
    std::memcpy(&r, &x, sizeof x);
    ASSERT_TRUE(SendMessageW(flat, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
    EXPECT_EQ(r.left, 0);
}

// A row counts every row shown above it: earlier siblings with their open subtrees at
// each level up, the ancestors themselves, nothing of a closed item's children.
TEST_F(TreeGeometry, AnItemsRowCountsTheRowsShownAboveIt) {
    const HTREEITEM a = add(L"a");
    const HTREEITEM a1 = add(L"a1", a);
    const HTREEITEM a2 = add(L"a2", a);
    const HTREEITEM a2x = add(L"a2x", a2);
    const HTREEITEM b = add(L"b");
    const HTREEITEM b1 = add(L"b1", b);
    const HTREEITEM c = add(L"c");
    const HTREEITEM c1 = add(L"c1", c);
    expand(a, TVE_EXPAND);
    expand(a2, TVE_EXPAND);
    expand(c, TVE_EXPAND);
    const int h = rowHeight();
    const struct {
        HTREEITEM item;
        int row;  // -1: hidden
    } cases[] = {{a, 0}, {a1, 1}, {a2, 2}, {a2x, 3}, {b, 4}, {b1, -1}, {c, 5}, {c1, 6}};
    for (const auto& each : cases) {
        const RECT r = itemRect(each.item);
        EXPECT_EQ(r.top, each.row < 0 ? -1 : each.row * h) << text(each.item);
    }
    expand(a2, TVE_COLLAPSE);
    EXPECT_EQ(itemRect(c1).top, 5 * h);
    EXPECT_EQ(itemRect(a2x).top, -1);
}

TEST_F(TreeGeometry, AHitTestTellsWhereOnARowAPointLies) {
    // Full-row selection is ignored beside the lines, as on Windows; no tooltips and no
    // sideways scrolling change nothing here either.
    for (const DWORD extra : {DWORD(0), DWORD(TVS_NOTOOLTIPS | TVS_FULLROWSELECT | TVS_NOHSCROLL)}) {
        SCOPED_TRACE(extra);
        if (extra != 0) {
            DestroyWindow(tree);
            tree = makeTree(kStyle | extra);
            ASSERT_NE(tree, nullptr);
        }
        const HTREEITEM a = add(L"a");
        add(L"a1", a);
        const HTREEITEM b = add(L"b");
        const RECT label = itemRect(a);
        const int y = centre(label).y;
        struct Case {
            const char* name;
            POINT p;
            UINT flags;
            HTREEITEM item;
        };
        const Case cases[] = {
            {"label", {label.left + 1, y}, TVHT_ONITEMLABEL, a},
            {"button", {label.left - 5, y}, TVHT_ONITEMBUTTON, a},
            {"indent of a leaf", {itemRect(b).left - 5, centre(itemRect(b)).y}, TVHT_ONITEMINDENT, b},
            {"right of the label", {label.right + 1, y}, TVHT_ONITEMRIGHT, a},
            {"below the rows", {label.left, 150}, TVHT_NOWHERE, nullptr},
            {"above", {5, -1}, TVHT_ABOVE, nullptr},
            {"left", {-1, y}, TVHT_TOLEFT, nullptr},
            {"right", {500, y}, TVHT_TORIGHT, nullptr},
            {"below", {5, 1000}, TVHT_BELOW, nullptr},
        };
        for (const Case& c : cases) {
            TVHITTESTINFO info{};
            info.pt = c.p;
            const auto hit = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
            EXPECT_EQ(hit, c.item) << c.name;
            EXPECT_EQ(info.hItem, c.item) << c.name;
            EXPECT_EQ(info.flags, c.flags) << c.name;
        }
    }
}

TEST_F(TreeGeometry, ScrollingMovesRowsAndKeepsWithinThem) {
    const std::vector<HTREEITEM> rows = fill(40);
    const int h = rowHeight();
    const int page = clientHeight() / h;
    const int last = 40 - page;  // the highest first row
    struct Case {
        const char* name;
        UINT message;
        WPARAM wp;
        int top;
    };
    const Case cases[] = {
        {"line down", WM_VSCROLL, SB_LINEDOWN, 1},
        {"page down", WM_VSCROLL, SB_PAGEDOWN, 1 + page},
        {"line up", WM_VSCROLL, SB_LINEUP, page},
        {"thumb", WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 7), 7},
        {"bottom", WM_VSCROLL, SB_BOTTOM, last},
        {"past the bottom", WM_VSCROLL, SB_LINEDOWN, last},
        {"top", WM_VSCROLL, SB_TOP, 0},
        {"wheel down a notch: three rows", WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 3},
        {"wheel up two notches, past the top", WM_MOUSEWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA), 0},
    };
    for (const Case& c : cases) {
        SendMessageW(tree, c.message, c.wp, 0);
        EXPECT_EQ(top(), c.top) << c.name;
    }
    EXPECT_EQ(SetScrollPos(tree, SB_VERT, 1000, TRUE), 0);
    EXPECT_EQ(top(), last);

    // Rectangles and hit tests follow the first visible row.
    SetScrollPos(tree, SB_VERT, 5, TRUE);
    EXPECT_EQ(itemRect(rows[5]).top, 0);
    EXPECT_EQ(itemRect(rows[4]).top, -h);
    TVHITTESTINFO info{};
    info.pt = POINT{itemRect(rows[6]).left + 2, h + 1};
    SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.hItem, rows[6]);

    // Selecting a row out of sight brings it in, at the edge it came from.
    select(rows[30]);
    EXPECT_EQ(top(), 30 - page + 1);
    select(rows[2]);
    EXPECT_EQ(top(), 2);

    // Fewer rows bring the position back within them.
    SendMessageW(tree, WM_VSCROLL, SB_BOTTOM, 0);
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    EXPECT_EQ(top(), 0);
}

}  // namespace
