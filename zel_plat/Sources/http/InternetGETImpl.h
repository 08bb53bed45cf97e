// The state of one GET request. The request owns it, and a running worker shares it, so
// the worker never writes to freed memory; a request destroyed while its worker runs
// detaches from it, and the worker then delivers nothing and lets go.
#pragma once
#include <wininet.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/utils/Callback.h"

namespace zel::plat {

class __InternetGETImpl : public std::enable_shared_from_this<__InternetGETImpl> {
public:
    // Takes ownership of the callbacks (either may be null).
    __InternetGETImpl(const std::string& url, utils::Callback* response, utils::Callback* error, bool async);
    virtual ~__InternetGETImpl();
    __InternetGETImpl(const __InternetGETImpl&) = delete;
    __InternetGETImpl& operator=(const __InternetGETImpl&) = delete;

    bool isAsync() const { return async_; }
    bool isRunning() const { return running_; }
    std::string response() const { return response_; }
    std::int32_t rawError() const { return rawError_; }
    std::string errorMessage() const { return errorMessage_; }

    void run();
    // The request is gone: no callback runs from now on.
    void detach() { detached_ = true; }

    // Run on the main thread by the scheduler.
    void deliverResponse();
    void deliverError();

private:
    void work();
    void fetch();
    bool readBody(HINTERNET file);
    void reportFailure(std::int32_t rawError, std::string message);
    void reportResponse();
    void reportError();
    void report(utils::Callback* callback, std::atomic<bool>& delivered, void (__InternetGETImpl::*deliver)());
    void deliver(utils::Callback* callback, std::atomic<bool>& delivered);
    void reset();

    const bool async_;
    std::atomic<bool> running_{false};
    utils::Callback* responseCallback_;  // owned
    utils::Callback* errorCallback_;     // owned
    const std::string url_;
    std::string response_;
    std::int32_t rawError_ = 0;
    std::string errorMessage_;
    std::atomic<bool> responseDelivered_{false};
    std::atomic<bool> errorDelivered_{false};
    std::atomic<bool> detached_{false};
};

}  // namespace zel::plat
