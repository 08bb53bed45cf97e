// GDI+ bitmaps made from DIBs, cloned, drawn on and drawn: what pictures rendered into a
// DIB and PNG pictures at scale go through.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#include <win32/testing_gdi.h>
#include <win32/testing_paint.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using Gdiplus::Bitmap;

// A top-down DIB of the given depth in a memory context, with its pixels readable.
struct Dib {
    // The negative height makes the DIB top-down, so row y lies y strides from the start, as at()
    // assumes.
    Dib(int w, int h, int bitCount) : width(w), bits(bitCount) {
        memory = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = WORD(bitCount);
        info.bmiHeader.biCompression = BI_RGB;
        bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        // The original object is kept so the destructor can put it back before deleting the
        // bitmap.
        old = SelectObject(memory, bitmap);
    }
    ~Dib() {
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    // 0xAARRGGBB as stored (24-bit pixels read as opaque).
    std::uint32_t at(int x, int y) const {
        // Rows are padded to four bytes: width 6 at 24 bits is 18 bytes, stored as 20; at 32 bits
        // it is 24.
        const int stride = (width * bits / 8 + 3) & ~3;
        const auto* p = static_cast<const BYTE*>(pixels) + std::size_t(y) * stride + std::size_t(x) * (bits / 8);
        const std::uint32_t alpha = bits == 32 ? p[3] : 0xFF;
        // Bytes are stored as blue, green, red, then alpha.
        return (alpha << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    void fill(COLORREF color) {
        HBRUSH brush = CreateSolidBrush(color);
        // The rectangle is taller than any Dib these tests make, so it covers the whole bitmap.
        RECT all{0, 0, width, 1000};
        FillRect(memory, &all, brush);
        DeleteObject(brush);
    }
    int width, bits;
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    void* pixels = nullptr;
};

// Draws the bitmap at its own size onto a fresh 32-bit DIB and reads one pixel back.
std::uint32_t pixelOf(Bitmap& bitmap, int x, int y) {
    // The target matches the bitmap's size and the draw is 1:1, so (x, y) reads the same pixel.
    Dib target(int(bitmap.GetWidth()), int(bitmap.GetHeight()), 32);
    Gdiplus::Graphics(target.memory).DrawImage(&bitmap, 0, 0, INT(bitmap.GetWidth()), INT(bitmap.GetHeight()));
    return target.at(x, y);
}

class GdiplusBitmapCalls : public ::testing::Test {
protected:
    void SetUp() override { gdiAtStart = win32::testing::liveGdiHandles(); }
    // Every GDI handle created during a test must be gone by the end of it.
    void TearDown() override { EXPECT_EQ(win32::testing::liveGdiHandles(), gdiAtStart); }
    int gdiAtStart = 0;
};

}  // namespace

TEST_F(GdiplusBitmapCalls, ABitmapFromADibIsAnOpaqueCopyInTheDibsDepth) {
    for (const int depth : {24, 32}) {
        Dib dib(6, 4, depth);
        dib.fill(RGB(10, 200, 30));
        std::unique_ptr<Bitmap> bitmap(Bitmap::FromHBITMAP(dib.bitmap, nullptr));
        ASSERT_NE(bitmap, nullptr) << depth;
        EXPECT_EQ(bitmap->GetWidth(), 6u);
        EXPECT_EQ(bitmap->GetHeight(), 4u);
        // A 32-bit DIB gives 32bppRGB, not ARGB, so its fourth byte is not read as alpha.
        EXPECT_EQ(bitmap->GetPixelFormat(), depth == 24 ? Gdiplus::PixelFormat24bppRGB : Gdiplus::PixelFormat32bppRGB);
        dib.fill(RGB(0, 0, 0));  // a copy: later drawing on the DIB does not reach it
        // RGB(10, 200, 30) is 0x0A, 0xC8, 0x1E, so drawing the copy gives opaque 0xFF0AC81E even
        // though the DIB is now black.
        EXPECT_EQ(pixelOf(*bitmap, 5, 3), 0xFF0AC81Eu) << depth;
    }
    EXPECT_EQ(Bitmap::FromHBITMAP(nullptr, nullptr), nullptr);
}

TEST_F(GdiplusBitmapCalls, AClonedAreaKeepsItsPixelsAndAWrongAreaGivesNone) {
    Dib dib(8, 8, 24);
    dib.fill(RGB(0, 0, 255));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const RECT corner{0, 0, 4, 4};
    // Red covers only the top-left 4x4 of the blue 8x8.
    FillRect(dib.memory, &corner, red);
    DeleteObject(red);
    std::unique_ptr<Bitmap> bitmap(Bitmap::FromHBITMAP(dib.bitmap, nullptr));

    // The area spans source x 2..5 and y 2..4; clone (1,1) is source (3,3) inside the red corner,
    // and clone (2,2) is source (4,4) in the blue.
    std::unique_ptr<Bitmap> clone(bitmap->Clone(Gdiplus::Rect(2, 2, 4, 3), bitmap->GetPixelFormat()));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetWidth(), 4u);
    EXPECT_EQ(clone->GetHeight(), 3u);
    EXPECT_EQ(clone->GetPixelFormat(), Gdiplus::PixelFormat24bppRGB);
    EXPECT_EQ(pixelOf(*clone, 1, 1), 0xFFFF0000u);
    EXPECT_EQ(pixelOf(*clone, 2, 2), 0xFF0000FFu);

    const struct {
        Gdiplus::Rect area;
        Gdiplus::PixelFormat format;
    } refused[] = {
        {{0, 0, 9, 8}, Gdiplus::PixelFormat24bppRGB},   // wider than the bitmap
        {{-1, 0, 2, 2}, Gdiplus::PixelFormat24bppRGB},  // outside
        {{7, 7, 2, 1}, Gdiplus::PixelFormat24bppRGB},   // runs over the edge
        {{0, 0, 0, 3}, Gdiplus::PixelFormat24bppRGB},   // empty
        {{0, 0, 2, 2}, 0x12345},                        // no such format
    };
    for (const auto& r : refused) {
        EXPECT_EQ(bitmap->Clone(r.area, r.format), nullptr) << r.area.X << "," << r.area.Y << " " << r.area.Width;
        // Each refused clone leaves InvalidParameter as its status.
        EXPECT_EQ(bitmap->GetLastStatus(), Gdiplus::InvalidParameter);
    }
}

TEST_F(GdiplusBitmapCalls, DrawingOnABitmapAndDrawingItScaledAreRecordedAndPainted) {
    Bitmap picture(2, 2, Gdiplus::PixelFormat32bppARGB);
    ASSERT_EQ(picture.GetLastStatus(), Gdiplus::Ok);
    {
        Gdiplus::Graphics* graphics = Gdiplus::Graphics::FromImage(&picture);
        graphics->SetCompositingMode(Gdiplus::CompositingModeSourceOver);
        // Clearing with alpha 0 leaves the picture fully transparent before the right column is
        // painted green.
        graphics->Clear(Gdiplus::Color(0x00FFFFFF));
        Gdiplus::SolidBrush green(Gdiplus::Color(255, 0, 255, 0));
        graphics->FillRectangle(&green, 1.0f, 0.0f, 1.0f, 2.0f);
        delete graphics;
    }
    Dib target(8, 4, 32);
    target.fill(RGB(0, 0, 0));
    // The log is cleared so only the two draws below are recorded.
    win32::testing::clearDrawLog();
    Gdiplus::Graphics onDib(target.memory);
    // Each source pixel covers 2x2 in the target: (0,0) comes from the transparent left column and
    // (3,3) from the green right column.
    EXPECT_EQ(onDib.DrawImage(&picture, 0, 0, 4, 4), Gdiplus::Ok);  // twice its size
    EXPECT_EQ(onDib.DrawImage(&picture, 4.5f, 0.0f, 2.0f, 2.0f), Gdiplus::Ok);
    const std::vector<std::string> log = win32::testing::drawLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("gdip.DrawImage bitmap#"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(" 2x2 (0,0,4,4)"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find(" 2x2 (4.5,0,2,2)"), std::string::npos) << log[1];  // floats unrounded
    EXPECT_EQ(target.at(0, 0), 0xFF000000u);  // the transparent half leaves the black
    EXPECT_EQ(target.at(3, 3), 0xFF00FF00u);
}

TEST_F(GdiplusBitmapCalls, BitmapsThatCannotBeDrawnAreRefused) {
    Bitmap empty(0, 5);
    EXPECT_EQ(empty.GetLastStatus(), Gdiplus::InvalidParameter);
    Bitmap unknownFormat(2, 2, 0x7);
    EXPECT_EQ(unknownFormat.GetLastStatus(), Gdiplus::InvalidParameter);
    Gdiplus::GpGraphics* graphics = nullptr;
    EXPECT_EQ(Gdiplus::GdipGetImageGraphicsContext(&empty, &graphics), Gdiplus::InvalidParameter);

    Bitmap picture(2, 2);
    Gdiplus::Graphics onItself(&picture);
    // A bitmap cannot be drawn onto a Graphics made from itself, and an invalid bitmap cannot be
    // drawn at all.
    EXPECT_EQ(onItself.DrawImage(&picture, 0, 0, 2, 2), Gdiplus::InvalidParameter);
    EXPECT_EQ(onItself.DrawImage(&empty, 0, 0, 2, 2), Gdiplus::InvalidParameter);

    Gdiplus::GpBitmap* made = nullptr;
    // Made through the flat call, the bitmap is freed with GdipDisposeImage instead of delete.
    EXPECT_EQ(Gdiplus::GdipCreateBitmapFromScan0(3, 3, 0, Gdiplus::PixelFormat32bppPARGB, nullptr, &made), Gdiplus::Ok);
    EXPECT_EQ(made->GetWidth(), 3u);
    EXPECT_EQ(Gdiplus::GdipDisposeImage(made), Gdiplus::Ok);
}
