// The host-side object behind a timer: one host timer registered under the plug-in,
// counting whole ticks of 1/60 s, and the callback that runs when it fires.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <string>

#include "aip/events/CallbackSlot.h"

namespace zel::aip {

class Timer {
public:
    // Takes ownership of the callback (may be null).
    Timer(const std::string& name, double seconds, utils::Callback* callback);
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    virtual AITimerHandle handle() const { return handle_; }
    virtual void notify() { callback_.run(); }
    virtual std::string name() const;
    virtual bool isActive() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual double period() const;
    virtual void setPeriod(double seconds);
    virtual utils::Callback* callback() const { return callback_.get(); }
    virtual void setCallback(utils::Callback* callback) { callback_.reset(callback); }

    // Seconds as whole host ticks, halves away from zero.
    static std::uint32_t ticksFor(double seconds);

private:
    AITimerHandle handle_ = nullptr;
    CallbackSlot callback_;
};

}  // namespace zel::aip
