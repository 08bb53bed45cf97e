// GDI+ drawing on a device context: the record's gdip. lines, paths and fill modes, and
// pixels.
#include "window_fixture.h"

#include <objidl.h>
#include <gdiplus.h>

#include <string>

namespace winmgr_test {
namespace {

using namespace Gdiplus;

// Fixture with a 120 x 100 top window and a child target (id 5) at (10,10)-(110,90). It holds the
// child's DC for the whole test, and the record lines that follow carry the prefix "WinmgrTest#5".
class GdiplusDrawing : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        top = topLevel({0, 0, 120, 100});
        target = child(top, {10, 10, 110, 90}, 5);
        // Pending messages are handled before the log is cleared, so the expectations later see
        // only the test's own calls.
        win32::testing::pumpMessages();
        win32::testing::clearDrawLog();
        dc = GetDC(target);
    }

    void TearDown() override {
        // The DC taken in SetUp is released before the base teardown runs.
        ReleaseDC(target, dc);
        WindowTest::TearDown();
    }

    // The window's picture after drawing on its context (no repaint in between).
    win32::testing::Pixels pixels() const { return win32::testing::snapshotPixels(target); }

    HWND top = nullptr;
    HWND target = nullptr;
    HDC dc = nullptr;
};

TEST_F(GdiplusDrawing, TheFlatPathCallsAreRecordedWithUnroundedCoordinates) {
    GpGraphics* graphics = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(dc, &graphics), Ok);
    GpPath* path = nullptr;
    ASSERT_EQ(GdipCreatePath(FillModeWinding, &path), Ok);
    // The first Bezier runs from (0,4) to (4,0). The second starts where the first ends and is
    // recorded as its own C segment.
    EXPECT_EQ(GdipAddPathBezierI(path, 0, 4, 0, 2, 2, 0, 4, 0), Ok);
    EXPECT_EQ(GdipAddPathBezierI(path, 4, 0, 4, 0, 16, 0, 16, 0), Ok);
    // The gap from (16,0) to (20,4) becomes an L segment, and 10.5 is recorded as given, without
    // rounding.
    EXPECT_EQ(GdipAddPathLine(path, 20, 4, 20, 10.5f), Ok);  // joined to the figure by a line
    EXPECT_EQ(GdipClosePathFigure(path), Ok);
    GpSolidFill* fill = nullptr;
    ASSERT_EQ(GdipCreateSolidFill(0xFF3366CC, &fill), Ok);
    EXPECT_EQ(GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias), Ok);
    EXPECT_EQ(GdipFillPath(graphics, fill, path), Ok);
    GdipDeleteBrush(fill);
    GdipDeletePath(path);
    GdipDeleteGraphics(graphics);
    // Only the smoothing mode and the fill are recorded; creating and deleting the path, brush and
    // graphics write nothing. The ARGB colour 0xFF3366CC appears as #ff3366cc.
    EXPECT_EQ(win32::testing::drawLog(),
              (std::vector<std::string>{
                  "WinmgrTest#5 gdip.SetSmoothingMode antialias",
                  "WinmgrTest#5 gdip.FillPath #ff3366cc winding M0,4 C0,2 2,0 4,0 C4,0 16,0 16,0 L20,4 L20,10.5 Z",
              }));
}

TEST_F(GdiplusDrawing, TheClassesDrawShapesAndLines) {
    {
        Graphics graphics(dc);
        SolidBrush red(Color(255, 255, 0, 0));
        // The three-argument Color is opaque, so blue is recorded as #ff0000ff.
        Pen blue(Color(0, 0, 255), 2.5f);
        EXPECT_EQ(graphics.FillEllipse(&red, 1.5f, 2, 10, 8), Ok);
        EXPECT_EQ(graphics.DrawEllipse(&blue, 0, 0, 4, 4), Ok);
        EXPECT_EQ(graphics.DrawLine(&blue, 0, 1, 5, 1), Ok);
        EXPECT_EQ(graphics.FillRectangle(&red, 3, 4, 5, 6), Ok);
        GraphicsPath path(FillModeAlternate);
        path.AddEllipse(1, 1, 2, 2);
        // The ellipse path is recorded as E followed by its bounding box.
        EXPECT_EQ(graphics.DrawPath(&blue, &path), Ok);
        EXPECT_EQ(graphics.FillPath(nullptr, &path), InvalidParameter);
        // GetLastStatus returns the failure from the null brush and then resets itself, so the
        // second call reads Ok. The refused FillPath writes no line.
        EXPECT_EQ(graphics.GetLastStatus(), InvalidParameter);
        EXPECT_EQ(graphics.GetLastStatus(), Ok);
    }
    EXPECT_EQ(win32::testing::drawLog(), (std::vector<std::string>{
                                             "WinmgrTest#5 gdip.FillEllipse #ffff0000 (1.5,2,10,8)",
                                             "WinmgrTest#5 gdip.DrawEllipse #ff0000ff 2.5 (0,0,4,4)",
                                             "WinmgrTest#5 gdip.DrawLine #ff0000ff 2.5 (0,1)-(5,1)",
                                             "WinmgrTest#5 gdip.FillRectangle #ffff0000 (3,4,5,6)",
                                             "WinmgrTest#5 gdip.DrawPath #ff0000ff 2.5 E1,1,2,2",
                                         }));
}

