// Reading a font's full name (name ID 4) from the bytes of its "name" table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zel::core {

// The string of the first record with name ID 4, whatever its platform, decoded by its
// platform and encoding to UTF-16 units. Nothing when the table is malformed (shorter
// than its header, a format other than 0 or 1, records or the string reaching past its
// end, an odd UTF-16 length), has no such record, or the record's encoding is unknown.
std::optional<std::wstring> fullNameFromNameTable(const std::uint8_t* table, std::size_t size);

}  // namespace zel::core
