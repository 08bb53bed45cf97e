// GDI+ bitmaps decoded from PNG streams, and the GDI bitmaps made of them.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#include <win32/testing_clipboard.h>
#include <win32/testing_counters.h>
#include <win32/testing_cursors.h>
#include <win32/testing_gdi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/png_bytes.h"

namespace {

// A stream that frees its block when released.
IStream* streamOf(const std::string& bytes) {
    // The block is unlocked before the stream takes it; TRUE makes the stream free the block on
    // its final release.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    IStream* stream = nullptr;
    EXPECT_EQ(CreateStreamOnHGlobal(block, TRUE, &stream), S_OK);
    return stream;
}

std::unique_ptr<Gdiplus::Bitmap> decode(const std::string& bytes) {
    IStream* stream = streamOf(bytes);
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream, FALSE));
    // The stream is released at once; the block count checked at the end of the first test shows
    // the bitmap keeps no hold on it.
    stream->Release();
    return bitmap;
}

// The pixels of a GDI bitmap, read back through a cursor made of it.
std::vector<std::uint32_t> pixelsOf(HBITMAP bitmap) {
    // fIcon FALSE makes a cursor with a hotspot at 0,0, using the same bitmap as mask and colour,
    // so cursorImage can expose its pixels.
    ICONINFO info{FALSE, 0, 0, bitmap, bitmap};
    HCURSOR cursor = CreateIconIndirect(&info);
    std::vector<std::uint32_t> pixels = win32::testing::cursorImage(cursor)->pixels;
    DestroyIcon(cursor);
    return pixels;
}

std::vector<std::uint32_t> drawnOver(Gdiplus::Bitmap& bitmap, Gdiplus::ARGB background) {
    HBITMAP drawn = nullptr;
    // The background is blended under the picture, and the GDI bitmap is deleted once its pixels
    // have been read.
    EXPECT_EQ(bitmap.GetHBITMAP(Gdiplus::Color(background), &drawn), Gdiplus::Ok);
    std::vector<std::uint32_t> pixels = pixelsOf(drawn);
    DeleteObject(drawn);
    return pixels;
}

}  // namespace

TEST(GdiplusBitmap, DecodesAPngAndDrawsItOverTheBackground) {
    const int gdiBefore = win32::testing::liveGdiHandles();
    const int blocksBefore = win32::testing::liveGlobalBlocks();
    // Opaque red, half-transparent blue, fully transparent, half-transparent black.
    auto bitmap = decode(testpng::encode(2, 2, {0xFFFF0000, 0x800000FF, 0x00000000, 0x80000000}));
    EXPECT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(bitmap->GetWidth(), 2u);
    EXPECT_EQ(bitmap->GetHeight(), 2u);

    // Over transparent white the picture stays as it is, premultiplied.
    EXPECT_EQ(drawnOver(*bitmap, 0x00FFFFFF), (std::vector<std::uint32_t>{0xFFFF0000, 0x80000080, 0, 0x80000000}));
    // Over an opaque colour every pixel becomes opaque.
    EXPECT_EQ(drawnOver(*bitmap, 0xFFFFFFFF), (std::vector<std::uint32_t>{0xFFFF0000, 0xFF7F7FFF, 0xFFFFFFFF, 0xFF7F7F7F}));

    // The bitmap is released before counting, so its handles and blocks must already be gone.
    bitmap.reset();
    EXPECT_EQ(win32::testing::liveGdiHandles(), gdiBefore);
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), blocksBefore);  // the stream was decoded at once
}

TEST(GdiplusBitmap, StreamsWithoutAPngGiveInvalidParameter) {
    // A valid PNG, cut into the shorter cases below.
    const std::string png = testpng::square(4, 0xFF000000);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a picture", "not a picture at all"},
        {"cut short", png.substr(0, png.size() / 2)},
        {"a PNG signature only", png.substr(0, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bitmap = decode(c.bytes);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->GetLastStatus(), Gdiplus::InvalidParameter);
        EXPECT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);  // reading the status resets it
        EXPECT_EQ(bitmap->GetWidth(), 0u);
        // drawn starts non-null, so the call is not checked against an already-empty handle.
        HBITMAP drawn = reinterpret_cast<HBITMAP>(1);
        EXPECT_EQ(bitmap->GetHBITMAP(Gdiplus::Color(0), &drawn), Gdiplus::InvalidParameter);
        EXPECT_EQ(bitmap->GetLastStatus(), Gdiplus::InvalidParameter);
    }
    // Even a null stream yields an object, one that carries InvalidParameter.
    std::unique_ptr<Gdiplus::Bitmap> withoutStream(Gdiplus::Bitmap::FromStream(nullptr));
    EXPECT_EQ(withoutStream->GetLastStatus(), Gdiplus::InvalidParameter);
}

TEST(GdiplusBitmap, DecodesAreCountedWhileCountingEvenWhenTheyFail) {
    win32::testing::clearCallCounts();
    win32::testing::countCalls(true);
    decode(testpng::encode(1, 1, {0xFF00FF00}));
    decode("not a picture");
    win32::testing::countCalls(false);
    decode(testpng::encode(1, 1, {0xFF00FF00}));
    // Both decodes made while counting was on are counted, the failed one too; the third, made
    // after counting stopped, is not.
    EXPECT_EQ(win32::testing::callCounts().pngDecodes, 2);
    // Counts are cleared again so later tests start from zero.
    win32::testing::clearCallCounts();
}
