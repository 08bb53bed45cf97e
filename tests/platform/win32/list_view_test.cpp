// The SysListView32 class in report view: its header and columns, items and their states
// with the notifications a selection causes, hit testing and item rectangles, drag detection,
// label editing with the editor present while the parent is asked, owner-drawn rows and the
// header's notifications passed on to the list's parent.
#include "window_fixture.h"

#include <commctrl.h>
#include <win32/testing_counters.h>
#include <win32/testing_list_view.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace winmgr_test;

namespace {

// One notification as the parent received it. Only the fields for its code are filled in, and the
// others keep -1, 0 or empty.
struct ListNote {
    UINT code;
    int item = -1;
    UINT oldState = 0, newState = 0;
    POINT action{};
    // Left empty when pszText is null; an empty value is how a cancelled edit shows.
    std::optional<std::wstring> text;  // label-edit notifications
    HWND editorDuringNote = nullptr;   // LVM_GETEDITCONTROL while the parent is told
};

class ListViewTest : public WindowTest {
protected:
    static constexpr int kId = 7;

    void SetUp() override {
        WindowTest::SetUp();
        // WM_MEASUREITEM is answered with a row height of 20, WM_DRAWITEM records the item drawn,
        // and WM_NOTIFY goes to note(). Any other message returns false and falls through to the
        // default handling.
        handler() = [this](HWND, UINT m, WPARAM, LPARAM lp, LRESULT* r) {
            if (m == WM_MEASUREITEM) {
                auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
                EXPECT_EQ(measure->CtlType, UINT(ODT_LISTVIEW));
                measure->itemHeight = 20;
                *r = TRUE;
                return true;
            }
            if (m == WM_DRAWITEM) {
                drawn.push_back(int(reinterpret_cast<DRAWITEMSTRUCT*>(lp)->itemID));
                *r = TRUE;
                return true;
            }
            if (m != WM_NOTIFY) return false;
            *r = note(reinterpret_cast<NMHDR*>(lp));
            return true;
        };
        // The parent is created after the handler is installed, so the handler sees its list's
        // notifications from the start.
        parent = topLevel({100, 100, 500, 400});
    }

    // Returns nullptr when the list window is refused, as it is for LVS_LIST. Otherwise the list
    // gets two columns, Name at 100 and Size at 60, and four items with indices 0 to 3.
    HWND make(DWORD style = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS) {
        list = CreateWindowExW(0, WC_LISTVIEWW, nullptr, WS_CHILD | WS_VISIBLE | style, 10, 10, 300, 200, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kId)), nullptr, nullptr);
        if (!list) return nullptr;
        SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
        const std::pair<const wchar_t*, int> columns[] = {{L"Name", 100}, {L"Size", 60}};
        for (int c = 0; c < 2; ++c) {
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = const_cast<wchar_t*>(columns[c].first);
            column.cx = columns[c].second;
            SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
        }
        for (const wchar_t* text : {L"zero", L"one", L"two", L"three"}) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = 99;  // past the end: appended
            item.pszText = const_cast<wchar_t*>(text);
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
        // The notifications caused by inserting columns and items are cleared, so each test starts
        // with none.
        notes.clear();
        return list;
    }

    HWND header() const { return reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)); }
    int next(int from, UINT relation) const { return int(SendMessageW(list, LVM_GETNEXTITEM, from, relation)); }
    // LVM_GETITEMRECT takes the part it should measure in r.left on input, so part is placed there
    // before the call.
    RECT itemRect(int item, int part) const {
        RECT r{};
        r.left = part;
        SendMessageW(list, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    void select(int item) {
        LVITEMW state{};
        state.state = state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&state));
    }
    std::vector<ListNote> notesOf(UINT code) const {
        std::vector<ListNote> out;
        for (const ListNote& n : notes)
            if (n.code == code) out.push_back(n);
        return out;
    }

    HWND parent = nullptr;
    HWND list = nullptr;
    std::vector<ListNote> notes;
    std::vector<int> drawn;
    std::map<UINT, LRESULT> answers;
    std::function<void(const ListNote&)> onNote;

