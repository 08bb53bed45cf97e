// GDI+ as far as the framework uses it: bitmaps decoded from PNG streams and handed
// to GDI as device-independent bitmaps. Include <windows.h> and <objidl.h> first, as on
// Windows. No GdiplusStartup is needed here.
#pragma once
#include <windows.h>
#include <objidl.h>

#include <cstdint>
#include <vector>

namespace Gdiplus {

enum Status {
    Ok = 0,
    InvalidParameter = 2,
    Win32Error = 7,
};

typedef DWORD ARGB;

// A colour as alpha, red, green and blue bytes, alpha in the high byte; not premultiplied.
class Color {
public:
    Color() = default;
    Color(ARGB argb) : argb_(argb) {}
    ARGB GetValue() const { return argb_; }

private:
    ARGB argb_ = 0xFF000000;
};

class Image {
public:
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    virtual ~Image();

    // The status of the last call that failed (Ok when none did); reading it resets it to Ok.
    Status GetLastStatus();
    UINT GetWidth();
    UINT GetHeight();

protected:
    Image() = default;
    Status setStatus(Status status);

    Status lastStatus_ = Ok;
    UINT width_ = 0;
    UINT height_ = 0;
    std::vector<std::uint32_t> pixels_;  // premultiplied ARGB, rows top-down; empty when not decoded
};

class Bitmap : public Image {
public:
    // Decodes a PNG image from the stream's current position at once, so the stream
    // is not kept. A stream that does not hold one gives a bitmap whose status is
    // InvalidParameter. Colour profiles are not applied either way.
    static Bitmap* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);

    // A new top-down 32-bit DIB section of the image drawn over the background colour;
    // its pixels are premultiplied ARGB. The caller deletes it with DeleteObject.
    Status GetHBITMAP(const Color& colorBackground, HBITMAP* hbmReturn);

private:
    explicit Bitmap(IStream* stream);
};

}  // namespace Gdiplus
