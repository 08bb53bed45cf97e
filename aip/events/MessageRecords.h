// Private copies of host message records: receivers work on a copy, and the fields
// are written back into the host's record after a (caller, selector) callback ran.
#pragma once
#include <cstddef>
#include <string>

namespace zel::aip {

// The size of the host's record for a caller (and, for live effects, its selector);
// 0 when the registry does not copy records of that kind.
std::size_t messageRecordSize(const std::string& caller, const std::string& selector);

// A zero-filled heap copy of the record's fields, or null (null record, unknown kind).
void* copyMessageRecord(const std::string& caller, const std::string& selector, const void* record);
// Copies the fields back into the host's record.
void writeBackMessageRecord(const std::string& caller, const std::string& selector, const void* copy, void* record);
// Frees a copy made by copyMessageRecord for the same caller and selector.
void releaseMessageRecord(const std::string& caller, const std::string& selector, void* copy);

}  // namespace zel::aip
