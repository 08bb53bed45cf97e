// The web view stand-in on its own: the loader's answers, completions that arrive only
// through the message loop and after their latency, the controller and web view with their
// events, faults, and the count of live objects.
#include <windows.h>
#include <WebView2.h>
#include <webview2/testing.h>
#include <win32/testing.h>
#include <wrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/temp_home.h"

#ifndef E_PENDING
// Marks a completion that has not been delivered yet in the out values.
#define E_PENDING _HRESULT_TYPEDEF_(0x8000000AL)
#endif

namespace {

using Microsoft::WRL::Callback;
using Microsoft::WRL::ComPtr;
using webview2::testing::Completion;

// Each test starts with both testing states reset and a manual clock. It has a runtime folder and
// a profile path under a temporary home, plus a parent popup window for controllers.
class WebView2Engine : public ::testing::Test {
protected:
    void SetUp() override {
        win32::testing::reset();
        webview2::testing::reset();
        win32::testing::useManualClock(1'700'000'000'000'000);
        runtime_ = home_.root() + "/runtime";
        // The home root, which lacks what makeRuntimeFolder puts in place, is refused by the
        // loader in the "folder without marker" case.
        ASSERT_TRUE(webview2::testing::makeRuntimeFolder(runtime_));
        profile_ = home_.root() + "/profile";
        WNDCLASSW parentClass{};
        parentClass.lpfnWndProc = DefWindowProcW;
        parentClass.lpszClassName = L"ZelWebView2TestParent";
        RegisterClassW(&parentClass);
        parent_ = CreateWindowExW(0, L"ZelWebView2TestParent", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                  nullptr, nullptr);
    }

    // The window is destroyed and the web view state reset before the count is checked. Any object
    // still live after the reset was left behind by the test.
    void TearDown() override {
        DestroyWindow(parent_);
        webview2::testing::reset();
        EXPECT_EQ(webview2::testing::liveObjectCount(), 0);
        win32::testing::reset();
    }

    // Asks for an environment; the completion's code and object land in the out values.
    HRESULT environment(const std::wstring& browser, const std::wstring& profile, HRESULT* completed,
                        ComPtr<ICoreWebView2Environment>* made) {
        // Returns the loader's immediate answer. The callback writes the out values later, and
        // only while messages are pumped.
        return CreateCoreWebView2EnvironmentWithOptions(
            browser.c_str(), profile.c_str(), nullptr,
            Callback<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
                [completed, made](HRESULT result, ICoreWebView2Environment* env) {
                    *completed = result;
                    *made = env;
                    return S_OK;
                })
                .Get());
    }

    // A live controller and its web view.
    void controller(ComPtr<ICoreWebView2Controller>* controller, ComPtr<ICoreWebView2>* webView) {
        HRESULT completed = E_PENDING;
        ComPtr<ICoreWebView2Environment> env;
        ASSERT_EQ(environment(wide(runtime_), wide(profile_), &completed, &env), S_OK);
        // The completion arrives only through the message loop, so env is empty until this pump.
        win32::testing::pumpMessages();
        ASSERT_TRUE(env);
        // The call's own result is not checked; the ASSERT after the next pump catches a missing
        // controller. ASSERT here returns only from this helper, not from the test.
        env->CreateCoreWebView2Controller(
            parent_, Callback<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
                         [controller](HRESULT, ICoreWebView2Controller* made) {
                             *controller = made;
                             return S_OK;
                         })
                         .Get());
        win32::testing::pumpMessages();
        ASSERT_TRUE(*controller);
        (*controller)->get_CoreWebView2(webView->ReleaseAndGetAddressOf());
    }

    // Widens byte by byte, which keeps the text unchanged only for ASCII paths.
    static std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

    // get_Source hands back memory that the caller frees with CoTaskMemFree, so the text is copied
    // before it is freed.
    static std::wstring source(ICoreWebView2* webView) {
        LPWSTR text = nullptr;
        if (FAILED(webView->get_Source(&text))) return L"(failed)";
        std::wstring copy = text;
        CoTaskMemFree(text);
        return copy;
    }

    zel_test::TempHome home_;
    std::string runtime_;
    std::string profile_;
    HWND parent_ = nullptr;
};

