/*
 * Implements timer handles over a shared record kept through SharedRecord in the core globals'
 * timer registry, keyed by the host timer handle. The full constructor creates an aip timer with
 * the client callback wrapped by adaptCallback and registers it only if the host produced a
 * handle. Otherwise the handle stays empty. destroy stops and unregisters the timer, removes it
 * from the event registry and deletes it. Because it then clears the shared record, every copy
 * sees an empty timer afterwards.
 */
#include "core/events/Timer.h"

#include "aip/PluginGlobals.h"
#include "aip/events/EventRegistry.h"
#include "aip/events/Timer.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/events/detail/CoreCallbackAdapter.h"
#include "core/events/detail/__IntTimerData.h"

namespace zel::core {

// The record owns the aip timer, so the last release of the record deletes it.
__IntTimerData::~__IntTimerData() { delete impl; }

namespace {

using TimerRecords = SharedRecord<__IntTimerData, &PluginGlobals::timers, &__IntTimerData::handle>;

}  // namespace

Timer::Timer() : data_(TimerRecords::fresh()) {}

Timer::Timer(const std::string& name, double seconds, const Callback& callback) : data_(TimerRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    auto* impl = new zel::aip::Timer(name, seconds, adaptCallback(callback));
    // A null handle means the host did not create the timer. The half-built aip timer is deleted
    // and this handle stays an empty, unregistered record.
    if (impl->handle() == nullptr) {
        delete impl;
        return;
    }
    // The handle is stored before the record is entered, because the registry is keyed by it.
    data_->handle = impl->handle();
    data_->impl = impl;
    TimerRecords::enter(*globals, data_);
}

// Unlike a notifier copy, no fresh record is made first; the copy shares the other's record
// directly.
Timer::Timer(const Timer& other) : data_(TimerRecords::share(other.data_)) {}

Timer::~Timer() { release(); }

void Timer::release() { TimerRecords::release(data_); }

Timer& Timer::operator=(const Timer& other) {
    TimerRecords::assign(data_, other.data_);
    return *this;
}

bool Timer::operator==(const Timer& other) const {
    return TimerRecords::equal(
        data_, other.data_, [](const __IntTimerData& record) { return record.impl == nullptr; },
        [](const __IntTimerData& mine, const __IntTimerData& theirs) { return mine.handle == theirs.handle; });
}

void Timer::destroy() {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || data_ == nullptr || data_->impl == nullptr) return;
    // Deactivated first, so the host stops firing before the timer is unregistered and deleted.
    data_->impl->deactivate();
    TimerRecords::unregister(*globals, data_);
    // The event registry must never fire a deleted timer.
    if (zel::aip::EventRegistry* registry = eventRegistry()) registry->forgetTimer(data_->impl);
    // Clearing impl and handle in the shared record is what empties every copy at once.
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
    // Only a callback installed through adaptCallback is a CoreCallbackAdapter. Any other callback
    // on the aip timer yields null rather than a wrongly typed pointer.
    auto* adapter = impl() ? dynamic_cast<CoreCallbackAdapter*>(impl()->callback()) : nullptr;
    return adapter != nullptr ? adapter->callback() : nullptr;
}

void Timer::setCallback(const Callback& callback) {
    // The new callback is wrapped in the same way as at construction, so callback() can unwrap it
    // later.
    if (impl()) impl()->setCallback(adaptCallback(callback));
}

}  // namespace zel::core
