// An owned callback that host notifiers and timers run when the host fires them.
#pragma once
#include "core/utils/Callback.h"

namespace zel::aip {

class CallbackSlot {
public:
    explicit CallbackSlot(utils::Callback* callback) : callback_(callback) {}
    ~CallbackSlot() { delete callback_; }
    CallbackSlot(const CallbackSlot&) = delete;
    CallbackSlot& operator=(const CallbackSlot&) = delete;

    void run() {
        if (callback_ != nullptr) callback_->execute();
    }
    utils::Callback* get() const { return callback_; }
    // Takes ownership; the old callback is deleted unless it is the same object.
    void reset(utils::Callback* callback) {
        if (callback == callback_) return;
        delete callback_;
        callback_ = callback;
    }

private:
    utils::Callback* callback_;
};

}  // namespace zel::aip
