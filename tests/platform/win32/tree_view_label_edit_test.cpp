// Editing a label in place in the SysTreeView32 class, in an EDIT child: the parent may
// refuse to start, Enter and focus loss end the edit with the text, Escape cancels it with
// none, and the parent's answer decides whether the label takes the text.
#include "tree_view_fixture.h"

using namespace tree_test;

namespace {

// SetUp adds item with lParam 42 and then other, so every test edits item with a neighbour row
// present.
class TreeLabelEdit : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        item = add(L"old", TVI_ROOT, TVI_LAST, 42);
        other = add(L"other");
    }
    // Asks the tree to start editing item. The answer is the editor window, or null when the edit
    // does not start.
    HWND edit() { return reinterpret_cast<HWND>(SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item))); }
    HTREEITEM item{}, other{};
};

TEST_F(TreeLabelEdit, TheParentMayRefuseToStart) {
    // A TRUE answer to TVN_BEGINLABELEDITW refuses the edit. No editor is made and no end
    // notification follows.
    answers[TVN_BEGINLABELEDITW] = TRUE;
    EXPECT_EQ(edit(), nullptr);
    ASSERT_EQ(notesOf(TVN_BEGINLABELEDITW).size(), 1u);
    EXPECT_EQ(notesOf(TVN_BEGINLABELEDITW)[0].newItem, item);
    EXPECT_EQ(notesOf(TVN_BEGINLABELEDITW)[0].itemParam, 42);
    EXPECT_EQ(notesOf(TVN_BEGINLABELEDITW)[0].text, std::wstring(L"old"));
    EXPECT_TRUE(notesOf(TVN_ENDLABELEDITW).empty());
    // TVI_ROOT is not an item, so editing it answers 0.
    EXPECT_EQ(SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(TVI_ROOT)), 0);
}

TEST_F(TreeLabelEdit, TheEndOfAnEditReportsItsText) {
    struct Case {
        const char* name;
        std::function<void(TreeTest&)> end;
        LRESULT answer;  // the parent's answer to TVN_ENDLABELEDITW
        std::optional<std::wstring> reported;
        std::wstring label;
    };
    // Enter and focus loss report the typed text, and the answer decides the label: TRUE keeps
    // new, FALSE leaves old. Escape reports no text at all, so the label stays old even with TRUE.
    const Case cases[] = {
        {"Enter, kept", [](TreeTest&) { win32::testing::pressKey(VK_RETURN); }, TRUE, L"new", L"new"},
        {"Enter, not kept", [](TreeTest&) { win32::testing::pressKey(VK_RETURN); }, FALSE, L"new", L"old"},
        {"Escape", [](TreeTest&) { win32::testing::pressKey(VK_ESCAPE); }, TRUE, std::nullopt, L"old"},
        {"focus loss", [this](TreeTest&) { SetFocus(parent); }, TRUE, L"new", L"new"},
    };
    for (const Case& c : cases) {
        // The label is put back to old at the start of each round, since a kept case renames it.
        TVITEMW reset{};
        reset.mask = TVIF_TEXT | TVIF_HANDLE;
        reset.hItem = item;
        reset.pszText = const_cast<wchar_t*>(L"old");
        SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&reset));
        answers[TVN_ENDLABELEDITW] = c.answer;
        notes.clear();
        const HWND editor = edit();
        ASSERT_NE(editor, nullptr) << c.name;
        // The editor takes the focus, is a child of the tree, and starts out holding the label.
        EXPECT_EQ(GetFocus(), editor) << c.name;
        EXPECT_EQ(GetParent(editor), tree) << c.name;
        EXPECT_EQ(win32::testing::windowText(editor), "old") << c.name;
        win32::testing::typeText("nex");  // the first character replaces the whole text
        // Trace: nex replaces old, Backspace drops x, and w makes new.
        win32::testing::pressKey(VK_BACK);
        win32::testing::typeText("w");
        EXPECT_EQ(win32::testing::windowText(editor), "new") << c.name;
        // Ending the edit must destroy the editor and send exactly one TVN_ENDLABELEDITW.
        c.end(*this);
        EXPECT_FALSE(IsWindow(editor)) << c.name;
        const std::vector<Note> ends = notesOf(TVN_ENDLABELEDITW);
        ASSERT_EQ(ends.size(), 1u) << c.name;
        EXPECT_EQ(ends[0].newItem, item) << c.name;
        EXPECT_EQ(ends[0].text, c.reported) << c.name;
        EXPECT_EQ(text(item), c.label) << c.name;
    }
}

