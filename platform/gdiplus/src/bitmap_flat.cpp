// The flat functions that make, copy and free bitmaps. A bitmap made from a DIB is a copy:
// later drawing on the DIB does not reach it.
#include "internal_drawing.h"

#include "../../win32/src/internal_gdi.h"

namespace gdiplusimpl {

using namespace Gdiplus;

// Accepts only the four formats the bitmaps in this document store, so a clone cannot ask for a
// palette or 16-bit format.
bool knownFormat(PixelFormat format) {
    return format == PixelFormat24bppRGB || format == PixelFormat32bppRGB || format == PixelFormat32bppARGB ||
           format == PixelFormat32bppPARGB;
}

bool hasAlpha(PixelFormat format) { return format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB; }

// Forces the top byte of each pixel to 0xFF and leaves the colour bytes untouched, so 0x80402010
// becomes 0xFF402010.
void dropAlpha(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& pixel : pixels) pixel |= 0xFF000000u;
}

// Moves the vector into a default-made Bitmap without checking that it holds width times height
// pixels; callers must pass a matching, row-major buffer.
Bitmap* ImageAccess::make(UINT width, UINT height, PixelFormat format, std::vector<std::uint32_t> pixels) {
    auto* bitmap = new Bitmap();
    bitmap->width_ = width;
    bitmap->height_ = height;
    bitmap->format_ = format;
    bitmap->pixels_ = std::move(pixels);
    return bitmap;
}

}  // namespace gdiplusimpl

using namespace Gdiplus;
using gdiplusimpl::ImageAccess;

extern "C" {

GpStatus WINAPI GdipCreateBitmapFromScan0(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0,
                                          GpBitmap** bitmap) {
    if (!bitmap) return InvalidParameter;
    *bitmap = nullptr;
    // Any caller-supplied buffer or stride is refused, so the new bitmap allocates and owns its
    // pixels.
    if (scan0 != nullptr || stride != 0) return NotImplemented;  // only bitmaps that own their pixels
    auto* made = new Bitmap(width, height, format);
    // Every failure the constructor reports is answered as InvalidParameter, and the half-made
    // bitmap is freed, so the output stays null.
    if (made->GetLastStatus() != Ok) {
        delete made;
        return InvalidParameter;
    }
    *bitmap = made;
    return Ok;
}

GpStatus WINAPI GdipCreateBitmapFromHBITMAP(HBITMAP hbm, HPALETTE, GpBitmap** bitmap) {
    if (!bitmap) return InvalidParameter;
    *bitmap = nullptr;
    auto image = win32impl::bitmapImage(hbm);
    if (!image) return InvalidParameter;
    // A 24-bit source becomes 24bppRGB and every other bit count becomes 32bppRGB; the palette
    // argument is not read.
    const PixelFormat format = image->bitCount == 24 ? PixelFormat24bppRGB : PixelFormat32bppRGB;
    // Neither chosen format has alpha, so whatever top byte the source pixels carried is made
    // opaque first.
    gdiplusimpl::dropAlpha(image->pixels);
    *bitmap = ImageAccess::make(UINT(image->width), UINT(image->height), format, std::move(image->pixels));
    return Ok;
}

GpStatus WINAPI GdipCloneBitmapAreaI(INT x, INT y, INT width, INT height, PixelFormat format, GpBitmap* srcBitmap,
                                     GpBitmap** dstBitmap) {
    if (!dstBitmap) return InvalidParameter;
    *dstBitmap = nullptr;
    if (!srcBitmap || !gdiplusimpl::knownFormat(format)) return InvalidParameter;
    // The sums are taken in 64 bits so that a large x plus width cannot wrap around and slip past
    // the bounds check.
    const std::int64_t right = std::int64_t(x) + width, bottom = std::int64_t(y) + height;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || right > srcBitmap->GetWidth() || bottom > srcBitmap->GetHeight())
        return InvalidParameter;
    const std::vector<std::uint32_t>& source = ImageAccess::pixels(*srcBitmap);
    const std::size_t sourceWidth = srcBitmap->GetWidth();
    std::vector<std::uint32_t> area;
    area.reserve(std::size_t(width) * height);
    // Copies each row as one span starting at row times the source width plus x; for x=1, y=2,
    // width=3 on a 10-wide source, row 2 copies indices 21 to 23.
    for (INT row = y; row < bottom; ++row) {
        const auto start = source.begin() + std::ptrdiff_t(std::size_t(row) * sourceWidth + std::size_t(x));
        area.insert(area.end(), start, start + width);
    }
    // Pixel values are copied as stored; the only conversion is making alpha opaque when the
    // requested format has none.
    if (!gdiplusimpl::hasAlpha(format)) gdiplusimpl::dropAlpha(area);
    *dstBitmap = ImageAccess::make(UINT(width), UINT(height), format, std::move(area));
    return Ok;
}

GpStatus WINAPI GdipDisposeImage(GpImage* image) {
    if (!image) return InvalidParameter;
    delete image;
    return Ok;
}

}  // extern "C"
