// A small HTTP and HTTPS server on 127.0.0.1 inside the process (a test's, or the aihost
// tool's update server): one thread accepts, one thread serves each connection, every
// connection carries one request. What it does with a request is the handler's choice:
// answer, answer and then stay silent, or reset the connection. It stops, closing
// everything, when it is destroyed. Part of libaihost_server.so (aihost/https_server.h),
// which alone maps libssl.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <aihost/certificates.h>

struct ssl_ctx_st;

namespace aihost::http {

struct ReceivedRequest {
    std::string method, target, headers, body;
    // The value of the first header of that name (any case), or "".
    std::string header(const std::string& name) const;
};

struct Reply {
    enum class Then { Close, Silence, Reset };
    std::string bytes;  // sent as they are
    Then then = Then::Close;
};

// A whole answer with its Content-Length.
Reply answer(int status, const std::string& body, const std::string& extraHeaders = "");

// What the server reads before giving up on a request.
inline constexpr std::size_t kMaxRequestHeadBytes = 64u << 10;
inline constexpr std::size_t kMaxRequestBodyBytes = 16u << 20;

// A request's head (the bytes before its blank line) into `request`'s method, target and
// headers, and the body length its Content-Length announces (0 without one). False for a
// request line without method, target and version, or a length that is not decimal digits
// up to kMaxRequestBodyBytes.
bool parseRequestHead(std::string_view head, ReceivedRequest& request, std::size_t& bodyLength);

class LocalHttpServer {
public:
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    // With an identity the server speaks HTTPS.
    explicit LocalHttpServer(Handler handler, const tls::Identity* identity = nullptr);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https) followed by `path`.
    std::string url(const std::string& path = "/") const;
    // Waits, at most 10 s of real time, until `count` requests have been read.
    bool waitForRequests(std::size_t count);
    std::vector<ReceivedRequest> requests();

private:
    void acceptConnections();
    void serve(int socket);

    Handler handler_;
    ssl_ctx_st* tls_ = nullptr;
    int listener_ = -1;
    int wakeup_ = -1;
    std::uint16_t port_ = 0;

    std::mutex lock_;
    std::condition_variable changed_;
    bool stopping_ = false;
    std::vector<ReceivedRequest> requests_;
    std::vector<int> openSockets_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

// A port of 127.0.0.1 that nothing listens on, so connecting to it is refused.
std::uint16_t refusedPort();

}  // namespace aihost::http
