// An HTTP GET request: fetches a URL and hands the result to the response or the error
// callback, on the host's main thread, inside a host application context. Synchronous
// unless made with createAsync, which runs it on a worker thread.
#pragma once
#include <cstdint>
#include <string>

#include "core/Callback.h"

namespace zel::plat { class InternetGET; }

namespace zel::core {

class InternetGET {
public:
    // Clones both callbacks. Asynchronous only while the core globals' GET construct-async
    // flag is raised (see createAsync).
    InternetGET(const std::string& url, const Callback& response, const Callback& error);
    // The caller owns the new request.
    static InternetGET* createAsync(const std::string& url, const Callback& response, const Callback& error);
    // Also from its own callback or while running: nothing is delivered afterwards.
    virtual ~InternetGET();
    InternetGET(const InternetGET&) = delete;
    InternetGET& operator=(const InternetGET&) = delete;

    virtual bool isAsync() const;
    virtual void run();
    virtual bool isRunning() const;
    // Read these inside a callback: the request is reset after it returns.
    virtual std::string response() const;
    // 0 or 10 to 190 in steps of 10; -1 for anything else.
    virtual std::int32_t errorCode() const;
    virtual std::int32_t rawError() const;
    virtual std::string errorMessage() const;

private:
    zel::plat::InternetGET* platform_;  // owned
};

}  // namespace zel::core
