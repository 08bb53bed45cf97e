// The web view widget and its host window: navigation before and after the browser exists,
// history, scripts and their outcome, teardown while the browser's completions are still
// on their way, and the widget's life in and out of windows.
#include <win32/testing_modal.h>

#include "core/events/detail/CoreCallbackAdapter.h"
#include "web_view_fixture.h"

namespace {

using zel::aip::Rect;
using zel::pui::WebView;

class WebViewWidget : public widgettest::WebViews {};

// An internal callback, as the web view owns them, that runs a function.
zel::utils::Callback* runs(std::function<void()> body) {
    return new zel::core::CoreCallbackAdapter(new widgettest::Calls(std::move(body)));
}

TEST_F(WebViewWidget, AnAddressGivenBeforeTheBrowserExistsIsLoadedWithTheAddressRules) {
    struct Case {
        const char* given;
        const char* loaded;
    } cases[] = {
        {"C:\\Pages\\a.html", "file://C:\\\\Pages\\\\a.html"},
        {"example.org", "http://example.org"},
        {"https://example.org/x?y=1", "https://example.org/x?y=1"},
        {"about:blank", "about:blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // Cleared per case so eventsStarting sees only this case's navigation.
        webview2::testing::clearEvents();
        // The browser is only on its way here; it comes into being when messages are pumped.
        WebView* view = place(new WebView(Rect(0, 0, 100, 100)));
        view->navigate("first.example");
        view->navigate(c.given);
        EXPECT_EQ(view->url(), c.given);  // as given, while the browser is on its way
        host.pumpMessages();
        const std::vector<std::string> lines = eventsStarting({"navigate"});
        ASSERT_EQ(lines.size(), 1u);  // only the last address, once the browser exists
        // An event line is its name, a space and the quoted address, so everything after the first
        // space is compared.
        EXPECT_EQ(lines[0].substr(lines[0].find(' ') + 1), std::string("\"") + c.loaded + "\"");
        // drop takes the view out and deletes it, so every case starts with a fresh view and host
        // window.
        drop(view);
    }
}

// The browser's completions come through whatever loop pumps the thread's messages, so a
// web view placed just before a modal dialog comes up while the dialog runs.
TEST_F(WebViewWidget, CompletionsArriveInsideAModalLoop) {
    WebView* view = place(new WebView(Rect(0, 0, 100, 100)));
    view->navigate("example.org");
    bool liveInLoop = false;
    std::string urlInLoop;
    // The body runs inside RunModalLoop; reading hasWebView and the rewritten address there shows
    // that both the browser's creation and the queued navigation were delivered by the dialog's
    // loop. loop.end(IDOK) is what makes RunModalLoop return IDOK.
    win32::testing::onModal([&](win32::testing::ModalScope& loop) {
        liveInLoop = view->hostWindow()->hasWebView();
        urlInLoop = view->url();
        loop.end(IDOK);
    });
    CWnd dialog;
    dialog.CreateEx(0, nullptr, L"Modal", WS_POPUP, RECT{0, 0, 50, 50}, nullptr, 0);
    // RunModalLoop keeps looping only while this flag is set.
    dialog.m_nFlags |= WF_CONTINUEMODAL;  // as DoModal sets it
    EXPECT_EQ(dialog.RunModalLoop(0), IDOK);
    dialog.DestroyWindow();
    EXPECT_TRUE(liveInLoop);
    EXPECT_EQ(urlInLoop, "http://example.org");
}

TEST_F(WebViewWidget, UrlReadsTheBrowsersSourceAndABlankPageAsEmpty) {
    WebView* view = live();
    // live() gives a view whose browser already exists and shows a blank page, so url() reads
    // empty before any navigation.
    EXPECT_EQ(view->url(), "");
    view->navigate("example.org");
    EXPECT_TRUE(view->url().empty());  // the page is not there before the loop runs
    host.pumpMessages();
    EXPECT_EQ(view->url(), "http://example.org");
    view->navigate("about:blank");
    host.pumpMessages();
    // The blank page reads as empty, not as "about:blank".
    EXPECT_EQ(view->url(), "");
}

TEST_F(WebViewWidget, LoadingFollowsTheNavigationEventsAndStopEndsIt) {
    // Each navigation's events are held back 100 ms of test time; elapse(100) then delivers them
    // together.
    webview2::testing::faults().latency.navigation = 100;
    WebView* view = live();
    view->navigate("example.org");
    EXPECT_FALSE(view->isLoading());
    elapse(100);
    EXPECT_FALSE(view->isLoading());  // started and completed in the same pump
    // From here on a navigation starts but its completion never arrives, so only stop() ends the
    // loading.
    webview2::testing::faults().navigationsNeverComplete = true;
    view->navigate("slow.example");
    elapse(100);
    EXPECT_TRUE(view->isLoading());
    view->stop();
    host.pumpMessages();
    EXPECT_FALSE(view->isLoading());
    // The stopped navigation never became the page: url() still reads the previous one.
    EXPECT_EQ(view->url(), "http://example.org");
}

TEST_F(WebViewWidget, HistoryStepsOnlyWhereThereIsAPage) {
    WebView* view = live();
    EXPECT_TRUE(view->goBack());  // nothing to step to: true, and nothing happens
    host.pumpMessages();
    EXPECT_EQ(view->url(), "");
    view->navigate("a.example");
    host.pumpMessages();
    view->navigate("b.example");
    host.pumpMessages();
    EXPECT_TRUE(view->goBack());
    host.pumpMessages();
    EXPECT_EQ(view->url(), "http://a.example");
    EXPECT_TRUE(view->goForward());
    host.pumpMessages();
    EXPECT_EQ(view->url(), "http://b.example");
    // At the newest page goForward still answers true and the page stays where it was.
    EXPECT_TRUE(view->goForward());
    host.pumpMessages();
    EXPECT_EQ(view->url(), "http://b.example");
}

TEST_F(WebViewWidget, ScriptCallsArriveAsJsonStringArgumentsAndTheirOutcomeIsKept) {
    std::vector<std::wstring> sent;
    std::vector<webview2::testing::ScriptAnswer> answers = {
        {S_OK, L"\"abc\""}, {S_OK, L"42"}, {S_OK, L"{\"a\":[1,2]}"}, {S_OK, L"\"say \\\"hi\\\"\""},
        {E_FAIL, L"ReferenceError: g is not defined"}};
    std::size_t next = 0;
    // Records each script sent and answers with the next entry in order, so there must be one
    // answer per case below.
    webview2::testing::setScriptResponder([&](const std::wstring& script) {
        sent.push_back(script);
        return answers[next++];
    });
    WebView* view = live();
    struct Case {
        std::string name;
        std::vector<std::string> arguments;
        std::wstring call;
        bool failed;
        std::string result, error;
    } cases[] = {
        {"f", {}, L"f()", false, "abc", ""},
        {"f()", {"x"}, L"f(\"x\")", false, "42", ""},
        {"show", {"a\"b", "c\\d", "line\nnext", "sep\u2028x"}, L"show(\"a\\\"b\", \"c\\\\d\", \"line\\nnext\", \"sep\\u2028x\")",
         false, "{\"a\":[1,2]}", ""},
        {"q", {"\x01"}, L"q(\"\\u0001\")", false, "say \\\"hi\\\"", ""},
        {"g", {}, L"g()", true, "say \\\"hi\\\"", "ReferenceError: g is not defined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ran = 0;
        bool failedInCallback = false;
        std::string resultInCallback;
        // The callback reads the outcome, which shows the outcome is stored before the callback
        // runs.
        view->callScriptFunction(c.name, c.arguments, runs([&] {
                                     ++ran;
                                     std::string ignored;
                                     failedInCallback = view->lastScriptError(ignored);
                                     resultInCallback = view->lastScriptResult();
                                 }));
        EXPECT_EQ(ran, 0);  // never during the call
        host.pumpMessages();
        EXPECT_EQ(ran, 1);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), c.call);
        // Preset so that a successful call visibly overwrites it with an empty error.
        std::string error = "unchanged";
        EXPECT_EQ(view->lastScriptError(error), c.failed);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(failedInCallback, c.failed);
        EXPECT_EQ(view->lastScriptResult(), c.result);
        EXPECT_EQ(resultInCallback, c.result);
    }
    // Every completed call has given up its id.
    EXPECT_TRUE(view->hostWindow()->pendingScriptIds().empty());
}

TEST_F(WebViewWidget, ScriptIdsFollowOneAnotherAcrossWebViews) {
    WebView* first = live(Rect(0, 0, 50, 50));
    WebView* second = live(Rect(60, 0, 50, 50));
    webview2::testing::faults().scriptsNeverComplete = true;
    // The counter is shared by all web views; the next call takes this value.
    const std::int32_t start = static_cast<std::int32_t>(zel::pui::WinMfcWebView::nextScriptId);
    first->callScriptFunction("a", {}, runs([] {}));
    second->callScriptFunction("b", {}, runs([] {}));
    first->callScriptFunction("c", {}, runs([] {}));
    // Held until their window goes: the callbacks are freed with it (ASan sees any leak).
    EXPECT_EQ(first->hostWindow()->pendingScriptIds(), (std::vector<std::int32_t>{start, start + 2}));
    // Each host window holds only the ids of its own calls, even though the numbers interleave.
    EXPECT_EQ(second->hostWindow()->pendingScriptIds(), std::vector<std::int32_t>{start + 1});
}

TEST_F(WebViewWidget, AfterTheIdsWrapAroundACallSkipsAnIdStillPending) {
    WebView* view = live();
    webview2::testing::faults().scriptsNeverComplete = true;
    // The counter is unsigned: as an int32 id 0xffffffff reads -1, and the call after it wraps to
    // 0.
    zel::pui::WinMfcWebView::nextScriptId = 0xffffffffu;
    int ran = 0;
    view->callScriptFunction("a", {}, runs([&] { ++ran; }));  // id -1
    view->callScriptFunction("b", {}, runs([&] { ++ran; }));  // id 0
    zel::pui::WinMfcWebView::nextScriptId = 0xffffffffu;              // 2^32 calls later
    view->callScriptFunction("c", {}, runs([&] { ++ran; }));  // -1 and 0 are held: 1
    // Ids are listed in the order of the calls that took them.
    EXPECT_EQ(view->hostWindow()->pendingScriptIds(), (std::vector<std::int32_t>{-1, 0, 1}));
    EXPECT_EQ(eventsStarting({"script#"}).size(), 3u);  // each call was sent
}

TEST_F(WebViewWidget, AScriptCallBeforeTheBrowserExistsNeverRunsItsCallback) {
    int ran = 0;
    // Never placed, so it has no host window and its call goes nowhere.
    WebView unplaced(Rect(0, 0, 10, 10));
    unplaced.callScriptFunction("f", {}, runs([&] { ++ran; }));
    WebView* view = place(new WebView(Rect(0, 0, 100, 100)));
    // The browser does not exist yet; unlike an address, the call is not kept for later.
    view->callScriptFunction("f", {}, runs([&] { ++ran; }));
    host.pumpMessages();
    // On failure the recorded browser events are printed.
    EXPECT_TRUE(view->hostWindow()->hasWebView()) << ::testing::PrintToString(webview2::testing::events());
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(eventsStarting({"script#"}).empty());
}

TEST_F(WebViewWidget, ACompletionAfterCloseRunsNoCallbackAndLeavesTheOutcome) {
    webview2::testing::faults().latency.script = 50;
    webview2::testing::setScriptResponder([](const std::wstring&) { return webview2::testing::ScriptAnswer{S_OK, L"\"late\""}; });
    WebView* view = live();
    int ran = 0;
    view->callScriptFunction("f", {}, runs([&] { ++ran; }));
    // The browser is closed while the script's completion is still 50 ms away.
    view->hostWindow()->closeWebView();
    elapse(50);
    EXPECT_EQ(ran, 0);
    // The late answer "late" is not stored as the outcome.
    EXPECT_EQ(view->lastScriptResult(), "");
    EXPECT_TRUE(view->hostWindow()->pendingScriptIds().empty());  // removed when its completion came
}

// The widget leaves its window while each of the browser's steps is still on its way: the
// completion that arrives later touches nothing that is gone, a controller that arrives
// late is closed, and every browser object is released (TearDown counts them).
TEST_F(WebViewWidget, TeardownWhileTheBrowserIsOnItsWayLeavesNothingBehind) {
    struct Case {
        const char* what;
        // Points at the one latency field the case delays.
        int webview2::testing::Latency::*step;
        bool deleteWidget;
    } cases[] = {
        {"environment pending, detached", &webview2::testing::Latency::environment, false},
        {"controller pending, detached", &webview2::testing::Latency::controller, false},
        {"environment pending, deleted", &webview2::testing::Latency::environment, true},
        {"controller pending, deleted", &webview2::testing::Latency::controller, true},
        {"script pending, deleted", &webview2::testing::Latency::script, true},
        {"navigation pending, deleted", &webview2::testing::Latency::navigation, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset each time so no latency or fault from the previous case carries over.
        webview2::testing::faults() = {};
        webview2::testing::faults().latency.*c.step = 200;
        webview2::testing::clearEvents();
        int ran = 0;
        WebView* view = place(new WebView(Rect(0, 0, 100, 100)));
        view->navigate("example.org");
        // For the controller case, 10 ms lets the environment arrive so that only the controller
        // is still pending.
        elapse(c.step == &webview2::testing::Latency::controller ? 10 : 0);
        // The script case first lets the browser come up, so the call is actually sent and its
        // completion is what is pending.
        if (c.step == &webview2::testing::Latency::script) {
            host.pumpMessages();
            view->callScriptFunction("f", {}, runs([&] { ++ran; }));
        }
        if (c.deleteWidget) {
            drop(view);
        } else {
            window->removeWidget(view);
            // Detaching clears the platform window at once, while deliveries are still
            // outstanding.
            EXPECT_EQ(view->platformWindow(), nullptr);
        }
        // 300 ms is past the 200 ms delay, so every held delivery has arrived by the checks below.
        elapse(300);
        EXPECT_EQ(webview2::testing::pendingDeliveries(), 0);
        EXPECT_EQ(ran, 0);
        EXPECT_EQ(webview2::testing::liveObjectCount(), 0) << liveObjectsText();
        if (c.step == &webview2::testing::Latency::controller) {
            // A controller that arrives after its widget left is closed exactly once.
            EXPECT_EQ(eventsStarting({"close controller"}).size(), 1u);
        }
        // A detached view was only removed, so it is deleted here, after the checks.
        if (!c.deleteWidget) drop(view);
    }
}

TEST_F(WebViewWidget, RemovingAndAddingAgainGivesAFreshHostWindowWithoutTheOldPage) {
    WebView* view = live();
    view->navigate("example.org");
    host.pumpMessages();
    // Window handles are never reused, where a freed host window's address may be.
    const HWND first = view->platformWindow()->GetSafeHwnd();
    webview2::testing::clearEvents();
    window->removeWidget(view);
    // Removing the widget forgets its page: url() reads empty.
    EXPECT_EQ(view->url(), "");
    EXPECT_EQ(view->platformWindow(), nullptr);
    view->navigate("lost.example");  // no host window: forgotten
    window->addWidget(view);
    host.pumpMessages();
    EXPECT_NE(view->hostWindow(), nullptr);
    EXPECT_TRUE(view->hostWindow()->hasWebView());
    EXPECT_EQ(view->url(), "");
    // Only the blank page the old host window was sent away to.
    const std::vector<std::string> navigations = eventsStarting({"navigate"});
    ASSERT_EQ(navigations.size(), 1u);
    // Neither "example.org" nor "lost.example" is sent to the new host window.
    EXPECT_NE(navigations[0].find("\"about:blank\""), std::string::npos);
    // A different handle shows the host window was made anew rather than reused.
    EXPECT_NE(view->platformWindow()->GetSafeHwnd(), first);
    const std::vector<std::string> closes = eventsStarting({"close controller"});
    // The single close is the old host window's controller.
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(WebViewWidget, TheControllerFollowsTheClientAreaButNotAZeroSize) {
    WebView* view = live(Rect(0, 0, 200, 100));
    webview2::testing::clearEvents();
    const HWND hostWindow = view->platformWindow()->GetSafeHwnd();
    // The controller's bounds follow the new client area, (0,0,300,150).
    SetWindowPos(hostWindow, nullptr, 0, 0, 300, 150, SWP_NOMOVE | SWP_NOZORDER);
    // A zero size sends no bounds, so only one bounds event is expected.
    SetWindowPos(hostWindow, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
    std::vector<std::string> bounds = eventsStarting({"bounds"});
    ASSERT_EQ(bounds.size(), 1u);
    EXPECT_NE(bounds[0].find("(0,0,300,150)"), std::string::npos) << bounds[0];
}

// Refuses every new host window, as the system may.
LRESULT CALLBACK refuseHostWindows(int code, WPARAM wParam, LPARAM lParam) {
    // Returning nonzero for HCBT_CREATEWND makes the window's creation fail.
    if (code == HCBT_CREATEWND) {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        const LPCWSTR name = create->lpcs->lpszClass;
        // The class may be an atom rather than a string, so only string names are compared.
        if (!IS_INTRESOURCE(name) && std::wstring(name) == L"EdgeBrowserHost") return 1;
    }
    // Every other window is passed on unchanged.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(WebViewWidget, AWindowThatCannotBeMadeLeavesTheWidgetWithoutAPageAndLeaksNothing) {
    const HHOOK hook = SetWindowsHookExW(WH_CBT, refuseHostWindows, nullptr, GetCurrentThreadId());
    WebView* view = place(new WebView(Rect(0, 0, 100, 100)));
    // The hook covers only placing, so just the host window's creation is refused.
    UnhookWindowsHookEx(hook);
    host.pumpMessages();
    ASSERT_NE(view->hostWindow(), nullptr);
    // The host window object exists but has no window handle.
    EXPECT_EQ(view->hostWindow()->GetSafeHwnd(), nullptr);
    view->navigate("example.org");
    // With no browser, url() reads the address as given, without the address rules.
    EXPECT_EQ(view->url(), "example.org");
    // No environment event: browser creation was never started.
    EXPECT_TRUE(eventsStarting({"environment"}).empty());
}

TEST_F(WebViewWidget, ACopyShowsNothingUntilPlacedAndNavigated) {
    WebView* view = live(Rect(5, 6, 70, 80));
    view->navigate("example.org");
    host.pumpMessages();
    // clone returns a new widget that the test owns and deletes.
    std::unique_ptr<zel::pui::Widget> copy(view->clone());
    auto* copied = dynamic_cast<WebView*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->platformWindow(), nullptr);
    EXPECT_EQ(copied->url(), "");
    EXPECT_EQ(copied->type(), zel::pui::kWebViewType);
    EXPECT_EQ(copied->frame().size.width, 70);
    // The copy keeps type and frame size but neither the page nor the id.
    EXPECT_NE(copied->id(), view->id());
}

}  // namespace
