// One HTTP exchange over libcurl, driven by the thread that asks for it: start runs it
// until the answer's body begins, read runs it until body bytes are at hand. Certificate
// and host-name checks are always on. Time-outs follow the one clock of the win32
// stand-in: 60 s to connect, then 30 s without any progress.
#pragma once

#include <windows.h>

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wininet_impl {

struct TransferSetup {
    std::string url;  // http or https
    std::string agent;
    bool direct = false;  // no proxy at all; else the environment's proxy settings
    std::string verb = "GET";
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
};

class Transfer {
public:
    // `cancelled` is asked while the exchange runs; true ends it (ERROR_INTERNET_OPERATION_CANCELLED).
    Transfer(const TransferSetup& setup, std::function<bool()> cancelled);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Runs until the answer's body begins or the exchange ends. 0, or the WinINet error.
    DWORD start();
    // Copies up to `size` body bytes; `copied` is 0 at the end of the body. 0, or the
    // WinINet error that cut the body short (after the bytes received before it).
    DWORD read(void* buffer, DWORD size, DWORD& copied);
    const std::string& failureText() const { return failureText_; }

private:
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static int onConnected(void* self, char*, char*, int, int);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);
    static int onResolveStart(void*, void*, void* self);
    static CURLcode onTlsContext(CURL*, void* sslContext, void*);

    void configure(const TransferSetup& setup);
    void step();
    void collectResult();
    void fail(DWORD error, const std::string& text);
    void touch();
    bool bodyAtHand() const { return offset_ < pending_.size(); }

    std::function<bool()> cancelled_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_slist* connectTo_ = nullptr;
    std::string host_;
    bool secure_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};

    bool finished_ = false;
    DWORD failure_ = 0;
    std::string failureText_;
    bool connected_ = false;
    ULONGLONG lastProgress_ = 0;  // tick of the one clock
    curl_off_t uploaded_ = 0;
    std::uint64_t bodyBytes_ = 0;
    std::string pending_;  // body received and not yet read, from offset_
    std::size_t offset_ = 0;
};

}  // namespace wininet_impl
