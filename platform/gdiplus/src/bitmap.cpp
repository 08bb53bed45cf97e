// GDI+ bitmaps over cairo: a PNG stream is decoded by cairo's PNG reader and kept as
// premultiplied ARGB pixels, the form cairo and 32-bit DIB sections share. Every bitmap
// has a label ("bitmap#<n>") under which drawing on it is recorded.
#include "internal_drawing.h"

#include "../../win32/src/internal_call_counters.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace Gdiplus {

namespace {

using gdiplusimpl::drawingLibrary;

// Cairo's PNG reader pulls bytes through this callback from the IStream passed as closure. A
// failed or short read is reported as a read error, which ends decoding.
cairo_status_t readStream(void* closure, unsigned char* data, unsigned int length) {
    ULONG read = 0;
    const HRESULT result = static_cast<IStream*>(closure)->Read(data, length, &read);
    return FAILED(result) || read != length ? CAIRO_STATUS_READ_ERROR : CAIRO_STATUS_SUCCESS;
}

// Whatever format cairo read the file into, redrawn as ARGB32 so one copy loop serves.
bool copyPixels(cairo_surface_t* decoded, std::vector<std::uint32_t>& pixels, UINT& width, UINT& height) {
    const int w = drawingLibrary().cairo_image_surface_get_width(decoded);
    const int h = drawingLibrary().cairo_image_surface_get_height(decoded);
    cairo_surface_t* argb = drawingLibrary().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = drawingLibrary().cairo_create(argb);
    drawingLibrary().cairo_set_source_surface(cr, decoded, 0, 0);
    // SOURCE copies the decoded pixels unchanged instead of blending them over the new surface's
    // initial contents.
    drawingLibrary().cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    drawingLibrary().cairo_paint(cr);
    const bool drawn = drawingLibrary().cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    drawingLibrary().cairo_destroy(cr);
    // The surface is flushed before its data is read directly, as cairo requires.
    drawingLibrary().cairo_surface_flush(argb);
    if (drawn) {
        // Cairo rows may be padded out to the stride, so each row is copied on its own into the
        // packed vector, w pixels at a time.
        const int stride = drawingLibrary().cairo_image_surface_get_stride(argb);
        const unsigned char* data = drawingLibrary().cairo_image_surface_get_data(argb);
        pixels.resize(std::size_t(w) * h);
        for (int row = 0; row < h; ++row) {
            std::memcpy(pixels.data() + std::size_t(row) * w, data + std::size_t(row) * stride,
                        std::size_t(w) * sizeof(std::uint32_t));
        }
        // Width and height are set only on success, so a failed copy leaves them and pixels
        // unchanged.
        width = UINT(w);
        height = UINT(h);
    }
    drawingLibrary().cairo_surface_destroy(argb);
    return drawn;
}

std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// Source over destination, both premultiplied.
std::uint32_t over(std::uint32_t source, std::uint32_t background) {
    // Example: a source with alpha 128 leaves 127 of 255 uncovered. A background channel of 255
    // then contributes (255 * 127 + 127) / 255 = 127.
    const std::uint32_t uncovered = 255 - channel(source, 24);
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t value = channel(source, shift) + (channel(background, shift) * uncovered + 127) / 255;
        result |= std::min<std::uint32_t>(value, 255) << shift;
    }
    return result;
}

std::uint32_t premultiplied(ARGB colour) {
    const std::uint32_t alpha = channel(colour, 24);
    std::uint32_t result = alpha << 24;
    // Example: for 0x80FF0000, red becomes (255 * 128 + 127) / 255 = 128, giving 0x80800000.
    for (int shift = 0; shift < 24; shift += 8) result |= ((channel(colour, shift) * alpha + 127) / 255) << shift;
    return result;
}

}  // namespace

Image::Image() {
    // Labels are numbered from 1 in creation order across all images, including those whose
    // construction fails.
    static std::atomic<int> made{0};
    label_ = "bitmap#" + std::to_string(++made);
}

Image::~Image() = default;

Status Image::GetLastStatus() {
    const Status status = lastStatus_;
    lastStatus_ = Ok;
    return status;
}

UINT Image::GetWidth() { return width_; }

UINT Image::GetHeight() { return height_; }

PixelFormat Image::GetPixelFormat() { return format_; }

Status Image::setStatus(Status status) {
    if (status != Ok) lastStatus_ = status;
    return status;
}

Bitmap::Bitmap(IStream* stream) {
    if (stream == nullptr) {
        setStatus(InvalidParameter);
        return;
    }
    // cairo reports most decoding faults as a lack of memory, so every failure reads as
    // data that is not a picture.
    win32impl::countPngDecode();
    cairo_surface_t* decoded = drawingLibrary().cairo_image_surface_create_from_png_stream(readStream, stream);
    // A failure in either the decode or the copy gives InvalidParameter and leaves pixels_ empty.
    // GetHBITMAP then refuses such a bitmap.
    if (drawingLibrary().cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS ||
        !copyPixels(decoded, pixels_, width_, height_)) {
        setStatus(InvalidParameter);
    }
    // The decoded surface is destroyed on both paths, since cairo returns an error surface rather
    // than null.
    drawingLibrary().cairo_surface_destroy(decoded);
}

Bitmap::Bitmap(INT width, INT height, PixelFormat format) {
    format_ = format;
    if (width <= 0 || height <= 0 || !gdiplusimpl::knownFormat(format) ||
        std::int64_t(width) * height > std::int64_t(INT32_MAX) / 4) {
        setStatus(InvalidParameter);
        return;
    }
    width_ = UINT(width);
    height_ = UINT(height);
    // Formats with alpha start fully transparent, while the others start opaque black.
    pixels_.assign(std::size_t(width) * height, gdiplusimpl::hasAlpha(format) ? 0u : 0xFF000000u);
}

// Always returns a new object, so callers learn of a failure from GetLastStatus, not from null.
Bitmap* Bitmap::FromStream(IStream* stream, BOOL) { return new Bitmap(stream); }

Bitmap* Bitmap::FromHBITMAP(HBITMAP hbm, HPALETTE hpal) {
    GpBitmap* bitmap = nullptr;
    return GdipCreateBitmapFromHBITMAP(hbm, hpal, &bitmap) == Ok ? bitmap : nullptr;
}

Bitmap* Bitmap::Clone(INT x, INT y, INT width, INT height, PixelFormat format) {
    GpBitmap* copy = nullptr;
    // A failing status is kept on the source bitmap, since no copy exists to carry it.
    return setStatus(GdipCloneBitmapAreaI(x, y, width, height, format, this, &copy)) == Ok ? copy : nullptr;
}

Status Bitmap::GetHBITMAP(const Color& colorBackground, HBITMAP* hbmReturn) {
    if (hbmReturn == nullptr || pixels_.empty()) return setStatus(InvalidParameter);
    *hbmReturn = nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = LONG(width_);
    // A negative height makes the DIB top-down, matching the row order of pixels_, so index i maps
    // straight across.
    info.bmiHeader.biHeight = -LONG(height_);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) return setStatus(Win32Error);
    // The background is premultiplied once. An opaque pixel leaves 0 uncovered and passes through
    // unchanged, while a fully transparent one yields the background.
    const std::uint32_t background = premultiplied(colorBackground.GetValue());
    auto* out = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels_.size(); ++i) out[i] = over(pixels_[i], background);
    *hbmReturn = bitmap;
    return Ok;
}

}  // namespace Gdiplus
