// libwin32_http.so: the HTTP engine of the WinINet stand-in (../src/transfer.h). Its one
// exported function hands libwin32.so the table of what it does.
#include "curl_transfer.h"

namespace {

std::unique_ptr<wininet_impl::Transfer> openCurlTransfer(const wininet_impl::TransferSetup& setup,
                                                         wininet_impl::TransferHooks hooks) {
    return std::make_unique<wininet_impl::CurlTransfer>(setup, std::move(hooks));
}

}  // namespace

// Typed as libwin32.so calls it (const void* (*)()): a call through a pointer of another
// function type is undefined.
extern "C" __attribute__((visibility("default"))) const void* win32_http_engine() {
    static const wininet_impl::HttpEngine engine{&wininet_impl::curlUrlError, &openCurlTransfer};
    return &engine;
}
