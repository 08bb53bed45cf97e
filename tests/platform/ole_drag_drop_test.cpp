// OLE drag and drop: registering drop targets, drops reaching them with the data and the
// point, refused drops, the data object over global memory, and the drag loop cancelled
// when nothing answers it or dropped where a test's handler drops it.
#include <windows.h>
#include <ole/data_object.h>
#include <ole/testing_drag_drop.h>
#include <ole2.h>
#include <win32/testing.h>
#include <win32/testing_clipboard.h>
#include <win32/testing_input.h>
#include <win32/testing_modal.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A target that logs what OLE asks and answers `answer` to enter and over.
class LogTarget final : public IDropTarget {
public:
    // Mask ANDed into the effect each callback returns: DROPEFFECT_NONE refuses, and an effect the
    // drag does not offer also leaves nothing.
    DWORD answer = DROPEFFECT_COPY;
    std::vector<std::string> log;
    std::wstring droppedText;
    POINTL droppedAt{};
    // Starts at 1 for the fixture's own hold; registration adds one and revoking removes it, and
    // TearDown checks it is back to 1. Release never deletes, as the object is a fixture member.
    ULONG references = 1;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }  // lives on the stack

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD keys, POINTL, DWORD* effect) override {
        // Keys and the offered effect are logged as numbers; in these tests enter logs 1 1, the
        // left button (MK_LBUTTON) and DROPEFFECT_COPY.
        log.push_back("enter " + std::to_string(keys) + " " + std::to_string(*effect));
        *effect &= answer;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
        log.push_back("over");
        *effect &= answer;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        log.push_back("leave");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL pt, DWORD* effect) override {
        log.push_back("drop " + std::to_string(keys));
        droppedAt = pt;
        // Asks for Unicode text in global memory for all of the data (lindex -1). The text is
        // copied while the block is locked, then the medium is released so TearDown's block count
        // stays even.
        FORMATETC format{CF_UNICODETEXT, nullptr, 1, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        if (data->GetData(&format, &medium) == S_OK) {
            droppedText = static_cast<const wchar_t*>(GlobalLock(medium.hGlobal));
            GlobalUnlock(medium.hGlobal);
            ReleaseStgMedium(&medium);
        }
        *effect &= answer;
        return S_OK;
    }
};

