// The draw record's lines for each group of GDI calls, repainting, and the pixels of a
// snapshot.
#include "window_fixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace winmgr_test {
namespace {

class DrawRecord : public WindowTest {
protected:
    // Runs `draw` on a client context of a fresh 100 x 60 window (control id 3 in a
    // top-level window) and answers the record lines it wrote.
    std::vector<std::string> drawn(const std::function<void(HDC)>& draw) {
        // A fresh window pair per call; draw lines are labelled WinmgrTest#3 after the class and
        // id 3.
        HWND top = topLevel({0, 0, 200, 200});
        HWND h = child(top, {10, 10, 110, 70}, 3);
        // Pending messages are handled before the log is cleared, so the windows' first paint does
        // not end up in the answer.
        win32::testing::pumpMessages();
        win32::testing::clearDrawLog();
        HDC dc = GetDC(h);
        draw(dc);
        ReleaseDC(h, dc);
        DestroyWindow(top);
        return win32::testing::drawLog();
    }

    static LOGFONTW tahoma(LONG height, LONG weight = FW_NORMAL) {
        LOGFONTW font{};
        font.lfHeight = height;
        font.lfWeight = weight;
        const wchar_t name[] = L"Tahoma";
        // std::end of the array includes the terminating zero, so the face name arrives
        // terminated. Every field not set stays zero.
        std::copy(std::begin(name), std::end(name), font.lfFaceName);
        return font;
    }
};

struct GroupCase {
    // Passed to SCOPED_TRACE, so a failure names the group.
    const char* name;
    std::function<void(HDC)> draw;
    std::vector<std::string> lines;
};

TEST_F(DrawRecord, EachGroupOfCallsWritesItsLines) {
    const GroupCase cases[] = {
        {"fills and frames",
         [](HDC dc) {
             HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
             const RECT square{0, 0, 10, 10};
             FillRect(dc, &square, red);
             const RECT frame{0, 0, 82, 21};
             FrameRect(dc, &frame, red);
             const RECT face{1, 1, 5, 5};
             // A system colour index plus one is accepted as a brush and recorded as that colour,
             // #f0f0f0.
             FillRect(dc, &face, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
             // NULL_BRUSH still writes a line, with "null" for the colour.
             FillRect(dc, &face, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
             HGDIOBJ old = SelectObject(dc, red);
             // PatBlt uses the selected brush and records a rectangle: (2, 3) with size 4 x 5
             // becomes (2,3,6,8).
             PatBlt(dc, 2, 3, 4, 5, PATCOPY);
             DrawFocusRect(dc, &frame);
             // Restoring writes the context's default brush, white.
             SelectObject(dc, old);
             DeleteObject(red);
         },
         {"WinmgrTest#3 FillRect (0,0,10,10) #ff0000", "WinmgrTest#3 FrameRect (0,0,82,21) #ff0000",
          "WinmgrTest#3 FillRect (1,1,5,5) #f0f0f0", "WinmgrTest#3 FillRect (1,1,5,5) null",
          "WinmgrTest#3 SelectObject brush #ff0000", "WinmgrTest#3 PatBlt (2,3,6,8) #ff0000",
          "WinmgrTest#3 DrawFocusRect (0,0,82,21)", "WinmgrTest#3 SelectObject brush #ffffff"}},
        {"lines",
         [](HDC dc) {
             HPEN pen = CreatePen(PS_SOLID, 2, RGB(0x12, 0x34, 0x56));
             HGDIOBJ old = SelectObject(dc, pen);
             MoveToEx(dc, 1, 2, nullptr);
             // The LineTo line starts from the position MoveToEx set and carries the pen's colour
             // and width.
             LineTo(dc, 30, 2);
             const POINT points[] = {{0, 0}, {5, 0}, {5, 5}};
             Polyline(dc, points, 3);
             SetPixel(dc, 7, 8, RGB(1, 2, 3));
             // The default pen is black, width 1.
             SelectObject(dc, old);
             DeleteObject(pen);
         },
         {"WinmgrTest#3 SelectObject pen #123456 2", "WinmgrTest#3 MoveToEx (1,2)",
          "WinmgrTest#3 LineTo (1,2)-(30,2) #123456 2", "WinmgrTest#3 Polyline (0,0) (5,0) (5,5) #123456 2",
          "WinmgrTest#3 SetPixel (7,8) #010203", "WinmgrTest#3 SelectObject pen #000000 1"}},
        {"text",
         [](HDC dc) {
             const LOGFONTW logFont = tahoma(-12);
             HFONT font = CreateFontIndirectW(&logFont);
             HGDIOBJ old = SelectObject(dc, font);
             SetTextColor(dc, RGB(0, 0, 255));
             SetBkMode(dc, TRANSPARENT);
             RECT r{0, 0, 80, 20};
             // The DrawTextW line also names the font and text colour in effect at the call.
             DrawTextW(dc, L"Grüße", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
             SetBkColor(dc, RGB(255, 255, 0));
             // The ExtTextOutW line lists the background colour first, then the text colour.
             ExtTextOutW(dc, 2, 3, ETO_OPAQUE, &r, L"ab", 2, nullptr);
             // Restoring gives the context's default font, System/16/700.
             SelectObject(dc, old);
             DeleteObject(font);
         },
         {"WinmgrTest#3 SelectObject font Tahoma/-12/400/i0", "WinmgrTest#3 SetTextColor #0000ff",
          "WinmgrTest#3 SetBkMode transparent",
          "WinmgrTest#3 DrawTextW \"Grüße\" (0,0,80,20) center|vcenter|singleline Tahoma/-12/400/i0 #0000ff",
          "WinmgrTest#3 SetBkColor #ffff00", "WinmgrTest#3 ExtTextOutW (2,3) \"ab\" opaque (0,0,80,20) #ffff00 #0000ff",
          "WinmgrTest#3 SelectObject font System/16/700/i0"}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs in its own fresh windows, so no case's state carries into the next.
        EXPECT_EQ(drawn(c.draw), c.lines);
    }
}

TEST_F(DrawRecord, MemoryContextsAreLabelledAndQueriesAreNotRecorded) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    win32::testing::clearDrawLog();
    RECT r{0, 0, 5, 5};
    SIZE size{};
    // Neither this measurement nor the DT_CALCRECT call below writes a line; only the FillRect
    // does.
    GetTextExtentPoint32W(memory, L"x", 1, &size);
    RECT measured = r;
    DrawTextW(memory, L"x", 1, &measured, DT_CALCRECT);
    FillRect(memory, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const auto lines = win32::testing::drawLog();
    ASSERT_EQ(lines.size(), 1u);
    // A memory context's lines start with "mem#" instead of a window label.
    EXPECT_EQ(lines[0].rfind("mem#", 0), 0u);
    EXPECT_NE(lines[0].find(" FillRect (0,0,5,5) #000000"), std::string::npos);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

TEST_F(DrawRecord, ObjectsInUseCannotBeDeletedAndDeadObjectsDrawNothing) {
    HWND h = topLevel({0, 0, 50, 50});
    HDC dc = GetDC(h);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ old = SelectObject(dc, brush);
    // Deleting a brush that is still selected fails; after it is deselected the delete succeeds.
    EXPECT_FALSE(DeleteObject(brush));
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(brush));
    RECT r{0, 0, 5, 5};
    // A deleted brush draws nothing and can no longer be selected.
    EXPECT_EQ(FillRect(dc, &r, brush), 0);
    EXPECT_EQ(SelectObject(dc, brush), nullptr);
    ReleaseDC(h, dc);
    // Once released, the context itself is dead: drawing fails with ERROR_INVALID_HANDLE.
    EXPECT_EQ(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(DrawRecord, RepaintAnswersTheLinesOfTheWindowAndAsAskedItsChildren) {
    HWND top = topLevel({0, 0, 200, 200});
    HWND parent = child(top, {0, 0, 100, 100}, 1);
    HWND kid = child(parent, {10, 10, 30, 30}, 2);
    win32::testing::pumpMessages();
    // With children, the child's erase follows the parent's, in the child's own client
    // coordinates: it is 20 x 20, so (0,0,20,20).
    const auto withChildren = win32::testing::repaint(parent, true);
    EXPECT_EQ(withChildren, (std::vector<std::string>{"WinmgrTest#1 FillRect (0,0,100,100) #ffffff",
                                                      "WinmgrTest#2 FillRect (0,0,20,20) #ffffff"}));
    const auto alone = win32::testing::repaint(parent, false);
    EXPECT_EQ(alone, (std::vector<std::string>{"WinmgrTest#1 FillRect (0,0,100,100) #ffffff"}));
    (void)kid;
}

TEST_F(DrawRecord, TheDefaultFrameDrawsCaptionTextAndCloseBox) {
    HWND h = topLevel({0, 0, 200, 100}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    SetWindowTextW(h, L"Tags");
    const auto lines = win32::testing::repaint(h, false);
    const auto has = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    // In a 200-wide window the caption fill is inset 3 on each side, so it ends at x = 197.
    EXPECT_TRUE(has("FillRect (3,3,197,26) #0078d7"));  // the active caption
    EXPECT_TRUE(has("DrawTextW \"Tags\""));
    EXPECT_TRUE(has("LineTo"));  // the close box's cross
}

TEST_F(DrawRecord, ASnapshotShowsTheFilledRectangleAndTheText) {
    HWND top = topLevel({50, 50, 250, 150});
    HWND h = child(top, {20, 10, 180, 90}, 4);
    const LOGFONTW logFont = tahoma(-16);
    HFONT font = CreateFontIndirectW(&logFont);
    SIZE extent{};
    // Only the child's WM_PAINT is handled, and `extent` is set there, so it holds the text's size
    // only after a snapshot has made the child paint.
    handler() = [&](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT* r) {
        if (hwnd != h || m != WM_PAINT) return false;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        const RECT box{5, 5, 25, 25};
        FillRect(dc, &box, red);
        DeleteObject(red);
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        GetTextExtentPoint32W(dc, L"WWW", 3, &extent);
        RECT text{40, 5, 160, 60};
        DrawTextW(dc, L"WWW", 3, &text, DT_LEFT | DT_NOPREFIX);
        SelectObject(dc, old);
        EndPaint(hwnd, &ps);
        *r = 0;
        return true;
    };
    const win32::testing::Pixels whole = win32::testing::snapshotPixels(top);
    ASSERT_EQ(whole.width, 200);
    ASSERT_EQ(whole.height, 100);
    // The child sits at (20, 10) in the top-level window, so its point (15, 15) is (35, 25) there.
    // Colours are read as 0xAARRGGBB.
    EXPECT_EQ(whole.at(20 + 15, 10 + 15), 0xFFFF0000u);  // inside the filled rectangle
    EXPECT_EQ(whole.at(20 + 2, 10 + 2), 0xFFFFFFFFu);    // the class brush around it
    EXPECT_EQ(whole.at(5, 5), 0xFFFFFFFFu);              // the top-level window's own background

    const win32::testing::Pixels part = win32::testing::snapshotPixels(h);
    // The child's client area is 180 - 20 by 90 - 10.
    ASSERT_EQ(part.width, 160);
    ASSERT_EQ(part.height, 80);
    int dark = 0, darkOutside = 0;
    for (int y = 5; y < 60; ++y)
        for (int x = 40; x < 160; ++x) {
            // The low byte is blue: black text has it below 0x80, while the white background has
            // 0xFF. Dark pixels are counted inside the measured text box from (40, 5), and any
            // dark pixel outside that box fails the test.
            const bool isDark = (part.at(x, y) & 0xFF) < 0x80;
            const bool inside = x < 40 + extent.cx && y < 5 + extent.cy;
            (inside ? dark : darkOutside) += isDark ? 1 : 0;
        }
    EXPECT_GT(dark, 20);
    EXPECT_EQ(darkOutside, 0);
    // The handler is dropped before the font it refers to is deleted.
    handler() = nullptr;
    DeleteObject(font);
}

TEST_F(DrawRecord, ASnapshotIsWrittenAsPng) {
    HWND h = topLevel({0, 0, 30, 20});
    const auto png = win32::testing::snapshotPng(h);
    ASSERT_GT(png.size(), 8u);
    // Bytes 1 to 3 of the PNG signature spell "PNG".
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    const char* tmp = std::getenv("ZEL_TEST_TMP");
    // The file goes under ZEL_TEST_TMP when that is set and under /tmp otherwise; the written file
    // must be exactly as long as the bytes from snapshotPng.
    const std::string path = std::string(tmp ? tmp : "/tmp") + "/winmgr_snapshot.png";
    std::string mkdir = "mkdir -p \"" + std::string(tmp ? tmp : "/tmp") + "\"";
    ASSERT_EQ(std::system(mkdir.c_str()), 0);
    EXPECT_TRUE(win32::testing::snapshot(h, path));
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written.size(), png.size());
    std::remove(path.c_str());
    // A handle that names no window gives an empty vector.
    EXPECT_TRUE(win32::testing::snapshotPng(reinterpret_cast<HWND>(0x1234)).empty());
}

}  // namespace
}  // namespace winmgr_test

namespace winmgr_test {
namespace {

class Clipping : public WindowTest {
protected:
    static void fill(HWND h, COLORREF color) {
        HDC dc = GetDC(h);
        HBRUSH brush = CreateSolidBrush(color);
        // The rectangle reaches far beyond any window, so only the context's clipping limits the
        // fill.
        const RECT all{-1000, -1000, 1000, 1000};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        ReleaseDC(h, dc);
    }
};

TEST_F(Clipping, AContextDrawsOnlyWhereItsWindowShows) {
    struct Case {
        const char* name;
        DWORD parentStyle;
        std::uint32_t underChild;  // after the child and then the parent filled everything
    };
    const Case cases[] = {
        {"parent draws over its children", WS_CHILD | WS_VISIBLE, 0xFFFF0000u},
        {"WS_CLIPCHILDREN keeps them", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0xFF0000FFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND top = topLevel({0, 0, 100, 100});
        HWND parent = child(top, {10, 10, 60, 60}, 1, c.parentStyle);
        // In top-level coordinates the child spans (30,30)-(90,90), while its parent ends at 60.
        // So (40, 40) lies inside both, and (75, 75) lies in the child but outside the parent.
        HWND kid = child(parent, {20, 20, 80, 80}, 2);  // reaches beyond its parent
        win32::testing::pumpMessages();
        fill(kid, RGB(0, 0, 255));
        // The parent fills last. Without WS_CLIPCHILDREN its red covers the child's blue; with it
        // the blue stays.
        fill(parent, RGB(255, 0, 0));
        const auto p = win32::testing::snapshotPixels(top);
        EXPECT_EQ(p.at(5, 5), 0xFFFFFFFFu);            // the top-level window's own area
        EXPECT_EQ(p.at(15, 15), 0xFFFF0000u);          // the parent
        EXPECT_EQ(p.at(40, 40), c.underChild);         // the child inside the parent
        EXPECT_EQ(p.at(75, 75), 0xFFFFFFFFu);          // the child beyond the parent is cut off
        DestroyWindow(top);
    }
}

}  // namespace
}  // namespace winmgr_test

namespace winmgr_test {
namespace {

class Bitmaps : public WindowTest {
protected:
    static HBITMAP dib(int width, int height, WORD bitCount, bool topDown, void** bits) {
        BITMAPINFO info{};
        // A negative height makes the DIB top-down.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, topDown ? -height : height, 1, bitCount, BI_RGB, 0, 0, 0, 0, 0};
        return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    }
};

TEST_F(Bitmaps, MemoryContextsDrawIntoTheirBitmapInItsOwnLayout) {
    struct Case {
        const char* name;
        WORD bitCount;
        bool topDown;
        int redOffset;  // byte offset of pixel (1, 0)'s red channel
    };
    // 3 x 2 pixels; the red pixel is (1, 0), the top row.
    const Case cases[] = {
        {"32 bits top-down", 32, true, 4 + 2},
        {"32 bits bottom-up", 32, false, 12 + 4 + 2},
        {"24 bits top-down", 24, true, 3 + 2},
        {"24 bits bottom-up (rows padded to 12 bytes)", 24, false, 12 + 3 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* bits = nullptr;
        HBITMAP bitmap = dib(3, 2, c.bitCount, c.topDown, &bits);
        ASSERT_NE(bitmap, nullptr);
        HDC memory = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(memory, bitmap);
        SetPixel(memory, 1, 0, RGB(255, 0, 0));
        const auto* bytes = static_cast<const std::uint8_t*>(bits);
        EXPECT_EQ(bytes[c.redOffset], 255);
        EXPECT_EQ(bytes[c.redOffset - 2], 0);  // blue
        SelectObject(memory, old);
        DeleteDC(memory);
        DeleteObject(bitmap);
    }
}

TEST_F(Bitmaps, BitBltCopiesAWindowsPixelsIntoABitmapAndBack) {
    HWND top = topLevel({0, 0, 60, 40});
    HWND h = child(top, {10, 10, 50, 30}, 6);
    win32::testing::pumpMessages();
    HDC window = GetDC(h);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    const RECT spot{2, 3, 4, 5};
    FillRect(window, &spot, blue);
    DeleteObject(blue);

    void* bits = nullptr;
    HBITMAP bitmap = dib(8, 8, 32, true, &bits);
    HDC memory = CreateCompatibleDC(window);
    HGDIOBJ old = SelectObject(memory, bitmap);
    win32::testing::clearDrawLog();
    EXPECT_TRUE(BitBlt(memory, 0, 0, 8, 8, window, 0, 0, SRCCOPY));
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // In the 8-wide top-down bitmap, pixel (x, y) is pixels[y * 8 + x], so (2, 3) is index 26. The
    // top byte is masked off, so it plays no part in the check.
    EXPECT_EQ(pixels[3 * 8 + 2] & 0xFFFFFF, 0x0000FFu);  // (2, 3) is blue
    EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xFFFFFFu);          // (0, 0) is the window's white

    // And back, moved: the bitmap's (2, 3) lands on the window's (20, 10).
    EXPECT_TRUE(BitBlt(window, 18, 7, 8, 8, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(win32::testing::snapshotPixels(h).at(20, 10), 0xFF0000FFu);
    const auto lines = win32::testing::drawLog();
    ASSERT_EQ(lines.size(), 2u);
    // The first line begins with the memory context's label, so only what follows its first space
    // is compared. The second line must name that same label as its source, and its rectangle is
    // (18, 7) plus 8 x 8.
    EXPECT_EQ(lines[0].substr(lines[0].find(' ')), " BitBlt (0,0,8,8) from WinmgrTest#6 (0,0) SRCCOPY");
    EXPECT_EQ(lines[1], "WinmgrTest#6 BitBlt (18,7,26,15) from " + lines[0].substr(0, lines[0].find(' ')) +
                            " (0,0) SRCCOPY");

    // A PATCOPY raster operation makes BitBlt fail.
    EXPECT_FALSE(BitBlt(window, 0, 0, 1, 1, memory, 0, 0, PATCOPY));
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    // The bitmap's context was deleted just above, so the source is dead.
    EXPECT_FALSE(BitBlt(window, 0, 0, 1, 1, memory, 0, 0, SRCCOPY));  // a dead source
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    ReleaseDC(h, window);
}

}  // namespace
}  // namespace winmgr_test

namespace winmgr_test {
namespace {

class Snapshots : public WindowTest {};

TEST_F(Snapshots, OwnedPopUpsAboveTheWindowAreComposedIntoItsPicture) {
    HWND owner = topLevel({100, 100, 200, 200});
    HWND popup = CreateWindowExW(0, kClass, L"", WS_POPUP, 150, 150, 20, 20, owner, nullptr, nullptr, nullptr);
    HWND stranger = topLevel({120, 120, 140, 140});  // not owned: not in the picture
    handler() = [popup, stranger](HWND h, UINT m, WPARAM wp, LPARAM, LRESULT* r) {
        // Only the pop-up and the stranger paint themselves, both in COLOR_HIGHLIGHT.
        if (m != WM_ERASEBKGND || (h != popup && h != stranger)) return false;
        const RECT all{0, 0, 20, 20};
        FillRect(reinterpret_cast<HDC>(wp), &all, reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1));
        *r = 1;
        return true;
    };
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    const auto p = win32::testing::snapshotPixels(owner);
    // The pop-up is at screen (150, 150) and the owner at (100, 100), so the owner's point (55,
    // 55) is inside the pop-up.
    EXPECT_EQ(p.at(55, 55), 0xFF0078D7u);  // the pop-up
    // The stranger covers screen (120,120)-(140,140), which is the owner's (20,20)-(40,40). It is
    // not owned, so it is left out even though it lies above.
    EXPECT_EQ(p.at(25, 25), 0xFFFFFFFFu);  // where the stranger lies above: the owner's own pixels
    ShowWindow(popup, SW_HIDE);
    // Once hidden, the pop-up is no longer composed into the owner's picture.
    EXPECT_EQ(win32::testing::snapshotPixels(owner).at(55, 55), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace winmgr_test
