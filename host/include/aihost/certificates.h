// Certificates made at run time with OpenSSL: a certificate authority with the server
// certificates it signs, and server certificates that sign themselves. Keys are P-256.
#pragma once

#include <string>

struct evp_pkey_st;
struct x509_st;

namespace aihost::tls {

// A certificate and its private key, as PEM text.
struct Identity {
    std::string certificatePem;
    std::string keyPem;
};

// When a certificate is valid, in seconds from now.
struct Validity {
    long fromSeconds = -3600;
    long toSeconds = 86400;
};

class Authority {
public:
    Authority();
    ~Authority();
    Authority(const Authority&) = delete;
    Authority& operator=(const Authority&) = delete;

    const std::string& certificatePem() const { return pem_; }
    // A server certificate for `altNames` (subjectAltName text, e.g. "DNS:localhost,IP:127.0.0.1").
    Identity issue(const std::string& altNames, Validity validity = {}) const;

private:
    evp_pkey_st* key_;
    x509_st* certificate_;
    std::string pem_;
};

// A server certificate for `altNames` signed with its own key.
Identity selfSigned(const std::string& altNames);

}  // namespace aihost::tls
