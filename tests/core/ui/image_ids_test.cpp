// PNG image id classes and their platform records.
#include <gtest/gtest.h>

#include "core/ui/ImageIDs.h"
#include "core/ui/detail/ImageIDRecords.h"

namespace {

using zel::core::ImageIDs;
using zel::core::ImageWithRolloverIDs;
using Steps = ImageIDs::Steps;

// The number of arguments decides placement: four ids fill only the first step of light, light
// rollover, dark and dark rollover in that order; six fill three steps of light and dark; ten fill
// all five of each; every unused step stays 0.
TEST(ImageIDsTest, EachConstructorFillsItsStepsAndLeavesTheRestZero) {
    struct Case {
        const char* name;
        ImageWithRolloverIDs ids;
        Steps light, dark, lightRollover, darkRollover;
    } cases[] = {
        {"none", ImageWithRolloverIDs(), {}, {}, {}, {}},
        {"four", ImageWithRolloverIDs(1, 2, 3, 4), {1, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {4, 0, 0, 0, 0}},
        {"six", ImageWithRolloverIDs(1, 2, 3, 4, 5, 6), {1, 2, 3, 0, 0}, {4, 5, 6, 0, 0}, {}, {}},
        {"ten",
         ImageWithRolloverIDs(1, 2, 3, 4, 5, 6, 7, 8, 9, 10),
         {1, 2, 3, 4, 5},
         {6, 7, 8, 9, 10},
         {},
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.ids.light, c.light) << c.name;
        EXPECT_EQ(c.ids.dark, c.dark) << c.name;
        EXPECT_EQ(c.ids.lightRollover, c.lightRollover) << c.name;
        EXPECT_EQ(c.ids.darkRollover, c.darkRollover) << c.name;
    }
    // ImageIDs takes the same six- and ten-argument forms as the rollover class.
    const ImageIDs six(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(six.light, (Steps{1, 2, 3, 0, 0}));
    EXPECT_EQ(six.dark, (Steps{4, 5, 6, 0, 0}));
    const ImageIDs copy(ImageIDs(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(copy.dark, (Steps{6, 7, 8, 9, 10}));
}

TEST(ImageIDsTest, ThePlatformRecordTakesTheGroupsInOrderAndBack) {
    ImageWithRolloverIDs ids(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    ids.lightRollover = {11, 12, 13, 14, 15};
    ids.darkRollover = {16, 17, 18, 19, 20};
    // pngRecord lays the groups out as light, dark, light rollover and dark rollover, five ids
    // each, so ids 1 to 20 fill slots 0 to 19; the second argument lands in hoverHighlight.
    const zel::pui::PNGImageIDs record = zel::core::pngRecord(ids, 1);
    for (std::uint16_t i = 0; i < 20; ++i) EXPECT_EQ(record.ids[i], i + 1);
    EXPECT_EQ(record.hoverHighlight, 1);
    // imageIDsOf reads the record back into the same four groups.
    const ImageWithRolloverIDs back = zel::core::imageIDsOf(record);
    EXPECT_EQ(back.lightRollover, ids.lightRollover);
    EXPECT_EQ(back.darkRollover, ids.darkRollover);
    EXPECT_EQ(back.dark, ids.dark);

    zel::core::SVGWithRolloverIDs svg;
    svg.first = 1;
    svg.second = 2;
    svg.firstRollover = 3;
    svg.secondRollover = 4;
    // The SVG record orders the ids as first, second, first rollover and second rollover, and
    // svgIDsOf reads them back the same way.
    const zel::pui::SVGImageIDs svgRecord = zel::core::svgRecord(svg, 0);
    EXPECT_EQ(svgRecord.ids, (std::array<std::uint16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(zel::core::svgIDsOf(svgRecord).secondRollover, 4);
}

}  // namespace
