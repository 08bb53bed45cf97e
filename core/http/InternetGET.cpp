/*
 * Wraps the platform GET request, which it owns. The constructor gives that request a GET helper
 * around a clone of each client callback, together with the current value of the globals' GET
 * construct-async flag. Every query forwards to the platform object, and error codes pass through
 * publicErrorCode.
 */
#include "core/http/InternetGET.h"

#include "core/http/detail/RequestConstruction.h"
#include "zel_plat/Sources/http/InternetGET.h"

namespace zel::core {

InternetGET::InternetGET(const std::string& url, const Callback& response, const Callback& error)
    : platform_(new zel::plat::InternetGET(url, helperFor<__InternetGetCallbackHelper>(response),
                                           helperFor<__InternetGetCallbackHelper>(error),
                                           constructAsync(&PluginGlobals::getConstructAsync))) {}

InternetGET* InternetGET::createAsync(const std::string& url, const Callback& response, const Callback& error) {
    // The guard raises the flag only while the constructor runs, so the request made here reads it
    // as set. The flag is lowered again when createAsync returns.
    const AsyncConstruction async(&PluginGlobals::getConstructAsync);
    return new InternetGET(url, response, error);
}

InternetGET::~InternetGET() { delete platform_; }

bool InternetGET::isAsync() const { return platform_->isAsync(); }

void InternetGET::run() { platform_->run(); }  // the request may be gone when this returns

bool InternetGET::isRunning() const { return platform_->isRunning(); }

std::string InternetGET::response() const { return platform_->response(); }

std::int32_t InternetGET::errorCode() const { return publicErrorCode(platform_->errorCode()); }

std::int32_t InternetGET::rawError() const { return platform_->rawError(); }

std::string InternetGET::errorMessage() const { return platform_->errorMessage(); }

}  // namespace zel::core
