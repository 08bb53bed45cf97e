// The table libaihost_server.so exports.
#include <aihost/https_server.h>

namespace aihost::http {

namespace {

// Issues a fresh authority's certificate for the host name and serves over TLS with it. Members
// initialise in declaration order, which matters here: identity_ is built from authority_, and
// server_ keeps identity_'s address.
class AuthorisedServer : public HttpsServer {
public:
    AuthorisedServer(const std::string& hostName, LocalHttpServer::Handler handler)
        : identity_(authority_.issue("DNS:" + hostName)), server_(std::move(handler), &identity_) {}

    std::uint16_t port() const override { return server_.port(); }
    const std::string& authorityPem() const override { return authority_.certificatePem(); }

private:
    tls::Authority authority_;
    tls::Identity identity_;
    LocalHttpServer server_;
};

std::unique_ptr<HttpsServer> start(const std::string& hostName, LocalHttpServer::Handler handler) {
    return std::make_unique<AuthorisedServer>(hostName, std::move(handler));
}

const HttpsServerLibrary kLibrary{start, refusedPort};

}  // namespace

}  // namespace aihost::http

// Returns the address of a static table, which lives as long as the library stays loaded.
extern "C" __attribute__((visibility("default"))) const aihost::http::HttpsServerLibrary* aihostHttpsServerLibrary() {
    return &aihost::http::kLibrary;
}
