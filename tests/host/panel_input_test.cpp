// The user's input into a panel's controls (--click, --type, --choose, --hold, and at points:
// --click, --double-click, --right-click, --drag, --drop-text, with --key and --type-focus),
// run on a host panel holding plain controls of the win32 stand-in: the controls change as a
// user's input changes them, and input that cannot reach a control is refused with what is
// wrong.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <windows.h>
#include <ole/testing_drag_drop.h>
#include <win32/testing_input.h>

#include <aihost/modal_answers.h>
#include <aihost/options.h>
#include <aihost/panel_input.h>
#include <aihost/panels.h>
#include <aihost/pointer_input.h>

#include "host/panel_fixture.h"

namespace {

// What the panel's client was told by its controls: "clicked <id>" (with " alt" when Alt was
// down), "changed <id>" for a combo box's new row.
std::vector<std::string>& notifications() {
    // Shared by listeningProc and draggingProc, and cleared in each SetUp.
    static std::vector<std::string> seen;
    return seen;
}

WNDPROC& clientProc() {
    // Holds the client's own window procedure, which listeningProc forwards every message to.
    static WNDPROC proc = nullptr;
    return proc;
}

LRESULT CALLBACK listeningProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Alt is read with GetAsyncKeyState at the time of the click: the high bit set means the key
    // is down. That is how a --hold alt becomes " alt".
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
        notifications().push_back("clicked " + std::to_string(LOWORD(wParam)) +
                                  ((GetAsyncKeyState(VK_MENU) & 0x8000) ? " alt" : ""));
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE)
        notifications().push_back("changed " + std::to_string(LOWORD(wParam)));
    // Every message, including the ones recorded, is passed on so the client keeps its own
    // behaviour.
    return CallWindowProcW(clientProc(), hwnd, message, wParam, lParam);
}