private:
    // The return value is whatever the test put in answers for this code, or 0 if it put nothing.
    // For LVN_BEGINLABELEDITW a nonzero answer refuses the edit, and for LVN_ENDLABELEDITW TRUE
    // accepts the text.
    LRESULT note(NMHDR* header) {
        ListNote n;
        n.code = header->code;
        if (header->code == LVN_ITEMCHANGED || header->code == LVN_BEGINDRAG) {
            const auto* lv = reinterpret_cast<NMLISTVIEW*>(header);
            n.item = lv->iItem;
            n.oldState = lv->uOldState;
            n.newState = lv->uNewState;
            n.action = lv->ptAction;
        } else if (header->code == LVN_BEGINLABELEDITW || header->code == LVN_ENDLABELEDITW) {
            const auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
            n.item = info->item.iItem;
            if (info->item.pszText) n.text = info->item.pszText;
            // The editor is looked up from inside the notification, so a test can check that it
            // already exists while the parent is being asked.
            n.editorDuringNote = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETEDITCONTROL, 0, 0));
        } else if (header->code == HDN_DIVIDERDBLCLICKW || header->code == HDN_ITEMCHANGEDW) {
            n.item = reinterpret_cast<NMHEADERW*>(header)->iItem;
        }
        notes.push_back(n);
        // onNote runs after the note has been stored, so the callback can check it while the list
        // is still waiting for the answer.
        if (onNote) onNote(n);
        const auto it = answers.find(header->code);
        return it == answers.end() ? 0 : it->second;
    }
};

TEST_F(ListViewTest, OnlyTheReportViewIsMade) {
    EXPECT_EQ(make(LVS_LIST), nullptr);
    ASSERT_NE(make(), nullptr);
}

TEST_F(ListViewTest, ColumnsAreTheHeadersItemsAndRowsLieUnderIt) {
    make();
    const auto state = win32::testing::listViewState(list);
    ASSERT_EQ(state.columns.size(), 2u);
    EXPECT_EQ(state.columns[1].title, L"Size");
    EXPECT_EQ(SendMessageW(header(), HDM_GETITEMCOUNT, 0, 0), 2);
    ASSERT_EQ(state.items.size(), 4u);
    EXPECT_EQ(state.items[3].texts.front(), L"three");
    RECT headerRect{};
    GetClientRect(header(), &headerRect);
    EXPECT_GT(headerRect.bottom, 8);
    const RECT bounds = itemRect(1, LVIR_BOUNDS);
    // Row 0 sits right under the header and row 1 one rowHeight below that. The bounds end at 160,
    // which is 100 plus 60, the two column widths.
    EXPECT_EQ(bounds.top, headerRect.bottom + state.rowHeight);
    EXPECT_EQ(bounds.right, 160);
    // The label covers only column 0, which is 100 wide. The icon part has no width, so it ends at
    // 0.
    EXPECT_EQ(itemRect(1, LVIR_LABEL).right, 100);
    EXPECT_EQ(itemRect(1, LVIR_ICON).right, 0);

    LVITEMW text{};
    text.iSubItem = 1;
    text.pszText = const_cast<wchar_t*>(L"1 KB");
    ASSERT_TRUE(SendMessageW(list, LVM_SETITEMTEXTW, 1, reinterpret_cast<LPARAM>(&text)));
    SendMessageW(list, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(120, 0));
    EXPECT_EQ(SendMessageW(header(), HDM_GETITEMRECT, 0, 0), FALSE);  // no rectangle given
    EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 120);
    // Once column 0 is deleted, each item keeps only the text of the remaining column. Item 1 is
    // left with just "1 KB".
    ASSERT_TRUE(SendMessageW(list, LVM_DELETECOLUMN, 0, 0));
    EXPECT_EQ(win32::testing::listViewState(list).items[1].texts, (std::vector<std::wstring>{L"1 KB"}));

    DestroyWindow(list);
    make(LVS_REPORT | LVS_NOCOLUMNHEADER);
    EXPECT_FALSE(IsWindowVisible(header()));
    // Without a header, row 0 starts at the top of the client area.
    EXPECT_EQ(itemRect(0, LVIR_BOUNDS).top, 0);
}

