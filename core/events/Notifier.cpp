#include "core/events/Notifier.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/events/detail/__IntNotifierData.h"

namespace zel::core {

namespace {
std::uint32_t lastNotifierId = 0;
}

__IntNotifierContainer::__IntNotifierContainer() : id(++lastNotifierId) {}

Notifier::Notifier() : container_(new __IntNotifierContainer) {}

Notifier::Notifier(NotifierType type, const Callback& callback) : container_(new __IntNotifierContainer) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    container_->data = new __IntNotifierData(new __NotifierImpl(type, cloneCallback(callback)));
    globals->notifiers.insert(container_->id, container_);
}

Notifier::Notifier(const Notifier& other) : container_(new __IntNotifierContainer) {
    // Every construction draws an id; a copy then shares the other's record instead.
    delete container_;
    container_ = other.container_;
    ++container_->useCount;
}

Notifier::~Notifier() { release(); }

void Notifier::release() {
    if (container_ == nullptr) return;
    if (--container_->useCount < 1) {
        // After the globals are gone there is no registry entry left to withdraw.
        if (PluginGlobals* globals = zel::aip::coreGlobals()) globals->notifiers.remove(container_->id);
        delete container_;
    }
    container_ = nullptr;
}

Notifier& Notifier::operator=(const Notifier& other) {
    if (this == &other || zel::aip::coreGlobals() == nullptr || container_ == nullptr || other.container_ == nullptr) {
        return *this;
    }
    if (container_ == other.container_) return *this;
    release();
    container_ = other.container_;
    ++container_->useCount;
    return *this;
}

bool Notifier::operator==(const Notifier& other) const {
    if (container_ == nullptr || other.container_ == nullptr) return container_ == other.container_;
    if (container_->data == nullptr) return other.container_->data == nullptr;
    return other.container_->data != nullptr && other.container_->id == container_->id;
}

__NotifierImpl* Notifier::impl() const {
    return container_ != nullptr && container_->data != nullptr ? container_->data->impl : nullptr;
}

bool Notifier::isEmpty() const { return impl() == nullptr; }

NotifierType Notifier::type() const { return impl() ? impl()->type : NotifierType(0); }

bool Notifier::enabled() const { return impl() && impl()->enabled; }

void Notifier::setEnabled(bool enabled) { enabled ? enable() : disable(); }

void Notifier::enable() {
    if (impl()) impl()->enabled = true;
}

void Notifier::disable() {
    if (impl()) impl()->enabled = false;
}

Callback* Notifier::callback() const { return impl() ? impl()->callback : nullptr; }

void Notifier::setCallback(const Callback& callback) {
    if (!impl()) return;
    Callback* replacement = cloneCallback(callback);
    delete impl()->callback;
    impl()->callback = replacement;
}

}  // namespace zel::core
