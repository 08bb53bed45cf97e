// The values of the host's dictionaries without handles: what a document file holds for the
// document's dictionary and each art's, and what a live dictionary reads back as. Keys are
// byte strings kept in bytewise order; keys beginning with "-" are ordinary keys here.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <sdk/ai_types.h>

namespace aihost {

// The host's entry types a document file can hold (the codes of "AI Entry Suite").
enum class EntryKind : std::int32_t {
    Integer = 1,
    Boolean = 2,
    Real = 3,
    String = 4,  // a C string
    Dictionary = 5,
    Array = 6,
    Binary = 7,
    Uid = 17,
    UidRef = 18,
    ArtStyle = 21,  // a named art style of the document
    UnicodeString = 26,
};

struct EntrySpec {
    EntryKind kind = EntryKind::Integer;
    std::int32_t integer = 0;
    bool boolean = false;
    AIReal real = 0;
    std::string text;                  // String, UnicodeString (UTF-8), Binary (the bytes), ArtStyle (its name)
    std::array<std::uint8_t, 16> art{};  // Uid, UidRef: the UUID of the art it names
    std::map<std::string, EntrySpec> dictionary;
    std::vector<EntrySpec> array;
    bool operator==(const EntrySpec&) const = default;
};

using DictionarySpec = std::map<std::string, EntrySpec>;

}  // namespace aihost