TEST_F(ListViewTest, HitTestingNeedsFullRowSelectBeyondTheFirstColumn) {
    make();
    const RECT row = itemRect(2, LVIR_BOUNDS);
    // Column 0 covers x 0 to 100 and column 1 covers 100 to 160. So x 130 hits item 2 in column 1
    // only with LVS_EX_FULLROWSELECT, and x 200 hits nothing at all.
    const struct {
        POINT at;
        DWORD exStyle;
        int item;
        int column;
    } cases[] = {
        {{10, row.top + 2}, LVS_EX_FULLROWSELECT, 2, 0},
        {{130, row.top + 2}, LVS_EX_FULLROWSELECT, 2, 1},
        {{130, row.top + 2}, 0, -1, 0},
        {{200, row.top + 2}, LVS_EX_FULLROWSELECT, -1, 0},  // right of the columns
        {{10, itemRect(3, LVIR_BOUNDS).bottom + 2}, LVS_EX_FULLROWSELECT, -1, 0},
        {{10, 2}, LVS_EX_FULLROWSELECT, -1, 0},  // on the header
    };
    for (const auto& c : cases) {
        // The extended style is set for each case, so no case depends on the one before it.
        SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, c.exStyle);
        LVHITTESTINFO info{};
        info.pt = c.at;
        EXPECT_EQ(SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), c.item) << c.at.x << "," << c.at.y;
        if (c.item >= 0) {
            EXPECT_EQ(info.flags, UINT(LVHT_ONITEMLABEL));
            EXPECT_EQ(info.iSubItem, c.column);
        } else {
            EXPECT_EQ(info.flags, UINT(LVHT_NOWHERE));
        }
    }
}

