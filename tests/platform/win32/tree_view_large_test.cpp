// A SysTreeView32 control with a few hundred items, used the way a view over a model uses
// it (built, opened, walked, scrolled, painted, rebuilt, destroyed), leaves nothing behind.
#include "tree_view_fixture.h"

using namespace tree_test;

namespace {

using TreeLarge = TreeTest;

TEST_F(TreeLarge, AFewHundredItemsComeAndGoCleanly) {
    const int windowsAtStart = win32::testing::liveWindowCount();
    for (int round = 0; round < 2; ++round) {
        SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        std::vector<HTREEITEM> groups;
        HTREEITEM after = TVI_FIRST;
        for (int g = 0; g < 20; ++g) {
            const HTREEITEM group = add((L"group " + std::to_wstring(g)).c_str(), TVI_ROOT, after, g);
            after = group;
            groups.push_back(group);
            HTREEITEM child = TVI_FIRST;
            for (int c = 0; c < 15; ++c) child = add((L"item " + std::to_wstring(c)).c_str(), group, child, 100 * g + c);
            expand(group, TVE_EXPAND);
        }
        // 20 groups of 15: walk them in order.
        int count = 0;
        for (HTREEITEM g = next(nullptr, TVGN_ROOT); g; g = next(g, TVGN_NEXT))
            for (HTREEITEM c = next(g, TVGN_CHILD); c; c = next(c, TVGN_NEXT)) ++count;
        EXPECT_EQ(count, 300);

        const HTREEITEM deep = next(next(groups[19], TVGN_CHILD), TVGN_NEXT);
        select(deep);
        EXPECT_GT(GetScrollPos(tree, SB_VERT), 0);
        EXPECT_GE(itemRect(deep).top, 0);
        win32::testing::repaint(tree);
        SendMessageW(tree, WM_MOUSEWHEEL, MAKEWPARAM(0, 10 * WHEEL_DELTA), 0);
        win32::testing::repaint(tree);
        ASSERT_NE(SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(groups[0])), 0);
        win32::testing::pressKey(VK_ESCAPE);
    }
    DestroyWindow(tree);
    EXPECT_EQ(win32::testing::liveWindowCount(), windowsAtStart - 1);
}

}  // namespace
