/*
 * Forwards every call to a shared __InternetPOSTImpl, encoding the form body once when the request
 * is built. Its errorCode differs from GET's: a raw -1 maps to 10.
 */
#include "zel_plat/Sources/http/InternetPOST.h"

#include "zel_plat/Sources/http/FormBody.h"
#include "zel_plat/Sources/http/InternetErrors.h"
#include "zel_plat/Sources/http/InternetPOSTImpl.h"

namespace zel::plat {

// formBody runs here, so changes to `fields` after construction do not reach the body.
InternetPOST::InternetPOST(const std::string& url, const PersistentDictionary* fields, utils::Callback* response,
                           utils::Callback* error, bool async)
    : impl_(std::make_shared<__InternetPOSTImpl>(url, formBody(fields), response, error, async)) {}

InternetPOST::~InternetPOST() = default;

bool InternetPOST::isAsync() const { return impl_->isAsync(); }

void InternetPOST::run() { impl_->run(); }  // the request may be gone when this returns

bool InternetPOST::isRunning() const { return impl_->isRunning(); }

std::string InternetPOST::response() const { return impl_->response(); }

std::int32_t InternetPOST::errorCode() const {
    const std::int32_t rawError = impl_->rawError();
    return rawError == -1 ? 10 : internetErrorCode(rawError);
}

std::int32_t InternetPOST::rawError() const { return impl_->rawError(); }

std::string InternetPOST::errorMessage() const { return impl_->errorMessage(); }

// Affects POST requests only; GET requests keep their own flag.
void InternetPOST::markShutdown() { postSession().beginShutdown(); }

}  // namespace zel::plat
