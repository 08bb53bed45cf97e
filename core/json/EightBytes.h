// Eight bytes of text read as one number, for the reader's scans that test a word at a
// time rather than byte by byte.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

namespace zel::json::detail {

constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;

// Eight bytes as they stand in the text, the first one lowest.
inline std::uint64_t eightBytes(const char* at) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, at, sizeof bytes);
    if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
    return bytes;
}

// The place of the first byte of `bytes` (read by eightBytes) that equals `byte`, or 8.
// A borrow can mark a byte above the first match, never one below it.
inline int firstByteEqual(std::uint64_t bytes, char byte) {
    const std::uint64_t differences = bytes ^ (static_cast<unsigned char>(byte) * kEachByte);
    const std::uint64_t zeros = (differences - kEachByte) & ~differences & (0x80 * kEachByte);
    return zeros == 0 ? 8 : std::countr_zero(zeros) / 8;
}

}  // namespace zel::json::detail
