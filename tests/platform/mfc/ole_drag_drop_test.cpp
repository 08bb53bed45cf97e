// COleDropTarget, COleDataObject, COleDataSource and COleDropSource: a registered window's
// handlers see the drag's text and client points, a refusing target gets no drop, a revoked
// or deleted target gets nothing, and a data source's drag is cancelled when nothing
// answers it and delivered where a test drops it.
#include "mfc_fixture.h"

#include <afxole.h>
#include <ole/data_object.h>
#include <ole/testing_drag_drop.h>
#include <win32/testing_clipboard.h>
#include <win32/testing_modal.h>

#include <cstring>
#include <cwchar>
#include <memory>

using namespace mfc_test;

namespace {

std::string utf8(const wchar_t* text) {
    // Each UTF-16 unit needs at most three UTF-8 bytes, so four per unit plus one is always room
    // enough. For example, "ab" gets a 9-byte buffer.
    std::string out(std::wcslen(text) * 4 + 1, '\0');
    // The length passed leaves out the terminator, so n counts only the text bytes and nothing
    // NUL-terminated is written.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(std::wcslen(text)), out.data(),
                                      static_cast<int>(out.size()), nullptr, nullptr);
    // Cuts the buffer to the bytes written: "ab" gives n = 2. If the conversion fails, n is 0 and
    // the result is empty.
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Accepts text drags while `accepting`, as a droppable control's target does.
class TextTarget : public COleDropTarget {
public:
    bool accepting = true;
    // When set, OnDrop deletes the object itself. The ATargetMayDeleteItselfInItsDropHandler test
    // relies on this.
    bool deleteItselfOnDrop = false;

    // keys holds the MK_ flags, so the log's 1 is MK_LBUTTON. The return value tells the drag
    // whether a drop would be taken.
    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* data, DWORD keys, CPoint point) override {
        calls().push_back("enter " + std::to_string(keys) + " " + where(pWnd, point));
        return accepts(data) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* data, DWORD, CPoint point) override {
        calls().push_back("over " + where(pWnd, point));
        return accepts(data) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    // effect is the effect the drag settled on, DROPEFFECT_COPY (1) in the logs. The point is in
    // the client coordinates of the registered window.
    BOOL OnDrop(CWnd* pWnd, COleDataObject* data, DROPEFFECT effect, CPoint point) override {
        const HGLOBAL block = data->GetGlobalData(CF_UNICODETEXT);
        if (!block) return FALSE;
        // This relies on the CF_UNICODETEXT block holding NUL-terminated wide text. The lock is
        // released before anything else runs.
        const std::string text = utf8(static_cast<const wchar_t*>(GlobalLock(block)));
        GlobalUnlock(block);
        calls().push_back("drop " + text + " " + std::to_string(effect) + " " + where(pWnd, point));
        // After this delete, only the return runs; no member is touched.
        if (deleteItselfOnDrop) delete this;
        return TRUE;
    }
    void OnDragLeave(CWnd*) override { calls().push_back("leave"); }

private:
    // A drag is refused when accepting is off or when no CF_UNICODETEXT is offered. Both the enter
    // handler and the over handler use this test.
    bool accepts(COleDataObject* data) { return accepting && data->IsDataAvailable(CF_UNICODETEXT); }
    std::string where(CWnd* pWnd, CPoint p) const {
        // Adds "other " when the window passed is not the registered one. None of the expected
        // logs contain it.
        return std::string(pWnd && pWnd->m_hWnd == m_hWnd ? "" : "other ") + std::to_string(p.x) + "," +
               std::to_string(p.y);
    }
};

class OleDragDropMfc : public MfcTest {
protected:
    void SetUp() override {
        MfcTest::SetUp();
        // Read before any drag, so that global memory a drag leaves behind shows up in TearDown's
        // check.
        blocksAtStart = win32::testing::liveGlobalBlocks();
        top.CreateEx(0, nullptr, L"Top", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0);
        field.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), &top, 5);
    }
    void TearDown() override {
        field.DestroyWindow();
        top.DestroyWindow();
        EXPECT_EQ(win32::testing::liveGlobalBlocks(), blocksAtStart) << "global memory left behind";
        MfcTest::TearDown();
    }

    CWnd top;
    CEdit field;
    int blocksAtStart = 0;
};

