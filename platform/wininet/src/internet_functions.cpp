// InternetOpenW, InternetOpenUrlW, InternetReadFile, InternetCloseHandle and
// InternetGetLastResponseInfoW.
#include <wininet.h>

#include "api_support.h"
#include "test_hooks.h"

using namespace wininet_impl;

extern "C" {

// Only the preconfigured and direct access types are accepted; the proxy name, the bypass list and
// the flags are ignored, and the Session is told to skip proxies only for
// INTERNET_OPEN_TYPE_DIRECT.
HINTERNET WINAPI InternetOpenW(LPCWSTR lpszAgent, DWORD dwAccessType, LPCWSTR, LPCWSTR, DWORD) {
    if (dwAccessType != INTERNET_OPEN_TYPE_PRECONFIG && dwAccessType != INTERNET_OPEN_TYPE_DIRECT)
        return failHandle(ERROR_INVALID_PARAMETER);
    // Checked after the access type, so a bad type still reports ERROR_INVALID_PARAMETER while
    // tests refuse the open.
    if (internetOpenRefused()) return failHandle(ERROR_NOT_ENOUGH_MEMORY);
    return addHandle(std::make_shared<Session>(narrow(lpszAgent), dwAccessType == INTERNET_OPEN_TYPE_DIRECT));
}

// Checks run in this order and the first failure is reported: the session handle, a null URL, the
// engine's verdict on the URL, then the extra headers, read up to dwHeadersLength. The context
// argument is ignored.
HINTERNET WINAPI InternetOpenUrlW(HINTERNET hInternet, LPCWSTR lpszUrl, LPCWSTR lpszHeaders, DWORD dwHeadersLength,
                                  DWORD dwFlags, DWORD_PTR) {
    DWORD error = 0;
    const std::shared_ptr<Session> session = findHandle<Session>(hInternet, error);
    if (session == nullptr) return failHandle(error);
    if (lpszUrl == nullptr) return failHandle(ERROR_INVALID_PARAMETER);
    const std::string url = narrow(lpszUrl);
    if (const DWORD bad = urlError(url)) return failHandle(bad);
    std::vector<std::string> extraHeaders;
    if (lpszHeaders != nullptr && !headerLines(narrow(lpszHeaders, dwHeadersLength), extraHeaders))
        return failHandle(ERROR_INVALID_PARAMETER);
    auto request = std::make_shared<Request>(session, setupFor(*session, url, "GET", dwFlags));
    return sendAndKeep(request, extraHeaders, {});
}

BOOL WINAPI InternetReadFile(HINTERNET hFile, LPVOID lpBuffer, DWORD dwNumberOfBytesToRead,
                             LPDWORD lpdwNumberOfBytesRead) {
    // A null buffer is allowed only with a zero size, and the count pointer is required; the count
    // is zeroed before the handle lookup, so a bad handle still reports 0 bytes.
    if (lpdwNumberOfBytesRead == nullptr || (lpBuffer == nullptr && dwNumberOfBytesToRead != 0))
        return failCall(ERROR_INVALID_PARAMETER);
    *lpdwNumberOfBytesRead = 0;
    DWORD error = 0;
    const std::shared_ptr<Request> request = findHandle<Request>(hFile, error);
    if (request == nullptr) return failCall(error);
    DWORD copied = 0;
    // The count is stored even on failure, since those are the bytes received before the error cut
    // the body short; success with 0 copied marks the end of the body.
    error = request->read(lpBuffer, dwNumberOfBytesToRead, copied);
    *lpdwNumberOfBytesRead = copied;
    if (error == 0) return TRUE;
    lastResponseInfo() = request->failureText();
    return failCall(error);
}

BOOL WINAPI InternetCloseHandle(HINTERNET hInternet) {
    return closeHandle(hInternet) ? TRUE : failCall(ERROR_INVALID_HANDLE);
}

BOOL WINAPI InternetGetLastResponseInfoW(LPDWORD lpdwError, LPWSTR lpszBuffer, LPDWORD lpdwBufferLength) {
    if (lpdwError == nullptr || lpdwBufferLength == nullptr) return failCall(ERROR_INVALID_PARAMETER);
    const std::string& text = lastResponseInfo();
    // Units are UTF-16 code units, 0 for empty text, and the length must leave room for the
    // terminator: with "abc", units is 3, so a null buffer or a length below 4 gets 4 back with
    // ERROR_INSUFFICIENT_BUFFER, while success leaves 3.
    const int units = text.empty() ? 0
                                   : MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                         nullptr, 0);
    *lpdwError = 0;
    if (lpszBuffer == nullptr || *lpdwBufferLength < static_cast<DWORD>(units) + 1) {
        *lpdwBufferLength = static_cast<DWORD>(units) + 1;
        return failCall(ERROR_INSUFFICIENT_BUFFER);
    }
    if (units > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), lpszBuffer, units);
    lpszBuffer[units] = 0;
    *lpdwBufferLength = static_cast<DWORD>(units);
    return TRUE;
}

}  // extern "C"
