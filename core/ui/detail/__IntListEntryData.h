// The private records behind the list and popup entry handles: the counted container
// every handle of one entry shares, registered in the core registry under its entry
// number, and the record that owns the platform entry record.
#pragma once
#include <cstdint>

#include "zel_pui/Sources/widgets/EntryData.h"

namespace zel::core {

struct __IntListEntryData {
    explicit __IntListEntryData(zel::pui::EntryData<void*>* record) : record(record) {}
    virtual ~__IntListEntryData() { delete record; }
    __IntListEntryData(const __IntListEntryData&) = delete;
    __IntListEntryData& operator=(const __IntListEntryData&) = delete;

    zel::pui::BaseEntryData* record;  // owned
};

struct __IntListEntryContainer {
    __IntListEntryContainer();  // takes the next entry number
    virtual ~__IntListEntryContainer() { delete data; }
    __IntListEntryContainer(const __IntListEntryContainer&) = delete;
    __IntListEntryContainer& operator=(const __IntListEntryContainer&) = delete;

    std::uint32_t entryNumber;  // tells entries apart; the registry key
    std::int32_t useCount = 0;
    __IntListEntryData* data = nullptr;  // owned; null for an empty entry
};

}  // namespace zel::core
