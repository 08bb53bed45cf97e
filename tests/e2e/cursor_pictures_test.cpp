// The plug-in module carries every cursor picture as a "PNGI" resource: 51 cursors, each
// at the scales 1, 1.5 and 2, square and 32 pixels wide at scale 1.
#include <gtest/gtest.h>

#include <string_view>
#include <string>

#include "module_pictures.h"

TEST(CursorPictures, EveryCursorHasItsThreeScaledPictures) {
    const std::string_view modulePath = PLAQET_MODULE;
    HMODULE module = LoadLibraryW(std::wstring(modulePath.begin(), modulePath.end()).c_str());
    ASSERT_NE(module, nullptr);
    const int widths[] = {32, 48, 64};
    for (int id = 2505; id < 2505 + 51 * 3; ++id) {
        SCOPED_TRACE(id);
        const int width = widths[(id - 2505) % 3];
        EXPECT_EQ(modulePictureSize(module, id), std::make_pair(width, width));
    }
}
