/*
 * Translates a failed curl transfer into the WinINet error number a WinINet caller would expect.
 * winInetErrorOf switches on the CURLcode. For a few codes it reads more detail from the easy
 * handle through infoLong: the redirect count, the socket's OS errno, or OpenSSL's verify result,
 * which certificateError narrows to one of the WinINet certificate errors. Codes it does not list
 * map to ERROR_INTERNET_INTERNAL_ERROR.
 */
#include "curl_errors.h"

#include <wininet.h>

#include <openssl/x509_vfy.h>

#include <cerrno>

namespace wininet_impl {

namespace {

// Reads a long-valued info field. The result of curl_easy_getinfo is ignored, so on failure 0
// comes back, and a redirect count that cannot be read counts as no redirect.
long infoLong(CURL* easy, CURLINFO info) {
    long value = 0;
    curl_easy_getinfo(easy, info, &value);
    return value;
}

// curl checks the host name itself after OpenSSL accepted the chain, and marks a name
// that does not match as "unspecified".
DWORD certificateError(long verifyResult) {
    switch (verifyResult) {
    case X509_V_OK:
    case X509_V_ERR_UNSPECIFIED:
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return ERROR_INTERNET_SEC_CERT_CN_INVALID;
    case X509_V_ERR_CERT_NOT_YET_VALID:
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return ERROR_INTERNET_SEC_CERT_DATE_INVALID;
    case X509_V_ERR_CERT_REVOKED:
        return ERROR_INTERNET_SEC_CERT_REVOKED;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_INVALID_CA:
    case X509_V_ERR_CERT_UNTRUSTED:
        return ERROR_INTERNET_INVALID_CA;
    default:
        return ERROR_INTERNET_SEC_INVALID_CERT;
    }
}

}  // namespace

DWORD winInetErrorOf(CURL* easy, CURLcode code, bool secure) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
        // A zero count means the starting URL itself had the unsupported scheme; a nonzero count
        // means a redirect led to it.
        if (infoLong(easy, CURLINFO_REDIRECT_COUNT) == 0) return ERROR_INTERNET_UNRECOGNIZED_SCHEME;
        return secure ? ERROR_INTERNET_HTTPS_TO_HTTP_ON_REDIR : ERROR_INTERNET_REDIRECT_SCHEME_CHANGE;
    case CURLE_URL_MALFORMAT:
        return ERROR_INTERNET_INVALID_URL;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
        return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_INTERNET_TIMEOUT;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        // Only an OS error of ECONNRESET gives the reset error; any other errno, or 0 when none is
        // recorded, counts as an abort.
        return infoLong(easy, CURLINFO_OS_ERRNO) == ECONNRESET ? ERROR_INTERNET_CONNECTION_RESET
                                                               : ERROR_INTERNET_CONNECTION_ABORTED;
    case CURLE_PARTIAL_FILE:
        return ERROR_INTERNET_CONNECTION_ABORTED;
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
        return ERROR_HTTP_INVALID_SERVER_RESPONSE;
    case CURLE_TOO_MANY_REDIRECTS:
        return ERROR_HTTP_REDIRECT_FAILED;
    case CURLE_PEER_FAILED_VERIFICATION:
        return certificateError(infoLong(easy, CURLINFO_SSL_VERIFYRESULT));
    case CURLE_SSL_CONNECT_ERROR:
        return ERROR_INTERNET_SECURITY_CHANNEL_ERROR;
    case CURLE_OUT_OF_MEMORY:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_INTERNET_INTERNAL_ERROR;
    }
}

}  // namespace wininet_impl
