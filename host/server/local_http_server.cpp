#include <aihost/local_http_server.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>

namespace aihost::http {

namespace {

// Set as both the receive and send timeout on each accepted socket, so a silent client ends its
// connection thread's reads after ten seconds.
constexpr int kSocketTimeoutSeconds = 10;
// How long waitForRequests waits before answering false.
constexpr auto kRequestWait = std::chrono::seconds(10);

// A connection the client dropped must not end the test process.
void ignoreBrokenPipes() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// Binding to port 0 lets the kernel pick a free port, which getsockname then reads back into port.
// Any failing step throws.
int listenOnLoopback(std::uint16_t& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("local server: cannot listen on 127.0.0.1");
    port = ntohs(address.sin_port);
    return listener;
}

// The parsed certificate and key are freed here because SSL_CTX_use_certificate and
// SSL_CTX_use_PrivateKey take their own references. The caller owns the returned context; the
// server's destructor frees it.
ssl_ctx_st* tlsContextFor(const tls::Identity& identity) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    BIO* certificate =
        BIO_new_mem_buf(identity.certificatePem.data(), static_cast<int>(identity.certificatePem.size()));
    BIO* key = BIO_new_mem_buf(identity.keyPem.data(), static_cast<int>(identity.keyPem.size()));
    X509* x509 = PEM_read_bio_X509(certificate, nullptr, nullptr, nullptr);
    EVP_PKEY* privateKey = PEM_read_bio_PrivateKey(key, nullptr, nullptr, nullptr);
    const bool ready = context != nullptr && x509 != nullptr && privateKey != nullptr &&
                       SSL_CTX_use_certificate(context, x509) == 1 && SSL_CTX_use_PrivateKey(context, privateKey) == 1;
    X509_free(x509);
    EVP_PKEY_free(privateKey);
    BIO_free(certificate);
    BIO_free(key);
    if (!ready) throw std::runtime_error("local server: bad TLS identity");
    return context;
}

// One connection, over TLS or not.
class Stream {
public:
    // With a context, the TLS handshake runs here and blocks for at most the socket timeouts.
    // serve checks failed() before reading anything.
    Stream(int socket, SSL_CTX* tls) : socket_(socket) {
        if (tls == nullptr) return;
        ssl_ = SSL_new(tls);
        SSL_set_fd(ssl_, socket);
        if (SSL_accept(ssl_) != 1) {  // the client refused our certificate, or went away
            SSL_free(ssl_);
            ssl_ = nullptr;
            failed_ = true;
        }
    }
    ~Stream() {
        if (ssl_ != nullptr) SSL_free(ssl_);
        // Empties this thread's OpenSSL error queue, so one connection's errors do not carry over
        // into later OpenSSL calls on the same thread.
        ERR_clear_error();
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool failed() const { return failed_; }

    // Bytes read, 0 at the end or on an error.
    int read(char* buffer, int size) {
        // An orderly close, an error and a timeout all come back as 0, so callers treat each of
        // them as the end of input.
        const int n = ssl_ != nullptr ? SSL_read(ssl_, buffer, size) : static_cast<int>(recv(socket_, buffer, size, 0));
        return n > 0 ? n : 0;
    }

    void write(const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // Chunks are capped at 64 KiB so that each size fits in int. The first failed write
            // ends the loop, and the rest goes unsent. MSG_NOSIGNAL keeps plain sends from raising
            // SIGPIPE.
            const int size = static_cast<int>(std::min<std::size_t>(bytes.size() - sent, 1 << 16));
            const int n = ssl_ != nullptr ? SSL_write(ssl_, bytes.data() + sent, size)
                                          : static_cast<int>(send(socket_, bytes.data() + sent, size, MSG_NOSIGNAL));
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    void closeCleanly() {
        // Sends the TLS close_notify alert; on a plain connection it does nothing.
        if (ssl_ != nullptr) SSL_shutdown(ssl_);
    }

private:
    int socket_;
    SSL* ssl_ = nullptr;
    bool failed_ = false;
};

// False for a request that ends early, is malformed or larger than the server reads.
bool readRequest(Stream& stream, ReceivedRequest& request) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    // The size check runs before each read, so the head can pass kMaxRequestHeadBytes by up to one
    // 4096-byte buffer before it is refused.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxRequestHeadBytes) return false;
        const int n = stream.read(buffer, sizeof buffer);
        if (n == 0) return false;
        data.append(buffer, n);
    }
    std::size_t expected = 0;
    if (!parseRequestHead(std::string_view(data).substr(0, headEnd), request, expected)) return false;
    // Bytes read past the blank line start the body. Reading stops once the body has at least the
    // declared length, so extra bytes that arrived in the same read stay in it.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < expected) {
        const int n = stream.read(buffer, sizeof buffer);
        if (n == 0) return false;
        request.body.append(buffer, n);
    }
    return true;
}

}  // namespace