TEST_F(ListViewTest, SingleSelectionTellsTheOldItemFirst) {
    make();
    select(1);
    notes.clear();
    // With LVS_SINGLESEL, selecting 3 first sends the change that clears item 1, and only then the
    // change that sets item 3.
    select(3);
    const auto changes = notesOf(LVN_ITEMCHANGED);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].item, 1);
    EXPECT_EQ(changes[0].oldState, UINT(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(changes[0].newState, 0u);
    EXPECT_EQ(changes[1].item, 3);
    EXPECT_EQ(changes[1].newState, UINT(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(next(-1, LVNI_SELECTED), 3);
    // Searching for selected items after 3 finds none, because only one item can be selected.
    EXPECT_EQ(next(3, LVNI_SELECTED), -1);
    EXPECT_EQ(next(-1, LVNI_FOCUSED), 3);
    // Index -1: every item.
    LVITEMW none{};
    none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Index -1 applies the state to every item. Here the state is 0 under the mask, so both
    // selection and focus are cleared.
    SendMessageW(list, LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&none));
    EXPECT_EQ(next(-1, LVNI_SELECTED), -1);
}

TEST_F(ListViewTest, MouseAndKeysSelectAndAPressAndMoveBeginADrag) {
    make();
    const RECT row = itemRect(1, LVIR_BOUNDS);
    // The click selects row 1 and gives the list the focus. The keys that follow move the
    // selection from there: Down goes to 2 and Home goes to 0.
    win32::testing::click(list, {20, row.top + 2});
    EXPECT_EQ(next(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(win32::testing::focusWindow(), list);
    win32::testing::pressKey(VK_DOWN);
    EXPECT_EQ(next(-1, LVNI_SELECTED), 2);
    win32::testing::pressKey(VK_HOME);
    EXPECT_EQ(next(-1, LVNI_SELECTED), 0);

    notes.clear();
    // This moves the clock past the double-click time, so the next press does not pair with the
    // click above.
    win32::testing::advanceClock(1000);  // not a double click
    POINT p{20, row.top + 2};
    ClientToScreen(list, &p);
    win32::testing::movePointer(p);
    win32::testing::pressButton(win32::testing::Button::Left);
    win32::testing::movePointer({p.x, p.y + GetSystemMetrics(SM_CYDRAG)});
    EXPECT_TRUE(notesOf(LVN_BEGINDRAG).empty());  // not past the drag distance yet
    // A drag starts only when the move goes more than SM_CYDRAG past the press point. One pixel
    // further than the move above is enough.
    win32::testing::movePointer({p.x, p.y + GetSystemMetrics(SM_CYDRAG) + 1});
    const auto drags = notesOf(LVN_BEGINDRAG);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].item, 1);
    // ptAction is the press point in the list's client coordinates, not the point where the drag
    // began.
    EXPECT_EQ(drags[0].action.y, row.top + 2);
    EXPECT_EQ(win32::testing::captureWindow(), nullptr);  // given back for the parent's drag
    win32::testing::releaseButton(win32::testing::Button::Left);
}

TEST_F(ListViewTest, TheEditorExistsWhileTheParentIsAsked) {
    make();
    select(2);
    HWND seen = nullptr;
    // During LVN_BEGINLABELEDITW the editor already exists but is still hidden. It becomes visible
    // only after the parent allows the edit.
    onNote = [&](const ListNote& n) {
        if (n.code != LVN_BEGINLABELEDITW) return;
        seen = n.editorDuringNote;
        EXPECT_FALSE(IsWindowVisible(seen));
    };
    const HWND editor = reinterpret_cast<HWND>(SendMessageW(list, LVM_EDITLABELW, 2, 0));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(seen, editor);
    EXPECT_TRUE(IsWindowVisible(editor));
    EXPECT_EQ(win32::testing::focusWindow(), editor);
    EXPECT_EQ(win32::testing::windowText(editor), "two");
    // Placed over the label (a subclass sees it placed: the column view's test shows that).
    const auto placed = [&] {
        RECT r{};
        GetWindowRect(editor, &r);
        MapWindowPoints(nullptr, list, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    const RECT label = itemRect(2, LVIR_LABEL);
    EXPECT_EQ(placed().left, label.left);
    EXPECT_EQ(placed().top, label.top);
    EXPECT_EQ(placed().right, label.right);
    // The typed "2" replaces the whole of "two" (the end notification shows "2"), and the editor
    // stays at the label's top.
    win32::testing::typeText("2");
    EXPECT_EQ(placed().top, label.top);

    // TRUE accepts the new text. With the default answer of 0, the item would keep its old text.
    answers[LVN_ENDLABELEDITW] = TRUE;
    win32::testing::pressKey(VK_RETURN);
    EXPECT_EQ(win32::testing::listViewState(list).editor, nullptr);
    EXPECT_FALSE(IsWindow(editor));
    const auto ends = notesOf(LVN_ENDLABELEDITW);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].text, std::optional<std::wstring>(L"2"));
    EXPECT_EQ(win32::testing::listViewState(list).items[2].texts.front(), L"2");
}

TEST_F(ListViewTest, ARefusedOrCancelledEditChangesNothing) {
    make(LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS);
    select(1);
    SetFocus(list);
    // A nonzero answer to LVN_BEGINLABELEDITW refuses the edit, so no editor is created.
    answers[LVN_BEGINLABELEDITW] = 1;
    win32::testing::pressKey(VK_F2);  // F2 asks for the focused item's edit
    ASSERT_EQ(notesOf(LVN_BEGINLABELEDITW).size(), 1u);
    EXPECT_EQ(notesOf(LVN_BEGINLABELEDITW)[0].item, 1);
    EXPECT_EQ(win32::testing::listViewState(list).editor, nullptr);

    answers.clear();
    ASSERT_NE(SendMessageW(list, LVM_EDITLABELW, 1, 0), 0);
    win32::testing::typeText("x");
    // Escape cancels the edit. The end notification arrives with a null pszText, and the item
    // keeps "one".
    win32::testing::pressKey(VK_ESCAPE);
    const auto ends = notesOf(LVN_ENDLABELEDITW);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0].text.has_value());
    EXPECT_EQ(win32::testing::listViewState(list).items[1].texts.front(), L"one");
    // Deleting every item ends an open edit as cancelled first.
    ASSERT_NE(SendMessageW(list, LVM_EDITLABELW, 0, 0), 0);
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    EXPECT_EQ(notesOf(LVN_ENDLABELEDITW).size(), 2u);
    EXPECT_EQ(win32::testing::listViewState(list).editor, nullptr);
}

