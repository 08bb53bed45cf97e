// The framework's predefined cursors: each type's pictures and hot spot, empty cursors,
// and the shared record registered for the handles.
#include <gtest/gtest.h>

#include <cmath>

#include "support/fixtures/globals_chain.h"
#include "core/ui/Cursor.h"
#include "pui/picture_resources.h"

using zel::core::Cursor;
using zel_test::currentCursor;
using zel_test::PictureResources;

namespace {

// Resets the screen, installs the test pictures and activates a window, so that set() can show a
// cursor.
class CoreCursor : public ::testing::Test {
protected:
    void SetUp() override {
        zel_test::resetScreen();
        // Every cursor picture at the scales 1, 1.5 and 2: 2, 3 and 4 pixels wide.
        for (std::uint16_t id = 2505; id <= 2657; ++id) pictures.add(id, 2 + (id - 2505) % 3);
        pictures.install();
        zel_test::activateWindow();
    }

    // Counts the cursor records held in the core globals.
    std::uint64_t registered() { return globals.core().cursors.size(); }

    zel_test::GlobalsChain globals;
    PictureResources pictures;
};

// A type, its first picture id at scale 1, and its hot spot in unscaled units.
struct Row {
    std::int32_t type;
    std::uint16_t firstImage;
    double hotSpotX, hotSpotY;
};

// Fifty-one types from 10 to 510 in steps of 10; the first picture ids do not follow the order of
// the types.
constexpr Row kRows[] = {
    {10, 2505, 2, 16},   {20, 2538, 9, 9},    {30, 2508, 9, 9},    {40, 2511, 9, 9},    {50, 2514, 9, 9},
    {60, 2517, 9, 9},    {70, 2520, 9, 9},    {80, 2523, 9, 9},    {90, 2526, 9, 9},    {100, 2529, 9, 9},
    {110, 2532, 9, 9},   {120, 2535, 9, 9},   {130, 2541, 9, 9},   {140, 2547, 1, 1},   {150, 2544, 1, 1},
    {160, 2556, 1, 1},   {170, 2550, 1, 1},   {180, 2553, 1, 1},   {190, 2562, 2, 17},  {200, 2559, 2, 17},
    {210, 2565, 11, 11}, {220, 2568, 11, 11}, {230, 2574, 1, 1},   {240, 2571, 1, 1},   {250, 2595, 1, 1},
    {260, 2580, 1, 1},   {270, 2577, 2, 17},  {280, 2583, 1, 1},   {290, 2586, 1, 1},   {300, 2589, 1, 1},
    {310, 2592, 1, 1},   {320, 2598, 1, 1},   {330, 2601, 1, 1},   {340, 2604, 7, 7},   {350, 2607, 7, 7},
    {360, 2610, 7, 7},   {370, 2613, 7, 7},   {380, 2616, 7, 7},   {390, 2619, 7, 7},   {400, 2622, 7, 7},
    {410, 2625, 7, 7},   {420, 2628, 9, 9},   {430, 2631, 9, 9},   {440, 2634, 9, 9},   {450, 2637, 9, 9},
    {460, 2640, 1, 1},   {470, 2643, 1, 1},   {480, 2646, 7, 10},  {490, 2649, 8, 8},   {500, 2652, 8, 8},
    {510, 2655, 8, 8},
};

}  // namespace

TEST_F(CoreCursor, EveryTypeShowsItsPicturesWithItsHotSpot) {
    const struct {
        int dpi;
        int imageOffset;
        double factor;
    } scales[] = {{96, 0, 1}, {144, 1, 1.5}, {192, 2, 2}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.type);
        const Cursor cursor(row.type);
        ASSERT_FALSE(cursor.isEmpty());
        EXPECT_EQ(cursor.hotSpot(), zel::core::Point(row.hotSpotX, row.hotSpotY));
        for (const auto& scale : scales) {
            win32::testing::setScreenDpi(scale.dpi);
            cursor.set();
            const auto shown = currentCursor();
            EXPECT_EQ(PictureResources::idShown(shown), row.firstImage + scale.imageOffset);
            // Rounds half up: a hot spot of 9 at 1.5 gives floor(13.5 + 0.5) = 14, and 1 gives 2.
            EXPECT_EQ(shown.hotSpotX, std::floor(row.hotSpotX * scale.factor + 0.5));
            EXPECT_EQ(shown.hotSpotY, std::floor(row.hotSpotY * scale.factor + 0.5));
        }
    }
}

TEST_F(CoreCursor, TypesOutsideTheTableGiveEmptyCursors) {
    // Zero, a value between two types, values past the last type and a negative value.
    for (std::int32_t type : {0, 15, 505, 520, -10}) {
        SCOPED_TRACE(type);
        const Cursor cursor(type);
        EXPECT_TRUE(cursor.isEmpty());
        EXPECT_EQ(cursor.hotSpot(), zel::core::Point(0, 0));
        cursor.set();
        // An empty cursor sets no cursor, registers no record and makes no live cursor.
        EXPECT_EQ(GetCursor(), nullptr);
        EXPECT_EQ(registered(), 0u);
        EXPECT_EQ(win32::testing::liveCursors(), 0);
    }
}

TEST_F(CoreCursor, WithoutTheGlobalsEveryCursorIsEmpty) {
    // With the globals incomplete, even a listed type gives an empty cursor.
    globals.setComplete(false);
    const Cursor cursor(490);
    EXPECT_TRUE(cursor.isEmpty());
    EXPECT_EQ(win32::testing::liveCursors(), 0);
}

TEST_F(CoreCursor, CopiesShareOneRegisteredRecordThatTheLastHandleFrees) {
    {
        const Cursor cursor(490);
        EXPECT_EQ(registered(), 1u);
        EXPECT_EQ(win32::testing::liveCursors(), 3);
        {
            // A copy shares the one record, so the count stays at 1, and the three live cursors
            // stay until the last handle goes.
            const Cursor copy(cursor);
            EXPECT_EQ(copy, cursor);
            EXPECT_EQ(registered(), 1u);
        }
        EXPECT_EQ(registered(), 1u);
        EXPECT_FALSE(cursor.isEmpty());
        EXPECT_EQ(win32::testing::liveCursors(), 3);
    }
    EXPECT_EQ(registered(), 0u);
    EXPECT_EQ(win32::testing::liveCursors(), 0);
}

TEST_F(CoreCursor, EqualityFollowsTheRecordNotTheType) {
    // Two cursors made from the same type hold different records and compare unequal; empty
    // cursors compare equal whatever their types.
    const Cursor first(490), second(490), empty(15), otherEmpty(520);
    EXPECT_NE(first, second);
    EXPECT_EQ(empty, otherEmpty);
    EXPECT_NE(first, empty);
    EXPECT_NE(empty, first);
}

TEST_F(CoreCursor, AHandleOutlivingTheGlobalsStillFreesItsCursors) {
    // Allocated on the heap so that it can be deleted after the globals are marked incomplete.
    auto* cursor = new Cursor(490);
    globals.setComplete(false);
    delete cursor;
    EXPECT_EQ(win32::testing::liveCursors(), 0);
}
