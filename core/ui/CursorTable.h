// The framework's predefined mouse cursors: for each type code, the id of its scale-1
// PNG picture (the 1.5 and 2 pictures follow it) and its hot spot in points.
#pragma once
#include <cstdint>

namespace zel::core {

struct CursorRow {
    std::int32_t type;
    std::uint16_t firstImage;
    double hotSpotX;
    double hotSpotY;
};

// The row of this type, or null when the type names no cursor.
const CursorRow* findCursorRow(std::int32_t type);

}  // namespace zel::core
