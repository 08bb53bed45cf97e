// The Windows cursor of a set of scaled pictures: which pictures become cursors, which
// one the active window's scale shows, and what is freed.
#include <gtest/gtest.h>

#include "aip/geo/Point.h"
#include "pui/picture_resources.h"
#include "zel_pui/Sources/ui/Cursor.h"

using zel_test::currentCursor;
using zel_test::PictureResources;

namespace {

// Five picture ids that SetUp registers in order as the 1x, 1.5x, 2x, 3x and 4x pictures. The
// cases below rely on that order.
constexpr zel::pui::ImageSet kEverySize{101, 102, 103, 104, 105};
// Never added to the resources, so loading this id fails at lookup.
constexpr std::uint16_t kMissing = 199;
// Registered with bytes that do not decode as a picture, so loading fails at decoding rather than
// at lookup.
constexpr std::uint16_t kCorrupt = 106;

class PlatformCursor : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets the screen before each test, so a DPI or active window left by an earlier test
        // cannot change which picture is chosen.
        zel_test::resetScreen();
        const int sizes[] = {2, 3, 4, 6, 8};
        // Pairs each id with the size at the same position, so kEverySize[0] gets 2 and
        // kEverySize[4] gets 8.
        for (std::size_t step = 0; step < 5; ++step) pictures.add(kEverySize[step], sizes[step]);
        pictures.addBytes(kCorrupt, "\x89PNG but nothing after");
        pictures.install();
    }

    PictureResources pictures;
    // Scaled with the picture that is shown, so at 2x the expected hot spot is 14, 18.
    const zel::aip::Point hotSpot{7, 9};
};

}  // namespace

// The window scale is rounded up to the next picture. For example, dpi 168 gives 1.75, which is
// above the 1.5x picture, so the 2x picture 103 is shown with hot spot 14, 18. Likewise dpi 120
// gives 1.25 and picks 102, where 7 × 1.5 = 10.5 rounds to 11.
TEST_F(PlatformCursor, ShowsThePictureForTheActiveWindowsScale) {
    zel_test::activateWindow();
    zel::pui::Cursor cursor(kEverySize, hotSpot);
    const struct {
        int dpi;  // scale = dpi / 96
        std::uint16_t shown;
        int hotSpotX, hotSpotY;  // 7 and 9 times the picture's scale, rounded half away from zero
    } cases[] = {
        {96, 101, 7, 9},     {120, 102, 11, 14}, {144, 102, 11, 14}, {168, 103, 14, 18}, {192, 103, 14, 18},
        {216, 104, 21, 27},  {288, 104, 21, 27}, {312, 105, 28, 36}, {384, 105, 28, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        win32::testing::setScreenDpi(c.dpi);
        // set is called again on the same cursor for each DPI, so the picture is chosen when set
        // runs, not at construction.
        cursor.set();
        const auto shown = currentCursor();
        EXPECT_EQ(PictureResources::idShown(shown), c.shown);
        EXPECT_EQ(shown.hotSpotX, c.hotSpotX);
        EXPECT_EQ(shown.hotSpotY, c.hotSpotY);
    }
}

TEST_F(PlatformCursor, LoadingStopsAtTheFirstPictureMissingOrUnreadable) {
    zel_test::activateWindow();
    // Scale 4 asks for the largest picture, so the id shown is the last one that was built.
    win32::testing::setScreenDpi(384);
    const struct {
        const char* what;
        zel::pui::ImageSet images;
        int built;
        std::uint16_t shown;
    } cases[] = {
        {"no 3x and 4x pictures", {101, 102, 103, 0, 0}, 3, 103},
        {"a gap at 1.5x", {101, 0, 103, 104, 105}, 1, 101},
        {"a missing resource", {101, 102, kMissing, 104, 105}, 2, 102},
        {"a resource that does not decode", {101, 102, kCorrupt, 104, 105}, 2, 102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zel::pui::Cursor cursor(c.images, hotSpot);
        // Cursors are built only up to the first zero, missing or undecodable id. For example, a
        // gap at 1.5x stops after 101 even though 103 to 105 exist.
        EXPECT_EQ(win32::testing::liveCursors(), c.built);
        cursor.set();
        EXPECT_EQ(PictureResources::idShown(currentCursor()), c.shown);
    }
}

// No activateWindow call here, so the 384 DPI screen is ignored and the 1x picture is shown.
TEST_F(PlatformCursor, WithoutAnActiveWindowShowsScaleOne) {
    win32::testing::setScreenDpi(384);
    zel::pui::Cursor cursor(kEverySize, hotSpot);
    cursor.set();
    EXPECT_EQ(PictureResources::idShown(currentCursor()), 101);
}

TEST_F(PlatformCursor, WithoutAScaleOnePictureSetLeavesTheCurrentCursor) {
    zel::pui::Cursor shown(kEverySize, hotSpot);
    // Sets a known cursor first so the comparison below has a defined starting point.
    shown.set();
    const HCURSOR before = GetCursor();
    // A zero, a missing id or an undecodable id in the 1x slot leaves nothing built, so set must
    // not change the cursor.
    for (std::uint16_t first : {std::uint16_t(0), kMissing, kCorrupt}) {
        SCOPED_TRACE(first);
        zel::pui::Cursor cursor({first, 102, 103, 104, 105}, hotSpot);
        cursor.set();
        EXPECT_EQ(GetCursor(), before);
    }
}

TEST_F(PlatformCursor, KeepsOnlyTheWindowsCursorsAndFreesThemWithIt) {
    // Counts taken before construction. Any bitmaps and global blocks made while loading must be
    // released by the time the constructor returns.
    const int gdiBefore = win32::testing::liveGdiHandles();
    const int blocksBefore = win32::testing::liveGlobalBlocks();
    auto* cursor = new zel::pui::Cursor(kEverySize, hotSpot);
    // One Windows cursor per picture, five in all.
    EXPECT_EQ(win32::testing::liveCursors(), 5);
    EXPECT_EQ(win32::testing::liveGdiHandles(), gdiBefore);      // the bitmaps they were made of
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), blocksBefore);  // the encoded pictures
    delete cursor;
    // Deleting the cursor destroys every cursor it built.
    EXPECT_EQ(win32::testing::liveCursors(), 0);
}
