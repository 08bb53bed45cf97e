// Runs a client's HTTP callback inside a host application context. GET and POST requests
// each name their own helper; both behave alike.
#pragma once
#include "core/Callback.h"

namespace zel::core {

class InternetCallbackHelper {
public:
    // Takes ownership of the clone (may be null).
    explicit InternetCallbackHelper(Callback* callback) : callback_(callback) {}
    virtual ~InternetCallbackHelper() { delete callback_; }
    InternetCallbackHelper(const InternetCallbackHelper&) = delete;
    InternetCallbackHelper& operator=(const InternetCallbackHelper&) = delete;

    // Nothing without a callback.
    void run();

private:
    Callback* callback_;
};

class __InternetGetCallbackHelper : public InternetCallbackHelper {
public:
    using InternetCallbackHelper::InternetCallbackHelper;
};

class __InternetPostCallbackHelper : public InternetCallbackHelper {
public:
    using InternetCallbackHelper::InternetCallbackHelper;
};

}  // namespace zel::core
