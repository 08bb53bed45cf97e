// Justification as clients give it (10 left, 20 centre, 30 right) and as the platform
// text style keeps it (1, 2, 3).
#pragma once
#include <cstdint>

#include "zel_pui/Sources/widgets/TextWidget.h"

namespace zel::core {

// 0 for a style outside the three.
inline std::int32_t publicJustification(std::int32_t platform) {
    switch (platform) {
        case zel::pui::TextWidget::kLeft: return 10;
        case zel::pui::TextWidget::kCentre: return 20;
        case zel::pui::TextWidget::kRight: return 30;
        default: return 0;
    }
}

// Anything but centre or right is left.
inline std::int32_t platformJustification(std::int32_t justification) {
    return justification == 20   ? zel::pui::TextWidget::kCentre
           : justification == 30 ? zel::pui::TextWidget::kRight
                                 : zel::pui::TextWidget::kLeft;
}

}  // namespace zel::core
