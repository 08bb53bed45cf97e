/*
 * Supports golden-picture tests: it checks which face the control font resolves to, moves
 * premultiplied ARGB pixels to and from PNG files through cairo, measures how many pixels differ,
 * and builds the golden file's path. The comparison either rewrites the golden file or reads it
 * back, checks its size against the shown pixels and then compares them, so differingShare only
 * ever sees two pictures of the same size.
 */
#include "support/golden_pixels.h"

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "support/source_tree.h"

namespace widgettest {

bool controlFontIsDejaVuSans() {
    // GetFontData takes a table tag with its first character in the low byte, so this packs "name"
    // in that order.
    constexpr DWORD kNameTag = 'n' | ('a' << 8) | ('m' << 16) | (static_cast<DWORD>('e') << 24);
    HDC dc = GetDC(nullptr);
    LOGFONTW description{};
    // A negative height asks for a 12-pixel character height rather than a 12-pixel cell.
    description.lfHeight = -12;
    wcscpy(description.lfFaceName, L"Tahoma");
    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ previous = SelectObject(dc, font);
    std::string table;
    // A null buffer only asks for the table's size; GDI_ERROR means the face has no such table.
    const DWORD size = GetFontData(dc, kNameTag, 0, nullptr, 0);
    if (size != GDI_ERROR && size > 0) {
        table.resize(size);
        GetFontData(dc, kNameTag, 0, table.data(), size);
    }
    // The old object goes back into the device context before the font is deleted, as GDI
    // requires.
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    // Name records store strings either as single bytes or as UTF-16 big-endian, so the search
    // tries both forms.
    const std::string utf16be("\0D\0e\0j\0a\0V\0u\0 \0S\0a\0n\0s", 22);
    return table.find("DejaVu Sans") != std::string::npos || table.find(utf16be) != std::string::npos;
}

// cairo's ARGB32 is premultiplied 0xAARRGGBB in native order, the form of Pixels; PNG keeps
// colours unpremultiplied, so a translucent pixel may come back a level off.
bool writePng(const std::filesystem::path& path, const win32::testing::Pixels& pixels) {
    // Returns before cairo is asked for an empty surface.
    if (pixels.width <= 0 || pixels.height <= 0) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height);
    // cairo wants a flush before its data is written directly and mark_dirty after.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Rows are copied one by one because cairo's stride may be wider than width * 4 bytes.
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(data + std::ptrdiff_t(y) * stride, &pixels.argb[std::size_t(y) * std::size_t(pixels.width)],
                    std::size_t(pixels.width) * 4);
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

bool readPng(const std::filesystem::path& path, win32::testing::Pixels& pixels) {
    // On failure cairo still returns an error surface, and that surface needs destroying too.
    cairo_surface_t* read = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(read) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(read);
        return false;
    }
    // Whatever format the file decoded to, drawn into ARGB32 so one copy loop serves.
    pixels.width = cairo_image_surface_get_width(read);
    pixels.height = cairo_image_surface_get_height(read);
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height);
    cairo_t* cr = cairo_create(argb);
    // SOURCE copies each pixel as it is, alpha included, instead of blending it over the new
    // surface.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, read, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    const int stride = cairo_image_surface_get_stride(argb);
    pixels.argb.resize(std::size_t(pixels.width) * std::size_t(pixels.height));
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(&pixels.argb[std::size_t(y) * std::size_t(pixels.width)], data + std::ptrdiff_t(y) * stride,
                    std::size_t(pixels.width) * 4);
    cairo_surface_destroy(argb);
    cairo_surface_destroy(read);
    return true;
}

double differingShare(const win32::testing::Pixels& a, const win32::testing::Pixels& b) {
    std::size_t differing = 0;
    // Loops over a's pixels only; callers make sure b has the same size.
    for (std::size_t i = 0; i < a.argb.size(); ++i) {
        // A pixel counts once, at its first channel off by more than 16; 0xFF102030 against
        // 0xFF102042 counts, because 0x30 and 0x42 are 18 apart.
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

std::filesystem::path goldenFileIn(const std::string& folder, const std::string& name, const std::string& theme,
                                   double scale) {
    std::ostringstream file;
    file << name << '-' << theme;
    if (scale != 1.0) file << '@' << scale << 'x';
    file << ".png";
    return testsupport::sourceTree() / folder / file.str();
}

void expectLooksLikeGolden(const std::filesystem::path& path, const win32::testing::Pixels& shown) {
    // Setting the variable to any value, even an empty one, switches to writing.
    if (std::getenv("ZEL_UPDATE_GOLDEN") != nullptr) {
        EXPECT_TRUE(writePng(path, shown)) << path;
        return;
    }
    win32::testing::Pixels golden;
    // A failed ASSERT leaves the function, so a missing file or a size mismatch never reaches the
    // comparison.
    ASSERT_TRUE(readPng(path, golden)) << path;
    ASSERT_EQ(golden.width, shown.width) << path;
    ASSERT_EQ(golden.height, shown.height) << path;
    EXPECT_LE(differingShare(golden, shown), 0.01) << path;
}

}  // namespace widgettest
