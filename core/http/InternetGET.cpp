#include "core/http/InternetGET.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/http/detail/InternetGetCallbackHelper.h"
#include "zel_plat/Sources/http/InternetGET.h"

namespace zel::core {

namespace {

// The platform request's hold on a helper. It owns the helper, so the helper lives as long
// as the request's state, which a worker may keep after the public request is gone.
class HelperCallback : public utils::__Callback<__InternetGetCallbackHelper> {
public:
    explicit HelperCallback(__InternetGetCallbackHelper* helper)
        : utils::__Callback<__InternetGetCallbackHelper>(helper, &__InternetGetCallbackHelper::run) {}
    ~HelperCallback() override { delete target(); }
};

utils::Callback* helperFor(const Callback& callback) {
    return new HelperCallback(new __InternetGetCallbackHelper(callback.clone()));
}

bool constructAsync() {
    const PluginGlobals* globals = aip::coreGlobals();
    return globals != nullptr && globals->getConstructAsync;
}

// Raises the construct-async flag for its lifetime, when the globals exist.
class AsyncConstruction {
public:
    AsyncConstruction() : globals_(aip::coreGlobals()) {
        if (globals_ != nullptr) globals_->getConstructAsync = true;
    }
    ~AsyncConstruction() {
        if (globals_ != nullptr) globals_->getConstructAsync = false;
    }
    AsyncConstruction(const AsyncConstruction&) = delete;
    AsyncConstruction& operator=(const AsyncConstruction&) = delete;

private:
    PluginGlobals* globals_;
};

bool isFrameworkCode(std::int32_t code) { return code == 0 || (code >= 10 && code <= 190 && code % 10 == 0); }

}  // namespace

InternetGET::InternetGET(const std::string& url, const Callback& response, const Callback& error)
    : platform_(new zel::plat::InternetGET(url, helperFor(response), helperFor(error), constructAsync())) {}

InternetGET* InternetGET::createAsync(const std::string& url, const Callback& response, const Callback& error) {
    const AsyncConstruction async;
    return new InternetGET(url, response, error);
}

InternetGET::~InternetGET() { delete platform_; }

bool InternetGET::isAsync() const { return platform_->isAsync(); }

void InternetGET::run() { platform_->run(); }  // the request may be gone when this returns

bool InternetGET::isRunning() const { return platform_->isRunning(); }

std::string InternetGET::response() const { return platform_->response(); }

std::int32_t InternetGET::errorCode() const {
    const std::int32_t code = platform_->errorCode();
    return isFrameworkCode(code) ? code : -1;
}

std::int32_t InternetGET::rawError() const { return platform_->rawError(); }

std::string InternetGET::errorMessage() const { return platform_->errorMessage(); }

}  // namespace zel::core
