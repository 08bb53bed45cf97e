// Selection and expansion in the SysTreeView32 class, by code, by the mouse and by keys,
// with the notifications the parent gets in order and its power to refuse a change.
#include "tree_view_fixture.h"

using namespace tree_test;

namespace {

// a (a1, a2), b: a is open.
class TreeSelection : public TreeTest {
protected:
    // The lParams 1, 11, 12 and 2 let notifications be matched to items. Notes are cleared so that
    // the expansion done here is not counted by the tests.
    void SetUp() override {
        TreeTest::SetUp();
        a = add(L"a", TVI_ROOT, TVI_LAST, 1);
        a1 = add(L"a1", a, TVI_LAST, 11);
        a2 = add(L"a2", a, TVI_LAST, 12);
        b = add(L"b", TVI_ROOT, TVI_LAST, 2);
        expand(a, TVE_EXPAND);
        notes.clear();
    }
    HTREEITEM a{}, a1{}, a2{}, b{};
};

TEST_F(TreeSelection, SelectingByCodeAsksThenTells) {
    EXPECT_TRUE(select(a1));
    EXPECT_EQ(codes(), (std::vector<UINT>{TVN_SELCHANGINGW, TVN_SELCHANGEDW}));
    // A selection made by code carries TVC_UNKNOWN. With nothing selected before, both
    // notifications name a null old item.
    for (const Note& n : notes) {
        EXPECT_EQ(n.action, UINT(TVC_UNKNOWN));
        EXPECT_EQ(n.oldItem, nullptr);
        EXPECT_EQ(n.newItem, a1);
        EXPECT_EQ(n.itemParam, 11);
    }
    notes.clear();
    EXPECT_TRUE(select(a1));  // already selected: nothing to tell
    EXPECT_TRUE(codes().empty());

    // Refusing TVN_SELCHANGINGW stops the change: no TVN_SELCHANGEDW follows, and a1 stays
    // selected.
    answers[TVN_SELCHANGINGW] = TRUE;  // the parent refuses
    EXPECT_FALSE(select(b));
    EXPECT_EQ(codes(), (std::vector<UINT>{TVN_SELCHANGINGW}));
    EXPECT_EQ(selection(), a1);

    answers.clear();
    notes.clear();
    // Selecting null clears the selection, with both notifications.
    EXPECT_TRUE(select(nullptr));
    EXPECT_EQ(codes(), (std::vector<UINT>{TVN_SELCHANGINGW, TVN_SELCHANGEDW}));
    EXPECT_EQ(notes.back().oldItem, a1);
    EXPECT_EQ(notes.back().newItem, nullptr);
    notes.clear();
    EXPECT_TRUE(select(nullptr));  // no selection to clear: silent
    EXPECT_TRUE(codes().empty());
}

TEST_F(TreeSelection, APressOnALabelFocusesAndSelects) {
    win32::testing::click(tree, centre(itemRect(b)));
    EXPECT_EQ(GetFocus(), tree);
    // The press focuses the tree first, then asks and tells about the new selection.
    EXPECT_EQ(codes(), (std::vector<UINT>{NM_SETFOCUS, TVN_SELCHANGINGW, TVN_SELCHANGEDW}));
    EXPECT_EQ(notesOf(TVN_SELCHANGEDW)[0].action, UINT(TVC_BYMOUSE));
    EXPECT_EQ(selection(), b);

    notes.clear();
    const RECT row = itemRect(a2);
    win32::testing::click(tree, POINT{row.right + 20, row.top + 2});  // right of the label
    EXPECT_EQ(selection(), b);
    EXPECT_TRUE(codes().empty());
    win32::testing::click(tree, POINT{5, itemRect(b).bottom + 40});  // below the rows
    EXPECT_EQ(selection(), b);

    notes.clear();
    SetFocus(parent);
    // Moving the focus to the parent sends only NM_KILLFOCUS.
    EXPECT_EQ(codes(), (std::vector<UINT>{NM_KILLFOCUS}));
}

TEST_F(TreeSelection, ArrowKeysMoveAmongShownRowsAndOpenOrCloseItems) {
    struct Step {
        const char* name;
        HTREEITEM from;
        int key;
        HTREEITEM selected;
        bool aOpen;
    };
    // Steps run in order, each from a selection made by code. Because the left step closes a, the
    // next step finds a closed and opens it.
    const Step steps[] = {
        {"down into the children", a, VK_DOWN, a1, true},
        {"down past the children", a2, VK_DOWN, b, true},
        {"up stops at the top", a, VK_UP, a, true},
        {"end", a, VK_END, b, true},
        {"home", b, VK_HOME, a, true},
        {"left goes to the parent", a2, VK_LEFT, a, true},
        {"left closes an open item", a, VK_LEFT, a, false},
        {"right opens a closed item", a, VK_RIGHT, a, true},
        {"right goes to the first child", a, VK_RIGHT, a1, true},
    };
    // The tree takes the focus once, and the keys below are pressed without naming a window.
    SetFocus(tree);
    for (const Step& s : steps) {
        select(s.from);
        notes.clear();
        win32::testing::pressKey(s.key);
        EXPECT_EQ(selection(), s.selected) << s.name;
        EXPECT_EQ((state(a) & TVIS_EXPANDED) != 0, s.aOpen) << s.name;
        // TVC_BYKEYBOARD is checked only when the selection moved, since opening or closing a
        // leaves it on a.
        if (s.selected != s.from) { EXPECT_EQ(notesOf(TVN_SELCHANGEDW).at(0).action, UINT(TVC_BYKEYBOARD)) << s.name; }
    }
}

TEST_F(TreeSelection, ExpandingAsksThenTellsAndMayBeRefused) {
    struct Case {
        const char* name;
        HTREEITEM item;
        UINT action;
        BOOL result;
        std::vector<UINT> codes;
        UINT told;  // the action the notifications carry
        bool open;
    };
    const std::vector<UINT> both{TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW};
    // Cases run in order on the same a, each from the state the last one left. A collapse of a
    // closed item answers FALSE with no notifications, and a toggle reports the action it actually
    // took.
    const Case cases[] = {
        {"collapse", a, TVE_COLLAPSE, TRUE, both, TVE_COLLAPSE, false},
        {"collapse again", a, TVE_COLLAPSE, FALSE, {}, 0, false},
        {"toggle opens", a, TVE_TOGGLE, TRUE, both, TVE_EXPAND, true},
        {"toggle closes", a, TVE_TOGGLE, TRUE, both, TVE_COLLAPSE, false},
        {"expand", a, TVE_EXPAND, TRUE, both, TVE_EXPAND, true},
        {"a leaf never opens", b, TVE_EXPAND, FALSE, {}, 0, false},
    };
    for (const Case& c : cases) {
        notes.clear();
        EXPECT_EQ(expand(c.item, c.action), c.result) << c.name;
        EXPECT_EQ(codes(), c.codes) << c.name;
        for (const Note& n : notes) {
            EXPECT_EQ(n.action, c.told) << c.name;
            EXPECT_EQ(n.newItem, c.item) << c.name;
        }
        EXPECT_EQ((state(c.item) & TVIS_EXPANDED) != 0, c.open) << c.name;
    }
    // Refusing TVN_ITEMEXPANDINGW keeps a open and skips TVN_ITEMEXPANDEDW.
    answers[TVN_ITEMEXPANDINGW] = TRUE;
    notes.clear();
    EXPECT_FALSE(expand(a, TVE_COLLAPSE));
    EXPECT_EQ(codes(), (std::vector<UINT>{TVN_ITEMEXPANDINGW}));
    EXPECT_NE(state(a) & TVIS_EXPANDED, 0u);
}

TEST_F(TreeSelection, ADoubleClickOrAPressOnTheButtonToggles) {
    // A double click on a's label focuses and selects a, then toggles it closed, since SetUp
    // opened it.
    win32::testing::doubleClick(tree, centre(itemRect(a)));
    EXPECT_EQ(state(a) & TVIS_EXPANDED, 0u);
    EXPECT_EQ(codes(), (std::vector<UINT>{NM_SETFOCUS, TVN_SELCHANGINGW, TVN_SELCHANGEDW, TVN_ITEMEXPANDINGW,
                                          TVN_ITEMEXPANDEDW}));
    const RECT label = itemRect(a);
    win32::testing::click(tree, POINT{label.left - 9, centre(label).y});  // the button left of the label
    // A single press on the button opens a again.
    EXPECT_NE(state(a) & TVIS_EXPANDED, 0u);
}

TEST_F(TreeSelection, ThePanelMayDeleteItemsWhileTold) {
    // The parent rebuilds its items when the selection changes, as a view over a model does.
    onNotify = [this](const NMHDR& h) {
        if (h.code == TVN_SELCHANGEDW) {
            // onNotify clears itself before deleting, so no notification the delete sends is
            // handled a second time.
            onNotify = nullptr;
            SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        }
    };
    EXPECT_TRUE(select(b));
    // The delete inside TVN_SELCHANGEDW empties the tree. select still answers true but leaves no
    // selection, and the repaint must then cope with no items.
    EXPECT_EQ(selection(), nullptr);
    win32::testing::repaint(tree);
}

}  // namespace
