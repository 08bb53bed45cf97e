// Ellipses, polygons, fonts made from fields and bitmaps compatible with a context: their
// record lines, the pixels they cover and the calls they refuse.
#include "window_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace winmgr_test {
namespace {

// Helper fixture that runs drawing code inside a 40 x 30 memory bitmap and returns its pixels
// together with the draw-record lines that the code produced.
class GdiShapes : public WindowTest {
protected:
    // A 40 x 30 bitmap, white, that `draw` paints into with a red pen and a blue
    // brush selected; answers its pixels (0xRRGGBB) and the record lines `draw` wrote.
    struct Drawn {
        std::vector<std::uint32_t> pixels;
        std::vector<std::string> lines;
        // Pixels are stored row by row, 40 to a row, so at(1, 2) reads entry 2 * 40 + 1 = 81. The
        // mask keeps 0xRRGGBB and drops the unused top byte of a 32-bit BI_RGB pixel.
        std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * 40 + std::size_t(x)] & 0xFFFFFF; }
    };
    Drawn drawInBitmap(const std::function<void(HDC)>& draw, bool nullBrush = false) {
        BITMAPINFO info{};
        // The negative height makes a top-down DIB, so row 0 in memory is the top row, matching
        // at(x, y).
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 40, -30, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC memory = CreateCompatibleDC(nullptr);
        HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
        const RECT all{0, 0, 40, 30};
        // A white background makes any untouched pixel read 0xFFFFFF.
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        HGDIOBJ oldPen = SelectObject(memory, pen);
        // With nullBrush, the stock NULL_BRUSH is selected, so shape interiors are left unfilled.
        HGDIOBJ oldBrush = SelectObject(memory, nullBrush ? GetStockObject(NULL_BRUSH) : brush);
        // The log is cleared after the setup calls, so lines holds only what draw itself recorded.
        win32::testing::clearDrawLog();
        draw(memory);
        Drawn drawn;
        // The first space-separated field of each line is dropped, leaving the call name and its
        // arguments.
        for (const std::string& line : win32::testing::drawLog()) drawn.lines.push_back(line.substr(line.find(' ') + 1));
        // The original objects are put back before the pen, brush and bitmap are deleted, since a
        // GDI object should not be deleted while it is selected into a DC.
        SelectObject(memory, oldPen);
        SelectObject(memory, oldBrush);
        SelectObject(memory, oldBitmap);
        // The DIB section's memory stays valid until DeleteObject, so the pixels can be copied
        // after the bitmap is deselected.
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        drawn.pixels.assign(pixels, pixels + 40 * 30);
        DeleteObject(pen);
        DeleteObject(brush);
        DeleteObject(bitmap);
        DeleteDC(memory);
        return drawn;
    }
};

TEST_F(GdiShapes, ShapesAreOutlinedWithThePenAndFilledWithTheBrush) {
    const POINT triangle[] = {{5, 25}, {20, 5}, {35, 25}};
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
        bool nullBrush;
        std::string line;
        POINT inside, edge, outside;
        std::uint32_t insideColor;
    };
    // The edge points lie on each outline: (0,15) is the ellipse's leftmost point, (20,0) its top
    // and (20,25) a point on the triangle's base. In the hollow case the centre stays white.
    const Case cases[] = {
        {"filled ellipse", [](HDC dc) { Ellipse(dc, 0, 0, 40, 30); }, false,
         "Ellipse (0,0,40,30) pen #ff0000 1 brush #0000ff", {20, 15}, {0, 15}, {1, 1}, 0x0000FF},
        {"hollow ellipse", [](HDC dc) { Ellipse(dc, 0, 0, 40, 30); }, true,
         "Ellipse (0,0,40,30) pen #ff0000 1 brush null", {20, 15}, {20, 0}, {1, 1}, 0xFFFFFF},
        {"filled triangle", [&](HDC dc) { Polygon(dc, triangle, 3); }, false,
         "Polygon (5,25) (20,5) (35,25) pen #ff0000 1 brush #0000ff", {20, 18}, {20, 25}, {5, 5}, 0x0000FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn drawn = drawInBitmap(c.draw, c.nullBrush);
        EXPECT_EQ(drawn.lines, std::vector<std::string>{c.line});
        ASSERT_EQ(drawn.pixels.size(), 40u * 30u);
        EXPECT_EQ(drawn.at(c.inside.x, c.inside.y), c.insideColor);
        EXPECT_EQ(drawn.at(c.edge.x, c.edge.y), 0xFF0000u);
        EXPECT_EQ(drawn.at(c.outside.x, c.outside.y), 0xFFFFFFu);
    }
}

