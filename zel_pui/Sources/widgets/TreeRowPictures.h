// Which picture a tree row shows: the record's PNG ids of the theme's variant, the largest
// step the UI scale reaches that has an id, else the 1x id (0 is a text row).
#pragma once
#include <cstdint>

#include "zel_pui/Sources/widgets/TreeEntryData.h"

namespace zel::pui {

// The steps are taken above 3.51, 2.51, 1.51 and 1.01, so a scale just over a whole
// number does not yet take the next larger picture.
std::uint16_t rowPictureId(const BaseTreeEntryData& record, bool dark, double scale);
// The same choice among a cell's ten ids (a column view's cell).
std::uint16_t pictureIdFor(const EntryImageIDs& ids, bool dark, double scale);

}  // namespace zel::pui
