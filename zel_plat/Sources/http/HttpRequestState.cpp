#include "zel_plat/Sources/http/HttpRequestState.h"

#include <functional>

#include "core/utils/ScopeExit.h"
#include "zel_plat/Sources/http/HttpWorkers.h"
#include "zel_plat/Sources/http/InternetErrors.h"
#include "zel_plat/Sources/http/MainThreadHandOff.h"

namespace zel::plat {

namespace {

constexpr DWORD kReadPieceBytes = 4096;

}  // namespace

HttpRequestState::HttpRequestState(InternetSession& session, const std::string& url, utils::Callback* response,
                                   utils::Callback* error, bool async)
    : session_(session), async_(async), responseCallback_(response), errorCallback_(error), url_(url) {}

HttpRequestState::~HttpRequestState() {
    delete responseCallback_;
    delete errorCallback_;
}

void HttpRequestState::run() {
    if (running_) return;
    running_ = true;
    // Shared with the work, so a request its own callback destroys stays whole until the work ends.
    std::shared_ptr<HttpRequestState> self = shared_from_this();
    if (!async_) {
        self->work();
        return;
    }
    const bool started = startHttpWorker([self] {
        try {
            self->work();
        } catch (...) {
            // A failure while reporting a failure: there is no one left on this thread to tell.
        }
    });
    if (started) return;
    rawError_ = 0;
    errorMessage_.clear();
    reportError();
    reset();
}

void HttpRequestState::work() {
    // Every way out of work leaves the request idle.
    const utils::ScopeExit resetAtEnd([this] { reset(); });
    try {
        transfer();
    } catch (...) {
        reportError();
    }
}

bool HttpRequestState::readBody(HINTERNET file) {
    char piece[kReadPieceBytes];
    for (;;) {
        DWORD read = 0;
        if (!InternetReadFile(file, piece, kReadPieceBytes, &read)) {
            const DWORD error = GetLastError();
            response_.clear();
            keepWinInetError(error);
            return false;
        }
        if (read == 0) return true;
        response_.append(piece, read);
    }
}

void HttpRequestState::keepFailure(std::int32_t rawError, std::string message) {
    rawError_ = rawError;
    errorMessage_ = std::move(message);
}

void HttpRequestState::reportFailure(std::int32_t rawError, std::string message) {
    keepFailure(rawError, std::move(message));
    reportError();
}

void HttpRequestState::keepWinInetError(DWORD error) {
    keepFailure(static_cast<std::int32_t>(error), internetErrorMessage(error));
}

void HttpRequestState::reportResponse() {
    report(responseCallback_, responseDelivered_, &HttpRequestState::deliverResponse);
}

void HttpRequestState::reportError() { report(errorCallback_, errorDelivered_, &HttpRequestState::deliverError); }

void HttpRequestState::report(utils::Callback* callback, std::atomic<bool>& delivered,
                              void (HttpRequestState::*deliverOnMainThread)()) {
    if (callback == nullptr) return;
    DWORD mainThread = 0;
    if (!findMainThreadId(mainThread)) return;
    if (GetCurrentThreadId() == mainThread) {
        if (!detached_) callback->execute();
        delivered = true;
        return;
    }
    if (session_.shutdownBegun()) return;
    handToMainThread(new KeepAliveCallback<HttpRequestState>(shared_from_this(), deliverOnMainThread), delivered,
                     [this] { return session_.shutdownBegun() || detached_; });
}

void HttpRequestState::deliverResponse() { deliver(responseCallback_, responseDelivered_); }

void HttpRequestState::deliverError() { deliver(errorCallback_, errorDelivered_); }

// A delivery that comes due after shutdown began, or after the request went, runs nothing.
// It counts as delivered even when the callback throws, or the waiting worker would never end.
void HttpRequestState::deliver(utils::Callback* callback, std::atomic<bool>& delivered) {
    const utils::ScopeExit markDelivered([&delivered] { delivered = true; });
    if (callback != nullptr && !detached_ && !session_.shutdownBegun()) callback->execute();
}

void HttpRequestState::reset() {
    running_ = false;
    rawError_ = 0;
    errorMessage_.clear();
    response_.clear();
    responseDelivered_ = false;
    errorDelivered_ = false;
}

}  // namespace zel::plat
