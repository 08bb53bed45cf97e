/*
 * Backs the ColumnEntry handle with a numbered container managed through the SharedRecord helper
 * over the globals' column-entry records. The main constructor splits the cell values into text,
 * PNG and SVG id lists and builds the platform row record. Copying and assignment go through share
 * and assign, and the destructor goes through release. Every accessor reaches the record through
 * typedImpl, which is null for an empty entry. Equality counts all record-less containers as equal
 * and otherwise compares container numbers.
 */
#include "core/ui/ColumnEntry.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/detail/CellValueColumns.h"
#include "core/ui/detail/__IntColumnEntryData.h"

namespace zel::core {

namespace {

using EntryRecords =
    SharedRecord<__IntColumnEntryContainer, &PluginGlobals::columnEntries, &__IntColumnEntryContainer::number>;

// Entry numbers are never reused; every container takes one, even one a copy drops at once.
std::uint32_t lastEntryNumber = 0;

}  // namespace

// The counter is pre-incremented, so the first container gets 1 and the next gets 2; no container
// is numbered 0.
__IntColumnEntryContainer::__IntColumnEntryContainer() : number(++lastEntryNumber) {}

// The container is taken before any check. An entry left empty by an empty id or by missing
// globals still holds a container and uses up a number, but it gets no record.
ColumnEntry::ColumnEntry(const std::string& id, const std::vector<CellValue>& values,
                         const std::vector<void*>& userData, bool enabled, const std::vector<bool>& editable)
    : container_(EntryRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (id.empty() || globals == nullptr) return;
    // Both picture lists are kept, as setValues keeps them: a row may show PNG and SVG cells.
    const CellColumns columns = splitCellValues(values);
    // The record's constructor takes the texts and PNG ids. The SVG ids and user data are set
    // right after it.
    auto* record = new zel::pui::ColumnEntryData(id, columns.texts, columns.imageIDs, editable, enabled);
    record->setSVGIDs(columns.svgIDs);
    record->setUserData(userData);
    container_->data = new __IntColumnEntryData(record);
    EntryRecords::enter(*globals, container_);
}

// A copy of a handle with no container keeps its own fresh container. Otherwise the fresh
// container is deleted unused and the other handle's container is shared.
ColumnEntry::ColumnEntry(const ColumnEntry& other) : container_(EntryRecords::fresh()) {
    if (other.container_ == nullptr) return;
    delete container_;
    container_ = EntryRecords::share(other.container_);
}

ColumnEntry::~ColumnEntry() {
    // Once the UI layer has gone, an entry with a record stays: a platform view may still
    // show it. A container without record is nobody else's.
    if (zel::aip::coreGlobals() == nullptr && container_ != nullptr && container_->data != nullptr) return;
    EntryRecords::release(container_);
}

ColumnEntry& ColumnEntry::operator=(const ColumnEntry& other) {
    EntryRecords::assign(container_, other.container_);
    return *this;
}

zel::pui::ColumnEntryData* ColumnEntry::typedImpl() const {
    // Null both for a handle with no container and for one whose constructor returned before
    // making a record.
    if (container_ == nullptr || container_->data == nullptr) return nullptr;
    return container_->data->record;
}

zel::pui::ColumnEntryData* ColumnEntry::impl(const ColumnEntry* entry) {
    return entry != nullptr ? entry->typedImpl() : nullptr;
}

bool ColumnEntry::isEmpty() const { return typedImpl() == nullptr; }

std::string ColumnEntry::id() const {
    const auto* record = typedImpl();
    return record != nullptr ? record->id() : std::string();
}

void ColumnEntry::setID(const std::string& id) {
    if (auto* record = typedImpl()) record->setID(id);
}

std::vector<CellValue> ColumnEntry::values() const {
    const auto* record = typedImpl();
    if (record == nullptr) return {};
    // Rebuilds one value per column from the record's three parallel lists, reversing the split
    // done in the constructor.
    return joinCellValues(CellColumns{record->texts(), record->imageIDs(), record->svgIDs()});
}

void ColumnEntry::setValues(const std::vector<CellValue>& values) {
    if (auto* record = typedImpl()) storeCellValues(*record, values);
}

bool ColumnEntry::enabled() const {
    const auto* record = typedImpl();
    return record != nullptr && record->enabled();
}

void ColumnEntry::setEnabled(bool enabled) {
    if (auto* record = typedImpl()) record->setEnabled(enabled);
}

std::vector<bool> ColumnEntry::editable() const {
    const auto* record = typedImpl();
    return record != nullptr ? record->editable() : std::vector<bool>();
}

void ColumnEntry::setEditable(const std::vector<bool>& editable) {
    if (auto* record = typedImpl()) record->setEditable(editable);
}

std::vector<void*> ColumnEntry::userData() const {
    auto* record = typedImpl();
    return record != nullptr ? record->userData() : std::vector<void*>();
}

void ColumnEntry::setUserData(const std::vector<void*>& userData) {
    if (auto* record = typedImpl()) record->setUserData(userData);
}

bool ColumnEntry::operator==(const ColumnEntry& other) const {
    // The first lambda calls a container without data empty, and the second matches numbers.
    // Numbers are never reused, so two live handles match only when they share one container. For
    // example, a copy of entry 7 equals it, while a new entry with the same id and values gets
    // number 8 and does not.
    return EntryRecords::equal(
        container_, other.container_, [](const __IntColumnEntryContainer& c) { return c.data == nullptr; },
        [](const __IntColumnEntryContainer& a, const __IntColumnEntryContainer& b) { return a.number == b.number; });
}

bool ColumnEntry::operator!=(const ColumnEntry& other) const { return !(*this == other); }

}  // namespace zel::core