class PanelInputTest : public hosttest::PanelTest {
protected:
    // The panel "Tags" holding, in this order: #1 button "Update", #2 a hidden button
    // "Update", #3 a text field "8", #4 a popup menu (Alpha, Beta, Gamma; Alpha current),
    // #5 a disabled text field, #6 a button "Hidden" that is hidden.
    void SetUp() override {
        hosttest::PanelTest::SetUp();
        notifications().clear();
        panel = makePanel("Tags", {280, 200});
        const HWND client = static_cast<HWND>(aihost::Panels::of(app).find(panel)->client);
        // SetWindowLongPtrW returns the previous procedure, which is kept so listeningProc can
        // chain to it.
        clientProc() = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(client, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&listeningProc)));
        // Every control is 120 by 20 at x = 10. Controls are numbered #1 to #6 in creation order,
        // while their ids are 11 to 16, so #1 reports "clicked 11".
        const auto control = [client](const wchar_t* cls, const wchar_t* text, DWORD style, int y, int id) {
            return CreateWindowExW(0, cls, text, WS_CHILD | style, 10, y, 120, 20, client,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        };
        control(L"BUTTON", L"Update", WS_VISIBLE | BS_OWNERDRAW, 10, 11);
        // No WS_VISIBLE, so this second "Update" is hidden.
        control(L"BUTTON", L"Update", BS_OWNERDRAW, 10, 12);
        field = control(L"EDIT", L"8", WS_VISIBLE, 40, 13);
        popup = control(L"COMBOBOX", nullptr, WS_VISIBLE | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 70, 14);
        for (const wchar_t* entry : {L"Alpha", L"Beta", L"Gamma"})
            SendMessageW(popup, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        // Row 0, Alpha, starts as the current row, so choosing it would change nothing.
        SendMessageW(popup, CB_SETCURSEL, 0, 0);
        control(L"EDIT", L"off", WS_VISIBLE | WS_DISABLED, 100, 15);
        control(L"BUTTON", L"Hidden", BS_OWNERDRAW, 130, 16);
    }

    void TearDown() override {
        // The panel is destroyed before the base TearDown runs its ledger check.
        EXPECT_EQ(panels.Destroy(panel), 0);
        hosttest::PanelTest::TearDown();
    }

    void run(const std::vector<std::string>& arguments) {
        // Each call is parsed as a command line for plug-in a.aip. The actions run in order, and a
        // refused action throws std::invalid_argument out of run.
        std::vector<std::string> line = {"--plugin", "a.aip"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        const aihost::CommandLine parsed = aihost::parseCommandLine(line);
        // ASSERT_EQ returns only from run, so the caller goes on when parsing fails.
        ASSERT_EQ(parsed.error, "");
        for (const aihost::UserAction& action : parsed.actions) action(app);
    }

    // The error the actions end with, or "" when they all ran.
    std::string failure(const std::vector<std::string>& arguments) {
        try {
            run(arguments);
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "";
    }

    AIPanelRef panel = nullptr;
    HWND field = nullptr;
    HWND popup = nullptr;
};

TEST_F(PanelInputTest, ClicksReachTheFirstVisibleControlOfTheCaptionOrTheOneNumbered) {
    // "Tags/Update" picks id 11, the first visible control with that caption, skipping the hidden
    // id 12. --hold applies to the next press only, so the third click has no Alt and Alt is up
    // afterwards.
    run({"--show-panel", "Tags", "--click", "Tags/Update", "--hold", "alt", "--click", "Tags/#1", "--click",
         "Tags/#1"});
    EXPECT_EQ(notifications(), (std::vector<std::string>{"clicked 11", "clicked 11 alt", "clicked 11"}));
    EXPECT_EQ(GetAsyncKeyState(VK_MENU), 0);
}

TEST_F(PanelInputTest, TypingReplacesAllOfTheFieldsText) {
    // Typing replaces all of the text, and an empty value after "=" clears the field.
    run({"--show-panel", "Tags", "--type", "Tags/#3=12,5"});
    EXPECT_EQ(win32::testing::windowText(field), "12,5");
    run({"--type", "Tags/#3="});
    EXPECT_EQ(win32::testing::windowText(field), "");
}

TEST_F(PanelInputTest, ChoosingTakesOnlyTheEntryOfThatText) {
    // Choosing Gamma, then Beta, then Beta gives two notifications. The second Beta is already
    // current, and Beta is row 1 at the end.
    run({"--show-panel", "Tags", "--choose", "Tags/#4=Gamma", "--choose", "Tags/#4=Beta", "--choose",
         "Tags/#4=Beta"});
    EXPECT_EQ(SendMessageW(popup, CB_GETCURSEL, 0, 0), 1);
    // The entries passed on the way were not chosen; choosing the current entry changes nothing.
    EXPECT_EQ(notifications(), (std::vector<std::string>{"changed 14", "changed 14"}));
}

TEST_F(PanelInputTest, InputThatCannotReachAControlIsRefused) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--click", "Nobody/Update"}, "aihost: no panel \"Nobody\""},
        {{"--click", "Tags/Update"}, "aihost: panel \"Tags\" is not shown"},
        {{"--show-panel", "Tags", "--click", "Tags/Hidden"},
         "aihost: panel \"Tags\" has no visible control \"Hidden\""},
        {{"--show-panel", "Tags", "--click", "Tags/update"},
         "aihost: panel \"Tags\" has no visible control \"update\""},
        {{"--show-panel", "Tags", "--click", "Tags/#2"}, "aihost: control #2 of panel \"Tags\" is hidden"},
        {{"--show-panel", "Tags", "--click", "Tags/#7"}, "aihost: panel \"Tags\" has no control #7 (it has 6)"},
        {{"--show-panel", "Tags", "--type", "Tags/#1=x"}, "aihost: control #1 of panel \"Tags\" is not a text field"},
        {{"--show-panel", "Tags", "--type", "Tags/#5=x"}, "aihost: control #5 of panel \"Tags\" is disabled"},
        {{"--show-panel", "Tags", "--choose", "Tags/#3=x"},
         "aihost: control #3 of panel \"Tags\" is not a popup menu or combo box"},
        {{"--show-panel", "Tags", "--choose", "Tags/#4=alpha"},
         "aihost: control #4 of panel \"Tags\" has no entry \"alpha\""},
        {{"--click", "Nobody/#1@1,1"}, "aihost: no window \"Nobody\""},
        {{"--hover", "Tags/#1@1,1"}, "aihost: panel \"Tags\" is not shown"},
        {{"--show-panel", "Tags", "--double-click", "Tags/#2@1,1"},
         "aihost: control #2 of window \"Tags\" is hidden"},
        {{"--show-panel", "Tags", "--right-click", "Tags/#7@1,1"},
         "aihost: window \"Tags\" has no control #7 (it has 6)"},
        {{"--show-panel", "Tags", "--click", "Tags/#1@120,5"},
         "aihost: the point lies outside control #1 of window \"Tags\""},
        {{"--show-panel", "Tags", "--drag", "Tags/#1@1,1->Tags/#1@1,20"},
         "aihost: the point lies outside control #1 of window \"Tags\""},
        {{"--key", "enter"}, "aihost: no window has the focus"},
        {{"--type-focus", "x"}, "aihost: no window has the focus"},
    };
    for (const auto& c : cases) {
        // Focus is cleared before each case so the --key and --type-focus cases find no focus
        // window.
        SetFocus(nullptr);  // for the keys into the focus window
        EXPECT_EQ(failure(c.arguments), c.error) << c.arguments.back();
        // Hidden after each case, so every case starts with the panel hidden and shows it itself
        // when it needs to.
        run({"--hide-panel", "Tags"});
    }
    // No refused input may leave a click, a row change or new field text behind.
    EXPECT_TRUE(notifications().empty());
    EXPECT_EQ(win32::testing::windowText(field), "8");
}

