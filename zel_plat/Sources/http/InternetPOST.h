// The platform side of an HTTP POST request (see core/http/InternetPOST.h for the client's
// view). Its state lives in a __InternetPOSTImpl that a running worker shares.
#pragma once
#include <cstdint>
#include <string>

#include "core/utils/Callback.h"
#include "zel_plat/Sources/http/HttpRequestState.h"

namespace zel::plat {

class PersistentDictionary;

class InternetPOST {
public:
    // The body is encoded from `fields` (may be null: an empty body) now. Takes ownership
    // of the callbacks (either may be null).
    InternetPOST(const std::string& url, const PersistentDictionary* fields, utils::Callback* response,
                 utils::Callback* error, bool async);
    // Also while the request runs: its worker then delivers nothing and ends on its own.
    virtual ~InternetPOST();
    InternetPOST(const InternetPOST&) = delete;
    InternetPOST& operator=(const InternetPOST&) = delete;

    virtual bool isAsync() const;
    // Returns at once when asynchronous, after the callback when synchronous; nothing while running.
    virtual void run();
    virtual bool isRunning() const;
    // These three are meaningful only inside a callback: the request is reset after it.
    virtual std::string response() const;
    // As for GET, except that a malformed URL or a missing internet handle (raw error -1) gives 10.
    virtual std::int32_t errorCode() const;
    virtual std::int32_t rawError() const;
    virtual std::string errorMessage() const;

    // From now on no POST report reaches the main thread, and waiting workers give up.
    static void markShutdown();

private:
    LiveRequest impl_;
};

}  // namespace zel::plat
