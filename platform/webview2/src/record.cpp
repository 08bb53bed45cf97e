// What the tests see of the engine and set for it: the record of events, the live-object
// count, the faults, the installed runtime and the script responder.
#include "internal.h"

#include "../../win32/src/internal.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

// Every field is read and written under mutex, except faults, which faults() hands out by
// reference without taking the lock.
struct State {
    std::mutex mutex;
    std::vector<std::string> events;
    // Holds only nonzero counts, because countObject erases an entry as soon as its sum returns to
    // zero.
    std::map<std::string, int> live;  // by mangled type name
    webview2::testing::Faults faults;
    std::wstring installedRuntime;
    std::function<webview2::testing::ScriptAnswer(const std::wstring&)> responder;
};

State& state() {
    static State* instance = new State;  // objects may still be counted at exit
    return *instance;
}

// __cxa_demangle returns a malloc'd buffer, which std::free releases. On any failure the status is
// nonzero and the text is null, so the raw name is kept, and freeing a null pointer does nothing.
std::string demangled(const std::string& name) {
    int status = 0;
    char* text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    std::string result = status == 0 && text != nullptr ? text : name;
    std::free(text);
    return result;
}

}  // namespace

namespace webview2::detail {

// operator[] creates a missing entry at 0 before adding delta, so +1 and then -1 for one name
// leaves no entry at all. A count that goes negative stays in the map.
void countObject(const char* interfaceName, int delta) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if ((s.live[interfaceName] += delta) == 0) s.live.erase(interfaceName);
}

}  // namespace webview2::detail

namespace webview2impl {

void record(const std::string& line) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.events.push_back(line);
}

// Only the quote and the backslash are escaped, so a"b gives "a\"b". Bytes of multi-byte UTF-8
// sequences never equal either character, so they pass through unchanged.
std::string quoted(const std::wstring& text) {
    std::string out = "\"";
    for (char c : win32impl::utf16ToUtf8(text)) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The format always writes "0x" and eight hex digits, for example E_INVALIDARG gives 0x80070057.
// That is ten characters plus the terminator, which fits the 16-byte buffer.
std::string hresultText(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(result));
    return text;
}

std::wstring installedRuntime() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.installedRuntime;
}

// A scriptError fault wins over any responder. The responder is copied under the lock and called
// after it is released, so a responder may itself call record or setScriptResponder without
// blocking on the non-recursive mutex. With no responder set, a default ScriptAnswer is returned.
webview2::testing::ScriptAnswer answerFor(const std::wstring& script) {
    std::function<webview2::testing::ScriptAnswer(const std::wstring&)> responder;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        if (s.faults.scriptError != S_OK) return {s.faults.scriptError, s.faults.scriptErrorText};
        responder = s.responder;
    }
    return responder ? responder(script) : webview2::testing::ScriptAnswer{};
}

// The copy includes the terminating null. The caller owns the block and frees it with
// CoTaskMemFree. The result is null when the allocation fails.
LPWSTR taskString(const std::wstring& text) {
    auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(WCHAR)));
    if (copy != nullptr) std::copy(text.c_str(), text.c_str() + text.size() + 1, copy);
    return copy;
}

}  // namespace webview2impl

namespace webview2::testing {

// Paths are split only on '/'. For "a/b/c", a failed create of c recursively makes "a/b" and then
// retries c. A path with no slash, or whose only slash is the first character, gives up with
// false. On success an empty kRuntimeMarker file is written into the folder.
bool makeRuntimeFolder(const std::string& folder) {
    const std::wstring wide = win32impl::utf8ToUtf16(folder);
    if (!CreateDirectoryW(wide.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        // Make the parents first, one level at a time.
        const std::size_t slash = folder.find_last_of('/');
        if (slash == std::string::npos || slash == 0 || !makeRuntimeFolder(folder.substr(0, slash))) return false;
        if (!CreateDirectoryW(wide.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
    }
    FILE* marker = _wfsopen((wide + L"/" + kRuntimeMarker).c_str(), L"wb", _SH_DENYNO);
    if (marker == nullptr) return false;
    std::fclose(marker);
    return true;
}

void setInstalledRuntime(const std::wstring& folder) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.installedRuntime = folder;
}

Faults& faults() { return state().faults; }

void setScriptResponder(std::function<ScriptAnswer(const std::wstring& script)> responder) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.responder = std::move(responder);
}

std::vector<std::string> events() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.events;
}

void clearEvents() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.events.clear();
}

std::map<std::string, int> liveObjects() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::map<std::string, int> named;
    // Two mangled names can demangle to the same text, so their counts are added together instead
    // of overwriting each other.
    for (const auto& [name, count] : s.live) named[demangled(name)] += count;
    return named;
}

// Takes the lock only through liveObjects, so it sees one consistent snapshot.
int liveObjectCount() {
    int total = 0;
    for (const auto& [name, count] : liveObjects()) total += count;
    return total;
}

int pendingDeliveries() { return webview2impl::deliveriesPending(); }

// Live-object counts are left untouched, so objects still alive across a reset remain visible to
// liveObjects.
void reset() {
    webview2impl::dropDeliveries();
    State& s = state();
    std::function<ScriptAnswer(const std::wstring&)> responder;
    {
        std::lock_guard lock(s.mutex);
        s.events.clear();
        s.faults = Faults{};
        s.installedRuntime.clear();
        // The moved-out responder is destroyed when the local goes out of scope after the lock is
        // released. Destructors of objects it captured may therefore call record or countObject
        // without blocking.
        responder = std::move(s.responder);  // destroyed outside the lock
        // A moved-from std::function is valid but unspecified, so it is cleared explicitly.
        s.responder = nullptr;
    }
}

}  // namespace webview2::testing
