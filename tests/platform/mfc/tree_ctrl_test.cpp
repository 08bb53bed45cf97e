// CTreeCtrl and CImageList: the member wrappers over the tree's messages, the TVN_ and NM_
// notifications reflected to a derived control (both codes of a notification reaching one
// handler), and an image list freed with its object.
#include "mfc_fixture.h"

#include <win32/testing_image_list.h>

using namespace mfc_test;

namespace {

class Tree : public CTreeCtrl {
public:
    // This value is returned for every custom-draw stage, not only prepaint. CDRF_SKIPDEFAULT
    // stops the tree's own drawing.
    LRESULT prepaintAnswer = CDRF_DODEFAULT;
    // A nonzero result for TVN_BEGINLABELEDIT refuses the edit, so EditLabel returns no editor.
    bool refuseLabelEdit = true;

protected:
    // Both the ANSI and the wide code reach this handler. itemNew.lParam is the new selection's
    // item data: 41 for a1, and 0 once the selection is gone.
    void OnSelChanged(NMHDR* header, LRESULT*) {
        const auto* tv = reinterpret_cast<NMTREEVIEWW*>(header);
        calls().push_back("selchanged " + std::to_string(tv->itemNew.lParam));
    }
    void OnItemExpanded(NMHDR* header, LRESULT*) {
        const auto* tv = reinterpret_cast<NMTREEVIEWW*>(header);
        // TVE_EXPAND logs "open"; any other action logs "closed".
        calls().push_back(std::string("expanded ") + (tv->action == TVE_EXPAND ? "open" : "closed"));
    }
    void OnCustomDraw(NMHDR* header, LRESULT* result) {
        const auto* cd = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) calls().push_back("prepaint");
        *result = prepaintAnswer;
    }
    // Returning TRUE in the _EX form keeps the notification from the parent. *result is the answer
    // the tree sees.
    BOOL OnBeginLabelEdit(NMHDR*, LRESULT* result) {
        calls().push_back("beginlabeledit");
        *result = refuseLabelEdit ? 1 : 0;
        return TRUE;
    }
    void OnSetFocus(NMHDR*, LRESULT*) { calls().push_back("setfocus"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Tree, CTreeCtrl)
ON_NOTIFY_REFLECT(TVN_SELCHANGEDA, OnSelChanged)
ON_NOTIFY_REFLECT(TVN_SELCHANGEDW, OnSelChanged)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDA, OnItemExpanded)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDEDW, OnItemExpanded)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_NOTIFY_REFLECT_EX(TVN_BEGINLABELEDITW, OnBeginLabelEdit)
ON_NOTIFY_REFLECT(NM_SETFOCUS, OnSetFocus)
END_MESSAGE_MAP()

class TreeCtrl : public MfcTest {
protected:
    void SetUp() override {
        MfcTest::SetUp();
        ASSERT_TRUE(view.CreateEx(0, nullptr, L"view", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 400), nullptr, 0));
        // Besides the border and child styles, TVS_EDITLABELS lets EditLabel start an editor, and
        // TVS_SHOWSELALWAYS keeps the selection shown without focus.
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                    TVS_EDITLABELS | TVS_SHOWSELALWAYS,
                                CRect(10, 10, 210, 210), &view, 12));
        win32::testing::pumpMessages();
        calls().clear();  // the first paint
    }
    void TearDown() override {
        // The tree is destroyed before its parent, while the parent still exists.
        tree.DestroyWindow();
        view.DestroyWindow();
        MfcTest::TearDown();
    }
    CWnd view;
    Tree tree;
};

