// Reading the tables of a font file (an sfnt, or one face of a collection) from disk or
// from bytes in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace win32impl {

struct FontSource {
    std::string path;  // empty when the bytes are in memory
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::uint32_t faceIndex = 0;  // face within a collection
};

// A table's place in the file.
struct TableRange {
    std::uint64_t offset;
    std::uint64_t length;
};

// Big-endian tag of four characters, as it stands in the file: 'name' is 0x6E616D65.
constexpr std::uint32_t fontTag(const char (&text)[5]) {
    return (std::uint32_t(std::uint8_t(text[0])) << 24) | (std::uint32_t(std::uint8_t(text[1])) << 16) |
           (std::uint32_t(std::uint8_t(text[2])) << 8) | std::uint32_t(std::uint8_t(text[3]));
}

class FontFile {
public:
    // Nothing when the file cannot be opened.
    static std::optional<FontFile> open(const FontSource& source);
    FontFile(FontFile&& other) noexcept;
    FontFile& operator=(FontFile&&) = delete;
    ~FontFile();

    std::uint64_t size() const { return size_; }
    // Nothing when the range reaches beyond the end of the file.
    std::optional<std::vector<std::uint8_t>> read(std::uint64_t offset, std::uint64_t length) const;
    // The face's table with that tag; nothing when the face is not an sfnt, has no such
    // table, or the table reaches beyond the end of the file.
    std::optional<TableRange> findTable(std::uint32_t tag) const;

private:
    FontFile(const FontSource& source, int fd, std::uint64_t size);
    std::optional<std::uint64_t> faceOffset() const;

    FontSource source_;
    int fd_;  // -1 for bytes in memory
    std::uint64_t size_;
};

}  // namespace win32impl
