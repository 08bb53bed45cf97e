/*
 * Implements notifier handles as views onto a shared container kept through SharedRecord in the
 * core globals' notifier registry, keyed by the container's id. Only the constructor that takes a
 * type and callback creates the implementation and enters the container into the registry; it does
 * neither when the core globals are missing. Copies and assignments share the container, and each
 * handle releases its share when destroyed. Every accessor goes through impl(), which yields null
 * for an empty handle, so calls on an empty notifier are ignored or return defaults.
 */
#include "core/events/Notifier.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/events/detail/__IntNotifierData.h"

namespace zel::core {

namespace {

// Counter shared by all containers; the first container gets id 1, so 0 is never drawn.
std::uint32_t lastNotifierId = 0;

using NotifierRecords = SharedRecord<__IntNotifierContainer, &PluginGlobals::notifiers, &__IntNotifierContainer::id>;

}  // namespace

// Draws a new id on every construction, including the fresh container made by the copy constructor
// before it is discarded.
__IntNotifierContainer::__IntNotifierContainer() : id(++lastNotifierId) {}

Notifier::Notifier() : container_(NotifierRecords::fresh()) {}

Notifier::Notifier(NotifierType type, const Callback& callback) : container_(NotifierRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    // The callback is cloned, so the caller's callback may go away after construction.
    container_->data = new __IntNotifierData(new __NotifierImpl(type, cloneCallback(callback)));
    NotifierRecords::enter(*globals, container_);
}

Notifier::Notifier(const Notifier& other) : container_(NotifierRecords::fresh()) {
    // Every construction draws an id; a copy then shares the other's record instead.
    delete container_;
    container_ = NotifierRecords::share(other.container_);
}

Notifier::~Notifier() { release(); }

void Notifier::release() { NotifierRecords::release(container_); }

Notifier& Notifier::operator=(const Notifier& other) {
    NotifierRecords::assign(container_, other.container_);
    return *this;
}

bool Notifier::operator==(const Notifier& other) const {
    // The first lambda tells the helper which records count as empty (no data); the second treats
    // two filled records as equal when their ids match.
    return NotifierRecords::equal(
        container_, other.container_, [](const __IntNotifierContainer& record) { return record.data == nullptr; },
        [](const __IntNotifierContainer& mine, const __IntNotifierContainer& theirs) { return mine.id == theirs.id; });
}

__NotifierImpl* Notifier::impl() const {
    // Covers both a missing container and a container that never received data, which is the case
    // for the default constructor.
    return container_ != nullptr && container_->data != nullptr ? container_->data->impl : nullptr;
}

bool Notifier::isEmpty() const { return impl() == nullptr; }

// An empty notifier reports type 0.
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
    // Cloning before deleting the old callback keeps the call correct when the argument is this
    // notifier's own current callback.
    Callback* replacement = cloneCallback(callback);
    delete impl()->callback;
    impl()->callback = replacement;
}

}  // namespace zel::core