// tls_ is set before the acceptor thread starts, because serve and url() read it. A bad identity
// or a failure to listen throws.
LocalHttpServer::LocalHttpServer(Handler handler, const tls::Identity* identity) : handler_(std::move(handler)) {
    ignoreBrokenPipes();
    if (identity != nullptr) tls_ = tlsContextFor(*identity);
    listener_ = listenOnLoopback(port_);
    wakeup_ = eventfd(0, EFD_CLOEXEC);
    acceptor_ = std::thread([this] { acceptConnections(); });
}

// Shutting down the open sockets makes blocked reads return 0. notify_all frees the threads held
// in Silence, and the eventfd write wakes the acceptor's poll so that it sees stopping_. The
// acceptor is joined first, so connections_ stops growing before its threads are joined.
LocalHttpServer::~LocalHttpServer() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
        for (int socket : openSockets_) shutdown(socket, SHUT_RDWR);
    }
    changed_.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeup_, &one, sizeof one);
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    close(listener_);
    close(wakeup_);
    SSL_CTX_free(tls_);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return (tls_ != nullptr ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

bool LocalHttpServer::waitForRequests(std::size_t count) {
    std::unique_lock guard(lock_);
    // Answers false if fewer than count requests arrived within ten seconds; a count of 0 answers
    // true at once.
    return changed_.wait_for(guard, kRequestWait, [&] { return requests_.size() >= count; });
}

std::vector<ReceivedRequest> LocalHttpServer::requests() {
    std::lock_guard guard(lock_);
    // Returns a copy, so the caller reads it without holding lock_.
    return requests_;
}

void LocalHttpServer::acceptConnections() {
    for (;;) {
        // Waits until a client connects or the eventfd is written; once stopping_ is seen, the
        // loop returns before the eventfd matters again.
        pollfd waits[2] = {{listener_, POLLIN, 0}, {wakeup_, POLLIN, 0}};
        poll(waits, 2, -1);
        // stopping_ is checked under the lock, so each accepted socket is recorded either before
        // the destructor shuts the open ones down or not at all.
        std::lock_guard guard(lock_);
        if (stopping_) return;
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        const timeval timeout{kSocketTimeoutSeconds, 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        openSockets_.push_back(socket);
        // The thread stays in connections_ until the destructor joins it, even after serve
        // returns.
        connections_.emplace_back([this, socket] { serve(socket); });
    }
}

void LocalHttpServer::serve(int socket) {
    Reply reply;
    {
        // This scope frees the SSL object before SO_LINGER is set and the socket is closed below.
        Stream stream(socket, tls_);
        ReceivedRequest request;
        if (!stream.failed() && readRequest(stream, request)) {
            {
                std::lock_guard guard(lock_);
                // The request is recorded before the handler runs, so waitForRequests can return
                // while the reply is still being built.
                requests_.push_back(request);
            }
            changed_.notify_all();
            reply = handler_(request);
            stream.write(reply.bytes);
            if (reply.then == Reply::Then::Silence) {
                std::unique_lock guard(lock_);
                // Silence leaves the connection open and sends nothing more until the server is
                // destroyed.
                changed_.wait(guard, [&] { return stopping_; });
            } else if (reply.then == Reply::Then::Close) {
                stream.closeCleanly();
            }
        }
    }
    // Linger on with a zero timeout makes close() abort the connection with a reset instead of
    // ending it in order.
    if (reply.then == Reply::Then::Reset) {
        const linger abort{1, 0};  // closing now sends a reset
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    std::lock_guard guard(lock_);
    // The socket leaves openSockets_ under the lock before close, so the destructor never shuts
    // down a descriptor number that has already been closed and perhaps reused.
    openSockets_.erase(std::find(openSockets_.begin(), openSockets_.end(), socket));
    close(socket);
}

std::uint16_t refusedPort() {
    std::uint16_t port = 0;
    close(listenOnLoopback(port));  // bound and closed: nothing listens there now
    return port;
}

}  // namespace aihost::http
