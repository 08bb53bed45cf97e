// A font file from outside (an sfnt, a collection or any bytes at all), read as the
// platform font list reads an installed font: selected into a device context, its "name"
// table taken with GetFontData and its full name read from that. Any other table, at any
// offset, and the whole file are read too. For any bytes: nothing crashes or reads past
// the file; GetFontData answers with GDI_ERROR or a size that lies within the file, and
// then gives that many bytes; the whole file comes back as it is; every device context
// and font made is gone again.
// Input: a byte choosing the face, a table tag and an offset (32 bits each), then the file.
#include <windows.h>
#include <win32/testing_gdi.h>

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "core/fonts/FontNameTable.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr DWORD kNameTable = 'n' | ('a' << 8) | ('m' << 16) | (static_cast<DWORD>('e') << 24);
constexpr wchar_t kFaceName[] = L"Fuzzed Face";

// The bytes GetFontData gives for the table from the offset on; nothing on GDI_ERROR.
std::vector<std::uint8_t> fontData(HDC dc, DWORD table, DWORD offset, std::size_t fileSize) {
    const DWORD size = GetFontData(dc, table, offset, nullptr, 0);
    if (size == GDI_ERROR) return {};
    FUZZ_REQUIRE(size <= fileSize);
    std::vector<std::uint8_t> bytes(size);
    if (size > 0) FUZZ_REQUIRE(GetFontData(dc, table, offset, bytes.data(), size) == size);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::uint32_t faceIndex = input.take<std::uint8_t>() % 3;
    const auto table = input.take<std::uint32_t>();
    const auto offset = input.take<std::uint32_t>();
    const std::string file = input.rest();
    const int handlesBefore = win32::testing::liveGdiHandles();
    win32::testing::addTestFont({kFaceName, std::vector<std::uint8_t>(file.begin(), file.end()), faceIndex});

    const HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(wanted.lfFaceName, kFaceName, LF_FACESIZE - 1);
    const HFONT font = CreateFontIndirectW(&wanted);
    const HGDIOBJ previous = SelectObject(dc, font);

    const std::vector<std::uint8_t> whole = fontData(dc, 0, 0, file.size());
    FUZZ_REQUIRE(std::string(whole.begin(), whole.end()) == file);
    const std::vector<std::uint8_t> name = fontData(dc, kNameTable, 0, file.size());
    (void)zel::core::fullNameFromNameTable(name.data(), name.size());
    (void)fontData(dc, table, offset, file.size());

    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    win32::testing::removeTestFonts();
    FUZZ_REQUIRE(win32::testing::liveGdiHandles() == handlesBefore);
    return 0;
}
