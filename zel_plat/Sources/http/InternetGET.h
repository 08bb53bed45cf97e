// The platform side of an HTTP GET request (see core/http/InternetGET.h for the client's
// view). Its state lives in a __InternetGETImpl that a running worker shares.
#pragma once
#include <cstdint>
#include <string>

#include "core/utils/Callback.h"
#include "zel_plat/Sources/http/HttpRequestState.h"

namespace zel::plat {

class InternetGET {
public:
    // Takes ownership of the callbacks (either may be null).
    InternetGET(const std::string& url, utils::Callback* response, utils::Callback* error, bool async);
    // Also while the request runs: its worker then delivers nothing and ends on its own.
    virtual ~InternetGET();
    InternetGET(const InternetGET&) = delete;
    InternetGET& operator=(const InternetGET&) = delete;

    virtual bool isAsync() const;
    // Returns at once when asynchronous, after the callback when synchronous; nothing while running.
    virtual void run();
    virtual bool isRunning() const;
    // These three are meaningful only inside a callback: the request is reset after it.
    virtual std::string response() const;
    virtual std::int32_t errorCode() const;
    virtual std::int32_t rawError() const;
    virtual std::string errorMessage() const;

    // From now on no report reaches the main thread, and waiting workers give up.
    static void markShutdown();

private:
    LiveRequest impl_;
};

}  // namespace zel::plat