// Each row gives the loader's immediate answer, what the completion reports after a pump, and
// whether an object came with it. When the loader refuses at once, no completion is ever
// delivered, so completed stays E_PENDING. An empty browser path falls back to the installed
// runtime.
TEST_F(WebView2Engine, TheLoaderAnswersAtOnceAndCompletesOnlyThroughTheLoop) {
    struct Case {
        const char* what;
        std::wstring browser, profile, installed;
        HRESULT loaderError;
        Completion completion;
        HRESULT answer, completed;
        bool object;
    } cases[] = {
        {"runtime folder", wide(runtime_), wide(profile_), L"", S_OK, Completion::Normal, S_OK, S_OK, true},
        {"installed runtime", L"", wide(profile_), wide(runtime_), S_OK, Completion::Normal, S_OK, S_OK, true},
        {"no runtime", L"", wide(profile_), L"", S_OK, Completion::Normal, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND),
         E_PENDING, false},
        {"folder without marker", wide(home_.root()), wide(profile_), L"", S_OK, Completion::Normal,
         HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), E_PENDING, false},
        {"no profile", wide(runtime_), L"", L"", S_OK, Completion::Normal, E_ACCESSDENIED, E_PENDING, false},
        {"loader error", wide(runtime_), wide(profile_), L"", E_OUTOFMEMORY, Completion::Normal, E_OUTOFMEMORY,
         E_PENDING, false},
        {"fails without object", wide(runtime_), wide(profile_), L"", S_OK, Completion::FailsWithoutObject, S_OK,
         E_FAIL, false},
        {"ok without object", wide(runtime_), wide(profile_), L"", S_OK, Completion::OkWithoutObject, S_OK, S_OK,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets per row, so that faults and the installed runtime from the previous row do not
        // carry over.
        webview2::testing::reset();
        webview2::testing::setInstalledRuntime(c.installed);
        webview2::testing::faults().loaderError = c.loaderError;
        webview2::testing::faults().environment = c.completion;
        HRESULT completed = E_PENDING;
        ComPtr<ICoreWebView2Environment> made;
        EXPECT_EQ(environment(c.browser, c.profile, &completed, &made), c.answer);
        EXPECT_EQ(completed, E_PENDING);  // never during the call
        win32::testing::pumpMessages();
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(static_cast<bool>(made), c.object);
    }
    // The rows that succeeded left an EBWebView folder inside the profile.
    EXPECT_TRUE(std::filesystem::is_directory(profile_ + "/EBWebView"));
}

// With a 250 ms latency, 249 ms of running messages leave the completion queued as one pending
// delivery; one more millisecond delivers it.
TEST_F(WebView2Engine, LatencyHoldsACompletionUntilTheClockPassesIt) {
    webview2::testing::faults().latency.environment = 250;
    HRESULT completed = E_PENDING;
    ComPtr<ICoreWebView2Environment> made;
    ASSERT_EQ(environment(wide(runtime_), wide(profile_), &completed, &made), S_OK);
    win32::testing::runMessagesFor(249);
    EXPECT_EQ(completed, E_PENDING);
    EXPECT_EQ(webview2::testing::pendingDeliveries(), 1);
    win32::testing::runMessagesFor(1);
    EXPECT_EQ(completed, S_OK);
}

