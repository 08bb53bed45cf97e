/*
 * Wraps a host annotator in shared, counted handles. The constructor builds the implementation
 * annotator and enters the record in the core registry under the host handle; copies share that
 * record, and the last release drops it. destroy() deletes the implementation but leaves the
 * record shared and registered with a null handle. That is why release() first finds such a record
 * by pointer in withdrawDestroyed. Both destroy() and the record's destructor unhook the
 * implementation from the event registry before deleting it.
 */
#include "core/events/Annotator.h"

#include "aip/PluginGlobals.h"
#include "aip/events/Annotator.h"
#include "aip/events/EventRegistry.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/events/detail/CoreCallbackAdapter.h"
#include "core/events/detail/__IntAnnotatorData.h"
#include "core/events/detail/__IntDispatcherData.h"

namespace zel::core {

// The event registry must never reach a deleted annotator.
__IntAnnotatorData::~__IntAnnotatorData() {
    if (impl != nullptr) {
        if (zel::aip::EventRegistry* registry = eventRegistry()) registry->forgetAnnotator(impl);
    }
    delete impl;
}

namespace {

using AnnotatorRecords = SharedRecord<__IntAnnotatorData, &PluginGlobals::annotators, &__IntAnnotatorData::handle>;

// A destroyed record stays registered under the host handle it had, which it no longer
// holds: the last release finds that entry by the record itself.
void withdrawDestroyed(const __IntAnnotatorData* record) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    // Only the last handle of a destroyed record scans. A record that still holds a host handle,
    // or is still shared, is left to AnnotatorRecords::release.
    if (globals == nullptr || record->useCount > 1 || record->handle != nullptr) return;
    for (auto it = globals->annotators.begin(); it != globals->annotators.end(); ++it) {
        if (it->second == record) {
            globals->annotators.remove(it);
            return;
        }
    }
}

}  // namespace

Annotator::Annotator() : data_(AnnotatorRecords::fresh()) {}

Annotator::Annotator(const std::string& name, const Callback& callback) : data_(AnnotatorRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    // When the host handle comes back null, the new annotator is deleted and the record is never
    // entered, so this handle stays empty. The record is entered only after handle and impl are
    // set, since the handle is its registry key.
    auto* impl = new zel::aip::Annotator(name, adaptCallback(callback));
    if (impl->handle() == nullptr) {
        delete impl;
        return;
    }
    data_->handle = impl->handle();
    data_->impl = impl;
    AnnotatorRecords::enter(*globals, data_);
}

Annotator::Annotator(const Annotator& other) : data_(AnnotatorRecords::share(other.data_)) {}

Annotator::~Annotator() { release(); }

void Annotator::release() {
    // This must run before the shared release: it reads useCount while that still counts this
    // handle, and afterwards the record may be gone.
    if (data_ != nullptr) withdrawDestroyed(data_);
    AnnotatorRecords::release(data_);
}

Annotator& Annotator::operator=(const Annotator& other) {
    AnnotatorRecords::assign(data_, other.data_);
    return *this;
}

bool Annotator::operator==(const Annotator& other) const {
    // The first predicate marks records without an implementation as empty; two non-empty records
    // compare by their host handles.
    return AnnotatorRecords::equal(
        data_, other.data_, [](const __IntAnnotatorData& record) { return record.impl == nullptr; },
        [](const __IntAnnotatorData& mine, const __IntAnnotatorData& theirs) { return mine.handle == theirs.handle; });
}

// The record stays registered and shared; only its implementation goes.
void Annotator::destroy() {
    if (zel::aip::coreGlobals() == nullptr || data_ == nullptr || data_->impl == nullptr) return;
    // The annotator is deactivated and unhooked from the event registry before it is deleted.
    // Nulling the handle marks the shared record as destroyed, which withdrawDestroyed later
    // relies on.
    data_->impl->deactivate();
    if (zel::aip::EventRegistry* registry = eventRegistry()) registry->forgetAnnotator(data_->impl);
    delete data_->impl;
    data_->impl = nullptr;
    data_->handle = nullptr;
}

zel::aip::Annotator* Annotator::impl() const { return data_ != nullptr ? data_->impl : nullptr; }

bool Annotator::isEmpty() const { return impl() == nullptr; }

AIAnnotatorHandle Annotator::aiAnnotatorHandle() const { return impl() ? impl()->handle() : nullptr; }

std::string Annotator::name() const { return impl() ? impl()->name() : std::string(); }

bool Annotator::isActive() const { return impl() && impl()->isActive(); }

void Annotator::setActive(bool active) { active ? activate() : deactivate(); }

void Annotator::activate() {
    if (impl()) impl()->activate();
}

void Annotator::deactivate() {
    if (impl()) impl()->deactivate();
}

// Only the low three bits pass in either direction, so setOptions(0xF) reads back as 7.
std::uint32_t Annotator::options() const { return impl() ? impl()->options() & 0x7 : 0; }

void Annotator::setOptions(std::uint32_t options) {
    if (impl()) impl()->setOptions(options & 0x7);
}

Callback* Annotator::callback() const {
    // The client callback comes back only when the implementation holds a CoreCallbackAdapter, as
    // setCallback installs through adaptCallback; any other callback object yields null.
    auto* adapter = impl() ? dynamic_cast<CoreCallbackAdapter*>(impl()->callback()) : nullptr;
    return adapter != nullptr ? adapter->callback() : nullptr;
}

void Annotator::setCallback(const Callback& callback) {
    if (impl()) impl()->setCallback(adaptCallback(callback));
}

}  // namespace zel::core
