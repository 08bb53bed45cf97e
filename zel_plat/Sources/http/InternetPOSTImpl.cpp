/*
 * Runs one POST transfer on the worker. It checks and splits the URL by hand, connects to the
 * server, opens a POST request, adds its header lines, sends the body and reads the response. URL
 * problems and a missing internet handle are reported as raw -1 with this file's own texts;
 * WinINet failures keep the error WinINet gave. The connection and request handles are scoped to
 * send, so both are closed before transfer reports anything.
 */
#include "zel_plat/Sources/http/InternetPOSTImpl.h"

#include "core/utils/Strings.h"
#include "zel_plat/Sources/http/InternetErrors.h"

namespace zel::plat {

namespace {

// sizeof minus 1 gives each scheme's length without its terminator: 8 for the secure scheme and 7
// for the plain one.
constexpr char kSecureScheme[] = "https://";
constexpr char kPlainScheme[] = "http://";
// Fetch from the origin, keep the connection alive, show no UI and ask proxies not to answer from
// their caches.
constexpr DWORD kPlainFlags =
    INTERNET_FLAG_RELOAD | INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_NO_UI | INTERNET_FLAG_PRAGMA_NOCACHE;
// The secure variant adds INTERNET_FLAG_SECURE so that the request uses TLS.
constexpr DWORD kSecureFlags = kPlainFlags | INTERNET_FLAG_SECURE;

constexpr char kBadScheme[] = "Invalid URL specified (must begin with \"http://\" or \"https://\")";
constexpr char kNoServer[] = "Invalid URL specified (server name or IP address must be specified)";
constexpr char kNoPath[] = "Invalid URL specified (path or \"/\" on server must be specified)";

// Closes a WinINet handle when it goes.
class ScopedInternetHandle {
public:
    // A null handle is accepted; the destructor then skips the close.
    explicit ScopedInternetHandle(HINTERNET handle) : handle_(handle) {}
    ~ScopedInternetHandle() {
        if (handle_ != nullptr) InternetCloseHandle(handle_);
    }
    // Not copyable, so each handle is closed exactly once.
    ScopedInternetHandle(const ScopedInternetHandle&) = delete;
    ScopedInternetHandle& operator=(const ScopedInternetHandle&) = delete;

    HINTERNET get() const { return handle_; }

private:
    HINTERNET handle_;
};

}  // namespace

// The agent text is captured now and reused for every header block this request builds.
__InternetPOSTImpl::__InternetPOSTImpl(const std::string& url, std::string body, utils::Callback* response,
                                       utils::Callback* error, bool async)
    : HttpRequestState(postSession(), url, response, error, async),
      body_(std::move(body)),
      userAgent_(postSession().agent()) {}

// The URL is split by hand: the scheme names the port (443 or 80), the server runs up to
// the first "/", and the path is the rest.
void __InternetPOSTImpl::transfer() {
    const HINTERNET internet = session().handle();
    if (internet == nullptr) {
        reportFailure(-1, kNoInternetConnection);
        return;
    }
    const std::string& address = url();
    const bool secure = address.starts_with(kSecureScheme);
    // The plain scheme alone is refused as a bad scheme, the secure one alone as a missing server.
    const bool plain = !secure && address.size() > sizeof kPlainScheme - 1 && address.starts_with(kPlainScheme);
    if (!secure && !plain) {
        reportFailure(-1, kBadScheme);
        return;
    }
    // The server starts right after the scheme: 8 for the secure scheme, 7 for the plain one.
    const std::size_t serverBegin = secure ? sizeof kSecureScheme - 1 : sizeof kPlainScheme - 1;
    if (address.size() == serverBegin) {
        reportFailure(-1, kNoServer);
        return;
    }
    const std::size_t pathBegin = address.find('/', serverBegin);
    if (pathBegin == std::string::npos) {
        reportFailure(-1, kNoPath);
        return;
    }
    const Outcome outcome =
        send(internet, secure, address.substr(serverBegin, pathBegin - serverBegin), address.substr(pathBegin));
    // Outcome::Nothing (no callbacks) reports neither a response nor an error.
    if (outcome == Outcome::Response) reportResponse();
    if (outcome == Outcome::Error) reportError();
}

// Both handles are closed before the outcome is reported; a failed call's error is taken
// before then, so closing cannot replace it.
__InternetPOSTImpl::Outcome __InternetPOSTImpl::send(HINTERNET internet, bool secure, const std::string& server,
                                                     const std::string& path) {
    const std::wstring wideServer = utils::utf8ToWide(server);
    // The port comes from the scheme alone, and the server text is passed on exactly as it was
    // split.
    const ScopedInternetHandle connection(InternetConnectW(
        internet, wideServer.c_str(), secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT, nullptr,
        nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    if (connection.get() == nullptr) {
        keepWinInetError(GetLastError());
        return Outcome::Error;
    }
    const std::wstring widePath = utils::utf8ToWide(path);
    const ScopedInternetHandle request(HttpOpenRequestW(connection.get(), L"POST", widePath.c_str(), nullptr,
                                                        nullptr, nullptr, secure ? kSecureFlags : kPlainFlags, 0));
    if (request.get() == nullptr) {
        keepWinInetError(GetLastError());
        return Outcome::Error;
    }
    const std::wstring headers = headerLines(server);
    // The length is counted in wide characters. The lines end in "\n" and are added with
    // HTTP_ADDREQ_FLAG_ADD.
    HttpAddRequestHeadersW(request.get(), headers.c_str(), static_cast<DWORD>(headers.size()), HTTP_ADDREQ_FLAG_ADD);
    // The body's bytes are sent exactly as stored, with the length in bytes; an empty body sends
    // 0. The cast is there because the API takes a non-const pointer.
    if (!HttpSendRequestA(request.get(), nullptr, 0, const_cast<char*>(body_.data()),
                          static_cast<DWORD>(body_.size()))) {
        keepWinInetError(GetLastError());
        return Outcome::Error;
    }
    // Without callbacks the response is not read; both handles still close on return.
    if (!hasCallbacks()) return Outcome::Nothing;
    return readBody(request.get()) ? Outcome::Response : Outcome::Error;
}

// The Host line repeats the split server text, and every line, the last one included, ends with
// "\n".
std::wstring __InternetPOSTImpl::headerLines(const std::string& server) const {
    return utils::utf8ToWide("Host: " + server + "\nUser-Agent: " + userAgent_ +
                             "\nKeep-Alive: 300\nConnection: keep-alive\n"
                             "Content-Type: application/x-www-form-urlencoded; charset=utf-8\n");
}

}  // namespace zel::plat
