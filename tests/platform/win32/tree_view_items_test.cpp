// The items of the SysTreeView32 class: where inserts go, walking the tree, reading and
// writing item records, and deleting items (the selection with them).
#include "tree_view_fixture.h"

using namespace tree_test;

namespace {

using TreeItems = TreeTest;

// The texts of an item's children (of the top level for null), in order.
class TreeOrder : public TreeTest {
protected:
    // Starts at the first child, or at the first top-level item for null, then follows each next
    // sibling until the control answers null. Only one level is collected and grandchildren are
    // never visited.
    std::vector<std::wstring> children(HTREEITEM under) const {
        std::vector<std::wstring> out;
        for (HTREEITEM i = under ? next(under, TVGN_CHILD) : next(nullptr, TVGN_ROOT); i; i = next(i, TVGN_NEXT))
            out.push_back(text(i));
        return out;
    }
};

// Trace: b goes in alone, a is put first, d is appended and c is put after b, which gives a, b, c,
// d. Inserts under b then follow the same first, last and after rules among b's own children.
TEST_F(TreeOrder, InsertsGoFirstLastOrAfterASibling) {
    const HTREEITEM b = add(L"b");
    add(L"a", TVI_ROOT, TVI_FIRST);
    add(L"d");
    add(L"c", TVI_ROOT, b);
    EXPECT_EQ(children(nullptr), (std::vector<std::wstring>{L"a", L"b", L"c", L"d"}));

    add(L"parent", b);
    // TVI_FIRST under b puts x ahead of the child added just before, so b's children read x,
    // parent.
    add(L"x", b, TVI_FIRST);
    EXPECT_EQ(children(b), (std::vector<std::wstring>{L"x", L"parent"}));
    // An insert-after that is not a sibling at that level puts the item last, as TVI_LAST.
    add(L"y", b, next(nullptr, TVGN_ROOT));
    EXPECT_EQ(children(b), (std::vector<std::wstring>{L"x", L"parent", L"y"}));
    // A null parent is the root.
    add(L"e", nullptr);
    // With no parent or position given, e is appended after d at the top level.
    EXPECT_EQ(children(nullptr).back(), L"e");
}

// Each case walks one relation from one start. A null or TVI_ROOT start stands for the top level,
// and a missing neighbour answers null rather than failing.
TEST_F(TreeOrder, ARelationWalksFromAnItem) {
    const HTREEITEM a = add(L"a");
    const HTREEITEM b = add(L"b");
    const HTREEITEM a1 = add(L"a1", a);
    const HTREEITEM a2 = add(L"a2", a);
    struct Case {
        const char* name;
        HTREEITEM from;
        UINT relation;
        HTREEITEM expected;
    };
    // TVGN_CARET asks for the selection, and nothing has been selected in this test, so it answers
    // null.
    const Case cases[] = {
        {"root", nullptr, TVGN_ROOT, a},
        {"next sibling", a, TVGN_NEXT, b},
        {"no next after the last", b, TVGN_NEXT, nullptr},
        {"first child", a, TVGN_CHILD, a1},
        {"child of the root", TVI_ROOT, TVGN_CHILD, a},
        {"no child", b, TVGN_CHILD, nullptr},
        {"parent", a2, TVGN_PARENT, a},
        {"a top-level item has no parent", a, TVGN_PARENT, nullptr},
        {"no caret yet", nullptr, TVGN_CARET, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(next(c.from, c.relation), c.expected) << c.name;
    // Children chain like top-level items, so a1's next sibling is a2.
    EXPECT_EQ(next(a1, TVGN_NEXT), a2);
}

TEST_F(TreeItems, ItemRecordsReadAndWriteTextDataChildrenAndState) {
    const HTREEITEM a = add(L"alpha", TVI_ROOT, TVI_LAST, 77);
    const HTREEITEM leaf = add(L"leaf", a);
    wchar_t small[4]{};
    TVITEMW record{};
    // TVIF_HANDLE makes hItem name the item, and the other flags choose which fields the control
    // fills.
    record.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN | TVIF_STATE | TVIF_HANDLE;
    record.hItem = a;
    record.pszText = small;
    record.cchTextMax = 4;  // the text is cut to fit, with its terminator
    // Only the bits in stateMask are reported. The item is neither selected nor expanded yet, so
    // state reads 0.
    record.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
    ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record)));
    // alpha has five characters, but a buffer of 4 keeps 4 - 1 = 3 of them: alp.
    EXPECT_EQ(std::wstring(small), L"alp");
    // 77 is the value passed to add for a.
    EXPECT_EQ(record.lParam, 77);
    EXPECT_EQ(record.cChildren, 1);  // from its child, none having been given
    EXPECT_EQ(record.state, 0u);

