// The implementation layer stores internal callbacks; a client's public callback is
// handed down wrapped in this adapter, which owns it.
#pragma once
#include "core/Callback.h"
#include "core/utils/Callback.h"

namespace zel::core {

class CoreCallbackAdapter : public zel::utils::Callback {
public:
    explicit CoreCallbackAdapter(zel::core::Callback* callback) : callback_(callback) {}
    ~CoreCallbackAdapter() override { delete callback_; }
    CoreCallbackAdapter(const CoreCallbackAdapter&) = delete;
    CoreCallbackAdapter& operator=(const CoreCallbackAdapter&) = delete;

    void execute() override {
        if (callback_ != nullptr) callback_->execute();
    }
    zel::utils::Callback* clone() const override {
        return new CoreCallbackAdapter(callback_ != nullptr ? callback_->clone() : nullptr);
    }
    zel::core::Callback* callback() const { return callback_; }

private:
    zel::core::Callback* callback_;  // owned
};

// A heap copy of a public callback, ready to hand to the implementation layer.
inline zel::utils::Callback* adaptCallback(const Callback& callback) {
    return new CoreCallbackAdapter(cloneCallback(callback));
}

}  // namespace zel::core
