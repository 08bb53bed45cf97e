#include "zel_plat/Sources/http/InternetGETImpl.h"

#include <wininet.h>

#include <functional>

#include "core/utils/ScopeExit.h"
#include "core/utils/Strings.h"
#include "zel_plat/Sources/http/HttpWorkers.h"
#include "zel_plat/Sources/http/InternetErrors.h"
#include "zel_plat/Sources/http/InternetGETShared.h"
#include "zel_plat/Sources/http/MainThreadHandOff.h"

namespace zel::plat {

namespace {

constexpr DWORD kOpenFlags =
    INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI | INTERNET_FLAG_PRAGMA_NOCACHE;
constexpr DWORD kReadPieceBytes = 4096;
constexpr char kNoConnection[] = "Could not open WinINet internet connection";


}  // namespace

__InternetGETImpl::__InternetGETImpl(const std::string& url, utils::Callback* response, utils::Callback* error,
                                     bool async)
    : async_(async), responseCallback_(response), errorCallback_(error), url_(url) {}

__InternetGETImpl::~__InternetGETImpl() {
    delete responseCallback_;
    delete errorCallback_;
}

void __InternetGETImpl::run() {
    if (running_) return;
    running_ = true;
    // Shared with the work, so a request its own callback destroys stays whole until the work ends.
    std::shared_ptr<__InternetGETImpl> self = shared_from_this();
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

void __InternetGETImpl::work() {
    // Every way out of work leaves the request idle.
    const utils::ScopeExit resetAtEnd([this] { reset(); });
    try {
        fetch();
    } catch (...) {
        reportError();
    }
}

void __InternetGETImpl::fetch() {
    const HINTERNET internet = getInternetHandle();
    if (internet == nullptr) {
        reportFailure(-1, kNoConnection);
        return;
    }
    const std::wstring url = utils::utf8ToWide(url_);
    const HINTERNET file = InternetOpenUrlW(internet, url.c_str(), nullptr, 0, kOpenFlags, 0);
    if (file == nullptr) {
        const DWORD error = GetLastError();
        reportFailure(static_cast<std::int32_t>(error), internetErrorMessage(error));
        return;
    }
    if (responseCallback_ == nullptr && errorCallback_ == nullptr) {
        InternetCloseHandle(file);
        return;
    }
    const bool whole = readBody(file);
    InternetCloseHandle(file);
    if (whole) reportResponse();
}

// A body cut short is no response: the error callback gets the failed read's error.
bool __InternetGETImpl::readBody(HINTERNET file) {
    char piece[kReadPieceBytes];
    for (;;) {
        DWORD read = 0;
        if (!InternetReadFile(file, piece, kReadPieceBytes, &read)) {
            const DWORD error = GetLastError();
            response_.clear();
            reportFailure(static_cast<std::int32_t>(error), internetErrorMessage(error));
            return false;
        }
        if (read == 0) return true;
        response_.append(piece, read);
    }
}

void __InternetGETImpl::reportFailure(std::int32_t rawError, std::string message) {
    rawError_ = rawError;
    errorMessage_ = std::move(message);
    reportError();
}

void __InternetGETImpl::reportResponse() {
    report(responseCallback_, responseDelivered_, &__InternetGETImpl::deliverResponse);
}

void __InternetGETImpl::reportError() { report(errorCallback_, errorDelivered_, &__InternetGETImpl::deliverError); }

void __InternetGETImpl::report(utils::Callback* callback, std::atomic<bool>& delivered,
                               void (__InternetGETImpl::*deliverOnMainThread)()) {
    if (callback == nullptr) return;
    DWORD mainThread = 0;
    if (!findMainThreadId(mainThread)) return;
    if (GetCurrentThreadId() == mainThread) {
        if (!detached_) callback->execute();
        delivered = true;
        return;
    }
    if (getShutdownBegun()) return;
    handToMainThread(new KeepAliveCallback<__InternetGETImpl>(shared_from_this(), deliverOnMainThread), delivered,
                     [this] { return getShutdownBegun() || detached_; });
}

void __InternetGETImpl::deliverResponse() { deliver(responseCallback_, responseDelivered_); }

void __InternetGETImpl::deliverError() { deliver(errorCallback_, errorDelivered_); }

// A delivery that comes due after shutdown began, or after the request went, runs nothing.
// It counts as delivered even when the callback throws, or the waiting worker would never end.
void __InternetGETImpl::deliver(utils::Callback* callback, std::atomic<bool>& delivered) {
    const utils::ScopeExit markDelivered([&delivered] { delivered = true; });
    if (callback != nullptr && !detached_ && !getShutdownBegun()) callback->execute();
}

void __InternetGETImpl::reset() {
    running_ = false;
    rawError_ = 0;
    errorMessage_.clear();
    response_.clear();
    responseDelivered_ = false;
    errorDelivered_ = false;
}

}  // namespace zel::plat
