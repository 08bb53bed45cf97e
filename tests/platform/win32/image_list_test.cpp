// Image lists: the calls a drag picture makes are recorded in order, with the list they
// name; a dead list or a missing bitmap is refused.
#include "window_fixture.h"

#include <commctrl.h>
#include <win32/testing_image_list.h>

namespace {

using ImageLists = winmgr_test::WindowTest;

// Every image-list call, including the refused ones, goes into one ordered log, and the test
// compares the whole log at the end.
TEST_F(ImageLists, TheDragCallsAreRecordedInOrder) {
    win32::testing::clearImageListCalls();
    const int liveAtStart = win32::testing::liveImageLists();
    void* bits = nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 120;
    // A negative height makes the DIB top-down, and its size, 120x17, matches the list's image
    // size.
    info.bmiHeader.biHeight = -17;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);

    // The counts 1 and 0 are the initial size and the grow amount. They show up in the log as "1
    // 0", and the flags show up in hex.
    const HIMAGELIST list = ImageList_Create(120, 17, ILC_COLOR24, 1, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(win32::testing::liveImageLists(), liveAtStart + 1);
    EXPECT_EQ(ImageList_Add(list, bitmap, nullptr), 0);
    // A null bitmap adds nothing and gives -1, and the image count stays at 1.
    EXPECT_EQ(ImageList_Add(list, nullptr, nullptr), -1);
    EXPECT_EQ(ImageList_GetImageCount(list), 1);
    // Only index 0 exists, so index 1 fails. It is still logged.
    EXPECT_FALSE(ImageList_BeginDrag(list, 1, 8, 8));  // no such image
    EXPECT_TRUE(ImageList_BeginDrag(list, 0, 8, 8));
    EXPECT_TRUE(ImageList_DragEnter(GetDesktopWindow(), 310, 240));
    EXPECT_TRUE(ImageList_DragMove(312, 250));
    EXPECT_TRUE(ImageList_DragLeave(GetDesktopWindow()));
    ImageList_EndDrag();
    // EndDrag cleared the drag, so a later move fails. The log records only the point.
    EXPECT_FALSE(ImageList_DragMove(1, 1));  // no drag any more
    EXPECT_TRUE(ImageList_Destroy(list));
    // Destroying a list a second time fails, and the log names it "dead" instead of its handle.
    EXPECT_FALSE(ImageList_Destroy(list));
    EXPECT_EQ(ImageList_Add(list, bitmap, nullptr), -1);
    // The destroy took away the one list this test created, so the count is back where it started.
    EXPECT_EQ(win32::testing::liveImageLists(), liveAtStart);
    DeleteObject(bitmap);

    const std::vector<std::string> calls = win32::testing::imageListCalls();
    // The handle's name is cut from the first record, starting at its last "il#", so the expected
    // lines do not depend on how many lists were made before.
    const std::string n = calls.at(0).substr(calls.at(0).rfind("il#"));
    const std::vector<std::string> expected{
        "ImageList_Create 120x17 0x18 1 0 -> " + n,
        "ImageList_Add " + n + " -> 0",
        "ImageList_Add " + n + " -> -1",
        "ImageList_BeginDrag " + n + " 1 (8,8)",
        "ImageList_BeginDrag " + n + " 0 (8,8)",
        "ImageList_DragEnter desktop (310,240)",
        "ImageList_DragMove (312,250)",
        "ImageList_DragLeave desktop",
        "ImageList_EndDrag",
        "ImageList_DragMove (1,1)",
        "ImageList_Destroy " + n,
        "ImageList_Destroy dead",
        "ImageList_Add dead -> -1",
    };
    EXPECT_EQ(calls, expected);
    // A zero width is refused. This call comes after the log was copied, so it is not part of the
    // comparison.
    EXPECT_EQ(ImageList_Create(0, 17, ILC_COLOR24, 1, 0), nullptr);
}

}  // namespace
