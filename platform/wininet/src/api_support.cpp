/*
 * Helpers the exported functions share. narrow turns UTF-16 text into UTF-8, headerLines checks
 * and splits header blocks, and setupFor seeds a request's TransferSetup from its session. The
 * failure helpers set the thread's last error, and sendKept also stores the failure text in a
 * thread_local string for InternetGetLastResponseInfoW.
 */
#include "api_support.h"

#include <cwchar>

namespace wininet_impl {

std::string narrow(LPCWSTR text, DWORD length) {
    if (text == nullptr) return {};
    // The first conversion call only sizes the output and the second fills it; if conversion
    // fails, bytes is 0 and the result is "".
    const std::size_t units = length == static_cast<DWORD>(-1) ? std::wcslen(text) : length;
    if (units == 0) return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(units), nullptr, 0, nullptr, nullptr);
    std::string result(bytes > 0 ? bytes : 0, '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(units), result.data(), bytes, nullptr, nullptr);
    return result;
}

bool headerLines(const std::string& text, std::vector<std::string>& lines) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        begin = end + 1;
        // Lines of only spaces and tabs are skipped, so a trailing "\r\n\r\n" is accepted.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const std::size_t colon = line.find(':');
        // A line such as ":x" or "abc" rejects the whole text, but lines before it have already
        // been pushed into lines.
        if (colon == 0 || colon == std::string::npos) return false;
        lines.push_back(line);
    }
    return true;
}

TransferSetup setupFor(const Session& session, std::string url, std::string verb, DWORD flags) {
    TransferSetup setup;
    setup.url = std::move(url);
    setup.agent = session.agent;
    setup.direct = session.direct;
    setup.verb = std::move(verb);
    if (flags & INTERNET_FLAG_PRAGMA_NOCACHE) setup.headers.push_back("Pragma: no-cache");
    return setup;
}

// The handle enters the table only after a successful send, so a failed send leaves no entry
// behind.
HINTERNET sendAndKeep(const std::shared_ptr<Request>& request, const std::vector<std::string>& extraHeaders,
                      std::string body) {
    if (!sendKept(*request, extraHeaders, std::move(body))) return nullptr;
    return addHandle(request);
}

BOOL sendKept(Request& request, const std::vector<std::string>& extraHeaders, std::string body) {
    const DWORD error = request.send(extraHeaders, std::move(body));
    if (error == 0) return TRUE;
    // The failure text is saved before failCall sets the last error.
    lastResponseInfo() = request.failureText();
    return failCall(error);
}

HINTERNET failHandle(DWORD error) {
    SetLastError(error);
    return nullptr;
}

BOOL failCall(DWORD error) {
    SetLastError(error);
    return FALSE;
}

std::string& lastResponseInfo() {
    // Being thread_local, one thread's failure text never replaces another's.
    thread_local std::string text;
    return text;
}

}  // namespace wininet_impl
