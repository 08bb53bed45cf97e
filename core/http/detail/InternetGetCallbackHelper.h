// Runs a client's GET callback inside a host application context.
#pragma once
#include "core/Callback.h"

namespace zel::core {

class __InternetGetCallbackHelper {
public:
    // Takes ownership of the clone (may be null).
    explicit __InternetGetCallbackHelper(Callback* callback) : callback_(callback) {}
    virtual ~__InternetGetCallbackHelper() { delete callback_; }
    __InternetGetCallbackHelper(const __InternetGetCallbackHelper&) = delete;
    __InternetGetCallbackHelper& operator=(const __InternetGetCallbackHelper&) = delete;

    // Nothing without a callback.
    void run();

private:
    Callback* callback_;
};

}  // namespace zel::core
