// Golden pictures of controls: raw pixel files (width and height as 32-bit little-endian
// numbers, then 0xAARRGGBB pixels), compared per channel within 16 levels on at most 1 %
// of the pixels. They depend on the font the control font's alias resolves to, so tests
// run only where that is DejaVu Sans; ZEL_UPDATE_GOLDEN=1 writes them anew.
#pragma once
#include <gtest/gtest.h>
#include <win32/testing_paint.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace widgettest {

// Whether the control font's face resolves to DejaVu Sans, read from the font's name table.
inline bool controlFontIsDejaVuSans() {
    constexpr DWORD kNameTag = 'n' | ('a' << 8) | ('m' << 16) | (static_cast<DWORD>('e') << 24);
    HDC dc = GetDC(nullptr);
    LOGFONTW description{};
    description.lfHeight = -12;
    wcscpy(description.lfFaceName, L"Tahoma");
    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ previous = SelectObject(dc, font);
    std::string table;
    const DWORD size = GetFontData(dc, kNameTag, 0, nullptr, 0);
    if (size != GDI_ERROR && size > 0) {
        table.resize(size);
        GetFontData(dc, kNameTag, 0, table.data(), size);
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    const std::string utf16be("\0D\0e\0j\0a\0V\0u\0 \0S\0a\0n\0s", 22);
    return table.find("DejaVu Sans") != std::string::npos || table.find(utf16be) != std::string::npos;
}

// Stored as width and height (32-bit, little-endian), then 0xAARRGGBB pixels.
inline void writePixels(const std::filesystem::path& path, const win32::testing::Pixels& pixels) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t header[2] = {std::uint32_t(pixels.width), std::uint32_t(pixels.height)};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(pixels.argb.data()), std::streamsize(pixels.argb.size() * 4));
}

inline bool readPixels(const std::filesystem::path& path, win32::testing::Pixels& pixels) {
    std::ifstream in(path, std::ios::binary);
    std::uint32_t header[2]{};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    pixels.width = int(header[0]);
    pixels.height = int(header[1]);
    pixels.argb.resize(std::size_t(header[0]) * header[1]);
    return bool(in.read(reinterpret_cast<char*>(pixels.argb.data()), std::streamsize(pixels.argb.size() * 4)));
}

// The share of pixels whose channels differ by more than 16 levels.
inline double differingShare(const win32::testing::Pixels& a, const win32::testing::Pixels& b) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            const int x = int(a.argb[i] >> shift & 0xFF), y = int(b.argb[i] >> shift & 0xFF);
            if (std::abs(x - y) > 16) {
                ++differing;
                break;
            }
        }
    }
    return a.argb.empty() ? 0.0 : double(differing) / double(a.argb.size());
}

// Compares the shown pixels with the golden file, or writes the file when asked to.
inline void expectLooksLikeGolden(const std::filesystem::path& path, const win32::testing::Pixels& shown) {
    if (std::getenv("ZEL_UPDATE_GOLDEN") != nullptr) {
        writePixels(path, shown);
        return;
    }
    win32::testing::Pixels golden;
    ASSERT_TRUE(readPixels(path, golden)) << path;
    ASSERT_EQ(golden.width, shown.width) << path;
    ASSERT_EQ(golden.height, shown.height) << path;
    EXPECT_LE(differingShare(golden, shown), 0.01) << path;
}

}  // namespace widgettest
