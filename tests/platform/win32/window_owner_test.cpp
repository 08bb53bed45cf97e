// Owners set through GWLP_HWNDPARENT: a change that would make a window own itself,
// directly or through others, is refused, so destroying never goes round in a circle.
#include "window_fixture.h"

using namespace winmgr_test;

namespace {

using WindowOwner = WindowTest;

TEST_F(WindowOwner, OwnershipCycleIsRefusedAndDestroyEnds) {
    const HWND a = topLevel({0, 0, 50, 50});
    const HWND b = topLevel({0, 0, 50, 50});
    const HWND c = topLevel({0, 0, 50, 50});
    SetWindowLongPtrW(b, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(a));
    SetWindowLongPtrW(c, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(b));
    ASSERT_EQ(GetWindowLongPtrW(c, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(b));

    struct Case {
        HWND window, owner;
    } refused[] = {{a, a}, {a, b}, {a, c}};
    for (const Case& r : refused) {
        SetLastError(0);
        EXPECT_EQ(SetWindowLongPtrW(r.window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(r.owner)), 0);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
        EXPECT_EQ(GetWindowLongPtrW(r.window, GWLP_HWNDPARENT), 0);
    }
    const HWND kid = child(a, {0, 0, 5, 5}, 1);
    EXPECT_EQ(SetWindowLongPtrW(c, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(kid)), 0);  // a child owns nothing
    EXPECT_EQ(SetWindowLongPtrW(c, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(HWND(0x7))), 0);

    EXPECT_TRUE(DestroyWindow(a));
    EXPECT_FALSE(IsWindow(b));
    EXPECT_FALSE(IsWindow(c));
}

}  // namespace
