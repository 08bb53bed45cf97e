/*
 * Stands in for the update site at kMakerHost. It parses the update server mode and then, for the
 * session, either makes name lookups fail, routes the host to a refusing port, or starts a local
 * HTTPS server whose certificate authority the WinINet layer trusts. The server answers the
 * version check and .zip downloads, possibly late or with an error status, on its own connection
 * thread. The served lines, the arrival count and stopped_ are shared with the session under
 * lock_, and changed_ signals each change.
 */
#include <aihost/update_server.h>

#include <aihost/https_server.h>
#include <wininet/testing.h>
#include <windows.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "whole_number.h"

namespace aihost {

namespace {

constexpr const char* kVersionCheck = "/check/currentversion.php?p=PQLX23";
constexpr const char* kDownloads = "/software/plugins/";
constexpr const char* kSlowAnswer = "25.11";
constexpr int kMaxLateMilliseconds = 600000;
constexpr std::int64_t kFirstErrorStatus = 400;
constexpr std::int64_t kLastErrorStatus = 599;
constexpr std::size_t kDownloadBytes = 1024;
constexpr std::uint16_t kHttpsPort = 443;
// How often a late answer looks at the clock, in real time.
constexpr auto kClockPoll = std::chrono::milliseconds(5);
constexpr auto kArrivalWait = std::chrono::seconds(10);

// Also true when end is empty or equals text.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The server library, loaded once for the process and kept.
const http::HttpsServerLibrary& serverLibrary() {
    // The static initialiser runs once. If it throws, the next call tries again, because its
    // initialisation did not complete. The library is never closed, so the table stays valid for
    // the process.
    static const http::HttpsServerLibrary* library = [] {
        void* handle = dlopen(AIHOST_SERVER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) throw std::runtime_error(std::string("cannot load the server library: ") + dlerror());
        using Entry = const http::HttpsServerLibrary* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(handle, http::kHttpsServerEntry));
        if (entry == nullptr) throw std::runtime_error(std::string(AIHOST_SERVER_LIBRARY) + ": no table");
        return entry();
    }();
    return *library;
}

// What a server in trouble answers: the status and a page that names it.
http::Reply errorReply(int status) {
    const std::string code = std::to_string(status);
    return http::answer(status, "<html><body><h1>Error " + code + "</h1></body></html>");
}

}  // namespace

// Accepts "refuse", "offline", "status:N" with N from 400 to 599, and "slow:MS" with MS up to
// kMaxLateMilliseconds. Any other text is the version answer itself. Example: "status:503" gives
// Status 503, "status:200" throws, and "slow:250" gives Slow, answering kSlowAnswer after 250 ms.
UpdateServerMode parseUpdateServerMode(const std::string& text) {
    using Kind = UpdateServerMode::Kind;
    if (text == "refuse") return {Kind::Refuse, {}, 0};
    if (text == "offline") return {Kind::Offline, {}, 0};
    const std::string status = "status:";
    if (text.rfind(status, 0) == 0) {
        const std::optional<std::int64_t> code =
            wholeNumber(std::string_view(text).substr(status.size()), kLastErrorStatus);
        if (!code || *code < kFirstErrorStatus)
            throw std::invalid_argument("not an HTTP error status (400 to 599): " + text);
        return {Kind::Status, {}, 0, static_cast<int>(*code)};
    }
    const std::string slow = "slow:";
    if (text.rfind(slow, 0) != 0) return {Kind::Answer, text, 0};
    const std::optional<std::int64_t> late = wholeNumber(std::string_view(text).substr(slow.size()), kMaxLateMilliseconds);
    if (!late) throw std::invalid_argument("not an answer, refuse, offline or slow:MS (MS up to 600000): " + text);
    return {Kind::Slow, kSlowAnswer, static_cast<int>(*late)};
}

// The version check must match the whole target, query included. Downloads match the path with its
// query removed, under kDownloads and ending in .zip. Example: "/software/plugins/x.zip?v=2" gets
// 200 and kDownloadBytes bytes of 'z'. Everything else gets 404.
http::Reply updateServerReply(const http::ReceivedRequest& request, const std::string& answer) {
    if (request.method == "GET" && request.target == kVersionCheck) return http::answer(200, answer);
    const std::string path = request.target.substr(0, request.target.find('?'));
    if (request.method == "GET" && path.rfind(kDownloads, 0) == 0 && endsWith(path, ".zip"))
        return http::answer(200, std::string(kDownloadBytes, 'z'));
    return http::answer(404, "not found");
}

UpdateServerSetup::UpdateServerSetup(const UpdateServerMode& mode) : mode_(mode) {
    using Kind = UpdateServerMode::Kind;
    switch (mode_.kind) {
        case Kind::None:
        // None and Offline both make lookups fail, so a session without a mode never reaches a
        // network.
        case Kind::Offline: wininet::testing::failNameLookups(kMakerHost); break;
        case Kind::Refuse:
            wininet::testing::routeHost(kMakerHost, kHttpsPort, "127.0.0.1", serverLibrary().refusedPort());
            break;
        case Kind::Answer:
        case Kind::Slow:
        case Kind::Status:
            // serve captures this, so server_ is reset in the destructor before the object's
            // members are gone.
            server_ = serverLibrary().start(kMakerHost, [this](const http::ReceivedRequest& r) { return serve(r); });
            wininet::testing::trustCertificateAuthority(server_->authorityPem());
            wininet::testing::routeHost(kMakerHost, kHttpsPort, "127.0.0.1", server_->port());
            break;
    }
}

// stopped_ is set under the lock and signalled, so a late answer stops waiting before the server
// is destroyed.
UpdateServerSetup::~UpdateServerSetup() {
    {
        std::lock_guard guard(lock_);
        stopped_ = true;
    }
    changed_.notify_all();
    server_.reset();
    wininet::testing::reset();
}

std::vector<std::string> UpdateServerSetup::served() const {
    std::lock_guard guard(lock_);
    return served_;
}

// Waits at most kArrivalWait, and returns false if fewer than count requests have arrived by then.
bool UpdateServerSetup::waitForArrivals(std::size_t count) {
    std::unique_lock guard(lock_);
    return changed_.wait_for(guard, kArrivalWait, [&] { return arrivals_ >= count; });
}

// On the server's connection thread. A late answer waits for the one clock, so that a
// session whose clock stands still lets it out by advancing it.
http::Reply UpdateServerSetup::serve(const http::ReceivedRequest& request) {
    // In Status mode every request gets the error page, whatever its target.
    const bool failing = mode_.kind == UpdateServerMode::Kind::Status;
    const http::Reply reply = failing ? errorReply(mode_.status) : updateServerReply(request, mode_.answer);
    std::unique_lock guard(lock_);
    // Counted before any delay, so waitForArrivals sees a request while its answer is still held
    // back.
    ++arrivals_;
    changed_.notify_all();
    if (mode_.kind == UpdateServerMode::Kind::Slow) {
        // The wait on changed_ releases the lock. It wakes every kClockPoll to read the clock, and
        // leaves early once stopped_ is set.
        const ULONGLONG due = GetTickCount64() + static_cast<ULONGLONG>(mode_.lateMilliseconds);
        while (!stopped_ && GetTickCount64() < due) changed_.wait_for(guard, kClockPoll);
    }
    // The three characters after "HTTP/1.1 " are the status code.
    const std::string status = reply.bytes.substr(9, 3);  // "HTTP/1.1 200 ..."
    served_.push_back("served " + request.method + " " + request.target + " -> " + status);
    return reply;
}

}  // namespace aihost
