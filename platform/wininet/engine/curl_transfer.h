// One HTTP exchange over libcurl, driven by the thread that asks for it. Certificate and
// host-name checks are always on. Time-outs follow the one clock of the win32 stand-in:
// 60 s to connect, then 30 s without any progress.
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../src/transfer.h"

namespace wininet_impl {

class CurlTransfer final : public Transfer {
public:
    CurlTransfer(const TransferSetup& setup, TransferHooks hooks);
    ~CurlTransfer() override;
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    DWORD start() override;
    DWORD read(void* buffer, DWORD size, DWORD& copied) override;
    const std::string& failureText() const override { return failureText_; }

private:
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    static size_t onHeader(char* data, size_t size, size_t count, void* self);
    static int onConnected(void* self, char*, char*, int, int);
    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);
    static int onResolveStart(void*, void*, void* self);
    static CURLcode onTlsContext(CURL*, void* sslContext, void* self);

    void configure(const TransferSetup& setup);
    void step();
    void collectResult();
    void fail(DWORD error, const std::string& text);
    void touch();
    bool bodyAtHand() const { return offset_ < pending_.size(); }

    TransferHooks hooks_;
    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_slist* connectTo_ = nullptr;
    bool secure_ = false;
    bool nameLookupFails_ = false;
    std::vector<std::string> trustedAuthorityPems_;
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

// 0 for an http or https URL, else the WinINet error for it.
DWORD curlUrlError(const std::string& url);

}  // namespace wininet_impl