TEST_F(TreeLabelEdit, TheEditorIsAnEditChildWithTheWholeLabelSelected) {
    // There is no editor to return before any edit starts.
    EXPECT_EQ(SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0), 0);
    const HWND editor = edit();
    ASSERT_NE(editor, nullptr);
    // Sixteen wide characters hold EDIT with its terminator and room to spare.
    WCHAR className[16]{};
    GetClassNameW(editor, className, 16);
    EXPECT_EQ(std::wstring(className), L"EDIT");
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0)), editor);
    // start and end begin at values the checks would reject, so EM_GETSEL must write both of them.
    DWORD start = 1, end = 0;
    SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The whole three-character label old is selected, from 0 to 3.
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 3u);
    // Enter and Escape reach the editor even inside a dialog.
    EXPECT_TRUE(SendMessageW(editor, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS);
    win32::testing::pressKey(VK_RETURN);
    // After Enter ends the edit, the tree reports no editor.
    EXPECT_EQ(SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0), 0);
}

TEST_F(TreeLabelEdit, TypedTextReachesTheLabelWhole) {
    struct Case {
        const char* name;
        std::string typed;  // UTF-8
        bool backspace;     // one Backspace after the text
        std::wstring label;
    };
    // Each typed UTF-8 string must arrive as the wide label shown, with a character outside the
    // basic plane taking two UTF-16 units.
    const Case cases[] = {
        {"ASCII", "plain", false, L"plain"},
        {"accented letters", "d\xC3\xA9j\xC3\xA0 vu", false, L"d\u00E9j\u00E0 vu"},
        {"astral characters as surrogate pairs", "a\xF0\x9D\x84\x9E\xF0\x9F\x98\x80", false,
         std::wstring{L'a', 0xD834, 0xDD1E, 0xD83D, 0xDE00}},
        {"Backspace removes a whole pair", "b\xF0\x9D\x84\x9E", true, L"b"},
    };
    // The parent accepts every end, so the label always takes the reported text.
    answers[TVN_ENDLABELEDITW] = TRUE;
    for (const Case& c : cases) {
        notes.clear();
        // There is no reset between cases. The first typed character replaces the whole label left
        // by the case before.
        ASSERT_NE(edit(), nullptr) << c.name;
        win32::testing::typeText(c.typed);
        // In the last case one Backspace must remove both units of the pair, leaving only b.
        if (c.backspace) win32::testing::pressKey(VK_BACK);
        win32::testing::pressKey(VK_RETURN);
        const std::vector<Note> ends = notesOf(TVN_ENDLABELEDITW);
        ASSERT_EQ(ends.size(), 1u) << c.name;
        EXPECT_EQ(ends[0].text, c.label) << c.name;
        EXPECT_EQ(text(item), c.label) << c.name;
    }
}

// What a subclass of the editor, installed while the parent decides, saw of its placements.
struct EditorSubclass {
    // Holds the editor's own procedure, so that proc can pass each message on.
    static inline WNDPROC previous = nullptr;
    static inline std::vector<WINDOWPOS> placements;
    // This is shared static state, so a test that sets it must put it back to -1 before later
    // edits.
    static inline int pinnedX = -1;  // overwrites the x of every placement when set

    // x is rewritten before the editor's own procedure sees the WINDOWPOS, so the pinned value is
    // the one that takes effect.
    static LRESULT CALLBACK proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
        if (m == WM_WINDOWPOSCHANGING) {
            auto* pos = reinterpret_cast<WINDOWPOS*>(lp);
            if (pinnedX >= 0) pos->x = pinnedX;
            // Changes that carry SWP_NOMOVE, such as pure resizes or z-order changes, are not
            // recorded.
            if (!(pos->flags & SWP_NOMOVE)) placements.push_back(*pos);
        }
        return CallWindowProcW(previous, h, m, wp, lp);
    }
    // Must run while the editor exists. It empties the earlier record and swaps in proc, keeping
    // the old procedure in previous.
    static void install(HWND editor) {
        placements.clear();
        previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
    }
};

