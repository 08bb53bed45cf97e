/*
 * Each entry holds a numbered container. A non-empty id, with the core globals present, gives it a
 * data record wrapping a platform EntryData, and that container is entered into the globals' list
 * of entries. Copies and assignments go through the SharedRecord helpers, so handles can point at
 * one container. Every getter and setter reaches the platform record through typedImpl. When that
 * is null, getters answer "", false or null and setters do nothing. Equality is decided by entry
 * number.
 */
#include "core/ui/ListEntry.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/detail/__IntListEntryData.h"

namespace zel::core {

namespace {

using EntryRecords =
    SharedRecord<__IntListEntryContainer, &PluginGlobals::listEntries, &__IntListEntryContainer::entryNumber>;

// Entry numbers are never reused; every container takes one, even one a copy drops at once.
std::uint32_t lastEntryNumber = 0;

}  // namespace

// Pre-increment, so the first container is numbered 1 and no container is ever numbered 0.
__IntListEntryContainer::__IntListEntryContainer() : entryNumber(++lastEntryNumber) {}

ListEntry::ListEntry(const std::string& id, const std::string& value, void* userData, bool enabled, bool editable)
    : container_(EntryRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    // The container stays without data here, which is what makes the entry empty.
    if (id.empty() || globals == nullptr) return;
    container_->data = new __IntListEntryData(new zel::pui::EntryData<void*>(id, value, editable, enabled, userData));
    // Entered only after its data is set, so every container in the globals' list has a record.
    EntryRecords::enter(*globals, container_);
}

ListEntry::ListEntry(const ListEntry& other) : container_(EntryRecords::fresh()) {
    // A source with no container leaves the copy holding its own fresh, data-less container, so
    // the copy is empty.
    if (other.container_ == nullptr) return;
    delete container_;
    container_ = EntryRecords::share(other.container_);
}

ListEntry::~ListEntry() {
    // Once the UI layer has gone, an entry with a record stays: a platform widget may
    // still show it. A container without record is nobody else's.
    if (zel::aip::coreGlobals() == nullptr && container_ != nullptr && container_->data != nullptr) return;
    EntryRecords::release(container_);
}

ListEntry& ListEntry::operator=(const ListEntry& other) {
    EntryRecords::assign(container_, other.container_);
    return *this;
}

zel::pui::EntryData<void*>* ListEntry::typedImpl() const {
    if (container_ == nullptr || container_->data == nullptr) return nullptr;
    // dynamic_cast, so a record of any other EntryData type also makes the entry read as empty.
    return dynamic_cast<zel::pui::EntryData<void*>*>(container_->data->record);
}

zel::pui::EntryData<void*>* ListEntry::impl(const ListEntry* entry) {
    return entry != nullptr ? entry->typedImpl() : nullptr;
}

bool ListEntry::isEmpty() const { return typedImpl() == nullptr; }

std::string ListEntry::id() const {
    const auto* record = typedImpl();
    return record != nullptr ? record->id() : std::string();
}

void ListEntry::setID(const std::string& id) {
    if (auto* record = typedImpl()) record->setID(id);
}

std::string ListEntry::value() const {
    const auto* record = typedImpl();
    return record != nullptr ? record->value() : std::string();
}

void ListEntry::setValue(const std::string& value) {
    if (auto* record = typedImpl()) record->setValue(value);
}

bool ListEntry::enabled() const {
    const auto* record = typedImpl();
    return record != nullptr && record->enabled();
}

void ListEntry::setEnabled(bool enabled) {
    if (auto* record = typedImpl()) record->setEnabled(enabled);
}

bool ListEntry::editable() const {
    const auto* record = typedImpl();
    return record != nullptr && record->editable();
}

void ListEntry::setEditable(bool editable) {
    if (auto* record = typedImpl()) record->setEditable(editable);
}

void* ListEntry::userData() const {
    const auto* record = typedImpl();
    return record != nullptr ? record->userData() : nullptr;
}

void ListEntry::setUserData(void* userData) {
    if (auto* record = typedImpl()) record->setUserData(userData);
}

bool ListEntry::operator==(const ListEntry& other) const {
    // The first lambda tests emptiness: no data. The second compares entry numbers. Each container
    // gets its own number at construction, so two live handles match only through the same
    // container, never through equal fields.
    return EntryRecords::equal(
        container_, other.container_, [](const __IntListEntryContainer& c) { return c.data == nullptr; },
        [](const __IntListEntryContainer& a, const __IntListEntryContainer& b) {
            return a.entryNumber == b.entryNumber;
        });
}

bool ListEntry::operator!=(const ListEntry& other) const { return !(*this == other); }

}  // namespace zel::core
