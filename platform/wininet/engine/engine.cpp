// libwin32_http.so: the HTTP engine of the WinINet stand-in (../src/transfer.h). Its one
// exported function hands libwin32.so the table of what it does.
#include "curl_transfer.h"

namespace {

std::unique_ptr<wininet_impl::Transfer> openCurlTransfer(const wininet_impl::TransferSetup& setup,
                                                         wininet_impl::TransferHooks hooks) {
    return std::make_unique<wininet_impl::CurlTransfer>(setup, std::move(hooks));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const wininet_impl::HttpEngine* win32_http_engine() {
    static const wininet_impl::HttpEngine engine{&wininet_impl::curlUrlError, &openCurlTransfer};
    return &engine;
}
