// The drag loop driven by the pointer: it takes the capture from the window that pressed,
// carries the drag from target to target under the pointer, asks the drop source at each
// key change and gives it feedback after each target call, consumes the release that
// drops, and leaves no button held. Also the hostile data objects tests build.
#include <windows.h>
#include <ole/testing_drag_drop.h>
#include <ole2.h>
#include <win32/testing.h>
#include <win32/testing_clipboard.h>
#include <win32/testing_input.h>
#include <win32/testing_modal.h>
#include <win32/testing_system.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Messages the pressed window heard, and how its targets answer.
std::vector<std::string>& heard() {
    static std::vector<std::string> h;
    return h;
}

// Takes the capture on button down, as a pressed control does, so the drag loop has to take it
// away. The tests expect only "capture changed" here, which shows that the release was consumed by
// the loop and never reached this window.
LRESULT CALLBACK probeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CAPTURECHANGED) heard().push_back("capture changed");
    if (message == WM_LBUTTONUP) heard().push_back("button up");
    if (message == WM_LBUTTONDOWN) SetCapture(hwnd);  // as a pressed button does
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A target answering `answer` to enter and over; lives on the stack.
class Target final : public IDropTarget {
public:
    // ANDed into the effects on offer. DROPEFFECT_NONE refuses the drag, and an answer outside the
    // offered copy-only set, such as DROPEFFECT_MOVE, also comes out as none.
    DWORD answer = DROPEFFECT_COPY;
    // Key states from DragEnter and DragOver in call order. Drop does not record here.
    std::vector<DWORD> keysSeen;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // Counts the references without ever deleting, because the target is a fixture member.
    // TearDown uses the count to check that every reference the loop took was given back.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD keys, POINTL, DWORD* effect) override {
        keysSeen.push_back(keys);
        *effect &= answer;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL, DWORD* effect) override {
        keysSeen.push_back(keys);
        *effect &= answer;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        *effect &= answer;
        return S_OK;
    }
    // Starts at 1 for the fixture's own hold. TearDown expects it back at 1 once the registration
    // is revoked.
    ULONG references = 1;
};

// Steers as the class library's default does (Escape cancels, the released button drops),
// unless `cancelOnKeys` names keys that cancel; logs what it was asked.
class Source final : public IDropSource {
public:
    DWORD cancelOnKeys = 0;
    std::vector<std::string> asked;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // No counting: the source lives in the fixture for the whole test.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // Escape or any key named in cancelOnKeys cancels before the button is looked at. Otherwise
    // the drag continues while the left button is held and drops once it is up. For example, keys
    // MK_LBUTTON|MK_CONTROL with cancelOnKeys MK_CONTROL cancel, while plain MK_LBUTTON continues.
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
        asked.push_back("continue? " + std::to_string(keys) + (escape ? " escape" : ""));
        if (escape || (keys & cancelOnKeys)) return DRAGDROP_S_CANCEL;
        return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    // Logs the effect as a number; returning DRAGDROP_S_USEDEFAULTCURSORS leaves the cursor to the
    // loop.
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override {
        asked.push_back("feedback " + std::to_string(effect));
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }
};

