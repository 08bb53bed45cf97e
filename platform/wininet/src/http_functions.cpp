// InternetConnectW, HttpOpenRequestW, HttpAddRequestHeadersW and HttpSendRequestA.
#include <wininet.h>

#include <cstring>

#include "api_support.h"

using namespace wininet_impl;

namespace {

std::string urlFor(const Connection& connection, bool secure, std::string path) {
    INTERNET_PORT port = connection.port;
    if (port == INTERNET_INVALID_PORT_NUMBER) port = secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    const std::string host =
        connection.server.find(':') != std::string::npos ? "[" + connection.server + "]" : connection.server;
    // "index.html" becomes "/index.html", and an empty path becomes "/".
    if (path.empty() || path.front() != '/') path.insert(0, "/");
    return (secure ? "https://" : "http://") + host + ":" + std::to_string(port) + path;
}

std::string acceptLine(LPCWSTR* types) {
    std::string line;
    for (; types != nullptr && *types != nullptr; ++types) line += (line.empty() ? "" : ", ") + narrow(*types);
    return line.empty() ? line : "Accept: " + line;
}

}  // namespace

extern "C" {

HINTERNET WINAPI InternetConnectW(HINTERNET hInternet, LPCWSTR lpszServerName, INTERNET_PORT nServerPort, LPCWSTR,
                                  LPCWSTR, DWORD dwService, DWORD, DWORD_PTR) {
    DWORD error = 0;
    std::shared_ptr<Session> session = findHandle<Session>(hInternet, error);
    if (session == nullptr) return failHandle(error);
    const std::string server = narrow(lpszServerName);
    if (dwService != INTERNET_SERVICE_HTTP || server.empty()) return failHandle(ERROR_INVALID_PARAMETER);
    return addHandle(std::make_shared<Connection>(std::move(session), server, nServerPort));
}

HINTERNET WINAPI HttpOpenRequestW(HINTERNET hConnect, LPCWSTR lpszVerb, LPCWSTR lpszObjectName, LPCWSTR,
                                  LPCWSTR lpszReferrer, LPCWSTR* lplpszAcceptTypes, DWORD dwFlags, DWORD_PTR) {
    DWORD error = 0;
    std::shared_ptr<Connection> connection = findHandle<Connection>(hConnect, error);
    if (connection == nullptr) return failHandle(error);
    const std::string verb = lpszVerb != nullptr && *lpszVerb != 0 ? narrow(lpszVerb) : "GET";
    const std::string url = urlFor(*connection, (dwFlags & INTERNET_FLAG_SECURE) != 0, narrow(lpszObjectName));
    TransferSetup setup = setupFor(*connection->session, url, verb, dwFlags);
    // Referer and Accept are added when the request is opened, so lines from
    // HttpAddRequestHeadersW and HttpSendRequestA follow them.
    if (lpszReferrer != nullptr && *lpszReferrer != 0) setup.headers.push_back("Referer: " + narrow(lpszReferrer));
    if (const std::string accept = acceptLine(lplpszAcceptTypes); !accept.empty()) setup.headers.push_back(accept);
    return addHandle(std::make_shared<Request>(std::move(connection), std::move(setup)));
}

BOOL WINAPI HttpAddRequestHeadersW(HINTERNET hRequest, LPCWSTR lpszHeaders, DWORD dwHeadersLength,
                                   DWORD dwModifiers) {
    DWORD error = 0;
    const std::shared_ptr<Request> request = findHandle<Request>(hRequest, error);
    if (request == nullptr) return failCall(error);
    std::vector<std::string> lines;
    // Text that holds only blank lines leaves lines empty and also fails with
    // ERROR_INVALID_PARAMETER.
    if (lpszHeaders == nullptr || dwModifiers != HTTP_ADDREQ_FLAG_ADD ||
        !headerLines(narrow(lpszHeaders, dwHeadersLength), lines) || lines.empty())
        return failCall(ERROR_INVALID_PARAMETER);
    error = request->addHeaders(lines);
    return error == 0 ? TRUE : failCall(error);
}

BOOL WINAPI HttpSendRequestA(HINTERNET hRequest, LPCSTR lpszHeaders, DWORD dwHeadersLength, LPVOID lpOptional,
                             DWORD dwOptionalLength) {
    DWORD error = 0;
    const std::shared_ptr<Request> request = findHandle<Request>(hRequest, error);
    if (request == nullptr) return failCall(error);
    std::vector<std::string> extraHeaders;
    if (lpszHeaders != nullptr) {
        const std::size_t length =
            dwHeadersLength == static_cast<DWORD>(-1) ? std::strlen(lpszHeaders) : dwHeadersLength;
        if (!headerLines(std::string(lpszHeaders, length), extraHeaders)) return failCall(ERROR_INVALID_PARAMETER);
    }
    // A null body with a non-zero length is rejected; otherwise the body is copied, so the
    // caller's buffer is no longer needed once the call returns.
    if (lpOptional == nullptr && dwOptionalLength != 0) return failCall(ERROR_INVALID_PARAMETER);
    std::string body = lpOptional != nullptr ? std::string(static_cast<const char*>(lpOptional), dwOptionalLength)
                                             : std::string();
    return sendKept(*request, extraHeaders, std::move(body));
}

}  // extern "C"
