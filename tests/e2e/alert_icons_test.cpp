// The plug-in module carries the alert icon as "PNGI" resources: light theme 200-202 and
// dark theme 210-212, at the scales 1, 1.5 and 2, square and 30 pixels wide at scale 1.
#include <gtest/gtest.h>

#include <string_view>
#include <string>

#include "module_pictures.h"

TEST(AlertIcons, EachThemeHasItsThreeScaledPictures) {
    const std::string_view modulePath = PLAQET_MODULE;
    HMODULE module = LoadLibraryW(std::wstring(modulePath.begin(), modulePath.end()).c_str());
    ASSERT_NE(module, nullptr);
    const int widths[] = {30, 45, 60};
    for (const int first : {200, 210}) {
        for (int scale = 0; scale < 3; ++scale) {
            SCOPED_TRACE(first + scale);
            EXPECT_EQ(modulePictureSize(module, first + scale), std::make_pair(widths[scale], widths[scale]));
        }
    }
}
