// An HTTP POST request: sends named values to a URL as a form and hands the answer to the
// response or the error callback, on the host's main thread, inside a host application
// context. Synchronous unless made with createAsync, which runs it on a worker thread.
#pragma once
#include <cstdint>
#include <string>

#include "core/Callback.h"

namespace zel::plat { class InternetPOST; }

namespace zel::core {

class DictionaryPref;

class InternetPOST {
public:
    // The members of the dictionary preference `fields` become the form, encoded now; a
    // null pref, or one holding no dictionary, gives an empty form. Clones both
    // callbacks. Asynchronous only while the core globals' POST construct-async flag is
    // raised (see createAsync).
    InternetPOST(const std::string& url, const DictionaryPref& fields, const Callback& response,
                 const Callback& error);
    // The caller owns the new request.
    static InternetPOST* createAsync(const std::string& url, const DictionaryPref& fields,
                                     const Callback& response, const Callback& error);
    // Also from its own callback or while running: nothing is delivered afterwards.
    virtual ~InternetPOST();
    InternetPOST(const InternetPOST&) = delete;
    InternetPOST& operator=(const InternetPOST&) = delete;

    virtual bool isAsync() const;
    virtual void run();
    virtual bool isRunning() const;
    // Read these inside a callback: the request is reset after it returns.
    virtual std::string response() const;
    // 0 or 10 to 190 in steps of 10 (10 also for a malformed URL); -1 for anything else.
    virtual std::int32_t errorCode() const;
    virtual std::int32_t rawError() const;
    virtual std::string errorMessage() const;

private:
    zel::plat::InternetPOST* platform_;  // owned
};

}  // namespace zel::core
