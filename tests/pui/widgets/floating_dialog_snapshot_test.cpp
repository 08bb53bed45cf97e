// What a floating dialog shows on screen, against a golden picture: frame, caption with
// its title and close box, and the content in the dialog theme colour. Pixels may differ
// by 16 levels per channel, and at most 1 % of them by more. The picture depends on the
// caption's font, so the test runs only where "Tahoma" resolves to DejaVu Sans; run with
// ZEL_UPDATE_GOLDEN=1 to write the golden picture again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/ui/FloatingDialog.h"
#include "pui/ui/handle_fixture.h"
#include "support/source_tree.h"

namespace {

const char* const kDejaVuSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::filesystem::path goldenFile() {
    return testsupport::sourceTree() / "tests/pui/widgets/golden/floating_dialog.ppm";
}

// Whether the font the stand-in picks for "Tahoma" is the DejaVu Sans file.
bool tahomaIsDejaVuSans() {
    std::error_code error;
    const auto expected = std::filesystem::file_size(kDejaVuSansFile, error);
    if (error) return false;
    LOGFONTW wanted{};
    wanted.lfHeight = -12;
    wanted.lfWeight = FW_NORMAL;
    wcscpy(wanted.lfFaceName, L"Tahoma");
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontIndirectW(&wanted);
    HGDIOBJ old = SelectObject(dc, font);
    const DWORD size = GetFontData(dc, 0, 0, nullptr, 0);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return size != GDI_ERROR && size == expected;
}

// Binary PPM (P6): the colour channels, row by row.
void writePpm(const win32::testing::Pixels& pixels, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << pixels.width << ' ' << pixels.height << "\n255\n";
    for (std::uint32_t argb : pixels.argb) {
        const char rgb[] = {char((argb >> 16) & 0xFF), char((argb >> 8) & 0xFF), char(argb & 0xFF)};
        out.write(rgb, 3);
    }
}

win32::testing::Pixels readPpm(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    win32::testing::Pixels pixels;
    in >> magic >> pixels.width >> pixels.height >> maximum;
    in.get();
    if (magic != "P6" || maximum != 255) return {};
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != std::size_t(pixels.width) * std::size_t(pixels.height) * 3) return {};
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        pixels.argb.push_back(0xFF000000u | std::uint32_t(std::uint8_t(bytes[i])) << 16 |
                              std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]));
    }
    return pixels;
}

// How many pixels differ by more than 16 levels in a colour channel.
std::size_t pixelsOff(const win32::testing::Pixels& a, const win32::testing::Pixels& b) {
    std::size_t off = 0;
    for (std::size_t i = 0; i < a.argb.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int difference = int((a.argb[i] >> shift) & 0xFF) - int((b.argb[i] >> shift) & 0xFF);
            if (std::abs(difference) > 16) {
                ++off;
                break;
            }
        }
    }
    return off;
}

class FloatingDialogSnapshot : public widgettest::Widgets {};

TEST_F(FloatingDialogSnapshot, MatchesTheGoldenPicture) {
    if (!tahomaIsDejaVuSans()) GTEST_SKIP() << "\"Tahoma\" does not resolve to DejaVu Sans here";
    zel::core::FloatingDialog dialog("Document tags", zel::core::Size(220, 90));
    widgettest::ProbeHandle widget(zel::core::Rect(10, 10, 80, 22));
    dialog.addWidget(widget);
    dialog.show();
    const HWND hwnd = GetParent(dialog.contentWindow()->platformWindow()->GetSafeHwnd());
    const win32::testing::Pixels shown = win32::testing::snapshotPixels(hwnd);
    ASSERT_GT(shown.width, 0);

    const char* update = std::getenv("ZEL_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") writePpm(shown, goldenFile());
    const win32::testing::Pixels golden = readPpm(goldenFile());
    ASSERT_EQ(golden.width, shown.width);
    ASSERT_EQ(golden.height, shown.height);
    EXPECT_LE(pixelsOff(golden, shown) * 100, shown.argb.size()) << "more than 1 % of the pixels differ";
}

}  // namespace