TEST_F(GdiShapes, AnEllipseStaysLeftOfItsRightAndAboveItsBottomEdge) {
    const Drawn drawn = drawInBitmap([](HDC dc) { Ellipse(dc, 0, 0, 20, 10); });
    // The bounding box excludes its right and bottom edges: a box from 0 to 20 wide and 0 to 10
    // high is drawn in columns 0..19 and rows 0..9.
    EXPECT_EQ(drawn.at(19, 5), 0xFF0000u);  // the last column inside is the outline
    EXPECT_EQ(drawn.at(20, 5), 0xFFFFFFu);
    EXPECT_EQ(drawn.at(10, 9), 0xFF0000u);
    EXPECT_EQ(drawn.at(10, 10), 0xFFFFFFu);
}

TEST_F(GdiShapes, RefusedCallsDrawAndRecordNothing) {
    const POINT one[] = {{1, 1}};
    const Drawn drawn = drawInBitmap([&](HDC dc) {
        SetLastError(0);
        // A one-point polygon is refused with ERROR_INVALID_PARAMETER, and a null point array is
        // refused as well. Neither call writes a record line.
        EXPECT_FALSE(Polygon(dc, one, 1));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        EXPECT_FALSE(Polygon(dc, nullptr, 3));
    });
    EXPECT_TRUE(drawn.lines.empty());
    HDC memory = CreateCompatibleDC(nullptr);
    DeleteDC(memory);
    // The DC handle was already deleted, so Ellipse fails with ERROR_INVALID_HANDLE.
    EXPECT_FALSE(Ellipse(memory, 0, 0, 5, 5));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(GdiShapes, ACompatibleBitmapHasTheSizeAskedOrIsRefused) {
    HDC screen = GetDC(nullptr);
    struct Case {
        int width, height;
        bool made;
        DWORD error;
    };
    // Zero width, negative height and 2^20 x 2^20 are each refused with ERROR_INVALID_PARAMETER.
    // Only the 7 x 3 case makes a bitmap, which is why the expected line below is fixed at 7x3.
    const Case cases[] = {{7, 3, true, 0}, {0, 3, false, ERROR_INVALID_PARAMETER},
                          {7, -1, false, ERROR_INVALID_PARAMETER}, {1 << 20, 1 << 20, false, ERROR_INVALID_PARAMETER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        SetLastError(0);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, c.width, c.height);
        EXPECT_EQ(bitmap != nullptr, c.made);
        if (!bitmap) {
            EXPECT_EQ(GetLastError(), c.error);
            continue;
        }
        HDC memory = CreateCompatibleDC(screen);
        win32::testing::clearDrawLog();
        HGDIOBJ old = SelectObject(memory, bitmap);
        const auto lines = win32::testing::drawLog();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].substr(lines[0].find(' ') + 1), "SelectObject bitmap 7x3");
        RECT box{};
        // The clip box of the memory DC matches the selected 7 x 3 bitmap.
        GetClipBox(memory, &box);
        EXPECT_EQ(box.right, 7);
        EXPECT_EQ(box.bottom, 3);
        SelectObject(memory, old);
        DeleteDC(memory);
        EXPECT_TRUE(DeleteObject(bitmap));
    }
    HDC dead = CreateCompatibleDC(screen);
    DeleteDC(dead);
    // A deleted DC cannot serve as the source of a compatible bitmap.
    EXPECT_EQ(CreateCompatibleBitmap(dead, 4, 4), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    ReleaseDC(nullptr, screen);
}

TEST_F(GdiShapes, AFontFromFieldsIsTheFontOfTheSameRecord) {
    HFONT font = CreateFontW(-13, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    HFONT longName = CreateFontW(-9, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                                 L"A face name much longer than thirty-one units");
    HFONT noName = CreateFontW(-9, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(longName, nullptr);
    ASSERT_NE(noName, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    win32::testing::clearDrawLog();
    SelectObject(memory, font);
    SelectObject(memory, longName);
    HGDIOBJ last = SelectObject(memory, noName);
    const auto lines = win32::testing::drawLog();
    ASSERT_EQ(lines.size(), 3u);
    // A font's record line reads face/height/weight/italic: FW_BOLD gives 700, FW_NORMAL gives
    // 400, and the italic flag shows as i1 or i0.
    EXPECT_EQ(lines[0].substr(lines[0].find(' ') + 1), "SelectObject font Tahoma/-13/700/i1");
    // The face name is cut to its first 31 units, "A face name much longer than th", one less than
    // LF_FACESIZE so the terminator fits. A null name is recorded as empty.
    EXPECT_EQ(lines[1].substr(lines[1].find(' ') + 1), "SelectObject font A face name much longer than th/-9/400/i0");
    EXPECT_EQ(lines[2].substr(lines[2].find(' ') + 1), "SelectObject font /-9/400/i0");
    // The stock font is selected so none of the three fonts is still selected when they are
    // deleted.
    SelectObject(memory, GetStockObject(SYSTEM_FONT));
    (void)last;
    DeleteDC(memory);
    for (HFONT f : {font, longName, noName}) EXPECT_TRUE(DeleteObject(f));
}

}  // namespace
}  // namespace winmgr_test