// ---- Points of controls ----------------------------------------------------------------

TEST_F(PanelInputTest, PressesAtPointsReachTheNumberedControl) {
    // Points are in the control's own coordinates. 5,5 and 119.4,19 lie inside the 120 by 20
    // button, while 120,5 is refused above. A right-click sends no BN_CLICKED.
    run({"--show-panel", "Tags", "--click", "Tags/#1@5,5", "--hold", "alt", "--click", "Tags/#1@119.4,19",
         "--right-click", "Tags/#1@5,5"});
    EXPECT_EQ(notifications(), (std::vector<std::string>{"clicked 11", "clicked 11 alt"}));
    // Clicking the field gives it the focus, "end" moves past the "8", and "9" is then typed after
    // it.
    run({"--click", "Tags/#3@2,2", "--key", "end", "--type-focus", "9"});
    EXPECT_EQ(win32::testing::windowText(field), "89");
}

TEST_F(PanelInputTest, ATextDroppedFromAnotherApplicationIsReported) {
    // The text is everything after the first "=" that follows the point, here "a=b". The field has
    // no drop target registered in this test.
    run({"--show-panel", "Tags", "--drop-text", "Tags/#3@2,2=a=b"});
    EXPECT_EQ(aihost::DroppedTexts::of(app).lines, std::vector<std::string>{"dropped \"a=b\" -> none"});
}

// A control that starts a drag of "dragged" on a move with the button held, and a target that
// records where the drag was dropped.
LRESULT CALLBACK draggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    struct Source final : IDropSource {
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        // Reference counting is a no-op because the object lives on the stack for the length of
        // DoDragDrop.
        ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
        ULONG STDMETHODCALLTYPE Release() override { return 1; }
        HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
            if (escape) return DRAGDROP_S_CANCEL;
            // Releasing the left button drops, Escape cancels, and anything else continues the
            // drag.
            return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
        }
        HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
    };
    if (message == WM_MOUSEMOVE && (wParam & MK_LBUTTON)) {
        Source source;
        IDataObject* data = win32::testing::makeDataObject({{CF_UNICODETEXT, std::string(8, '\0')}});
        DWORD effect = 0;
        DoDragDrop(data, &source, DROPEFFECT_COPY, &effect);
        data->Release();
        return 0;
    }
    if (message == WM_LBUTTONDOWN) SetCapture(hwnd);  // as a pressed control does
    // Not reached in the drag test, because the release is taken by the drag loop.
    if (message == WM_LBUTTONUP) notifications().push_back("button up");
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

struct Landing final : IDropTarget {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // Accepts every drag as a copy.
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
        return DragEnter(nullptr, 0, {}, effect);
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL at, DWORD* effect) override {
        POINT client{at.x, at.y};
        // The drop point comes in screen coordinates and is turned into the field's client
        // coordinates, so the record matches the "@20,10" of the command line.
        ScreenToClient(window, &client);
        notifications().push_back("dropped at " + std::to_string(client.x) + "," + std::to_string(client.y));
        *effect = DROPEFFECT_COPY;
        return S_OK;
    }
    HWND window = nullptr;
};

