/*
 * Shared placement and selection reading for the two combo-box widgets.
 */
#include "zel_pui/Sources/widgets/ComboChoice.h"

namespace zel::pui {

namespace {
constexpr double kChoiceHeight = 22.0;
}  // namespace

zel::aip::Rect choiceControlRect(const zel::aip::Point& origin, double width) {
    // With origin (10, 20) and width 100, the control rect is (11, 21, 100, 22).
    return zel::aip::Rect(origin.x + 1.0, origin.y + 1.0, width, kChoiceHeight);
}

zel::aip::Rect choiceFrameAdjustment() { return zel::aip::Rect(1.0, 1.0, 0.0, 0.0); }

std::int32_t choiceSelection(const CComboBox* control, std::int32_t storedIndex) {
    // GetWindowThreadProcessId names the thread that created the control; any other thread gets
    // the stored index instead of sending GetCurSel to it.
    if (control == nullptr || GetCurrentThreadId() != GetWindowThreadProcessId(control->GetSafeHwnd(), nullptr)) {
        return storedIndex;
    }
    return control->GetCurSel();
}

}  // namespace zel::pui
