// GDI+ as far as the framework uses it: bitmaps decoded from PNG streams, made from and
// handed to GDI as device-independent bitmaps, cloned and drawn; drawing on device
// contexts and on bitmaps with paths, pens and solid brushes (the flat Gdip* functions,
// and the classes as inline wrappers over them, as GDI+ has them). Include <windows.h>
// and <objidl.h> first, as on Windows. No GdiplusStartup is needed here.
#pragma once
#include <windows.h>
#include <objidl.h>

#include <cstdint>
#include <string>
#include <vector>

// A GDI palette; bitmaps here carry none, so only the null palette is ever passed.
typedef struct HPALETTE__* HPALETTE;

namespace gdiplusimpl {
struct ImageAccess;
}

namespace Gdiplus {

enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    NotImplemented = 6,
    Win32Error = 7,
};

enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };

enum SmoothingMode {
    SmoothingModeInvalid = -1,
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
};

enum CompositingMode { CompositingModeSourceOver = 0, CompositingModeSourceCopy = 1 };

enum Unit { UnitWorld = 0, UnitDisplay = 1, UnitPixel = 2 };

// The pixel formats bitmaps come in: bits per pixel in bits 8-15, as GDI+ numbers them.
typedef INT PixelFormat;
constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;

class Rect {
public:
    Rect() = default;
    Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
};

typedef DWORD ARGB;
typedef float REAL;
typedef Status GpStatus;
typedef FillMode GpFillMode;

// A colour as alpha, red, green and blue bytes, alpha in the high byte; not premultiplied.
class Color {
public:
    Color() = default;
    Color(ARGB argb) : argb_(argb) {}
    Color(BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(255, r, g, b)) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(a, r, g, b)) {}
    ARGB GetValue() const { return argb_; }
    static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
        return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b);
    }

private:
    ARGB argb_ = 0xFF000000;
};

// The flat API's objects. Each is made by its Gdip*Create function and freed by its
// Gdip*Delete function. A solid fill is a brush, as in GDI+.
struct GpGraphics;
struct GpPath;
struct GpPen;
struct GpBrush {};
struct GpSolidFill : GpBrush {};

// The flat API's images are the class objects themselves: GdipDisposeImage deletes one.
class Image;
class Bitmap;
typedef Image GpImage;
typedef Bitmap GpBitmap;

class Image {
public:
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    virtual ~Image();

    // The status of the last call that failed (Ok when none did); reading it resets it to Ok.
    Status GetLastStatus();
    UINT GetWidth();
    UINT GetHeight();
    PixelFormat GetPixelFormat();

protected:
    Image();
    Status setStatus(Status status);

    Status lastStatus_ = Ok;
    UINT width_ = 0;
    UINT height_ = 0;
    PixelFormat format_ = PixelFormat32bppARGB;
    std::vector<std::uint32_t> pixels_;  // premultiplied ARGB, rows top-down; empty when not decoded
    std::string label_;                  // "bitmap#<n>" in the draw record

    friend struct gdiplusimpl::ImageAccess;
};

class Bitmap : public Image {
public:
    // A bitmap of that size, every pixel transparent black; formats other than the four
    // above, or a size that is not positive, give a bitmap whose status is InvalidParameter.
    Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);

    // Decodes a PNG image from the stream's current position at once, so the stream
    // is not kept. A stream that does not hold one gives a bitmap whose status is
    // InvalidParameter. Colour profiles are not applied either way.
    static Bitmap* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);

    // A copy of a 24- or 32-bit DIB's pixels, opaque (a DIB's alpha bytes are not read):
    // PixelFormat24bppRGB or PixelFormat32bppRGB. Null for a handle that is no bitmap.
    static Bitmap* FromHBITMAP(HBITMAP hbm, HPALETTE hpal);

    // A new bitmap of the area in the given format; null when the area is not inside the
    // bitmap or the format is not one of the four above.
    Bitmap* Clone(const Rect& rect, PixelFormat format) { return Clone(rect.X, rect.Y, rect.Width, rect.Height, format); }
    Bitmap* Clone(INT x, INT y, INT width, INT height, PixelFormat format);

    // A new top-down 32-bit DIB section of the image drawn over the background colour;
    // its pixels are premultiplied ARGB. The caller deletes it with DeleteObject.
    Status GetHBITMAP(const Color& colorBackground, HBITMAP* hbmReturn);

