// Test hooks of the web view stand-in: where the installed runtime is, the faults to
// inject, the answers scripts give, the record of what the engine was asked and did, and
// the count of its live objects. `aihost --webview` sets the same. Nothing here exists on
// Windows.
#pragma once
#include <windows.h>
#include <WebView2.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace webview2::testing {

// The file whose presence marks a folder as a runtime's folder.
inline constexpr const wchar_t* kRuntimeMarker = L"zelwebview2.runtime";

// Makes the POSIX folder (with its parents) and the marker in it; false when it cannot.
bool makeRuntimeFolder(const std::string& folder);

// The runtime an empty browser folder means (a Windows path); "" for none, as at start.
void setInstalledRuntime(const std::wstring& folder);

// How a completion that should carry an object arrives.
enum class Completion {
    Normal,            // (S_OK, the object)
    FailsWithoutObject,  // (E_FAIL, null)
    OkWithoutObject,   // (S_OK, null)
};

// Milliseconds on the one clock from a request to its completion or event; 0: the next pump.
struct Latency {
    int environment = 0;
    int controller = 0;
    int navigation = 0;
    int script = 0;
};

struct Faults {
    HRESULT loaderError = S_OK;  // the loader answers this at once, without a completion
    Completion environment = Completion::Normal;
    Completion controller = Completion::Normal;  // OkWithoutObject answers like FailsWithoutObject
    bool controllerWithoutWebView = false;       // get_CoreWebView2 gives null
    HRESULT navigateError = S_OK;                // Navigate answers this and does nothing
    std::wstring failingAddressPart;             // a navigation whose address holds it fails
    COREWEBVIEW2_WEB_ERROR_STATUS failingStatus = COREWEBVIEW2_WEB_ERROR_STATUS_CANNOT_CONNECT;
    bool navigationsNeverComplete = false;  // NavigationStarting only
    HRESULT scriptError = S_OK;             // every script fails with this and the text
    std::wstring scriptErrorText;
    bool scriptsNeverComplete = false;
    Latency latency;
};

// The faults in force, to read and change in place; none at start.
Faults& faults();

// What a script gives: the completion's code and JSON text.
struct ScriptAnswer {
    HRESULT result = S_OK;
    std::wstring json = L"null";
};
// Answers each script (asked when ExecuteScript is called); null for (S_OK, "null").
void setScriptResponder(std::function<ScriptAnswer(const std::wstring& script)> responder);

// The record, one line per request and outcome, UTF-8, for example
//   environment "C:\R\Application\1.2.3.4" "/home/u/.local/share/Kestrov/Plaqet 23/WebView2"
//   controller#1 created     bounds#1 (0,0,600,764)     visible#1 1
//   navigate#1 "http://example.org"     navigation#1 completed 1 "http://example.org"
//   script#1 "f(\"x\")" -> 0x00000000 "null"     close controller#1
std::vector<std::string> events();
void clearEvents();

// Live objects by interface name (the engine's own and the handler objects made with
// Microsoft::WRL::Callback); interfaces with none are left out.
std::map<std::string, int> liveObjects();
int liveObjectCount();

// Completions and events posted and not delivered yet.
int pendingDeliveries();

// As at start: no runtime, no faults, no responder, an empty record; undelivered
// completions are dropped (releasing what they hold).
void reset();

}  // namespace webview2::testing
