/*
 * Runs a single HTTP exchange over a libcurl easy handle attached to its own multi handle, driven
 * only by the thread that calls start() or read(). The constructor configures the easy handle from
 * the setup and adds it to the multi handle. From then on step() performs pending work, collects
 * curl's final result, checks the cancel hook and the progress clock, and then polls briefly. Each
 * static callback receives the object as its user pointer. onBody buffers body bytes in pending_,
 * and the other callbacks refresh the progress tick, mark the connection as made, make a listed
 * host's lookup fail, or add trusted authorities to the TLS store. fail() records a failure and
 * sets finished_, which ends every driving loop.
 */
#include "curl_transfer.h"

#include <wininet.h>
#include <wininet/testing.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "curl_errors.h"

namespace wininet_impl {

namespace {

// The connect limit applies until onConnected sets connected_; after that the idle limit counts
// from the latest touch().
constexpr ULONGLONG kConnectTimeoutMilliseconds = 60000;
constexpr ULONGLONG kIdleTimeoutMilliseconds = 30000;
// How long curl may wait for the network before the clock and the cancel flag are looked at again.
constexpr int kPollMilliseconds = 20;
// Passed to CURLOPT_MAXREDIRS, so curl ends the exchange with an error once a redirect chain goes
// past ten hops.
constexpr long kMaxRedirects = 10;

// call_once makes the global initialisation happen a single time per process, however many
// transfers are built and on whichever threads.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Each byte goes to tolower as unsigned char, because tolower is undefined for negative char
// values such as bytes above 127.
std::string lowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Takes the text before the first colon and lowers it, so "Content-Type: x" gives "content-type";
// a line with no colon gives the whole line lowered, since substr with npos takes the rest.
std::string headerName(const std::string& line) { return lowerAscii(line.substr(0, line.find(':'))); }

// The lines are compared by lowered name, so lowerName must already be lower case for a match to
// be possible.
bool hasHeader(const std::vector<std::string>& lines, const std::string& lowerName) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return headerName(line) == lowerName; });
}

// curl reads "Name:" as "leave the header out"; "Name;" sends it empty.
std::string asCurlHeader(const std::string& line) {
    // For example "X-Empty:   " becomes "X-Empty;", while "X-A: b" and a line with no colon come
    // back unchanged.
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos && line.find_first_not_of(" \t", colon + 1) == std::string::npos)
        return line.substr(0, colon) + ";";
    return line;
}

// Loopback addresses never go through a proxy, whatever the environment says.
std::string noProxyList() {
    // The lower-case variable wins; the upper-case one is read only when the lower-case one is
    // unset.
    const char* fromEnvironment = std::getenv("no_proxy");
    if (fromEnvironment == nullptr) fromEnvironment = std::getenv("NO_PROXY");
    std::string list = fromEnvironment != nullptr ? fromEnvironment : "";
    if (!list.empty()) list += ",";
    return list + "localhost,127.0.0.1,::1";
}

// The scheme is lowered and the host is kept as curl returns it; both stay empty when the URL does
// not parse.
struct UrlParts {
    std::string scheme, host;
};

// piece is reset to null after the first free, so a failed host lookup frees nothing twice.
UrlParts partsOf(const std::string& url) {
    UrlParts parts;
    CURLU* parsed = curl_url();
    if (parsed != nullptr && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* piece = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &piece, 0) == CURLUE_OK) parts.scheme = lowerAscii(piece);
        curl_free(piece);
        piece = nullptr;
        if (curl_url_get(parsed, CURLUPART_HOST, &piece, 0) == CURLUE_OK) parts.host = piece;
        curl_free(piece);
    }
    curl_url_cleanup(parsed);
    return parts;
}

// Reads each certificate in the PEM text in turn and stops at the end or at the first block that
// does not parse. X509_STORE_add_cert takes its own reference, which is why each certificate is
// freed straight after it is added.
void addAuthorities(X509_STORE* store, const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (bio == nullptr) return;
    while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        X509_STORE_add_cert(store, certificate);
        X509_free(certificate);
    }
    BIO_free(bio);
}

}  // namespace

DWORD curlUrlError(const std::string& url) {
    CURLU* parsed = curl_url();
    if (parsed == nullptr) return ERROR_NOT_ENOUGH_MEMORY;
    DWORD error = ERROR_INTERNET_INVALID_URL;
    char* scheme = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK) {
        const std::string name = scheme;
        error = name == "http" || name == "https" ? 0 : ERROR_INTERNET_UNRECOGNIZED_SCHEME;
    }
    curl_free(scheme);
    curl_url_cleanup(parsed);
    return error;
}

