/*
 * Forwards every call to a __InternetGETImpl that it shares with a running worker, so the state
 * outlives this wrapper while the worker needs it. Only errorCode adds anything: it maps the raw
 * error through internetErrorCode.
 */
#include "zel_plat/Sources/http/InternetGET.h"

#include "zel_plat/Sources/http/InternetErrors.h"
#include "zel_plat/Sources/http/InternetGETImpl.h"

namespace zel::plat {

InternetGET::InternetGET(const std::string& url, utils::Callback* response, utils::Callback* error, bool async)
    : impl_(std::make_shared<__InternetGETImpl>(url, response, error, async)) {}

InternetGET::~InternetGET() = default;

bool InternetGET::isAsync() const { return impl_->isAsync(); }

void InternetGET::run() { impl_->run(); }  // the request may be gone when this returns

bool InternetGET::isRunning() const { return impl_->isRunning(); }

std::string InternetGET::response() const { return impl_->response(); }

// A raw -1 (no internet handle) stays -1 here, whereas InternetPOST reports 10 for it.
std::int32_t InternetGET::errorCode() const { return internetErrorCode(impl_->rawError()); }

std::int32_t InternetGET::rawError() const { return impl_->rawError(); }

std::string InternetGET::errorMessage() const { return impl_->errorMessage(); }

// Static: it stops reports for every GET request of the session, not just this one.
void InternetGET::markShutdown() { getSession().beginShutdown(); }

}  // namespace zel::plat
