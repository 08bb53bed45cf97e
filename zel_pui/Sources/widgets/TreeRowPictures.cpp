/*
 * Chooses a tree row's or cell's PNG id. The dark variant's five ids follow the five light ones.
 * The largest scale step passed that has a nonzero id wins, else the variant's 1x id.
 */
#include "zel_pui/Sources/widgets/TreeRowPictures.h"

namespace zel::pui {

std::uint16_t rowPictureId(const BaseTreeEntryData& record, bool dark, double scale) {
    return pictureIdFor(record.imageIDs(), dark, scale);
}

std::uint16_t pictureIdFor(const EntryImageIDs& ids, bool dark, double scale) {
    const std::size_t first = dark ? 5 : 0;  // 1x, 1.5x, 2x, 3x, 4x of the variant
    struct Step {
        double above;
        std::size_t offset;
    };
    constexpr Step kSteps[] = {{3.51, 4}, {2.51, 3}, {1.51, 2}, {1.01, 1}};
    for (const Step& step : kSteps) {
        // Example: scale 2.0 passes 1.51 but not 2.51, so offset 2 is taken when nonzero, else
        // 1.01 gives offset 1.
        if (scale > step.above && ids[first + step.offset] != 0) return ids[first + step.offset];
    }
    return ids[first];
}

}  // namespace zel::pui