TEST_F(TreeLabelEdit, TheEditorExistsHiddenWhileTheParentDecides) {
    // The first round has the parent allow the edit with FALSE; the second refuses it with TRUE.
    for (const LRESULT answer : {LRESULT(FALSE), LRESULT(TRUE)}) {
        answers[TVN_BEGINLABELEDITW] = answer;
        HWND during = nullptr;
        HWND parentDuring = nullptr;
        bool visibleDuring = true;
        // Captures the editor during TVN_BEGINLABELEDITW, when it already exists as a hidden child
        // of the tree.
        onNotify = [&](const NMHDR& h) {
            if (h.code != TVN_BEGINLABELEDITW) return;
            during = reinterpret_cast<HWND>(SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0));
            parentDuring = GetParent(during);
            visibleDuring = IsWindowVisible(during);
        };
        const HWND editor = edit();
        // Cleared right away, so later notifications cannot overwrite what was captured during the
        // begin.
        onNotify = nullptr;
        ASSERT_NE(during, nullptr) << answer;
        EXPECT_FALSE(visibleDuring) << answer;
        EXPECT_EQ(parentDuring, tree) << answer;
        if (answer) {
            EXPECT_EQ(editor, nullptr);
            // A refused editor is destroyed, and the focus stays on the tree.
            EXPECT_FALSE(IsWindow(during)) << "a refused editor is destroyed";
            EXPECT_EQ(SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0), 0);
            EXPECT_EQ(GetFocus(), tree);
        } else {
            EXPECT_EQ(editor, during);
            EXPECT_TRUE(IsWindowVisible(editor));
            EXPECT_EQ(GetFocus(), editor);
            // Escape ends the allowed edit before the next round starts.
            win32::testing::pressKey(VK_ESCAPE);
        }
    }
}

TEST_F(TreeLabelEdit, ASubclassOfTheEditorSeesEveryPlacement) {
    // Every placement's x is forced to 40, which lets the test see whether the subclass's value
    // held.
    EditorSubclass::pinnedX = 40;
    // The subclass is installed during the begin notification, before the first placement, so that
    // placement is recorded.
    onNotify = [this](const NMHDR& h) {
        if (h.code == TVN_BEGINLABELEDITW) EditorSubclass::install(reinterpret_cast<HWND>(SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0)));
    };
    const HWND editor = edit();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(EditorSubclass::placements.size(), 1u) << "placed once when the edit starts";
    RECT placed{};
    GetWindowRect(editor, &placed);
    // Two points convert both corners of the screen rectangle into the tree's client coordinates.
    MapWindowPoints(nullptr, tree, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, 40) << "the subclass's x holds";
    EXPECT_EQ(placed.top, itemRect(item).top);
    // Each change of the text places it again, wider for a long text.
    win32::testing::typeText("a much longer label than the row had before, which must stay visible");
    EXPECT_GT(EditorSubclass::placements.size(), 1u);
    GetWindowRect(editor, &placed);
    MapWindowPoints(nullptr, tree, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, 40);
    RECT client{};
    GetClientRect(tree, &client);
    // The width is the room from the label's left edge to the client's right edge, even though the
    // left edge is held at 40.
    EXPECT_EQ(placed.right - placed.left, client.right - itemRect(item).left) << "as wide as the client allows";
    // The shared static is reset so that later edits are not pinned.
    EditorSubclass::pinnedX = -1;
    win32::testing::pressKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(editor));
}

// Deleting the item under edit ends the edit as a cancel: the end notification carries no text and
// the focus goes back to the tree.
TEST_F(TreeLabelEdit, DeletingTheEditedItemCancelsTheEdit) {
    const HWND editor = edit();
    ASSERT_NE(editor, nullptr);
    win32::testing::typeText("x");
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item));
    EXPECT_FALSE(IsWindow(editor));
    ASSERT_EQ(notesOf(TVN_ENDLABELEDITW).size(), 1u);
    EXPECT_EQ(notesOf(TVN_ENDLABELEDITW)[0].text, std::nullopt);
    EXPECT_EQ(GetFocus(), tree);
}

// The parent destroys the tree inside TVN_ENDLABELEDITW, and Enter must still return with the tree
// gone.
TEST_F(TreeLabelEdit, AParentThatDestroysTheTreeWhenToldEndsCleanly) {
    ASSERT_NE(edit(), nullptr);
    onNotify = [this](const NMHDR& h) {
        if (h.code == TVN_ENDLABELEDITW) DestroyWindow(tree);
    };
    win32::testing::pressKey(VK_RETURN);
    EXPECT_FALSE(IsWindow(tree));
}

}  // namespace
