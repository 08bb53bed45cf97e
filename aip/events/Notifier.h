// The host-side object behind a notifier: one host notifier registered under the
// plug-in, and the callback that runs when the host fires it.
#pragma once
#include <sdk/ai_notifier.h>

#include <string>

#include "aip/events/CallbackSlot.h"

namespace zel::aip {

class Notifier {
public:
    // Takes ownership of the callback (may be null).
    Notifier(const std::string& name, const std::string& notifierType, utils::Callback* callback);
    virtual ~Notifier();
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    virtual AINotifierHandle handle() const { return handle_; }
    virtual void notify() { callback_.run(); }
    // The name the host keeps for the notifier.
    virtual std::string name() const;
    // The host notifier name it listens to, e.g. "AI Document Changed Notifier".
    virtual std::string notifierType() const;
    virtual bool isActive() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual utils::Callback* callback() const { return callback_.get(); }
    // Takes ownership; the old callback is deleted unless it is the same object.
    virtual void setCallback(utils::Callback* callback) { callback_.reset(callback); }

private:
    AINotifierHandle handle_ = nullptr;
    CallbackSlot callback_;
    std::string givenName_;
    std::string givenType_;
};

}  // namespace zel::aip