private:
    explicit Bitmap(IStream* stream);
    Bitmap() = default;

    friend struct gdiplusimpl::ImageAccess;
};

extern "C" {

// Graphics on a device context: drawn onto what the context draws on, recorded as
// "gdip.<call>" lines of the draw record.
GpStatus WINAPI GdipCreateFromHDC(HDC hdc, GpGraphics** graphics);
GpStatus WINAPI GdipDeleteGraphics(GpGraphics* graphics);
GpStatus WINAPI GdipSetSmoothingMode(GpGraphics* graphics, SmoothingMode smoothingMode);
GpStatus WINAPI GdipGetSmoothingMode(GpGraphics* graphics, SmoothingMode* smoothingMode);
GpStatus WINAPI GdipSetCompositingMode(GpGraphics* graphics, CompositingMode compositingMode);
GpStatus WINAPI GdipGraphicsClear(GpGraphics* graphics, ARGB color);
// Graphics on a bitmap: drawn into its pixels, recorded under the bitmap's label.
GpStatus WINAPI GdipGetImageGraphicsContext(GpImage* image, GpGraphics** graphics);

// Bitmaps.
GpStatus WINAPI GdipCreateBitmapFromScan0(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0,
                                          GpBitmap** bitmap);
GpStatus WINAPI GdipCreateBitmapFromHBITMAP(HBITMAP hbm, HPALETTE hpal, GpBitmap** bitmap);
GpStatus WINAPI GdipCloneBitmapAreaI(INT x, INT y, INT width, INT height, PixelFormat format, GpBitmap* srcBitmap,
                                     GpBitmap** dstBitmap);
GpStatus WINAPI GdipDisposeImage(GpImage* image);

// Paths: figures of lines, Bezier curves and ellipses.
GpStatus WINAPI GdipCreatePath(GpFillMode brushMode, GpPath** path);
GpStatus WINAPI GdipDeletePath(GpPath* path);
GpStatus WINAPI GdipSetPathFillMode(GpPath* path, GpFillMode fillmode);
GpStatus WINAPI GdipAddPathLine(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2);
GpStatus WINAPI GdipAddPathBezier(GpPath* path, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4,
                                  REAL y4);
GpStatus WINAPI GdipAddPathBezierI(GpPath* path, INT x1, INT y1, INT x2, INT y2, INT x3, INT y3, INT x4, INT y4);
GpStatus WINAPI GdipAddPathEllipse(GpPath* path, REAL x, REAL y, REAL width, REAL height);
GpStatus WINAPI GdipClosePathFigure(GpPath* path);

// Pens and solid brushes.
GpStatus WINAPI GdipCreatePen1(ARGB color, REAL width, Unit unit, GpPen** pen);
GpStatus WINAPI GdipDeletePen(GpPen* pen);
GpStatus WINAPI GdipCreateSolidFill(ARGB color, GpSolidFill** brush);
GpStatus WINAPI GdipDeleteBrush(GpBrush* brush);

// Drawing.
GpStatus WINAPI GdipFillPath(GpGraphics* graphics, GpBrush* brush, GpPath* path);
GpStatus WINAPI GdipDrawPath(GpGraphics* graphics, GpPen* pen, GpPath* path);
GpStatus WINAPI GdipDrawLine(GpGraphics* graphics, GpPen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
GpStatus WINAPI GdipFillEllipse(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height);
GpStatus WINAPI GdipDrawEllipse(GpGraphics* graphics, GpPen* pen, REAL x, REAL y, REAL width, REAL height);
GpStatus WINAPI GdipFillRectangle(GpGraphics* graphics, GpBrush* brush, REAL x, REAL y, REAL width, REAL height);
// The whole image scaled into the rectangle.
GpStatus WINAPI GdipDrawImageRect(GpGraphics* graphics, GpImage* image, REAL x, REAL y, REAL width, REAL height);
GpStatus WINAPI GdipDrawImageRectI(GpGraphics* graphics, GpImage* image, INT x, INT y, INT width, INT height);

}  // extern "C"

// The classes, as GDI+ has them: wrappers over the flat functions that keep the last
// failing status.
class GdiplusBase {
public:
    Status GetLastStatus() {
        const Status s = lastStatus_;
        lastStatus_ = Ok;
        return s;
    }

protected:
    Status keep(Status s) {
        if (s != Ok) lastStatus_ = s;
        return s;
    }
    Status lastStatus_ = Ok;
};

class Pen : public GdiplusBase {
public:
    Pen(const Color& color, REAL width = 1.0f) { keep(GdipCreatePen1(color.GetValue(), width, UnitWorld, &pen_)); }
    ~Pen() { GdipDeletePen(pen_); }
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    GpPen* native() const { return pen_; }

private:
    GpPen* pen_ = nullptr;
};

class Brush : public GdiplusBase {
public:
    virtual ~Brush() { GdipDeleteBrush(brush_); }
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    GpBrush* native() const { return brush_; }

protected:
    Brush() = default;
    GpBrush* brush_ = nullptr;
};

class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color& color) {
        GpSolidFill* fill = nullptr;
        keep(GdipCreateSolidFill(color.GetValue(), &fill));
        brush_ = fill;
    }
};

