// `aihost --update-server MODE`: the maker's server, "www.kestrov.example", as the session's
// plug-ins meet it through WinINet. The name never resolves; without the option its lookups
// fail at once, so no session asks a resolver. With an answer the host serves HTTPS on
// 127.0.0.1 (libaihost_server.so, aihost/https_server.h) with an authority and certificate
// made at start, trusted and routed from the maker's name through the WinINet stand-in's
// test hooks.
#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <aihost/local_http_server.h>

namespace aihost {

namespace http {
class HttpsServer;
}

inline constexpr const char* kMakerHost = "www.kestrov.example";

struct UpdateServerMode {
    enum class Kind { None, Answer, Refuse, Offline, Slow, Status };
    Kind kind = Kind::None;
    std::string answer;        // Answer, Slow: the version check's body
    int lateMilliseconds = 0;  // Slow: how long each answer waits on the clock
    int status = 0;            // Status: the HTTP error every request is answered with
};

// ANSWER (any text but the mode names, not starting "slow:" or "status:"), refuse, offline,
// slow:MS (MS 0 to 600000; the answer is then "25.11") or status:CODE (CODE an HTTP error,
// 400 to 599); std::invalid_argument otherwise.
UpdateServerMode parseUpdateServerMode(const std::string& text);

// What the server answers: GET "/check/currentversion.php?p=PQLX23" the answer (200), GET of
// "/software/plugins/…zip" a body of 1024 bytes (200), anything else 404.
http::Reply updateServerReply(const http::ReceivedRequest& request, const std::string& answer);

// For the session's life: the mode's server and hooks; undone (the server stopped, the
// hooks forgotten) when it ends. Throws std::runtime_error when the server cannot be had.
class UpdateServerSetup {
public:
    explicit UpdateServerSetup(const UpdateServerMode& mode);
    ~UpdateServerSetup();
    UpdateServerSetup(const UpdateServerSetup&) = delete;
    UpdateServerSetup& operator=(const UpdateServerSetup&) = delete;

    // "served GET <target> -> <status>", one per request answered so far, in order.
    std::vector<std::string> served() const;
    // Waits, at most 10 s of real time, until `count` requests have reached the server
    // (answered or not yet); for tests of late answers.
    bool waitForArrivals(std::size_t count);

private:
    http::Reply serve(const http::ReceivedRequest& request);

    UpdateServerMode mode_;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    bool stopped_ = false;
    std::size_t arrivals_ = 0;
    std::vector<std::string> served_;
    std::unique_ptr<http::HttpsServer> server_;
};

}  // namespace aihost
