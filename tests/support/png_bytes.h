// Builds PNG files in memory for tests: 8-bit RGBA, the image data stored uncompressed.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testpng {

namespace detail {

inline std::uint32_t crc32(const std::string& bytes, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= static_cast<std::uint8_t>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

inline void put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

inline void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out += type;
    out += data;
    put32(out, crc32(out, start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
inline std::string zlibStored(const std::string& raw) {
    std::string out = "\x78\x01";
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - offset, 0xFFFF);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        for (std::uint32_t value : {std::uint32_t(length), std::uint32_t(~length & 0xFFFF)}) {
            out.push_back(static_cast<char>(value & 0xFF));
            out.push_back(static_cast<char>(value >> 8 & 0xFF));
        }
        out.append(raw, offset, length);
        offset += length;
    } while (offset < raw.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, b << 16 | a);
    return out;
}

}  // namespace detail

// A PNG of the given pixels: rows top-down, each pixel ARGB (alpha in the high byte),
// not premultiplied.
inline std::string encode(int width, int height, const std::vector<std::uint32_t>& pixels) {
    std::string header;
    detail::put32(header, static_cast<std::uint32_t>(width));
    detail::put32(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
    std::string raw;
    for (int row = 0; row < height; ++row) {
        raw.push_back(0);  // no filter
        for (int column = 0; column < width; ++column) {
            const std::uint32_t p = pixels[std::size_t(row) * width + column];
            for (int shift : {16, 8, 0, 24}) raw.push_back(static_cast<char>(p >> shift & 0xFF));
        }
    }
    std::string out = "\x89PNG\r\n\x1a\n";
    detail::chunk(out, "IHDR", header);
    detail::chunk(out, "IDAT", detail::zlibStored(raw));
    detail::chunk(out, "IEND", "");
    return out;
}

// A square PNG of one colour.
inline std::string square(int size, std::uint32_t argb) {
    return encode(size, size, std::vector<std::uint32_t>(std::size_t(size) * size, argb));
}

}  // namespace testpng
