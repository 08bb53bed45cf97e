// Shared internals of the web view stand-in (not installed).
#pragma once
#include <windows.h>
#include <WebView2.h>
#include <ole/com_object.h>
#include <webview2/object_count.h>
#include <webview2/testing.h>
#include <wrl.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace webview2impl {

using Microsoft::WRL::ComPtr;

// A COM object of the engine: counted among the live objects under its interface.
template <class Interface, const IID&... Ids>
class Counted : public win32::detail::ComObject<Interface, Ids...> {
public:
    Counted() { webview2::detail::countObject(typeid(Interface).name(), +1); }

protected:
    ~Counted() override { webview2::detail::countObject(typeid(Interface).name(), -1); }
};

// ---- record.cpp ----
void record(const std::string& line);
// The text quoted, with `"` and `\` escaped, UTF-8.
std::string quoted(const std::wstring& text);
std::string hresultText(HRESULT result);
// The installed runtime's folder; "" for none.
std::wstring installedRuntime();
// The responder's answer for a script, or the script fault's.
webview2::testing::ScriptAnswer answerFor(const std::wstring& script);

// ---- delivery.cpp ----
// Runs the work from the calling thread's message loop once `latency` milliseconds have
// passed on the one clock (0: at the next pump).
void post(int latency, std::function<void()> work);
void dropDeliveries();
int deliveriesPending();

// ---- strings ----
// A copy made with CoTaskMemAlloc.
LPWSTR taskString(const std::wstring& text);

// ---- What one controller shows, shared by the controller, its web view and its window.
struct Page {
    int number = 0;  // controller#N in the record
    bool closed = false;
    HWND content = nullptr;  // the content window
    std::wstring source = L"about:blank";
    std::vector<std::wstring> history{L"about:blank"};
    std::size_t current = 0;   // the history entry shown
    int navigationUnderWay = 0;  // its number, 0 when none
};

// What a call on the objects of a closed page, or with a null out pointer, answers; S_OK
// when it may go on.
inline HRESULT refusal(const Page& page) { return page.closed ? HRESULT_FROM_WIN32(ERROR_INVALID_STATE) : S_OK; }
inline HRESULT refusal(const Page& page, const void* out) {
    if (const HRESULT closed = refusal(page)) return closed;
    return out == nullptr ? E_POINTER : S_OK;
}

// ---- controller.cpp ----
// A controller over a new content window under `parent`; null when the window cannot be
// made. `withWebView` false: get_CoreWebView2 gives null.
ICoreWebView2Controller* newController(HWND parent, bool withWebView);

// ---- web_view.cpp ----
ICoreWebView2* newWebView(std::shared_ptr<Page> page);

// ---- content_window.cpp ----
// A child window under `parent` that paints the page; null when it cannot be made.
HWND createContentWindow(HWND parent, Page* page);

}  // namespace webview2impl
