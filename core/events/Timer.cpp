#include "core/events/Timer.h"

#include "aip/PluginGlobals.h"
#include "aip/events/EventRegistry.h"
#include "aip/events/Timer.h"
#include "core/detail/PluginGlobals.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/events/detail/CoreCallbackAdapter.h"
#include "core/events/detail/__IntTimerData.h"

namespace zel::core {

__IntTimerData::~__IntTimerData() { delete impl; }

Timer::Timer() : data_(new __IntTimerData) {}

Timer::Timer(const std::string& name, double seconds, const Callback& callback) : data_(new __IntTimerData) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    auto* impl = new zel::aip::Timer(name, seconds, adaptCallback(callback));
    if (impl->handle() == nullptr) {
        delete impl;
        return;
    }
    data_->handle = impl->handle();
    data_->impl = impl;
    globals->timers.insert(data_->handle, data_);
}

Timer::Timer(const Timer& other) : data_(other.data_) { ++data_->useCount; }

Timer::~Timer() { release(); }

void Timer::release() {
    if (data_ == nullptr) return;
    if (--data_->useCount < 1) {
        if (PluginGlobals* globals = zel::aip::coreGlobals()) globals->timers.remove(data_->handle);
        delete data_;
    }
    data_ = nullptr;
}

Timer& Timer::operator=(const Timer& other) {
    if (this == &other || zel::aip::coreGlobals() == nullptr || data_ == nullptr || other.data_ == nullptr) return *this;
    if (data_ == other.data_) return *this;
    release();
    data_ = other.data_;
    ++data_->useCount;
    return *this;
}

bool Timer::operator==(const Timer& other) const {
    if (data_ == nullptr || other.data_ == nullptr) return data_ == other.data_;
    if (data_->impl == nullptr) return other.data_->impl == nullptr;
    return other.data_->impl != nullptr && data_->handle == other.data_->handle;
}

void Timer::destroy() {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || data_ == nullptr || data_->impl == nullptr) return;
    data_->impl->deactivate();
    globals->timers.remove(data_->handle);
    // The event registry must never fire a deleted timer.
    if (zel::aip::EventRegistry* registry = eventRegistry()) registry->forgetTimer(data_->impl);
    delete data_->impl;
    data_->impl = nullptr;
    data_->handle = nullptr;
}

zel::aip::Timer* Timer::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

AITimerHandle Timer::aiTimerHandle() const { return impl() ? impl()->handle() : nullptr; }

bool Timer::isEmpty() const { return impl() == nullptr; }

std::string Timer::name() const { return impl() ? impl()->name() : std::string(); }

bool Timer::active() const { return impl() && impl()->isActive(); }

void Timer::setActive(bool active) { active ? activate() : deactivate(); }

void Timer::activate() {
    if (impl()) impl()->activate();
}

void Timer::deactivate() {
    if (impl()) impl()->deactivate();
}

double Timer::period() const { return impl() ? impl()->period() : 0.0; }

void Timer::setPeriod(double seconds) {
    if (impl()) impl()->setPeriod(seconds);
}

Callback* Timer::callback() const {
    auto* adapter = impl() ? dynamic_cast<CoreCallbackAdapter*>(impl()->callback()) : nullptr;
    return adapter != nullptr ? adapter->callback() : nullptr;
}

void Timer::setCallback(const Callback& callback) {
    if (impl()) impl()->setCallback(adaptCallback(callback));
}

}  // namespace zel::core
