#include "aip/EnumConverters.h"

namespace zel::aip {

std::int32_t normalizeRectPointType(std::int32_t code) {
    switch (code) {
        case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
            return code;
        default:
            return 1;
    }
}

}  // namespace zel::aip
