/*
 * Runs one GET transfer on the worker. It opens the URL through the GET session's shared handle in
 * a single call, reads the body, and reports through HttpRequestState's helpers.
 */
#include "zel_plat/Sources/http/InternetGETImpl.h"

#include "core/utils/Strings.h"
#include "zel_plat/Sources/http/InternetErrors.h"

namespace zel::plat {

namespace {

// Fetch from the origin every time, never write to the cache, and show no WinINet dialogs.
constexpr DWORD kOpenFlags =
    INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI | INTERNET_FLAG_PRAGMA_NOCACHE;

}  // namespace

__InternetGETImpl::__InternetGETImpl(const std::string& url, utils::Callback* response, utils::Callback* error,
                                     bool async)
    : HttpRequestState(getSession(), url, response, error, async) {}

void __InternetGETImpl::transfer() {
    const HINTERNET internet = session().handle();
    // The handle is null when the session's InternetOpenW failed.
    if (internet == nullptr) {
        reportFailure(-1, kNoInternetConnection);
        return;
    }
    const std::wstring wideUrl = utils::utf8ToWide(url());
    const HINTERNET file = InternetOpenUrlW(internet, wideUrl.c_str(), nullptr, 0, kOpenFlags, 0);
    if (file == nullptr) {
        // The error is taken straight away, before any other call can overwrite it.
        keepWinInetError(GetLastError());
        reportError();
        return;
    }
    // With no callbacks nobody would read the body, so the handle is just closed.
    if (!hasCallbacks()) {
        InternetCloseHandle(file);
        return;
    }
    const bool whole = readBody(file);
    // Closed before reporting, whichever outcome readBody gave.
    InternetCloseHandle(file);
    if (whole) reportResponse();
    else reportError();
}

}  // namespace zel::plat