// The tick is read first, so the connect limit counts from construction. If either handle cannot
// be made, the object is left finished with ERROR_NOT_ENOUGH_MEMORY, and start() returns that
// without ever calling step().
CurlTransfer::CurlTransfer(const TransferSetup& setup, TransferHooks hooks)
    : hooks_(std::move(hooks)), trustedAuthorityPems_(setup.trustedAuthorityPems) {
    initialiseCurlOnce();
    lastProgress_ = hooks_.tickCount();
    multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    if (multi_ == nullptr || easy_ == nullptr) {
        fail(ERROR_NOT_ENOUGH_MEMORY, "out of memory");
        return;
    }
    configure(setup);
    // The handle joins the multi only after it is fully configured; step() drives it from then on.
    curl_multi_add_handle(multi_, easy_);
}

// The easy handle is removed from the multi before either is cleaned up. The slists are freed
// last, because the easy handle refers to them until its own cleanup.
CurlTransfer::~CurlTransfer() {
    if (multi_ != nullptr && easy_ != nullptr) curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
    curl_slist_free_all(connectTo_);
}

void CurlTransfer::configure(const TransferSetup& setup) {
    // The host is lowered before the exact comparison with failingHosts, which onResolveStart
    // later reads through nameLookupFails_.
    const UrlParts parts = partsOf(setup.url);
    secure_ = parts.scheme == "https";
    const std::string host = lowerAscii(parts.host);
    nameLookupFails_ = std::find(setup.failingHosts.begin(), setup.failingHosts.end(), host) != setup.failingHosts.end();

    // errorBuffer_ is a member, so the detailed message curl writes there is still there when
    // collectResult reads it after the exchange ends.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(easy_, CURLOPT_URL, setup.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure request never goes on over plain HTTP.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure_ ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, setup.agent.c_str());
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Each callback gets this as its user pointer, so the object must keep one address for the
    // easy handle's whole life; the class can be neither copied nor moved.
    curl_easy_setopt(easy_, CURLOPT_SSL_CTX_FUNCTION, &CurlTransfer::onTlsContext);
    curl_easy_setopt(easy_, CURLOPT_SSL_CTX_DATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &CurlTransfer::onConnected);
    curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy_, CURLOPT_RESOLVER_START_FUNCTION, &CurlTransfer::onResolveStart);
    curl_easy_setopt(easy_, CURLOPT_RESOLVER_START_DATA, this);
    // An empty CURLOPT_PROXY turns proxies off, including any from the environment. Otherwise curl
    // may take a proxy from the environment, but never for the hosts in noProxyList.
    if (setup.direct) {
        curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    } else {
        // curl copies string options, so the temporary built by noProxyList may go away after this
        // call.
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, noProxyList().c_str());
    }
    // curl keeps pointers to connectTo_ and headers_ rather than copies, so both lists must
    // outlive the easy handle; the destructor frees them after curl_easy_cleanup.
    for (const std::string& entry : setup.connectTo) connectTo_ = curl_slist_append(connectTo_, entry.c_str());
    curl_easy_setopt(easy_, CURLOPT_CONNECT_TO, connectTo_);

    // Only the headers WinINet itself would send: none of curl's defaults for these.
    for (const std::string& line : setup.headers) headers_ = curl_slist_append(headers_, asCurlHeader(line).c_str());
    for (const char* name : {"accept", "expect", "content-type"})
        if (!hasHeader(setup.headers, name)) headers_ = curl_slist_append(headers_, (std::string(name) + ":").c_str());
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);

    // A GET with no body is sent as a plain GET, and a HEAD expects no body (any body it carries
    // is not sent). Any other verb except POST is sent as a custom request, with a body when there
    // is one. For example PUT with 3 bytes sends "PUT" with size 3, DELETE with no body sends only
    // the verb, and GET with a body goes through the custom branch.
    if (setup.verb == "GET" && setup.body.empty()) {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
    } else if (setup.verb == "HEAD") {
        curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else {
        if (setup.verb != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, setup.verb.c_str());
        if (setup.verb == "POST" || !setup.body.empty()) {
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(setup.body.size()));
            // The size is set before the copy, so curl copies exactly body.size() bytes, embedded
            // NULs included.
            curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, setup.body.data());
        }
    }
}

// Returns 0 as soon as one unread body byte is buffered, even though the exchange may still be
// running. A response that ends cleanly with no body also returns 0, because failure_ is then 0.
DWORD CurlTransfer::start() {
    while (!finished_ && !bodyAtHand()) step();
    return bodyAtHand() ? 0 : failure_;
}

