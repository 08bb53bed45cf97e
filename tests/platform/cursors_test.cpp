// Cursors and icons made from DIB sections, the current cursor, and the bitmap
// arguments they refuse.
#include <windows.h>
#include <win32/testing_cursors.h>
#include <win32/testing_gdi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using win32::testing::cursorImage;
using win32::testing::liveCursors;

// A 32-bit DIB section holding these pixels in memory order (rows top-down when
// `topDown`, else bottom-up).
HBITMAP dib(int width, int height, const std::vector<std::uint32_t>& pixels, bool topDown = true) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height asks for top-down rows; a positive one stores the first row in memory as
    // the bottom row, which the bottom-up test relies on.
    info.bmiHeader.biHeight = topDown ? -height : height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // CreateDIBSection returns the pixel memory through `bits`; the values are copied only when a
    // bitmap was made, and the vector is expected to hold width times height values.
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) std::memcpy(bits, pixels.data(), pixels.size() * sizeof(std::uint32_t));
    return bitmap;
}

// Builds a cursor, or an icon when `icon` is TRUE, from the caller's colour bitmap and a 1x1 mask
// made here. The mask is deleted right after CreateIconIndirect, and the caller still owns and
// deletes `colour`.
HCURSOR cursorOf(HBITMAP colour, DWORD x, DWORD y, BOOL icon = FALSE) {
    HBITMAP mask = dib(1, 1, {0});
    ICONINFO info{icon, x, y, mask, colour};
    HCURSOR cursor = CreateIconIndirect(&info);
    DeleteObject(mask);
    return cursor;
}

// Six distinct values, so a 3x2 image shows whether its rows were flipped.
const std::vector<std::uint32_t> kSixPixels = {1, 2, 3, 4, 5, 6};

}  // namespace

TEST(Cursors, KeepACopyOfTheColourBitmapAndTheHotSpot) {
    // Comparing the live GDI handle count before creation and after deleting `colour` shows the
    // cursor and icon keep no GDI bitmap handles of their own.
    const int gdiBefore = win32::testing::liveGdiHandles();
    HBITMAP colour = dib(3, 2, kSixPixels);
    HCURSOR cursor = cursorOf(colour, 1, 2);
    HICON icon = cursorOf(colour, 1, 2, TRUE);
    DeleteObject(colour);
    EXPECT_EQ(win32::testing::liveGdiHandles(), gdiBefore);

    const auto shown = cursorImage(cursor);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width, 3);
    EXPECT_EQ(shown->height, 2);
    EXPECT_EQ(shown->hotSpotX, 1);
    EXPECT_EQ(shown->hotSpotY, 2);
    EXPECT_FALSE(shown->icon);
    EXPECT_EQ(shown->pixels, kSixPixels);

    const auto iconShown = cursorImage(icon);
    ASSERT_TRUE(iconShown);
    EXPECT_TRUE(iconShown->icon);
    // The icon hot spot is half the size in whole pixels: 3 / 2 = 1 across and 2 / 2 = 1 down,
    // although 1, 2 was passed.
    EXPECT_EQ(iconShown->hotSpotX, 1);  // the centre, whatever was asked
    EXPECT_EQ(iconShown->hotSpotY, 1);

    EXPECT_EQ(liveCursors(), 2);
    EXPECT_TRUE(DestroyIcon(cursor));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(liveCursors(), 0);
    // After DestroyIcon the handle no longer yields an image.
    EXPECT_FALSE(cursorImage(cursor));
}

TEST(Cursors, BottomUpBitmapRowsAreShownTopDown) {
    HBITMAP colour = dib(3, 2, kSixPixels, false);
    HCURSOR cursor = cursorOf(colour, 0, 0);
    DeleteObject(colour);
    ASSERT_TRUE(cursorImage(cursor));
    // With bottom-up rows the first three values in memory form the bottom row, so the image read
    // top-down is {4, 5, 6} then {1, 2, 3}.
    EXPECT_EQ(cursorImage(cursor)->pixels, (std::vector<std::uint32_t>{4, 5, 6, 1, 2, 3}));
    DestroyIcon(cursor);
}

TEST(Cursors, CreateIconIndirectRefusesMissingOrDeadBitmaps) {
    // `dead` is made and deleted so the cases can pass a handle that once was valid.
    HBITMAP live = dib(1, 1, {7});
    HBITMAP dead = dib(1, 1, {7});
    DeleteObject(dead);
    const struct {
        const char* what;
        HBITMAP mask;
        HBITMAP colour;
    } cases[] = {
        {"no colour bitmap", live, nullptr},
        {"dead colour bitmap", live, dead},
        {"no mask", nullptr, live},
        {"dead mask", dead, live},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ICONINFO info{FALSE, 0, 0, c.mask, c.colour};
        // Clearing the error first keeps a code left by an earlier call from satisfying the check.
        SetLastError(0);
        EXPECT_EQ(CreateIconIndirect(&info), nullptr);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(CreateIconIndirect(nullptr), nullptr);
    // No refused call leaves a cursor behind.
    EXPECT_EQ(liveCursors(), 0);
    DeleteObject(live);
}

TEST(Cursors, CreateDIBSectionTakesOnly24And32BitUncompressedBitmaps) {
    const struct {
        const char* what;
        WORD bits;
        DWORD compression;
        LONG width;
        UINT usage;
    } cases[] = {
        {"16 bits", 16, BI_RGB, 4, DIB_RGB_COLORS},
        {"compressed", 32, 3, 4, DIB_RGB_COLORS},
        {"no width", 32, BI_RGB, 0, DIB_RGB_COLORS},
        {"palette colours", 32, BI_RGB, 4, DIB_PAL_COLORS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), c.width, 4, 1, c.bits, c.compression, 0, 0, 0, 0, 0};
        // `bits` starts out non-null, so the check below shows a refused call writes nullptr into
        // it.
        void* bits = &info;
        SetLastError(0);
        EXPECT_EQ(CreateDIBSection(nullptr, &info, c.usage, &bits, nullptr, 0), nullptr);
        EXPECT_EQ(bits, nullptr);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    }
}

TEST(Cursors, SetCursorSwapsTheCurrentCursorAndRefusesDeadOnes) {
    HBITMAP colour = dib(1, 1, {7});
    HCURSOR first = cursorOf(colour, 0, 0);
    HCURSOR second = cursorOf(colour, 0, 0);
    DeleteObject(colour);

    // The test relies on no cursor being current when it starts; SetCursor returns the cursor it
    // replaces.
    EXPECT_EQ(GetCursor(), nullptr);
    EXPECT_EQ(SetCursor(first), nullptr);
    EXPECT_EQ(SetCursor(second), first);
    EXPECT_EQ(GetCursor(), second);

    ASSERT_TRUE(DestroyIcon(first));
    SetLastError(0);
    // A destroyed cursor is refused and the current one is left unchanged.
    EXPECT_EQ(SetCursor(first), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_CURSOR_HANDLE));
    EXPECT_EQ(GetCursor(), second);

    // Destroying the current cursor leaves none current.
    ASSERT_TRUE(DestroyIcon(second));
    EXPECT_EQ(GetCursor(), nullptr);
    SetLastError(0);
    // A second DestroyIcon of the same handle fails rather than succeeding again.
    EXPECT_FALSE(DestroyIcon(second));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_CURSOR_HANDLE));
}
