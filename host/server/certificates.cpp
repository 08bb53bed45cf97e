/*
 * Makes test TLS identities as PEM text: an authority that keeps its own self-signed certificate
 * and key for its life, server certificates it issues, and self-signed server certificates. Each
 * certificate gets a new P-256 key, a serial from a process-wide counter, a validity relative to
 * the current time, and extensions chosen by whether it is an authority. Issued and self-signed
 * identities copy their certificate and key out as PEM and free the OpenSSL objects at once, while
 * the authority keeps its own until destroyed because issue signs with them.
 */
#include <aihost/certificates.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace aihost::tls {

namespace {

// Shared by every certificate the process makes; atomic so that concurrent issues never repeat a
// serial, and the first certificate gets 1.
std::atomic<long> lastSerial{0};

void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("certificate: ") + what);
}

EVP_PKEY* newKey() {
    // Throws instead of answering null, so callers need no check of their own.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    require(key != nullptr, "key generation");
    return key;
}

void addExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The context names the signer, so the authority key identifier added later can be taken from
    // it; for a self-signed certificate the signer is the certificate itself.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    require(extension != nullptr, "extension");
    // The certificate keeps its own copy, so this one is freed.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Signed by `issuer` with `issuerKey`, or by itself when there is no issuer.
X509* newCertificate(EVP_PKEY* key, const char* commonName, bool authority, const std::string& altNames,
                     Validity validity, X509* issuer, EVP_PKEY* issuerKey) {
    X509* certificate = X509_new();
    require(certificate != nullptr, "allocation");
    // Version value 2 is X.509 v3, the version that carries extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), ++lastSerial);
    // Offsets in seconds from now: the authority's Validity{-3600, 86400} runs from an hour ago to
    // a day ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate), validity.fromSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), validity.toSeconds);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(certificate, issuer != nullptr ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer != nullptr ? issuer : certificate;
    addExtension(certificate, signer, NID_basic_constraints, authority ? "critical,CA:TRUE" : "critical,CA:FALSE");
    addExtension(certificate, signer, NID_key_usage,
                 authority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature");
    // Added before the authority key identifier, which reads the signer's subject key identifier.
    addExtension(certificate, signer, NID_subject_key_identifier, "hash");
    addExtension(certificate, signer, NID_authority_key_identifier, "keyid:always");
    if (!authority) addExtension(certificate, signer, NID_ext_key_usage, "serverAuth");
    if (!altNames.empty()) addExtension(certificate, signer, NID_subject_alt_name, altNames);
    // Signs with the issuer's key, or with the certificate's own key when it signs itself.
    require(X509_sign(certificate, issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "signature");
    return certificate;
}

template <class Write>
std::string pemText(Write write) {
    BIO* bio = BIO_new(BIO_s_mem());
    require(bio != nullptr && write(bio) == 1, "PEM");
    char* data = nullptr;
    // The data points into the BIO, so it is copied into the string before the BIO is freed.
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return text;
}

std::string certificateText(X509* certificate) {
    return pemText([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate); });
}

std::string keyText(EVP_PKEY* key) {
    return pemText([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
}

// Takes ownership of both objects and frees them once their PEM copies are made.
Identity identityOf(X509* certificate, EVP_PKEY* key) {
    Identity identity{certificateText(certificate), keyText(key)};
    X509_free(certificate);
    EVP_PKEY_free(key);
    return identity;
}

}  // namespace

Authority::Authority()
    : key_(newKey()),
      certificate_(newCertificate(key_, "Test Authority", true, "", Validity{-3600, 86400}, nullptr, nullptr)),
      pem_(certificateText(certificate_)) {}

Authority::~Authority() {
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

Identity Authority::issue(const std::string& altNames, Validity validity) const {
    EVP_PKEY* key = newKey();
    return identityOf(newCertificate(key, "Test Server", false, altNames, validity, certificate_, key_), key);
}

Identity selfSigned(const std::string& altNames) {
    EVP_PKEY* key = newKey();
    return identityOf(newCertificate(key, "Test Server", false, altNames, Validity{}, nullptr, nullptr), key);
}

}  // namespace aihost::tls