// Steps until body bytes are at hand or the exchange has ended. After a clean end it returns 0
// with copied 0, which marks the end of the body. For example, with 10 bytes pending at offset 4
// and size 3, it copies 3 bytes and leaves offset_ at 7.
DWORD CurlTransfer::read(void* buffer, DWORD size, DWORD& copied) {
    while (!finished_ && !bodyAtHand()) step();
    copied = 0;
    if (!bodyAtHand()) return failure_;
    copied = static_cast<DWORD>(std::min<std::size_t>(size, pending_.size() - offset_));
    std::memcpy(buffer, pending_.data() + offset_, copied);
    offset_ += copied;
    return 0;
}

void CurlTransfer::step() {
    if (finished_) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    collectResult();
    if (finished_) return;
    // Cancellation is checked only after the result has been collected, so an exchange that has
    // already finished keeps its own result.
    if (hooks_.cancelled()) return fail(ERROR_INTERNET_OPERATION_CANCELLED, "the handle was closed");
    const ULONGLONG limit = connected_ ? kIdleTimeoutMilliseconds : kConnectTimeoutMilliseconds;
    // For example, once connected with the last progress at tick 1000, a step at tick 31000 sees
    // 30000 >= 30000 and times out.
    if (hooks_.tickCount() - lastProgress_ >= limit) return fail(ERROR_INTERNET_TIMEOUT, "the operation timed out");
    // This waits at most kPollMilliseconds, so the cancel flag and the clock are checked again
    // within that time.
    curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
}

// When a callback has already failed the exchange, as onBody does at the cap, failure_ is set and
// the error curl reports next does not replace it.
void CurlTransfer::collectResult() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        if (result != CURLE_OK && failure_ == 0) {
            fail(winInetErrorOf(easy_, result, secure_),
                 errorBuffer_[0] != '\0' ? errorBuffer_ : curl_easy_strerror(result));
        }
        finished_ = true;
    }
}

// This overwrites any earlier failure; only collectResult checks for one first.
void CurlTransfer::fail(DWORD error, const std::string& text) {
    finished_ = true;
    failure_ = error;
    failureText_ = text;
}

void CurlTransfer::touch() { lastProgress_ = hooks_.tickCount(); }

// The buffer is cleared only once it has been fully read, so unread bytes are kept and new ones
// are appended after them. bodyBytes_ counts every byte received, not just the unread ones, so the
// cap applies to the whole body. Returning fewer bytes than were offered makes curl end the
// exchange with an error.
size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const size_t bytes = size * count;
    transfer->touch();
    if (transfer->bodyBytes_ + bytes > wininet::testing::kMaxResponseBodyBytes) {
        transfer->fail(ERROR_NOT_ENOUGH_MEMORY, "the response body is longer than the stand-in accepts");
        return 0;  // ends the exchange
    }
    if (!transfer->bodyAtHand()) {
        transfer->pending_.clear();
        transfer->offset_ = 0;
    }
    transfer->pending_.append(data, bytes);
    transfer->bodyBytes_ += bytes;
    return bytes;
}

// Header bytes count as progress; returning the full size lets the exchange go on.
size_t CurlTransfer::onHeader(char*, size_t size, size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->touch();
    return size * count;
}

// curl calls this once the connection is made and before the request goes out, which switches
// step() from the connect limit to the idle limit.
int CurlTransfer::onConnected(void* self, char*, char*, int, int) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    transfer->connected_ = true;
    transfer->touch();
    return CURL_PREREQFUNC_OK;
}

// Only a change in the uploaded count counts as progress here; received bytes count through onBody
// and onHeader.
int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    if (uploaded != transfer->uploaded_) {
        transfer->uploaded_ = uploaded;
        transfer->touch();
    }
    return 0;
}

int CurlTransfer::onResolveStart(void*, void*, void* self) {
    // A listed host therefore fails at once, and no resolver is asked.
    return static_cast<CurlTransfer*>(self)->nameLookupFails_ ? 1 : 0;  // non-zero: the lookup fails
}

// The authorities tests trust join the system's in the context's store.
CURLcode CurlTransfer::onTlsContext(CURL*, void* sslContext, void* self) {
    // trustedAuthorityPems_ was copied at construction, so authorities trusted after this transfer
    // was built do not reach it.
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    for (const std::string& pem : static_cast<CurlTransfer*>(self)->trustedAuthorityPems_) addAuthorities(store, pem);
    return CURLE_OK;
}

}  // namespace wininet_impl
