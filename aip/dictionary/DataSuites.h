// What the dictionary, array and entry wrappers share: their suites, the open-document test
// that decides whether a last release gives the host reference back, and the value rules.
#pragma once
#include <sdk/ai_array.h>
#include <sdk/ai_dictionary.h>
#include <sdk/ai_entry.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zel::aip {

// The array, dictionary, entry, runtime, document and Unicode string suites, each acquired
// while its pointer is null.
void ensureDataSuites();
// The entry suite and the UID suites an entry made from a UID needs.
void ensureEntrySuites();
// True while the host has a current document: only then are host references given back.
bool documentOpen();
// Reals are stored within the single-precision range: NaN as 0, beyond it the bound.
double storableReal(double value);
// The value as the host's 32-bit integer; none outside that range, which is refused.
std::optional<std::int32_t> storableInteger(std::int64_t value);
// One more host reference of the entry; false when the host refuses it.
bool addEntryReference(AIEntryRef entry);

}  // namespace zel::aip
