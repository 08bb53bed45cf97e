// libaihost_server.so: the local HTTP server and the certificates over OpenSSL's TLS,
// a library of its own so that only a session that serves maps libssl. The aihost tool
// loads it at the first use (aihost/update_server.h); tests link it. Its one export,
// kHttpsServerEntry, returns the table below.
#pragma once
#include <aihost/local_http_server.h>

#include <cstdint>
#include <memory>
#include <string>

namespace aihost::http {

// An HTTPS server with an authority of its own, made when it starts.
class HttpsServer {
public:
    virtual ~HttpsServer() = default;
    virtual std::uint16_t port() const = 0;
    // The authority that signed the server's certificate, as PEM text, for clients to trust.
    virtual const std::string& authorityPem() const = 0;
};

struct HttpsServerLibrary {
    // A server on 127.0.0.1 whose certificate names `hostName`, answering with `handler`;
    // std::runtime_error when it cannot listen.
    std::unique_ptr<HttpsServer> (*start)(const std::string& hostName, LocalHttpServer::Handler handler);
    // A port of 127.0.0.1 that nothing listens on.
    std::uint16_t (*refusedPort)();
};

inline constexpr const char* kHttpsServerEntry = "aihostHttpsServerLibrary";

}  // namespace aihost::http