    // A children count given on insert is reported as given, child or not (a lazily filled node).
    TVINSERTSTRUCTW in{};
    in.hParent = TVI_ROOT;
    in.hInsertAfter = TVI_LAST;
    in.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    in.item.pszText = const_cast<wchar_t*>(L"lazy");
    // cChildren is 1 although no child is ever added under this item, and the read below must
    // still answer 1.
    in.item.cChildren = 1;
    // TVM_INSERTITEMW answers the new item's handle as its result.
    const auto lazy = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&in)));
    // The record is reset so that no flag, buffer or state mask from the first read carries into
    // this one.
    record = TVITEMW{};
    record.mask = TVIF_CHILDREN;
    record.hItem = lazy;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(record.cChildren, 1);

    TVITEMW change{};
    change.mask = TVIF_TEXT | TVIF_PARAM | TVIF_HANDLE;
    change.hItem = leaf;
    change.pszText = const_cast<wchar_t*>(L"renamed");
    change.lParam = 5;
    // Text and lParam change in one TVM_SETITEMW, but only the text is read back.
    EXPECT_TRUE(SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change)));
    EXPECT_EQ(text(leaf), L"renamed");

    select(leaf);
    expand(a, TVE_EXPAND);
    // These are exact compares, so leaf must not also read as expanded and a must not also read as
    // selected.
    EXPECT_EQ(state(leaf), UINT(TVIS_SELECTED));
    EXPECT_EQ(state(a), UINT(TVIS_EXPANDED));
}

TEST_F(TreeItems, StaleAndSpecialHandlesAreRefused) {
    const HTREEITEM a = add(L"a");
    const HTREEITEM child = add(L"child", a);
    // Deleting a takes its child with it.
    ASSERT_TRUE(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(a)));
    // Both dead handles, the special TVI_ROOT and TVI_FIRST values, and null are all refused alike
    // by reads, expansion and walking.
    for (HTREEITEM dead : {a, child, TVI_ROOT, TVI_FIRST, static_cast<HTREEITEM>(nullptr)}) {
        EXPECT_EQ(text(dead), L"<dead>");
        EXPECT_FALSE(expand(dead, TVE_EXPAND));
        EXPECT_EQ(next(dead, TVGN_NEXT), nullptr);
    }
    // An insert under a deleted parent, or under a handle never issued, yields null instead of an
    // item.
    EXPECT_EQ(add(L"orphan", child), nullptr);
    EXPECT_EQ(add(L"orphan", reinterpret_cast<HTREEITEM>(0x999999)), nullptr);
    // A second delete of the same handle fails.
    EXPECT_FALSE(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(a)));
    // A new item never takes a dead one's handle.
    EXPECT_NE(add(L"new"), a);
}

TEST_F(TreeItems, DeletingTheSelectionClearsItWithOneNotification) {
    // Selected selects a and deletes a. ParentOfSelected selects a1 and deletes a. Everything
    // selects a and deletes TVI_ROOT. Beside selects b and deletes a.
    enum Victim { Selected, ParentOfSelected, Everything, Beside };
    struct Case {
        const char* name;
        Victim victim;
    };
    const Case cases[] = {
        {"the selected item", Selected},
        {"its parent", ParentOfSelected},
        {"everything", Everything},
        {"an item beside it", Beside},
    };
    for (const Case& c : cases) {
        // The tree is emptied at the start of each round so every case begins from the same a
        // (a1), b.
        SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        const HTREEITEM a = add(L"a");
        const HTREEITEM a1 = add(L"a1", a);
        const HTREEITEM b = add(L"b");
        expand(a, TVE_EXPAND);
        const HTREEITEM chosen = c.victim == ParentOfSelected ? a1 : (c.victim == Beside ? b : a);
        select(chosen);
        // Notes are cleared after select so that only the delete's notifications are checked.
        notes.clear();
        const HTREEITEM victim = c.victim == Everything ? TVI_ROOT : a;
        EXPECT_TRUE(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(victim))) << c.name;
        // Deleting a while b is selected leaves b selected and sends nothing.
        if (c.victim == Beside) {
            EXPECT_TRUE(codes().empty()) << c.name;
            EXPECT_EQ(selection(), b) << c.name;
            continue;
        }
        // Otherwise exactly one TVN_SELCHANGEDW is sent, from the old selection to null, and no
        // TVN_SELCHANGINGW comes before it.
        EXPECT_EQ(codes(), (std::vector<UINT>{TVN_SELCHANGEDW})) << c.name;
        EXPECT_EQ(notesOf(TVN_SELCHANGEDW)[0].oldItem, chosen) << c.name;
        EXPECT_EQ(notesOf(TVN_SELCHANGEDW)[0].newItem, nullptr) << c.name;
        EXPECT_EQ(selection(), nullptr) << c.name;
    }
    // Deleting TVI_ROOT leaves no top-level item.
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    EXPECT_EQ(next(nullptr, TVGN_ROOT), nullptr);
}

}  // namespace
