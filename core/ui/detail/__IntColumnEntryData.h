// The private records behind the column entry handles: the counted container every
// handle of one entry shares, registered in the core registry under its entry number,
// and the record that owns the platform row record.
#pragma once
#include <cstdint>

#include "zel_pui/Sources/widgets/ColumnEntryData.h"

namespace zel::core {

struct __IntColumnEntryData {
    explicit __IntColumnEntryData(zel::pui::ColumnEntryData* record) : record(record) {}
    virtual ~__IntColumnEntryData() { delete record; }
    __IntColumnEntryData(const __IntColumnEntryData&) = delete;
    __IntColumnEntryData& operator=(const __IntColumnEntryData&) = delete;

    zel::pui::ColumnEntryData* record;  // owned
};

struct __IntColumnEntryContainer {
    __IntColumnEntryContainer();  // takes the next entry number
    virtual ~__IntColumnEntryContainer() { delete data; }
    __IntColumnEntryContainer(const __IntColumnEntryContainer&) = delete;
    __IntColumnEntryContainer& operator=(const __IntColumnEntryContainer&) = delete;

    std::uint32_t number;  // tells entries apart; the registry key
    std::int32_t useCount = 0;
    __IntColumnEntryData* data = nullptr;  // owned; null for an empty entry
};

}  // namespace zel::core
