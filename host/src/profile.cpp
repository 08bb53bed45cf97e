#include <aihost/profile.h>

namespace aihost {

std::vector<FontSpec> defaultFonts() {
    return {{"DejaVu Sans"}, {"DejaVu Sans Bold"}, {"DejaVu Serif"}, {"DejaVu Sans Mono"}};
}

}  // namespace aihost