TEST_F(PanelInputTest, ADragStartedByTheMovesTakesTheRestOfThemInItsLoop) {
    WNDCLASSW dragging{};
    dragging.lpfnWndProc = draggingProc;
    dragging.lpszClassName = L"Dragging";
    RegisterClassW(&dragging);
    const HWND client = static_cast<HWND>(aihost::Panels::of(app).find(panel)->client);
    // Created last, so it is control #7 of the panel, at x = 140.
    CreateWindowExW(0, L"Dragging", L"", WS_CHILD | WS_VISIBLE, 140, 10, 60, 20, client,
                    reinterpret_cast<HMENU>(INT_PTR(17)), nullptr, nullptr);
    Landing landing;
    landing.window = field;
    // Must be revoked before landing goes out of scope at the end of the test.
    ASSERT_EQ(RegisterDragDrop(field, &landing), S_OK);
    const aihost::ModalAnswerer answerer(app, {}, "");
    run({"--show-panel", "Tags", "--drag", "Tags/#7@4,4->Tags/#3@20,10"});
    // The release dropped on the field and reached no window.
    EXPECT_EQ(notifications(), std::vector<std::string>{"dropped at 20,10"});
    EXPECT_EQ(win32::testing::dragEvents().back(), "end drop");
    // The rest of the drag's moves were all used up, so nothing is left pending.
    EXPECT_FALSE(aihost::DragInProgress::of(app).rest);
    RevokeDragDrop(field);
}

}  // namespace

namespace {

// Frameless pop-ups over the panel: dialog windows without a caption that hold a content
// view of controls, found from the top of the z-order.
class PopupInputTest : public PanelInputTest {
protected:
    // A shown pop-up with one owner-drawn button of that caption in its content view.
    HWND makePopup(const wchar_t* caption, DWORD style = WS_POPUP | WS_VISIBLE, bool withView = true) {
        // A dialog-class window with no owner or caption, placed at 400,100 in screen coordinates.
        const HWND popup = CreateWindowExW(0, L"#32770", L"", style, 400, 100, 120, 60, nullptr, nullptr, nullptr, nullptr);
        if (withView) {
            WNDCLASSW viewClass{};
            viewClass.lpfnWndProc = DefWindowProcW;
            viewClass.lpszClassName = L"PopupTestView";
            RegisterClassW(&viewClass);  // a second time changes nothing
            const HWND view = CreateWindowExW(0, L"PopupTestView", L"", WS_CHILD | WS_VISIBLE, 1, 1, 118, 58, popup,
                                              nullptr, nullptr, nullptr);
            // The single button, id 21, is #1 of the pop-up.
            CreateWindowExW(0, L"BUTTON", caption, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 5, 5, 80, 20, view,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(21)), nullptr, nullptr);
        }
        // Tracked so TearDown destroys every pop-up before the panel is destroyed.
        made.push_back(popup);
        return popup;
    }

    void TearDown() override {
        // Pop-ups go first, then the base TearDown destroys the panel and checks the ledger.
        for (HWND popup : made) DestroyWindow(popup);
        PanelInputTest::TearDown();
    }

    std::vector<HWND> made;
};

TEST_F(PopupInputTest, PopUpsAreNamedFromTheTopDown) {
    const struct {
        const char* name;
        std::size_t rank;
    } names[] = {{"popup", 1}, {"popup2", 2}, {"popup10", 10}, {"popup1", 1}, {"popup02", 0},
                 {"popups", 0}, {"Popup", 0},  {"Tags", 0},     {"popup-2", 0}};
    for (const auto& n : names) EXPECT_EQ(aihost::popupRank(n.name), n.rank) << n.name;

    // Each window made later lies above the earlier ones. Only visible, captionless pop-ups with a
    // content view count, so "popup" is Upper and "popup2" is Lower.
    makePopup(L"Lower");
    makePopup(L"Captioned", WS_POPUP | WS_VISIBLE | WS_CAPTION);
    makePopup(L"Hidden", WS_POPUP);
    makePopup(L"", WS_POPUP | WS_VISIBLE, false);  // a tooltip holds no window
    makePopup(L"Upper");
    EXPECT_EQ(failure({"--click", "popup/Upper"}), "");
    EXPECT_EQ(failure({"--click", "popup2/#1"}), "");
    std::vector<std::string> clicks;
    for (const std::string& line : traceLines())
        if (line.rfind("panel click", 0) == 0) clicks.push_back(line);
    EXPECT_EQ(clicks, (std::vector<std::string>{"panel click popup \"popup\" #1 \"Upper\"",
                                                "panel click popup \"popup2\" #1 \"Lower\""}));
    EXPECT_EQ(failure({"--click", "popup2/Upper"}), "aihost: pop-up \"popup2\" has no visible control \"Upper\"");
    // Only two pop-ups qualify, so rank 3 names none.
    EXPECT_EQ(failure({"--click", "popup3/#1"}), "aihost: no pop-up \"popup3\" is shown");
}

}  // namespace
