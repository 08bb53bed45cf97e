/*
 * Wraps the platform POST request, which it owns. The constructor gives that request the platform
 * dictionary behind `fields`, a POST helper around a clone of each client callback, and the
 * current value of the globals' POST construct-async flag. Every query forwards to the platform
 * object, and error codes pass through publicErrorCode.
 */
#include "core/http/InternetPOST.h"

#include "core/http/detail/RequestConstruction.h"
#include "core/prefs/DictionaryPref.h"
#include "zel_plat/Sources/http/InternetPOST.h"
#include "zel_plat/Sources/prefs/PersistentDictionary.h"

namespace zel::core {

InternetPOST::InternetPOST(const std::string& url, const DictionaryPref& fields,
                           const Callback& response, const Callback& error)
    : platform_(new zel::plat::InternetPOST(url, dynamic_cast<const zel::plat::PersistentDictionary*>(fields.impl()),
                                            helperFor<__InternetPostCallbackHelper>(response),
                                            helperFor<__InternetPostCallbackHelper>(error),
                                            constructAsync(&PluginGlobals::postConstructAsync))) {}

InternetPOST* InternetPOST::createAsync(const std::string& url, const DictionaryPref& fields,
                                        const Callback& response, const Callback& error) {
    // The flag is held raised only around this construction, so the platform request made inside
    // reads it as set.
    const AsyncConstruction async(&PluginGlobals::postConstructAsync);
    return new InternetPOST(url, fields, response, error);
}

InternetPOST::~InternetPOST() { delete platform_; }

bool InternetPOST::isAsync() const { return platform_->isAsync(); }

void InternetPOST::run() { platform_->run(); }  // the request may be gone when this returns

bool InternetPOST::isRunning() const { return platform_->isRunning(); }

std::string InternetPOST::response() const { return platform_->response(); }

std::int32_t InternetPOST::errorCode() const { return publicErrorCode(platform_->errorCode()); }

std::int32_t InternetPOST::rawError() const { return platform_->rawError(); }

std::string InternetPOST::errorMessage() const { return platform_->errorMessage(); }

}  // namespace zel::core