TEST_F(TreeCtrl, TheWrappersReachTheControl) {
    EXPECT_EQ(tree.GetStyle() & 0x2F, DWORD(0x2F));
    const HTREEITEM a = tree.InsertItem(L"alpha");
    const HTREEITEM b = tree.InsertItem(L"beta");
    // a1 is inserted as the first child of a, so a now has children and b does not.
    const HTREEITEM a1 = tree.InsertItem(L"a1", a, TVI_FIRST);
    EXPECT_TRUE(tree.SetItemData(a1, 41));
    EXPECT_EQ(tree.GetItemData(a1), DWORD_PTR(41));
    EXPECT_EQ(tree.GetRootItem(), a);
    EXPECT_EQ(tree.GetNextSiblingItem(a), b);
    EXPECT_EQ(tree.GetChildItem(a), a1);
    EXPECT_EQ(tree.GetParentItem(a1), a);
    EXPECT_TRUE(tree.ItemHasChildren(a));
    EXPECT_FALSE(tree.ItemHasChildren(b));

    const std::wstring longText(600, L'x');  // longer than one read: read again with room
    EXPECT_TRUE(tree.SetItemText(b, longText.c_str()));
    // The 600-character text arrives whole, so GetItemText read it again with a larger buffer
    // after the first read fell short.
    EXPECT_EQ(tree.GetItemText(b).GetLength(), 600);
    EXPECT_EQ(tree.GetItemText(a1), CStringW(L"a1"));

    EXPECT_TRUE(tree.Expand(a, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(a, TVIS_EXPANDED), UINT(TVIS_EXPANDED));
    EXPECT_TRUE(tree.SelectItem(a1));
    EXPECT_EQ(tree.GetSelectedItem(), a1);
    // Expand and SelectItem each produce one reflected notification, in that order, and nothing
    // else is logged.
    EXPECT_EQ(calls(), (std::vector<std::string>{"expanded open", "selchanged 41"}));

    CRect text;
    ASSERT_TRUE(tree.GetItemRect(a1, &text, TRUE));
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(text.CenterPoint(), &flags), a1);
    EXPECT_EQ(flags, UINT(TVHT_ONITEMLABEL));
    // This handle was never returned by InsertItem, so the item rectangle cannot be found.
    EXPECT_FALSE(tree.GetItemRect(reinterpret_cast<HTREEITEM>(0x5555), &text, TRUE));

    // SetBkColor returns the previous colour, which is CLR_INVALID while none had been set.
    EXPECT_EQ(tree.SetBkColor(RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_EQ(tree.GetBkColor(), RGB(1, 2, 3));

    EXPECT_EQ(tree.EditLabel(a), nullptr);  // the control refuses in its own handler
    EXPECT_EQ(calls().back(), "beginlabeledit");

    // Deleting a also deletes a1, which was selected, so the selection is cleared and reported
    // with item data 0.
    EXPECT_TRUE(tree.DeleteItem(a));
    EXPECT_EQ(calls().back(), "selchanged 0");  // the selection went with it
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetRootItem(), nullptr);
    // b no longer exists after DeleteAllItems, so reading its text gives an empty string.
    EXPECT_EQ(tree.GetItemText(b), CStringW());
}

TEST_F(TreeCtrl, TheLabelEditorIsAnEditObject) {
    tree.refuseLabelEdit = false;
    const HTREEITEM a = tree.InsertItem(L"alpha");
    const HTREEITEM b = tree.InsertItem(L"beta");
    EXPECT_EQ(tree.GetEditControl(), nullptr);

    // refuseLabelEdit is off, so the edit goes ahead and EditLabel returns a CEdit for the tree's
    // child label editor.
    CEdit* editor = tree.EditLabel(a);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(::GetParent(editor->GetSafeHwnd()), tree.GetSafeHwnd());
    EXPECT_EQ(::GetFocus(), editor->GetSafeHwnd());
    EXPECT_EQ(tree.GetEditControl(), editor);
    editor->SetSel(0, -1);
    editor->ReplaceSel(L"gamma");
    EXPECT_EQ(win32::testing::windowText(editor->GetSafeHwnd()), "gamma");
    // Enter commits the new label and closes the editor, so the tree reports no edit control.
    win32::testing::pressKey(VK_RETURN);
    EXPECT_EQ(tree.GetEditControl(), nullptr);

    // A plain temporary made for the editor first stays usable beside the edit object.
    const auto raw = reinterpret_cast<HWND>(tree.SendMessage(TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(b)));
    ASSERT_NE(raw, nullptr);
    // This makes a plain temporary CWnd for the handle first. GetEditControl afterwards gives a
    // CEdit, and FromHandle then answers with that CEdit, while plain still holds the handle.
    CWnd* plain = CWnd::FromHandle(raw);
    CEdit* asEdit = tree.GetEditControl();
    ASSERT_NE(asEdit, nullptr);
    EXPECT_EQ(asEdit->GetSafeHwnd(), raw);
    EXPECT_EQ(plain->GetSafeHwnd(), raw);
    EXPECT_EQ(CWnd::FromHandle(raw), asEdit);
    // Escape cancels the edit and destroys the editor window.
    win32::testing::pressKey(VK_ESCAPE);
    EXPECT_FALSE(::IsWindow(raw));
}

TEST_F(TreeCtrl, FocusAndCustomDrawReachTheControl) {
    tree.InsertItem(L"alpha");
    // The tree's NM_SETFOCUS is reflected to OnSetFocus before any parent sees it.
    tree.SetFocus();
    EXPECT_EQ(calls(), (std::vector<std::string>{"setfocus"}));
    calls().clear();
    tree.prepaintAnswer = CDRF_SKIPDEFAULT;
    const std::vector<std::string> lines = win32::testing::repaint(tree.m_hWnd, false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"prepaint"}));
    // With drawing skipped at prepaint, no DrawTextW call appears among the lines the repaint
    // recorded.
    for (const std::string& l : lines) EXPECT_EQ(l.find("DrawTextW"), std::string::npos) << l;
}

TEST_F(TreeCtrl, AnImageListIsFreedWithItsObject) {
    const int liveAtStart = win32::testing::liveImageLists();
    {
        CImageList images;
        // The arguments are: images 40 by 16, 24-bit colour, room for 1, growing by 0.
        ASSERT_TRUE(images.Create(40, 16, ILC_COLOR24, 1, 0));
        EXPECT_FALSE(images.Create(40, 16, ILC_COLOR24, 1, 0));  // it holds one already
        EXPECT_NE(images.GetSafeHandle(), nullptr);
        EXPECT_EQ(images.GetImageCount(), 0);
        EXPECT_EQ(win32::testing::liveImageLists(), liveAtStart + 1);
        win32::testing::clearImageListCalls();
        CWnd* desktop = CWnd::FromHandle(GetDesktopWindow());
        // BeginDrag fails with no image, yet the static drag calls still reach the library. All
        // five calls are recorded, with BeginDrag first and EndDrag last.
        EXPECT_FALSE(images.BeginDrag(0, CPoint(8, 8)));  // no image yet
        EXPECT_FALSE(CImageList::DragEnter(desktop, CPoint(5, 6)));
        CImageList::DragMove(CPoint(7, 8));
        CImageList::DragLeave(desktop);
        CImageList::EndDrag();
        // This local shadows mfc_test::calls() for the rest of the block.
        const std::vector<std::string> calls = win32::testing::imageListCalls();
        ASSERT_EQ(calls.size(), 5u);
        EXPECT_EQ(calls[1], "ImageList_DragEnter desktop (5,6)");
        EXPECT_EQ(calls[3], "ImageList_DragLeave desktop");
    }
    // Leaving the block destroyed images, and the image list was freed with it.
    EXPECT_EQ(win32::testing::liveImageLists(), liveAtStart);
}

}  // namespace
