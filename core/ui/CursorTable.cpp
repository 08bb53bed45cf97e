#include "core/ui/CursorTable.h"

#include "core/utils/SortedTable.h"

namespace zel::core {

namespace {

// In ascending type order.
constexpr CursorRow kCursors[] = {
    {10, 2505, 2, 16},   // brush
    {20, 2538, 9, 9},    // crosshair
    {30, 2508, 9, 9},    // crosshair with plus
    {40, 2511, 9, 9},    // crosshair with small arrowhead
    {50, 2514, 9, 9},    // bold target circle
    {60, 2517, 9, 9},    // crosshair with broken ring
    {70, 2520, 9, 9},    // thin target circle
    {80, 2523, 9, 9},    // crosshair with small circle
    {90, 2526, 9, 9},    // crosshair with slash
    {100, 2529, 9, 9},   // crosshair with minus
    {110, 2532, 9, 9},   // crosshair with dots
    {120, 2535, 9, 9},   // crosshair with prohibition sign
    {130, 2541, 9, 9},   // crosshair with frame corners
    {140, 2547, 1, 1},   // hollow arrow
    {150, 2544, 1, 1},   // two hollow arrows
    {160, 2556, 1, 1},   // outlined arrow
    {170, 2550, 1, 1},   // outlined arrow with plus
    {180, 2553, 1, 1},   // outlined arrow with angle mark
    {190, 2562, 2, 17},  // hollow eyedropper
    {200, 2559, 2, 17},  // filled eyedropper
    {210, 2565, 11, 11}, // closed hand
    {220, 2568, 11, 11}, // open hand
    {230, 2574, 1, 1},   // solid arrow
    {240, 2571, 1, 1},   // solid and hollow arrows
    {250, 2595, 1, 1},   // pen nib
    {260, 2580, 1, 1},   // pen nib with plus
    {270, 2577, 2, 17},  // pencil
    {280, 2583, 1, 1},   // pen nib with circle
    {290, 2586, 1, 1},   // pen nib with slash
    {300, 2589, 1, 1},   // pen nib with arrowhead
    {310, 2592, 1, 1},   // pen nib with asterisk
    {320, 2598, 1, 1},   // pen nib with minus
    {330, 2601, 1, 1},   // pen nib with square
    {340, 2604, 7, 7},   // curved rotation arrows, top
    {350, 2607, 7, 7},   // curved rotation arrows, top-right corner
    {360, 2610, 7, 7},   // curved rotation arrows, top-left corner
    {370, 2613, 7, 7},   // curved rotation arrows, left
    {380, 2616, 7, 7},   // curved rotation arrows, right
    {390, 2619, 7, 7},   // curved rotation arrows, bottom
    {400, 2622, 7, 7},   // curved rotation arrows, bottom-left corner
    {410, 2625, 7, 7},   // curved rotation arrows, bottom-right corner
    {420, 2628, 9, 9},   // diagonal resize arrows, top-left to bottom-right
    {430, 2631, 9, 9},   // horizontal resize arrows
    {440, 2634, 9, 9},   // diagonal resize arrows, bottom-left to top-right
    {450, 2637, 9, 9},   // vertical resize arrows
    {460, 2640, 1, 1},   // solid arrow with angle mark
    {470, 2643, 1, 1},   // solid arrow
    {480, 2646, 7, 10},  // wristwatch
    {490, 2649, 8, 8},   // magnifier with plus
    {500, 2652, 8, 8},   // magnifier
    {510, 2655, 8, 8},   // magnifier with minus
};
static_assert(sortedByKey(kCursors, &CursorRow::type));

}  // namespace

const CursorRow* findCursorRow(std::int32_t type) { return findByKey(kCursors, &CursorRow::type, type); }

}  // namespace zel::core