class OleDragDrop : public ::testing::Test {
protected:
    void SetUp() override {
        win32::testing::reset();
        // Time comes from a manual clock rather than the real one.
        win32::testing::useManualClock(1'700'000'000'000'000);
        // Baseline of live global blocks; TearDown compares against it, so any block a drop or a
        // data object leaves unfreed fails the test.
        blocksAtStart = win32::testing::liveGlobalBlocks();
        // The top window sits at screen 100,50 and the edit child at 20,30 inside it, so client
        // and screen points differ.
        top = CreateWindowExW(0, L"#32770", L"Drops", WS_POPUP | WS_VISIBLE, 100, 50, 300, 200, nullptr, nullptr,
                              nullptr, nullptr);
        child = CreateWindowExW(0, L"EDIT", L"field", WS_CHILD | WS_VISIBLE, 20, 30, 120, 24, top, nullptr, nullptr,
                                nullptr);
    }
    void TearDown() override {
        // Both windows are revoked whether or not a test registered them, so every reference is
        // returned before the count is checked; revoking an unregistered window only returns an
        // error.
        RevokeDragDrop(top);
        RevokeDragDrop(child);
        EXPECT_EQ(target.references, 1u) << "a reference to the target left behind";
        EXPECT_EQ(win32::testing::liveGlobalBlocks(), blocksAtStart) << "global memory left behind";
        win32::testing::reset();
    }

    LogTarget target;
    HWND top = nullptr;
    HWND child = nullptr;
    int blocksAtStart = 0;
};

TEST_F(OleDragDrop, RegistrationErrors) {
    EXPECT_EQ(RegisterDragDrop(child, nullptr), E_INVALIDARG);
    EXPECT_EQ(RegisterDragDrop(reinterpret_cast<HWND>(0x7777), &target), DRAGDROP_E_INVALIDHWND);
    EXPECT_EQ(RevokeDragDrop(child), DRAGDROP_E_NOTREGISTERED);
    ASSERT_EQ(RegisterDragDrop(child, &target), S_OK);
    // Registration holds a reference to the target until it is revoked.
    EXPECT_EQ(target.references, 2u);
    EXPECT_EQ(RegisterDragDrop(child, &target), DRAGDROP_E_ALREADYREGISTERED);
    EXPECT_EQ(RevokeDragDrop(child), S_OK);
    EXPECT_EQ(target.references, 1u);
}

TEST_F(OleDragDrop, DroppedTextReachesTheTargetWithTheScreenPoint) {
    ASSERT_EQ(RegisterDragDrop(child, &target), S_OK);
    const std::string text = "caf\xC3\xA9 \xF0\x9F\x8E\xA8";  // an accent and a character beyond the BMP
    // The point is in the child's client coordinates; the call returns the final effect of the
    // drop.
    EXPECT_EQ(win32::testing::dropText(child, {5, 7}, text), DWORD(DROPEFFECT_COPY));
    // The drop itself is logged with keys 0, unlike the enter.
    EXPECT_EQ(target.log, (std::vector<std::string>{"enter 1 1", "over", "drop 0"}));
    // The character beyond the BMP arrives as a surrogate pair, two UTF-16 units.
    EXPECT_EQ(target.droppedText, std::wstring(L"caf\u00e9 ") + wchar_t(0xD83C) + wchar_t(0xDFA8));
    // The target receives screen coordinates, so the expected point is the client point converted
    // with ClientToScreen.
    POINT screen{5, 7};
    ClientToScreen(child, &screen);
    EXPECT_EQ(target.droppedAt.x, screen.x);
    EXPECT_EQ(target.droppedAt.y, screen.y);
}

TEST_F(OleDragDrop, ADropOnAChildReachesItsNearestRegisteredAncestor) {
    // Only the top window is registered, yet the drop is made on its child.
    ASSERT_EQ(RegisterDragDrop(top, &target), S_OK);
    EXPECT_EQ(win32::testing::dropText(child, {1, 1}, "x"), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(target.droppedText, L"x");
}

TEST_F(OleDragDrop, RefusedAndUnregisteredDropsDropNothing) {
    // With no target registered the drop yields DROPEFFECT_NONE and calls nothing.
    EXPECT_EQ(win32::testing::dropText(child, {1, 1}, "nobody"), DWORD(DROPEFFECT_NONE));
    ASSERT_EQ(RegisterDragDrop(child, &target), S_OK);
    target.answer = DROPEFFECT_NONE;
    EXPECT_EQ(win32::testing::dropText(child, {1, 1}, "refused"), DWORD(DROPEFFECT_NONE));
    // A refused drop ends with leave in place of drop.
    EXPECT_EQ(target.log, (std::vector<std::string>{"enter 1 1", "over", "leave"}));
    target.answer = DROPEFFECT_MOVE;  // an effect the drag does not allow
    target.log.clear();
    // MOVE ANDed with the offered COPY gives 0, so the target refuses just as with NONE.
    EXPECT_EQ(win32::testing::dropText(child, {1, 1}, "copy only"), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(target.log, (std::vector<std::string>{"enter 1 1", "over", "leave"}));
    ASSERT_EQ(RevokeDragDrop(child), S_OK);
    target.log.clear();
    target.answer = DROPEFFECT_COPY;
    // After revoking, the target gets no callbacks at all.
    EXPECT_EQ(win32::testing::dropText(child, {1, 1}, "revoked"), DWORD(DROPEFFECT_NONE));
    EXPECT_TRUE(target.log.empty());
}

TEST_F(OleDragDrop, TheDataObjectHandsOutCopiesOfItsBlocks) {
    IDataObject* data = win32::detail::createDataObject();
    FORMATETC text{CF_UNICODETEXT, nullptr, 1, -1, TYMED_HGLOBAL};
    FORMATETC other{CF_TEXT, nullptr, 1, -1, TYMED_HGLOBAL};
    // A fresh data object holds no formats, so every query fails.
    EXPECT_EQ(data->QueryGetData(&text), DV_E_FORMATETC);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4 * sizeof(wchar_t));
    wcscpy(static_cast<wchar_t*>(GlobalLock(block)), L"abc");
    GlobalUnlock(block);
    STGMEDIUM medium{};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = block;
    ASSERT_EQ(data->SetData(&text, &medium, FALSE), S_OK);  // copied: the block is still the caller's
    // Freeing the caller's block right after SetData shows the object kept a copy of its own.
    GlobalFree(block);
    EXPECT_EQ(data->QueryGetData(&text), S_OK);
    EXPECT_EQ(data->QueryGetData(&other), DV_E_FORMATETC);
    FORMATETC wrongMedium = text;
    // A medium type of 0 matches nothing, which gives DV_E_TYMED, distinct from the format
    // mismatch DV_E_FORMATETC.
    wrongMedium.tymed = 0;
    EXPECT_EQ(data->QueryGetData(&wrongMedium), DV_E_TYMED);
    STGMEDIUM first{};
    STGMEDIUM second{};
    ASSERT_EQ(data->GetData(&text, &first), S_OK);
    ASSERT_EQ(data->GetData(&text, &second), S_OK);
    // Each GetData hands out a separate block, and each must be released on its own.
    EXPECT_NE(first.hGlobal, second.hGlobal);
    EXPECT_STREQ(static_cast<const wchar_t*>(GlobalLock(first.hGlobal)), L"abc");
    GlobalUnlock(first.hGlobal);
    ReleaseStgMedium(&first);
    ReleaseStgMedium(&second);
    // ReleaseStgMedium frees the block and clears the handle in the medium.
    EXPECT_EQ(first.hGlobal, nullptr);
    EXPECT_EQ(data->GetData(&other, &first), DV_E_FORMATETC);
    data->Release();
}

class DragLoop : public OleDragDrop {
protected:
    void SetUp() override {
        OleDragDrop::SetUp();
        data = win32::detail::createDataObject();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 3 * sizeof(wchar_t));
        wcscpy(static_cast<wchar_t*>(GlobalLock(block)), L"hi");
        GlobalUnlock(block);
        FORMATETC format{CF_UNICODETEXT, nullptr, 1, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        medium.tymed = TYMED_HGLOBAL;
        medium.hGlobal = block;
        // Passing TRUE hands the "hi" block to the data object, which frees it when released.
        data->SetData(&format, &medium, TRUE);
        // Focus goes to the edit control, whose text "field" names the window in the event
        // recorded for an unanswered drag.
        SetFocus(child);
    }
    void TearDown() override {
        // The data object is released before the base TearDown counts global blocks, so its block
        // is already freed by then.
        data->Release();
        OleDragDrop::TearDown();
    }

    // A source that never steers: the loop is answered by the test's handlers.
    struct Source final : IDropSource {
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
        ULONG STDMETHODCALLTYPE Release() override { return 1; }
        // S_OK on every query keeps the drag running; only the test's handlers end it.
        HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL, DWORD) override { return S_OK; }
        HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
    } source;
    IDataObject* data = nullptr;
};

TEST_F(DragLoop, WithNothingScriptedTheDragIsCancelledAndRecorded) {
    // Preset to a value no effect has, so the test sees DoDragDrop overwrite it.
    DWORD effect = 99;
    EXPECT_EQ(DoDragDrop(data, &source, DROPEFFECT_COPY, &effect), DRAGDROP_S_CANCEL);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
    // With no onModal handler the loop records this event and cancels the drag.
    EXPECT_EQ(win32::testing::modalEvents(), std::vector<std::string>{"unanswered drag \"field\""});
    EXPECT_TRUE(IsWindowVisible(top));  // nothing was cancelled but the drag
}

TEST_F(DragLoop, AHandlerDropsTheDraggedDataOnATarget) {
    ASSERT_EQ(RegisterDragDrop(top, &target), S_OK);
    DWORD answered = 0;
    // The handler runs inside DoDragDrop's loop; dropDragged drops the dragged data at client
    // point 9,9 of the top window and returns the effect.
    win32::testing::onModal([&](win32::testing::ModalScope&) { answered = win32::testing::dropDragged(top, {9, 9}); });
    DWORD effect = 0;
    EXPECT_EQ(DoDragDrop(data, &source, DROPEFFECT_COPY, &effect), DRAGDROP_S_DROP);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(answered, DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(target.droppedText, L"hi");
    EXPECT_TRUE(win32::testing::modalEvents().empty());
    // Once DoDragDrop has returned, dropDragged finds no running drag and answers DROPEFFECT_NONE.
    EXPECT_EQ(win32::testing::dropDragged(top, {9, 9}), DWORD(DROPEFFECT_NONE)) << "no drag runs any more";
}

TEST_F(DragLoop, ADropOnARefusingTargetAnswersCancel) {
    ASSERT_EQ(RegisterDragDrop(top, &target), S_OK);
    target.answer = DROPEFFECT_NONE;
    win32::testing::onModal([&](win32::testing::ModalScope&) { win32::testing::dropDragged(top, {9, 9}); });
    DWORD effect = 0;
    EXPECT_EQ(DoDragDrop(data, &source, DROPEFFECT_COPY, &effect), DRAGDROP_S_CANCEL);
    // The refused drop ends with leave, and DoDragDrop reports cancel instead of drop.
    EXPECT_EQ(target.log.back(), "leave");
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

TEST_F(DragLoop, MissingArgumentsAreRefused) {
    DWORD effect = 0;
    // Each missing argument is refused before any loop runs, so no modal event is recorded.
    EXPECT_EQ(DoDragDrop(nullptr, &source, DROPEFFECT_COPY, &effect), E_INVALIDARG);
    EXPECT_EQ(DoDragDrop(data, nullptr, DROPEFFECT_COPY, &effect), E_INVALIDARG);
    EXPECT_EQ(DoDragDrop(data, &source, DROPEFFECT_COPY, nullptr), E_INVALIDARG);
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

}  // namespace
