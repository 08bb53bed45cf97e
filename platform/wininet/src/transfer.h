// One HTTP exchange as the WinINet functions drive it, and the HTTP engine that makes the
// exchanges: libwin32_http.so, over libcurl, loaded beside libwin32.so at the first request
// (internal_own_libraries.h), so that a process that never does HTTP never maps libcurl and
// its dependencies. Both libraries are built from this tree together, so the table between
// them may speak C++.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wininet_impl {

struct TransferSetup {
    std::string url;  // http or https
    std::string agent;
    bool direct = false;  // no proxy at all; else the environment's proxy settings
    std::string verb = "GET";
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    // What tests set through wininet/testing.h when the request is sent.
    std::vector<std::string> trustedAuthorityPems;
    std::vector<std::string> failingHosts;  // lower case
    std::vector<std::string> connectTo;     // curl's connect-to list ("host:port:address:port")
};

// What an exchange asks of the process that runs it.
struct TransferHooks {
    std::function<bool()> cancelled;  // true ends the exchange (ERROR_INTERNET_OPERATION_CANCELLED)
    ULONGLONG (*tickCount)() = nullptr;  // the one clock of the win32 stand-in
};

// Driven by the thread that asks: start runs the exchange until the answer's body begins,
// read until body bytes are at hand.
class Transfer {
public:
    virtual ~Transfer() = default;
    // Runs until the answer's body begins or the exchange ends. 0, or the WinINet error.
    virtual DWORD start() = 0;
    // Copies up to `size` body bytes; `copied` is 0 at the end of the body. 0, or the
    // WinINet error that cut the body short (after the bytes received before it).
    virtual DWORD read(void* buffer, DWORD size, DWORD& copied) = 0;
    virtual const std::string& failureText() const = 0;
};

// The table the engine's one exported function (kHttpEngineEntry) returns.
struct HttpEngine {
    // 0 for an http or https URL, else the WinINet error for it.
    DWORD (*urlError)(const std::string& url);
    std::unique_ptr<Transfer> (*open)(const TransferSetup& setup, TransferHooks hooks);
};

inline constexpr const char* kHttpEngineLibrary = "libwin32_http.so";
inline constexpr const char* kHttpEngineEntry = "win32_http_engine";

// Through the engine, loaded at the first call. Without it every exchange fails with
// ERROR_INTERNET_INTERNAL_ERROR and the loader's reason as its text, and urlError passes
// every URL on to that failure.
DWORD urlError(const std::string& url);
std::unique_ptr<Transfer> openTransfer(const TransferSetup& setup, std::function<bool()> cancelled);

}  // namespace wininet_impl
