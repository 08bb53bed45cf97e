// A repeating host timer. Once registered with the dispatcher, the host's timer
// messages run its callback while it is active. Handles share a record kept in the
// core registry under the host timer handle.
#pragma once
#include <string>

#include "core/Callback.h"
#include "core/HostHandles.h"

namespace zel::aip { class Timer; }

namespace zel::core {

struct __IntTimerData;

class Timer {
public:
    Timer();  // an empty timer
    Timer(const std::string& name, double seconds, const Callback& callback);
    Timer(const Timer& other);
    virtual ~Timer();

    virtual Timer& operator=(const Timer& other);
    virtual bool operator==(const Timer& other) const;
    virtual bool operator!=(const Timer& other) const { return !(*this == other); }
    // Empties every handle sharing the timer; the host timer stops.
    virtual void destroy();
    virtual TimerHandle aiTimerHandle() const;
    virtual bool isEmpty() const;
    virtual std::string name() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual double period() const;
    virtual void setPeriod(double seconds);
    virtual Callback* callback() const;
    virtual void setCallback(const Callback& callback);

    zel::aip::Timer* impl() const;

private:
    void release();
    __IntTimerData* data_;
};

}  // namespace zel::core
