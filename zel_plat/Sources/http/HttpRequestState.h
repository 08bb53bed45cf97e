// The state of one HTTP request, GET or POST, and everything the two kinds do alike: run
// inline or on a worker, hand the report to the main thread, reset afterwards. Each kind
// supplies its own transfer. The request owns the state and a running worker shares it, so
// the worker never writes to freed memory; a request destroyed while its worker runs
// detaches from it, and the worker then delivers nothing and lets go.
#pragma once
#include <wininet.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/utils/Callback.h"
#include "zel_plat/Sources/http/InternetSession.h"

namespace zel::plat {

class HttpRequestState : public std::enable_shared_from_this<HttpRequestState> {
public:
    HttpRequestState(const HttpRequestState&) = delete;
    HttpRequestState& operator=(const HttpRequestState&) = delete;
    virtual ~HttpRequestState();

    bool isAsync() const { return async_; }
    bool isRunning() const { return running_; }
    std::string response() const { return response_; }
    std::int32_t rawError() const { return rawError_; }
    std::string errorMessage() const { return errorMessage_; }

    void run();
    // The request is gone: no callback runs from now on.
    void detach() { detached_ = true; }
    InternetSession& session() const { return session_; }

    // Run on the main thread by the scheduler.
    void deliverResponse();
    void deliverError();

protected:
    // Takes ownership of the callbacks (either may be null).
    HttpRequestState(InternetSession& session, const std::string& url, utils::Callback* response,
                     utils::Callback* error, bool async);

    // Carries the request out and reports once; `work` resets afterwards.
    virtual void transfer() = 0;

    const std::string& url() const { return url_; }
    bool hasCallbacks() const { return responseCallback_ != nullptr || errorCallback_ != nullptr; }

    // Reads the whole answer into the response. A body cut short is no response: false,
    // the response emptied and the failed read's error kept for reportError.
    bool readBody(HINTERNET file);
    // Keeps the failure for reportError.
    void keepFailure(std::int32_t rawError, std::string message);
    // Keeps a failed WinINet call's error with its message.
    void keepWinInetError(DWORD error);
    // Keeps the failure and reports it.
    void reportFailure(std::int32_t rawError, std::string message);
    void reportResponse();
    void reportError();

private:
    void work();
    void report(utils::Callback* callback, std::atomic<bool>& delivered, void (HttpRequestState::*deliver)());
    void deliver(utils::Callback* callback, std::atomic<bool>& delivered);
    void reset();

    InternetSession& session_;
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

// A request's hold on its state: the request counts as live in its session while the hold
// exists, and the state detaches when it goes (a worker may keep the state a while longer).
class LiveRequest {
public:
    explicit LiveRequest(std::shared_ptr<HttpRequestState> state) : state_(std::move(state)) {
        state_->session().retain();
    }
    ~LiveRequest() {
        state_->detach();
        InternetSession& session = state_->session();
        state_.reset();
        session.release();
    }
    LiveRequest(const LiveRequest&) = delete;
    LiveRequest& operator=(const LiveRequest&) = delete;

    HttpRequestState* operator->() const { return state_.get(); }

private:
    std::shared_ptr<HttpRequestState> state_;
};

}  // namespace zel::plat