TEST_F(ListViewTest, ScrollingKeepsTheTopIndexWithinTheRows) {
    make();
    for (int i = 0; i < 40; ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = 99;
        item.pszText = const_cast<wchar_t*>(L"more");
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    const int page = int(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    // 44 rows in all (4 from make plus the 40 added here), so the top index can go no higher than
    // 44 minus a page, which keeps the last page full.
    const int last = 44 - page;
    const struct {
        int request;
        int top;
    } steps[] = {{SB_LINEUP, 0}, {SB_PAGEDOWN, page}, {SB_LINEDOWN, page + 1}, {SB_BOTTOM, last},
                 {SB_LINEDOWN, last}, {SB_PAGEUP, last - page}, {SB_TOP, 0}};
    for (const auto& step : steps) {
        SendMessageW(list, WM_VSCROLL, MAKEWPARAM(step.request, 0), 0);
        EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), step.top) << step.request;
    }
    // A row scrolled out of sight lies above the client area.
    SendMessageW(list, LVM_ENSUREVISIBLE, 30, 0);
    // Showing row 30 scrolls row 0 above the client area, so its bottom becomes negative.
    EXPECT_LT(itemRect(0, LVIR_BOUNDS).bottom, 0);
}

TEST_F(ListViewTest, OwnerDrawnRowsAreMeasuredAndDrawnByTheParent) {
    make(LVS_REPORT | LVS_OWNERDRAWFIXED);
    // The row height is the 20 that the parent's handler returned for WM_MEASUREITEM.
    EXPECT_EQ(win32::testing::listViewState(list).rowHeight, 20);
    drawn.clear();
    win32::testing::repaint(list);
    // One WM_DRAWITEM for each visible row, in order of index.
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ListViewTest, HeaderNotificationsReachTheParentAfterTheListAppliedThem) {
    make();
    RECT divider{};
    SendMessageW(header(), HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&divider));
    // divider.right is the divider to the right of column 0, so a double click there asks for that
    // column.
    win32::testing::doubleClick(header(), {divider.right, 4});
    const auto doubles = notesOf(HDN_DIVIDERDBLCLICKW);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].item, 0);
    // The list sized the column to its widest text ("three", "Name") before the parent heard.
    const LRESULT width = SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0);
    EXPECT_LT(width, 100);
    EXPECT_GT(width, 0);
    // Changing the column's width also makes the header send HDN_ITEMCHANGEDW, and the list passes
    // that on to the parent as well.
    EXPECT_FALSE(notesOf(HDN_ITEMCHANGEDW).empty());
}

}  // namespace

// Only the calls made between countCalls(true) and countCalls(false) are counted: two here, even
// though four queries are made.
TEST_F(ListViewTest, SelectionQueriesAreCountedOnlyWhileCounting) {
    make();
    win32::testing::clearCallCounts();
    next(-1, LVNI_SELECTED);
    win32::testing::countCalls(true);
    next(-1, LVNI_SELECTED);
    next(0, LVNI_FOCUSED);
    win32::testing::countCalls(false);
    next(-1, LVNI_SELECTED);
    EXPECT_EQ(win32::testing::callCounts().listViewNextItem, 2);
    win32::testing::clearCallCounts();
    // Clearing the counts sets the counter back to 0 without turning counting on.
    EXPECT_EQ(win32::testing::callCounts().listViewNextItem, 0);
}
