// Test hooks for GDI: what is still alive, and fonts beyond those installed on the
// machine. Nothing here exists on Windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace win32::testing {

// Device contexts and GDI objects alive (stock objects not counted).
int liveGdiHandles();

// A font the enumeration reports before the installed ones, read from these bytes
// instead of a file: a font file (sfnt) or a collection, any content at all, so
// tests can feed malformed tables. The face name, weight, italic flag and character
// sets are taken as given, never read from the bytes.
struct TestFont {
    std::wstring faceName;  // UTF-16 units; at most 31 are reported
    std::vector<std::uint8_t> bytes;
    std::uint32_t faceIndex = 0;  // face within a collection
    std::int32_t weight = 400;
    bool italic = false;
    std::vector<std::uint8_t> charSets{0};  // ANSI_CHARSET
};
void addTestFont(const TestFont& font);
void removeTestFonts();

// The dots per inch every device context reports (GetDeviceCaps LOGPIXELSX and
// LOGPIXELSY); 96 until a test sets another.
void setScreenDpi(int dpi);

}  // namespace win32::testing