TEST_F(GdiplusDrawing, ARectangleWithoutSmoothingCoversExactlyItsPixels) {
    Graphics graphics(dc);
    SolidBrush green(Color(0, 128, 0));
    // The rectangle at (10,20), 5 wide and 4 high, covers x 10..14 and y 20..23. The pixels read
    // back as ARGB with the alpha set to FF.
    graphics.FillRectangle(&green, 10, 20, 5, 4);
    const auto p = pixels();
    EXPECT_EQ(p.at(10, 20), 0xFF008000u);
    EXPECT_EQ(p.at(14, 23), 0xFF008000u);
    EXPECT_EQ(p.at(9, 20), 0xFFFFFFFFu);
    EXPECT_EQ(p.at(15, 20), 0xFFFFFFFFu);
    EXPECT_EQ(p.at(10, 24), 0xFFFFFFFFu);
}

TEST_F(GdiplusDrawing, TheFillModeDecidesWhetherANestedFigureIsAHole) {
    struct Case {
        const char* name;
        FillMode mode;
        std::uint32_t centre;
    };
    const Case cases[] = {
        {"alternate leaves a hole", FillModeAlternate, 0xFFFFFFFFu},
        {"winding fills it", FillModeWinding, 0xFF000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolidBrush white(Color(255, 255, 255));
        Graphics graphics(dc);
        // The area is painted white first, so black left over from the previous case cannot leak
        // into this one.
        graphics.FillRectangle(&white, 0, 0, 100, 80);
        GraphicsPath path(c.mode);
        // Both squares are traced in the same direction. (20,20) lies inside both: alternate
        // counts two crossings, an even number, and leaves it white, while winding counts 2 and
        // fills it. (5,20) lies only in the outer square, so it is black in both modes.
        for (float inset : {0.0f, 10.0f}) {  // two squares drawn the same way round
            path.AddLine(inset, inset, 40 - inset, inset);
            path.AddLine(40 - inset, inset, 40 - inset, 40 - inset);
            path.AddLine(40 - inset, 40 - inset, inset, 40 - inset);
            path.CloseFigure();
        }
        SolidBrush black(Color(0, 0, 0));
        graphics.FillPath(&black, &path);
        const auto p = pixels();
        EXPECT_EQ(p.at(20, 20), c.centre);
        EXPECT_EQ(p.at(5, 20), 0xFF000000u);
    }
}

TEST_F(GdiplusDrawing, BadArgumentsAreRefused) {
    GpGraphics* graphics = nullptr;
    // 0x40 is not a DC. The call answers OutOfMemory and sets the output to null.
    EXPECT_EQ(GdipCreateFromHDC(reinterpret_cast<HDC>(0x40), &graphics), OutOfMemory);
    EXPECT_EQ(graphics, nullptr);
    // Fill mode 7 is out of range, a negative pen width is refused, and a null graphics or pen is
    // refused. None of these calls writes a line.
    EXPECT_EQ(GdipCreatePath(static_cast<FillMode>(7), nullptr), InvalidParameter);
    GpPen* pen = nullptr;
    EXPECT_EQ(GdipCreatePen1(0xFF000000, -1, UnitWorld, &pen), InvalidParameter);
    EXPECT_EQ(GdipDrawLine(nullptr, nullptr, 0, 0, 1, 1), InvalidParameter);
    EXPECT_EQ(GdipSetSmoothingMode(nullptr, SmoothingModeAntiAlias), InvalidParameter);
    EXPECT_TRUE(win32::testing::drawLog().empty());
}

}  // namespace
}  // namespace winmgr_test