class GraphicsPath : public GdiplusBase {
public:
    explicit GraphicsPath(FillMode fillMode = FillModeAlternate) { keep(GdipCreatePath(fillMode, &path_)); }
    ~GraphicsPath() { GdipDeletePath(path_); }
    GraphicsPath(const GraphicsPath&) = delete;
    GraphicsPath& operator=(const GraphicsPath&) = delete;
    Status SetFillMode(FillMode fillMode) { return keep(GdipSetPathFillMode(path_, fillMode)); }
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2) { return keep(GdipAddPathLine(path_, x1, y1, x2, y2)); }
    Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4) {
        return keep(GdipAddPathBezier(path_, x1, y1, x2, y2, x3, y3, x4, y4));
    }
    Status AddEllipse(REAL x, REAL y, REAL width, REAL height) {
        return keep(GdipAddPathEllipse(path_, x, y, width, height));
    }
    Status CloseFigure() { return keep(GdipClosePathFigure(path_)); }
    GpPath* native() const { return path_; }

private:
    GpPath* path_ = nullptr;
};

class Graphics : public GdiplusBase {
public:
    explicit Graphics(HDC hdc) { keep(GdipCreateFromHDC(hdc, &graphics_)); }
    explicit Graphics(Image* image) { keep(GdipGetImageGraphicsContext(image, &graphics_)); }
    static Graphics* FromImage(Image* image) { return new Graphics(image); }
    ~Graphics() { GdipDeleteGraphics(graphics_); }
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    Status SetSmoothingMode(SmoothingMode mode) { return keep(GdipSetSmoothingMode(graphics_, mode)); }
    Status SetCompositingMode(CompositingMode mode) { return keep(GdipSetCompositingMode(graphics_, mode)); }
    Status Clear(const Color& color) { return keep(GdipGraphicsClear(graphics_, color.GetValue())); }
    Status FillPath(const Brush* brush, const GraphicsPath* path) {
        return keep(GdipFillPath(graphics_, brush ? brush->native() : nullptr, path ? path->native() : nullptr));
    }
    Status DrawPath(const Pen* pen, const GraphicsPath* path) {
        return keep(GdipDrawPath(graphics_, pen ? pen->native() : nullptr, path ? path->native() : nullptr));
    }
    Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
        return keep(GdipDrawLine(graphics_, pen ? pen->native() : nullptr, x1, y1, x2, y2));
    }
    Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
        return keep(GdipFillEllipse(graphics_, brush ? brush->native() : nullptr, x, y, width, height));
    }
    Status DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
        return keep(GdipDrawEllipse(graphics_, pen ? pen->native() : nullptr, x, y, width, height));
    }
    Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
        return keep(GdipFillRectangle(graphics_, brush ? brush->native() : nullptr, x, y, width, height));
    }
    Status DrawImage(Image* image, INT x, INT y, INT width, INT height) {
        return keep(GdipDrawImageRectI(graphics_, image, x, y, width, height));
    }
    Status DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height) {
        return keep(GdipDrawImageRect(graphics_, image, x, y, width, height));
    }
    GpGraphics* native() const { return graphics_; }

private:
    GpGraphics* graphics_ = nullptr;
};

}  // namespace Gdiplus