// A bare host and a drive path are refused with E_INVALIDARG and raise no events, so only the two
// accepted navigations appear in seen. An address containing failingAddressPart completes with
// IsSuccess 0 and CANNOT_CONNECT and does not become the source. GoBack then returns to
// about:blank.
TEST_F(WebView2Engine, NavigationRaisesItsEventsAndKeepsTheHistory) {
    ComPtr<ICoreWebView2Controller> control;
    ComPtr<ICoreWebView2> webView;
    controller(&control, &webView);
    std::vector<std::string> seen;
    EventRegistrationToken starting{}, completed{};
    webView->add_NavigationStarting(
        Callback<ICoreWebView2NavigationStartingEventHandler>([&](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) {
            LPWSTR uri = nullptr;
            args->get_Uri(&uri);
            // Narrows the wide address one character at a time, which is right for the ASCII
            // addresses used here.
            seen.push_back("starting " + std::string(uri, uri + std::wstring(uri).size()));
            CoTaskMemFree(uri);
            return S_OK;
        }).Get(),
        &starting);
    webView->add_NavigationCompleted(
        Callback<ICoreWebView2NavigationCompletedEventHandler>([&](ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs* args) {
            BOOL success = FALSE;
            COREWEBVIEW2_WEB_ERROR_STATUS status{};
            args->get_IsSuccess(&success);
            args->get_WebErrorStatus(&status);
            seen.push_back("completed " + std::to_string(success) + " " + std::to_string(status));
            return S_OK;
        }).Get(),
        &completed);
    EXPECT_EQ(source(webView.Get()), L"about:blank");
    EXPECT_EQ(webView->Navigate(L"example.org"), E_INVALIDARG);
    EXPECT_EQ(webView->Navigate(L"C:\\Pages\\a.html"), E_INVALIDARG);  // a drive, not a scheme
    EXPECT_EQ(webView->Navigate(L"http://a.example"), S_OK);
    win32::testing::pumpMessages();
    webview2::testing::faults().failingAddressPart = L"down.example";
    EXPECT_EQ(webView->Navigate(L"http://down.example"), S_OK);
    win32::testing::pumpMessages();
    EXPECT_EQ(seen, (std::vector<std::string>{"starting http://a.example", "completed 1 0", "starting http://down.example",
                                              "completed 0 " + std::to_string(COREWEBVIEW2_WEB_ERROR_STATUS_CANNOT_CONNECT)}));
    EXPECT_EQ(source(webView.Get()), L"http://a.example");
    BOOL can = FALSE;
    webView->get_CanGoBack(&can);
    EXPECT_TRUE(can);
    webView->GoBack();
    win32::testing::pumpMessages();
    EXPECT_EQ(source(webView.Get()), L"about:blank");

    // Removing a token twice, or a token never handed out, gives E_INVALIDARG.
    EXPECT_EQ(webView->remove_NavigationStarting(starting), S_OK);
    EXPECT_EQ(webView->remove_NavigationStarting(starting), E_INVALIDARG);
    EXPECT_EQ(webView->remove_NavigationCompleted(EventRegistrationToken{999999}), E_INVALIDARG);
    EXPECT_EQ(webView->remove_NavigationCompleted(completed), S_OK);
    EXPECT_EQ(control->Close(), S_OK);
}

// After Close, the controller, its web view and the settings fetched beforehand all answer
// ERROR_INVALID_STATE as an HRESULT, and so does a second Close.
TEST_F(WebView2Engine, AClosedControllerAnswersInvalidStateEverywhere) {
    ComPtr<ICoreWebView2Controller> control;
    ComPtr<ICoreWebView2> webView;
    controller(&control, &webView);
    ComPtr<ICoreWebView2Settings> settings;
    webView->get_Settings(settings.ReleaseAndGetAddressOf());
    ASSERT_EQ(control->Close(), S_OK);
    const HRESULT invalid = HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    EXPECT_EQ(control->Close(), invalid);
    EXPECT_EQ(control->put_Bounds(RECT{0, 0, 10, 10}), invalid);
    EXPECT_EQ(webView->Navigate(L"http://a.example"), invalid);
    EXPECT_EQ(webView->ExecuteScript(L"f()", nullptr), invalid);
    EXPECT_EQ(settings->put_AreDefaultScriptDialogsEnabled(FALSE), invalid);
    LPWSTR text = nullptr;
    EXPECT_EQ(webView->get_Source(&text), invalid);
    EXPECT_EQ(win32::testing::liveWindowCount(), 2);  // the parent and the queue, no page
}

// Objects are counted by interface name. Releasing the controller removes it from the count at
// once, while the count reaches zero only after the web view is released and messages are pumped.
TEST_F(WebView2Engine, EveryObjectIsCountedUntilItsLastRelease) {
    ComPtr<ICoreWebView2Controller> control;
    ComPtr<ICoreWebView2> webView;
    controller(&control, &webView);
    EXPECT_EQ(webview2::testing::liveObjects().count("ICoreWebView2Controller"), 1u);
    EXPECT_EQ(webview2::testing::liveObjects().count("ICoreWebView2"), 1u);
    control.Reset();
    EXPECT_EQ(webview2::testing::liveObjects().count("ICoreWebView2Controller"), 0u);
    webView.Reset();
    win32::testing::pumpMessages();
    EXPECT_EQ(webview2::testing::liveObjectCount(), 0);
}

}  // namespace
