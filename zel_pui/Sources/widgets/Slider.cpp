/*
 * Keeps the slider's value in value_ until the trackbar exists, then reads and writes it as the
 * trackbar position over the range 0 to 64. attachToWindow replaces any earlier control, creates
 * the trackbar and sets its thumb length and range. Only then does it push the stored value, so
 * the position is scaled to the final range.
 */
#include "zel_pui/Sources/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/WinMfcSlider.h"

namespace zel::pui {

namespace {

// The trackbar runs from 0 to this (its own default is 0 to 100).
constexpr int kRangeMax = 64;
constexpr int kThumbLength = 28;  // pixels, whatever the scale

}  // namespace

Slider::Slider(const zel::aip::Rect& frame, double value)
    : Widget(kSliderType, frame, ""), CustomEventsWidget(kSliderType) {
    setValue(value);
}

Slider::Slider(const Slider& source)
    : Widget(kSliderType, source.frameInWindow(nullptr), const_cast<Slider&>(source).text()),
      CustomEventsWidget(kSliderType) {
    frameAdjustment_ = source.frameAdjustment_;
    setValue(source.value());
    if (zel::core::Callback* changing = source.valueChangingCallback()) setValueChangingCallback(changing->clone());
    if (zel::core::Callback* click = source.clickCallback()) setClickCallback(click->clone());
}

WinMfcSlider* Slider::control() const {
    auto* slider = dynamic_cast<WinMfcSlider*>(platformWindow_);
    // Null until the trackbar's window exists, so callers fall back to value_.
    return slider != nullptr && slider->GetSafeHwnd() != nullptr ? slider : nullptr;
}

double Slider::value() const {
    const WinMfcSlider* slider = control();
    if (slider == nullptr) return value_;
    int min = 0;
    int max = 0;
    slider->GetRange(min, max);
    // Example: position 19 in 0 to 64 gives 19 / 64, about 0.297.
    return max > min ? static_cast<double>(slider->GetPos() - min) / (max - min) : 0.0;
}

void Slider::setValue(double value) {
    // NaN would pass both comparisons, and its position would be undefined.
    value_ = std::isnan(value) ? 0.0 : std::max(std::min(value, 1.0), 0.0);
    if (WinMfcSlider* slider = control()) {
        int min = 0;
        int max = 0;
        slider->GetRange(min, max);
        // Example: 0.3 gives round(19.2) = 19, so the value read back is 19 / 64, not 0.3.
        slider->SetPos(static_cast<int>(geo::roundHalfAwayFromZero((max - min) * value_)));
    }
}

void Slider::refresh() {
    if (WinMfcSlider* slider = control()) {
        int min = 0;
        int max = 0;
        slider->GetRange(min, max);
        // Setting the same range with redraw makes the trackbar repaint.
        slider->SetRange(min, max, TRUE);
    }
}

void Slider::attachToWindow(Window* window) {
    if (window == nullptr) return;
    auto* slider = new WinMfcSlider(this);
    delete platformWindow_;
    platformWindow_ = slider;
    const AIRect pixels = frameInWindow(window).asAIRect();
    const RECT rect{pixels.left, pixels.top, pixels.right, pixels.bottom};
    slider->Create(WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_NOTICKS | TBS_FIXEDLENGTH | TBS_TRANSPARENTBKGND, rect,
                   window->platformWindow(), static_cast<UINT>(ensureId()));
    Widget::attachToWindow(window);
    // SetThumbLength takes effect only while TBS_FIXEDLENGTH is set.
    slider->ModifyStyle(0, TBS_FIXEDLENGTH);
    slider->SetThumbLength(kThumbLength);
    slider->SetRangeMax(kRangeMax);
    setValue(value_);
    controlCreated_ = true;
}

}  // namespace zel::pui