class PointerDrag : public ::testing::Test {
protected:
    void SetUp() override {
        win32::testing::reset();
        win32::testing::useManualClock(1'700'000'000'000'000);
        heard().clear();
        // The live block count is taken before the data object is made, so TearDown's comparison
        // covers the object and every medium handed out during the test.
        blocksAtStart = win32::testing::liveGlobalBlocks();
        WNDCLASSW probe{};
        probe.lpfnWndProc = probeProc;
        probe.lpszClassName = L"Probe";
        RegisterClassW(&probe);
        // The children are stacked by y (probe at 10, left at 60, right at 110, each 30 high), so
        // points in different children never share a window.
        top = CreateWindowExW(0, L"#32770", L"Drags", WS_POPUP | WS_VISIBLE, 100, 50, 300, 200, nullptr, nullptr,
                              nullptr, nullptr);
        pressed = child(L"Probe", 1, 10);
        left = child(L"EDIT", 2, 60);
        right = child(L"EDIT", 3, 110);
        // Only the two edits accept drops. The probe has no target, so the drag starts over a
        // window that answers nothing.
        RegisterDragDrop(left, &leftTarget);
        RegisterDragDrop(right, &rightTarget);
        // Six bytes: "hi" as UTF-16 plus a two-byte terminator. The last test checks that GetData
        // hands back exactly these six bytes.
        data = win32::testing::makeDataObject({{CF_UNICODETEXT, std::string("h\0i\0\0\0", 6)}});
    }
    // The data object is released and the targets revoked before the reference and leak checks, so
    // anything the drag loop still holds shows up as a failure. The leak check runs after reset
    // and compares against the count taken in SetUp.
    void TearDown() override {
        data->Release();
        RevokeDragDrop(left);
        RevokeDragDrop(right);
        EXPECT_EQ(leftTarget.references, 1u);
        EXPECT_EQ(rightTarget.references, 1u);
        win32::testing::reset();
        EXPECT_EQ(win32::testing::liveGlobalBlocks(), blocksAtStart) << "global memory left behind";
    }

    // The id passes through the HMENU argument and appears in the drag record after the class
    // name, as in "EDIT#2".
    HWND child(const wchar_t* cls, int id, int y) {
        return CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE, 10, y, 200, 30, top,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    // The pointer functions take screen coordinates, so every position is given in a child's
    // client space and converted here.
    static POINT on(HWND hwnd, POINT client) {
        ClientToScreen(hwnd, &client);
        return client;
    }

    // Presses on the probe window, then runs a drag whose loop `steps` answers.
    HRESULT drag(std::function<void()> steps, DWORD* effect) {
        // The press comes first, so probeProc takes the capture and the drag begins with the left
        // button held and a capture for the loop to steal.
        win32::testing::movePointer(on(pressed, {5, 5}));
        win32::testing::pressButton(win32::testing::Button::Left);
        // The steps are captured by value and given to the modal hook before DoDragDrop is called,
        // because DoDragDrop does not return until the steps end the drag.
        win32::testing::onModal([steps](win32::testing::ModalScope&) { steps(); });
        // Only copy is offered, so any target answer is cut down to copy or none.
        return DoDragDrop(data, &source, DROPEFFECT_COPY, effect);
    }

    HWND top = nullptr;
    HWND pressed = nullptr;
    HWND left = nullptr;
    HWND right = nullptr;
    Target leftTarget;
    Target rightTarget;
    Source source;
    IDataObject* data = nullptr;
    int blocksAtStart = 0;
};

// The pointer enters left, crosses to right (leave left, enter right), presses Shift over right,
// then releases, so the drop lands on right at its last point.
TEST_F(PointerDrag, TheDragFollowsThePointerAndDropsWhereTheButtonIsReleased) {
    DWORD effect = 0;
    const HRESULT result = drag(
        [&] {
            win32::testing::dragTo(on(left, {4, 4}));
            win32::testing::dragTo(on(right, {6, 7}));
            // Changing the key state is what makes the loop ask the source. Right sees
            // MK_LBUTTON|MK_SHIFT in DragOver.
            win32::testing::dragTo(on(right, {8, 7}), win32::testing::Shift);
            win32::testing::releaseDrag();
        },
        &effect);
    EXPECT_EQ(result, DRAGDROP_S_DROP);
    EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(win32::testing::dragEvents(), (std::vector<std::string>{
                                                "drag start Probe#1 effects copy",
                                                "enter EDIT#2 (4,4) -> copy",
                                                "leave EDIT#2",
                                                "enter EDIT#3 (6,7) -> copy",
                                                "over EDIT#3 (8,7) -> copy",
                                                "drop EDIT#3 (8,7) -> copy",
                                                "end drop",
                                            }));
    // Left's keys are not checked. In source.asked, "feedback 0" comes while over the probe, which
    // has no target (DROPEFFECT_NONE is 0). Each "feedback 1" is copy, after enter left, enter
    // right and over right. The final "continue? 0" is the release with no keys held.
    EXPECT_EQ(rightTarget.keysSeen, (std::vector<DWORD>{MK_LBUTTON, MK_LBUTTON | MK_SHIFT}));
    // Asked at the Shift change and at the release; feedback after every target call.
    EXPECT_EQ(source.asked, (std::vector<std::string>{"feedback 0", "feedback 1", "feedback 1",
                                                      "continue? " + std::to_string(MK_LBUTTON | MK_SHIFT),
                                                      "feedback 1", "continue? 0"}));
    // The press lost the capture to the loop, the release reached nobody, no button is held.
    EXPECT_EQ(heard(), std::vector<std::string>{"capture changed"});
    // Nothing keeps the capture, and the high bit of the async state (0x8000, currently down) is
    // clear, so no button is left held after the drag.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

TEST_F(PointerDrag, DragsThatEndWithoutADrop) {
    // Each case ends in DRAGDROP_S_CANCEL, and only the records after "drag start" differ between
    // cases.
    const struct {
        const char* name;
        DWORD leftAnswer;
        DWORD cancelOnKeys;
        std::function<void()> steps;
        std::vector<std::string> tail;  // the record after "drag start"
    } cases[] = {
        {"Escape off every window", DROPEFFECT_COPY, 0,
         [] {
             win32::testing::dragTo(POINT{1, 1});  // off every window first
             win32::testing::cancelDrag();
         },
         {"end cancel"}},
        {"released over a refusing target", DROPEFFECT_NONE, 0,
         [this] {
             win32::testing::dragTo(on(left, {3, 3}));
             win32::testing::releaseDrag();
         },
         {"enter EDIT#2 (3,3) -> none", "leave EDIT#2", "end cancel"}},
        {"released over a target answering an effect the drag does not allow", DROPEFFECT_MOVE, 0,
         [this] {
             win32::testing::dragTo(on(left, {3, 3}));
             win32::testing::releaseDrag();
         },
         {"enter EDIT#2 (3,3) -> none", "leave EDIT#2", "end cancel"}},
        {"the source cancels when Control goes down", DROPEFFECT_COPY, MK_CONTROL,
         [this] {
             win32::testing::dragTo(on(left, {3, 3}));
             win32::testing::dragTo(on(left, {4, 3}), win32::testing::Control);
         },
         {"enter EDIT#2 (3,3) -> copy", "leave EDIT#2", "end cancel"}},
        {"Escape while over a target", DROPEFFECT_COPY, 0,
         [this] {
             win32::testing::dragTo(on(left, {3, 3}));
             win32::testing::cancelDrag();
         },
         {"enter EDIT#2 (3,3) -> copy", "leave EDIT#2", "end cancel"}},
    };
    // All cases share one fixture, so the records, the probe log, the target answer and the source
    // keys are all reset per case before the drag.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        win32::testing::clearDragEvents();
        heard().clear();
        leftTarget.answer = c.leftAnswer;
        source.cancelOnKeys = c.cancelOnKeys;
        // Starts at 99 so the check below proves the call wrote DROPEFFECT_NONE.
        DWORD effect = 99;
        EXPECT_EQ(drag(c.steps, &effect), DRAGDROP_S_CANCEL);
        EXPECT_EQ(effect, DWORD(DROPEFFECT_NONE));
        std::vector<std::string> events = win32::testing::dragEvents();
        // ASSERT so that front() is never called on an empty record.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "drag start Probe#1 effects copy");
        // The start record is dropped and the rest is compared with the case's tail.
        EXPECT_EQ(std::vector<std::string>(events.begin() + 1, events.end()), c.tail);
        EXPECT_EQ(heard(), std::vector<std::string>{"capture changed"}) << "no window heard the button";
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        // Parks the pointer at (1,1), off every window, between cases.
        win32::testing::movePointer(POINT{1, 1});
    }
}

// With no DoDragDrop running, the drag helpers neither move the pointer nor write any drag record.
TEST_F(PointerDrag, TheHooksDoNothingOutsideADrag) {
    win32::testing::movePointer(on(left, {1, 1}));
    win32::testing::dragTo(on(right, {1, 1}));
    win32::testing::releaseDrag();
    win32::testing::cancelDrag();
    POINT at{};
    GetCursorPos(&at);
    // Only x is compared; the pointer is still where movePointer put it.
    EXPECT_EQ(at.x, on(left, {1, 1}).x) << "the pointer stayed";
    EXPECT_TRUE(win32::testing::dragEvents().empty());
}

TEST_F(PointerDrag, HostileDataObjectsHoldExactlyWhatTheyAnnounce) {
    // Content aspect (1), every index (-1), HGLOBAL medium: the same request a drop target makes
    // for text.
    FORMATETC text{CF_UNICODETEXT, nullptr, 1, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    ASSERT_EQ(data->GetData(&text, &medium), S_OK);
    // The medium is exactly as big as the six bytes given to makeDataObject.
    EXPECT_EQ(GlobalSize(medium.hGlobal), SIZE_T(6)) << "no terminating zero added";
    // Releasing the medium frees its block, which keeps TearDown's leak check level.
    ReleaseStgMedium(&medium);

    // This object announces CF_UNICODETEXT but holds no data. QueryGetData says yes for it,
    // GetData refuses it, and any other format is refused outright.
    IDataObject* broken = win32::testing::announceWithoutData(CF_UNICODETEXT);
    EXPECT_EQ(broken->QueryGetData(&text), S_OK);
    EXPECT_EQ(broken->GetData(&text, &medium), DV_E_FORMATETC);
    FORMATETC other{CF_TEXT, nullptr, 1, -1, TYMED_HGLOBAL};
    EXPECT_EQ(broken->QueryGetData(&other), DV_E_FORMATETC);
    broken->Release();
}

}  // namespace
