// Golden pictures of text buttons in their three styles, dark and light: what a user sees,
// compared within a tolerance (16 levels a channel, at most 1 % of the pixels). The
// pictures depend on the font the control font's alias resolves to, so the test runs only
// where that is DejaVu Sans. ZEL_UPDATE_GOLDEN=1 writes the pictures anew.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "support/source_tree.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/Button.h"

namespace {

using widgettest::Widgets;
using zel::aip::Point;
using zel::pui::Button;

// Whether the control font's face resolves to DejaVu Sans, read from the font's name table.
bool controlFontIsDejaVuSans() {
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
void writePixels(const std::filesystem::path& path, const win32::testing::Pixels& pixels) {
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t header[2] = {std::uint32_t(pixels.width), std::uint32_t(pixels.height)};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(pixels.argb.data()), std::streamsize(pixels.argb.size() * 4));
}

bool readPixels(const std::filesystem::path& path, win32::testing::Pixels& pixels) {
    std::ifstream in(path, std::ios::binary);
    std::uint32_t header[2]{};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    pixels.width = int(header[0]);
    pixels.height = int(header[1]);
    pixels.argb.resize(std::size_t(header[0]) * header[1]);
    return bool(in.read(reinterpret_cast<char*>(pixels.argb.data()), std::streamsize(pixels.argb.size() * 4)));
}

// The share of pixels whose channels differ by more than 16 levels.
double differingShare(const win32::testing::Pixels& a, const win32::testing::Pixels& b) {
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

TEST_F(Widgets, ButtonsLookAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    const bool update = std::getenv("ZEL_UPDATE_GOLDEN") != nullptr;
    const std::filesystem::path folder = testsupport::sourceTree() / "tests/pui/widgets/golden";
    const std::pair<aihost::UIBrightness, const char*> themes[] = {{aihost::UIBrightness::Dark, "dark"},
                                                                  {aihost::UIBrightness::Light, "light"}};
    const std::pair<std::int32_t, const char*> styles[] = {
        {Button::CancelStyle, "cancel"}, {Button::DefaultStyle, "default"}, {Button::NormalStyle, "normal"}};
    for (const auto& [brightness, theme] : themes) {
        host.settings().brightness = brightness;
        for (const auto& [style, styleName] : styles) {
            Button button(Point(10, 10), 80, "Button", nullptr);
            button.setStyle(style);
            window->addWidget(&button);
            const HWND control = button.platformWindow()->GetSafeHwnd();
            win32::testing::repaint(control);
            const win32::testing::Pixels shown = win32::testing::snapshotPixels(control);
            window->removeWidget(&button);
            const std::filesystem::path path = folder / (std::string("button-") + styleName + "-" + theme + ".argb");
            if (update) {
                writePixels(path, shown);
                continue;
            }
            win32::testing::Pixels golden;
            ASSERT_TRUE(readPixels(path, golden)) << path;
            ASSERT_EQ(golden.width, shown.width) << path;
            ASSERT_EQ(golden.height, shown.height) << path;
            EXPECT_LE(differingShare(golden, shown), 0.01) << path;
        }
    }
}

}  // namespace
