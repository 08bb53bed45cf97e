#include "zel_pui/Sources/widgets/WidgetIds.h"

#include <array>

#include "core/detail/ProcessState.h"

namespace zel::pui {

namespace {

// Index i is in use while id 2i is; index 0 is never handed out.
constexpr int kIdSlots = 16383;
std::array<bool, kIdSlots> idsInUse{};

}  // namespace

std::int16_t takeWidgetId() {
    for (int index = 1; index < kIdSlots; ++index) {
        if (!idsInUse[index]) {
            idsInUse[index] = true;
            return std::int16_t(2 * index);
        }
    }
    return 0;
}

void releaseWidgetId(std::int16_t id) {
    const int index = id / 2;
    if (index > 0 && index < kIdSlots) idsInUse[index] = false;
}

}  // namespace zel::pui

namespace zel::core::testing {
void resetWidgetIds() { zel::pui::idsInUse.fill(false); }
}  // namespace zel::core::testing
