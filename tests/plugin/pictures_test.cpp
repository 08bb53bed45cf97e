// The tag plug-in's pictures, read by id as the framework's widgets read them: every id the
// About box, its help window and the tag panel name is among the module's resources and
// decodes to its size at its scale step.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "zel_pui/Sources/ui/GdiPlusBitmap.h"

namespace {

// One picture's ids for the light and the dark theme at the steps 1x, 1.5x, 2x, 3x and 4x
// (0: none at that step), as the widgets are given them, and its size in points.
struct PictureIds {
    const char* what;
    std::array<std::uint16_t, 5> light;
    std::array<std::uint16_t, 5> dark;
    int width;
    int height;
};

constexpr double kStepScales[] = {1, 1.5, 2, 3, 4};

const PictureIds kPictures[] = {
    {"About banner", {16500}, {}, 300, 104},
    {"help window icon", {20000, 20002, 20001}, {20005, 20007, 20006}, 16, 16},
    {"tag panel icon", {16700, 0, 16701}, {16704, 0, 16705}, 16, 16},
    {"new preset icon", {18000, 18002, 18001}, {18005, 18007, 18006}, 20, 14},
    {"rename preset icon", {18010, 18012, 18011}, {18015, 18017, 18016}, 20, 14},
    {"delete preset icon", {18020, 18022, 18021}, {18025, 18027, 18026}, 20, 14},
    {"auto updates off", {24000, 24002, 24001, 24003, 24004}, {24005, 24007, 24006, 24008, 24009}, 30, 16},
    {"auto updates on", {24010, 24012, 24011, 24013, 24014}, {24015, 24017, 24016, 24018, 24019}, 30, 16},
    {"update only", {24020, 24022, 24021, 24023, 24024}, {24025, 24027, 24026, 24028, 24029}, 30, 16},
};

void expectPictures(const char* what, const std::array<std::uint16_t, 5>& ids, int width, int height) {
    for (std::size_t step = 0; step < ids.size(); ++step) {
        if (ids[step] == 0) continue;
        SCOPED_TRACE(testing::Message() << what << " id " << ids[step] << " at " << kStepScales[step] << "x");
        CGdiPlusBitmapResource holder;
        ASSERT_TRUE(zel::pui::loadPNGResource(ids[step], &holder));
        EXPECT_EQ(holder.bitmap->GetWidth(), unsigned(std::lround(width * kStepScales[step])));
        EXPECT_EQ(holder.bitmap->GetHeight(), unsigned(std::lround(height * kStepScales[step])));
    }
}

TEST(TagPictures, EachIdDecodesToItsSizeAtItsStep) {
    for (const PictureIds& picture : kPictures) {
        expectPictures(picture.what, picture.light, picture.width, picture.height);
        expectPictures(picture.what, picture.dark, picture.width, picture.height);
    }
}

}  // namespace
