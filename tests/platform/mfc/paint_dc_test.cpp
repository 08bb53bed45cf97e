// The paint context object: it paints the update area of one WM_PAINT and validates the
// window when it goes.
#include "mfc_fixture.h"

using namespace mfc_test;

namespace {

// Fills what each paint updates with red, through a paint context object.
class PaintingWnd : public CWnd {
public:
    RECT painted{};
    HDC context = nullptr;

protected:
    void OnPaint() {
        CPaintDC dc(this);
        context = dc.GetSafeHdc();
        painted = dc.m_ps.rcPaint;
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        const RECT all{0, 0, 1000, 1000};
        FillRect(dc, &all, red);
        DeleteObject(red);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintingWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

using PaintDCTest = MfcTest;

TEST_F(PaintDCTest, APaintContextDrawsOnlyTheUpdateAreaAndValidatesIt) {
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"top", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    PaintingWnd child;
    ASSERT_TRUE(child.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 60, 40), &top, 7));
    UpdateWindow(child.m_hWnd);
    const win32::testing::Pixels before = win32::testing::snapshotPixels(top.m_hWnd);
    ASSERT_EQ(before.at(30, 30), 0xFFFF0000u);

    // Something white over the lower half, then that half alone repainted.
    HDC dc = GetDC(child.m_hWnd);
    const RECT lower{0, 20, 60, 40};
    FillRect(dc, &lower, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const RECT upper{0, 0, 60, 20};
    FillRect(dc, &upper, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(child.m_hWnd, dc);
    InvalidateRect(child.m_hWnd, &lower, FALSE);
    UpdateWindow(child.m_hWnd);
    EXPECT_EQ(child.painted.top, 20);
    EXPECT_EQ(child.painted.bottom, 40);
    const win32::testing::Pixels after = win32::testing::snapshotPixels(top.m_hWnd);
    EXPECT_EQ(after.at(30, 30), 0xFFFF0000u);   // repainted
    EXPECT_EQ(after.at(30, 10), 0xFFFFFFFFu);   // outside the update area: left alone
    EXPECT_FALSE(GetUpdateRect(child.m_hWnd, nullptr, FALSE)) << "the paint validated the window";
    EXPECT_NE(child.context, nullptr);
    top.DestroyWindow();
}

}  // namespace