TEST_F(OleDragDropMfc, TheHandlersSeeTheTextAndClientPoints) {
    TextTarget target;
    ASSERT_TRUE(target.Register(&field));
    EXPECT_EQ(target.m_hWnd, field.m_hWnd);
    // Registered targets stay bound to their first window; a second Register fails.
    EXPECT_FALSE(target.Register(&top)) << "one window per target";
    EXPECT_EQ(win32::testing::dropText(field.m_hWnd, {12, 5}, "caf\xC3\xA9 \xF0\x9F\x8E\xA8"),
              DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(calls(), (std::vector<std::string>{"enter 1 12,5", "over 12,5",
                                                 "drop caf\xC3\xA9 \xF0\x9F\x8E\xA8 1 12,5"}));
}

TEST_F(OleDragDropMfc, RefusedDropsRunNoDropHandler) {
    TextTarget target;
    ASSERT_TRUE(target.Register(&field));
    struct Case {
        const char* name;
        bool accepting;
        bool withText;
    } cases[] = {{"drop flag off", false, true}, {"no text offered", true, false}};
    for (const Case& c : cases) {
        calls().clear();
        target.accepting = c.accepting;
        // A data object offering no formats. It is made in both cases and released in both, which
        // keeps the global block count level even when dropText is used.
        IDataObject* data = win32::detail::createDataObject();  // offers nothing
        const DWORD effect = c.withText ? win32::testing::dropText(field.m_hWnd, {1, 1}, "text")
                                  : win32::testing::dropData(field.m_hWnd, {1, 1}, data);
        data->Release();
        EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE)) << c.name;
        // A refused drag runs enter, over and leave. OnDrop never runs.
        EXPECT_EQ(calls(), (std::vector<std::string>{"enter 1 1,1", "over 1,1", "leave"})) << c.name;
    }
}

TEST_F(OleDragDropMfc, RevokedAndDeletedTargetsGetNothing) {
    TextTarget revoked;
    ASSERT_TRUE(revoked.Register(&field));
    // Revoking unbinds the window and clears m_hWnd. The next drop finds no target and returns
    // DROPEFFECT_NONE.
    revoked.Revoke();
    EXPECT_EQ(revoked.m_hWnd, nullptr);
    EXPECT_EQ(win32::testing::dropText(field.m_hWnd, {1, 1}, "x"), DWORD(DROPEFFECT_NONE));
    {
        TextTarget deleted;
        ASSERT_TRUE(deleted.Register(&field)) << "a revoked window can be registered again";
    }
    EXPECT_EQ(win32::testing::dropText(field.m_hWnd, {1, 1}, "x"), DWORD(DROPEFFECT_NONE));
    EXPECT_TRUE(calls().empty());
}

TEST_F(OleDragDropMfc, ATargetMayDeleteItselfInItsDropHandler) {
    // Made with new because its own OnDrop deletes it. The test frees it nowhere else.
    auto* target = new TextTarget;
    target->deleteItselfOnDrop = true;
    ASSERT_TRUE(target->Register(&field));
    EXPECT_EQ(win32::testing::dropText(field.m_hWnd, {2, 3}, "bye"), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(calls().back(), "drop bye 1 2,3");
    // The target deleted itself during the first drop, so the field no longer has one.
    EXPECT_EQ(win32::testing::dropText(field.m_hWnd, {2, 3}, "gone"), DWORD(DROPEFFECT_NONE));
}

// The drag sequence of a draggable control: the text in movable memory, cached in a data
// source on the heap, dragged with the copy effect only.
DROPEFFECT dragText(const wchar_t* text, COleDataSource& source) {
    // Includes the terminator. "label" has 5 characters, so 6 * sizeof(wchar_t) bytes.
    const SIZE_T bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(block), text, bytes);
    GlobalUnlock(block);
    // The block is not freed here. The source object holds it from this point on, and the
    // fixture's block count checks it is gone after the source is destroyed.
    source.CacheGlobalData(CF_UNICODETEXT, block);
    COleDropSource dropSource;
    // No start rectangle is given, and only the copy effect is offered, so any drop can only be a
    // copy.
    return source.DoDragDrop(DROPEFFECT_COPY, nullptr, &dropSource);
}

TEST_F(OleDragDropMfc, ADragNobodyAnswersIsCancelledAndRecorded) {
    field.SetFocus();
    auto source = std::make_unique<COleDataSource>();
    EXPECT_EQ(dragText(L"label", *source), DROPEFFECT(DROPEFFECT_NONE));
    EXPECT_EQ(win32::testing::modalEvents(), std::vector<std::string>{"unanswered drag \"\""});
    EXPECT_TRUE(IsWindow(top.m_hWnd));
}

TEST_F(OleDragDropMfc, ADraggedTextDroppedOnATargetArrives) {
    TextTarget target;
    ASSERT_TRUE(target.Register(&field));
    // The drag's loop runs this handler. It drops the dragged data on the field at client point
    // (4, 6), so OnDrop logs "drop label 1 4,6".
    win32::testing::onModal([&](win32::testing::ModalScope&) { win32::testing::dropDragged(field.m_hWnd, {4, 6}); });
    auto source = std::make_unique<COleDataSource>();
    EXPECT_EQ(dragText(L"label", *source), DROPEFFECT(DROPEFFECT_COPY));
    EXPECT_EQ(calls().back(), "drop label 1 4,6");
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

TEST_F(OleDragDropMfc, TheDefaultDropSourceGoesOnWhileTheButtonIsHeld) {
    COleDropSource source;
    // Button still held: go on. Button released: drop. Escape pressed: cancel, even with the
    // button held.
    EXPECT_EQ(source.QueryContinueDrag(FALSE, MK_LBUTTON), S_OK);
    EXPECT_EQ(source.QueryContinueDrag(FALSE, 0), DRAGDROP_S_DROP);
    EXPECT_EQ(source.QueryContinueDrag(TRUE, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(source.GiveFeedback(DROPEFFECT_COPY), DRAGDROP_S_USEDEFAULTCURSORS);
}

}  // namespace
