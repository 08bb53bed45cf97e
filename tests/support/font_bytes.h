// Builds font files in memory for tests: "name" tables with chosen records, sfnt files
// with chosen tables, and collections of faces. Every number is big-endian, as in a font.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testfonts {

using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void put32(Bytes& out, std::uint32_t value) {
    put16(out, value >> 16);
    put16(out, value & 0xFFFF);
}

inline Bytes utf16be(std::u16string_view text) {
    Bytes out;
    for (const char16_t unit : text) put16(out, unit);
    return out;
}

inline Bytes ascii(std::string_view text) { return Bytes(text.begin(), text.end()); }

struct NameRecord {
    std::uint16_t platform;
    std::uint16_t encoding;
    std::uint16_t language;
    std::uint16_t nameId;
    Bytes text;
};

// A "name" table of the given format holding the records, their strings stored in order.
inline Bytes nameTable(const std::vector<NameRecord>& records, std::uint16_t format = 0) {
    Bytes out;
    put16(out, format);
    put16(out, static_cast<std::uint32_t>(records.size()));
    put16(out, static_cast<std::uint32_t>(6 + 12 * records.size()));
    Bytes storage;
    for (const NameRecord& r : records) {
        put16(out, r.platform);
        put16(out, r.encoding);
        put16(out, r.language);
        put16(out, r.nameId);
        put16(out, static_cast<std::uint32_t>(r.text.size()));
        put16(out, static_cast<std::uint32_t>(storage.size()));
        storage.insert(storage.end(), r.text.begin(), r.text.end());
    }
    out.insert(out.end(), storage.begin(), storage.end());
    return out;
}

struct Table {
    std::string tag;  // four characters
    Bytes bytes;
};

// The face's tables laid out after a directory that starts at `base` within the file.
inline Bytes sfntAt(const std::vector<Table>& tables, std::uint32_t base) {
    Bytes out;
    put32(out, 0x00010000);
    put16(out, static_cast<std::uint32_t>(tables.size()));
    put16(out, 0);  // search range and friends: not read
    put16(out, 0);
    put16(out, 0);
    std::uint32_t offset = base + 12 + 16 * static_cast<std::uint32_t>(tables.size());
    for (const Table& t : tables) {
        for (const char c : t.tag) out.push_back(static_cast<std::uint8_t>(c));
        put32(out, 0);  // checksum: not read
        put32(out, offset);
        put32(out, static_cast<std::uint32_t>(t.bytes.size()));
        offset += static_cast<std::uint32_t>(t.bytes.size());
    }
    for (const Table& t : tables) out.insert(out.end(), t.bytes.begin(), t.bytes.end());
    return out;
}

inline Bytes sfnt(const std::vector<Table>& tables) { return sfntAt(tables, 0); }

// A collection of faces, each given by its tables.
inline Bytes collection(const std::vector<std::vector<Table>>& faces) {
    Bytes out;
    put32(out, 0x74746366);  // 'ttcf'
    put32(out, 0x00010000);
    put32(out, static_cast<std::uint32_t>(faces.size()));
    const std::uint32_t headerSize = 12 + 4 * static_cast<std::uint32_t>(faces.size());
    Bytes body;
    for (const auto& face : faces) {
        const std::uint32_t base = headerSize + static_cast<std::uint32_t>(body.size());
        put32(out, base);
        const Bytes file = sfntAt(face, base);
        body.insert(body.end(), file.begin(), file.end());
    }
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace testfonts
