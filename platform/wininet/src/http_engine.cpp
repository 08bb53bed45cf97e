// The WinINet functions' way to the HTTP engine (transfer.h).
#include "transfer.h"

#include <wininet.h>

#include "../../win32/src/internal_own_libraries.h"

namespace wininet_impl {

namespace {

const HttpEngine* engine(std::string& why) {
    return win32impl::ownLibrary<HttpEngine>(kHttpEngineLibrary, kHttpEngineEntry, why);
}

// The exchange when the engine cannot be loaded: it fails as any other internal fault does.
class WithoutEngine final : public Transfer {
public:
    explicit WithoutEngine(std::string why) : why_(std::move(why)) {}
    DWORD start() override { return ERROR_INTERNET_INTERNAL_ERROR; }
    DWORD read(void*, DWORD, DWORD& copied) override {
        copied = 0;
        return ERROR_INTERNET_INTERNAL_ERROR;
    }
    const std::string& failureText() const override { return why_; }

private:
    const std::string why_;
};

}  // namespace

DWORD urlError(const std::string& url) {
    std::string why;
    const HttpEngine* http = engine(why);
    return http != nullptr ? http->urlError(url) : 0;
}

std::unique_ptr<Transfer> openTransfer(const TransferSetup& setup, std::function<bool()> cancelled) {
    std::string why;
    const HttpEngine* http = engine(why);
    if (http == nullptr) return std::make_unique<WithoutEngine>("the HTTP engine cannot be loaded: " + why);
    return http->open(setup, TransferHooks{std::move(cancelled), &GetTickCount64});
}

}  // namespace wininet_impl
