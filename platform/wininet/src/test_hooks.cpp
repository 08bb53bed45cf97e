#include "test_hooks.h"

#include <wininet/testing.h>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <set>

namespace {

struct Settings {
    std::mutex lock;
    std::vector<std::string> authorityPems;
    std::set<std::string> failingNames;
    std::vector<std::string> routes;
    std::atomic<bool> refuseOpen{false};
};

Settings& settings() {
    static Settings theSettings;
    return theSettings;
}

std::string lowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void addAuthority(X509_STORE* store, const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (bio == nullptr) return;
    while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(store, certificate);
        X509_free(certificate);
    }
    BIO_free(bio);
}

}  // namespace

namespace wininet_impl {

bool internetOpenRefused() { return settings().refuseOpen; }

bool nameLookupFails(const std::string& host) {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    return s.failingNames.count(lowerAscii(host)) != 0;
}

std::vector<std::string> connectToEntries() {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    return s.routes;
}

void addTrustedAuthorities(void* sslContext) {
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    for (const std::string& pem : s.authorityPems) addAuthority(store, pem);
}

}  // namespace wininet_impl

namespace wininet::testing {

void trustCertificateAuthority(const std::string& certificatePem) {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    s.authorityPems.push_back(certificatePem);
}

void failNameLookups(const std::string& host) {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    s.failingNames.insert(lowerAscii(host));
}

void routeHost(const std::string& host, std::uint16_t port, const std::string& address, std::uint16_t localPort) {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    s.routes.push_back(host + ":" + std::to_string(port) + ":" + address + ":" + std::to_string(localPort));
}

void refuseInternetOpen(bool refuse) { settings().refuseOpen = refuse; }

void reset() {
    Settings& s = settings();
    std::lock_guard guard(s.lock);
    s.authorityPems.clear();
    s.failingNames.clear();
    s.routes.clear();
    s.refuseOpen = false;
}

}  // namespace wininet::testing
