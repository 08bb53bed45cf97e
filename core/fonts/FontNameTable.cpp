/*
 * Finds the full-name record in a font's big-endian name table and turns its string into UTF-16
 * text. fullNameFromNameTable checks the six-byte header and the bounds of the twelve-byte record
 * array, then scans for the first record whose name ID is 4. It bounds-checks that record's string
 * against the storage area and hands platform, encoding and bytes to decode. decode picks either
 * UTF-16 big-endian or a Windows code page, fed to MultiByteToWideChar from small encoding tables;
 * an encoding without an entry yields nothing.
 */
#include "core/fonts/FontNameTable.h"

#include <windows.h>

#include <vector>

namespace zel::core {

namespace {

// Header: format, record count and storage offset, two bytes each.
constexpr std::size_t kHeaderSize = 6;
// Each record holds platform, encoding, language, name ID, length and offset as two-byte fields at
// offsets 0 to 10.
constexpr std::size_t kRecordSize = 12;
constexpr std::uint16_t kFullNameId = 4;

constexpr std::uint16_t kUnicodePlatform = 0;
constexpr std::uint16_t kMacintoshPlatform = 1;
constexpr std::uint16_t kWindowsPlatform = 3;
constexpr std::uint16_t kWindowsUnicodeBmp = 1;

struct EncodingCodePage {
    std::uint16_t encoding;
    UINT codePage;
};

// Maps a record's encoding ID to the code page given to MultiByteToWideChar; an ID absent from its
// table has no decoding.
constexpr EncodingCodePage kMacintoshCodePages[] = {
    {0, 10000}, {1, 10001}, {2, 10002}, {3, 10003}, {4, 10004},
    {5, 10005}, {6, 10006}, {7, 10007}, {21, 10021}, {25, 10008},
};
constexpr EncodingCodePage kWindowsCodePages[] = {
    {2, 932}, {3, 936}, {4, 950}, {5, 20949}, {6, 1361},
};

// Reads a big-endian 16-bit value: bytes 0x01 0x02 give 258.
std::uint16_t u16(const std::uint8_t* at) { return static_cast<std::uint16_t>((at[0] << 8) | at[1]); }

template <std::size_t N>
UINT codePageOf(const EncodingCodePage (&table)[N], std::uint16_t encoding) {
    for (const auto& entry : table)
        if (entry.encoding == encoding) return entry.codePage;
    // 0 means not listed; decodeCodePage refuses it, since code page 0 would otherwise select the
    // system ANSI code page.
    return 0;
}

std::optional<std::wstring> decodeUtf16BigEndian(const std::uint8_t* bytes, std::size_t length) {
    // An odd byte count cannot be whole UTF-16 units; zero bytes give an empty string, not
    // nothing.
    if (length % 2 != 0) return std::nullopt;
    std::wstring text;
    text.reserve(length / 2);
    // Each byte pair becomes one unit; surrogate pairs pass through as two units.
    for (std::size_t i = 0; i < length; i += 2) text.push_back(static_cast<wchar_t>(u16(bytes + i)));
    return text;
}

std::optional<std::wstring> decodeCodePage(UINT codePage, const std::uint8_t* bytes, std::size_t length) {
    if (codePage == 0) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(bytes);
    const int count = static_cast<int>(length);
    // The first call only measures; an empty string or invalid input gives 0, which is reported as
    // nothing.
    const int units = MultiByteToWideChar(codePage, 0, text, count, nullptr, 0);
    if (units <= 0) return std::nullopt;
    std::vector<WCHAR> wide(static_cast<std::size_t>(units));
    const int written = MultiByteToWideChar(codePage, 0, text, count, wide.data(), units);
    if (written <= 0) return std::nullopt;
    return std::wstring(wide.data(), static_cast<std::size_t>(written));
}

std::optional<std::wstring> decode(std::uint16_t platform, std::uint16_t encoding, const std::uint8_t* bytes,
                                   std::size_t length) {
    switch (platform) {
        // Platform 0 is UTF-16 big-endian whatever its encoding ID.
        case kUnicodePlatform: return decodeUtf16BigEndian(bytes, length);
        case kMacintoshPlatform: return decodeCodePage(codePageOf(kMacintoshCodePages, encoding), bytes, length);
        case kWindowsPlatform:
            if (encoding == kWindowsUnicodeBmp) return decodeUtf16BigEndian(bytes, length);
            return decodeCodePage(codePageOf(kWindowsCodePages, encoding), bytes, length);
        // Other platforms, such as 2, are not decoded.
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::wstring> fullNameFromNameTable(const std::uint8_t* table, std::size_t size) {
    if (table == nullptr || size < kHeaderSize) return std::nullopt;
    const std::uint16_t format = u16(table);
    if (format != 0 && format != 1) return std::nullopt;
    const std::size_t count = u16(table + 2);
    const std::size_t storage = u16(table + 4);
    // The whole record array must fit: 3 records need 6 + 36 = 42 bytes.
    if (kHeaderSize + count * kRecordSize > size) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* record = table + kHeaderSize + i * kRecordSize;
        if (u16(record + 6) != kFullNameId) continue;
        const std::size_t length = u16(record + 8);
        // String offsets are relative to the storage area, e.g. storage 42 and record offset 10
        // start at byte 52.
        const std::size_t start = storage + u16(record + 10);
        // Written as length > size - start so that start + length cannot overflow.
        if (start > size || length > size - start) return std::nullopt;
        // The first name-ID-4 record decides the result; if it cannot be decoded, later records
        // are not tried.
        return decode(u16(record), u16(record + 2), table + start, length);
    }
    return std::nullopt;
}

}  // namespace zel::core
