/*
 * Builds the check box widget. Both constructors end in the private one, which sets the frame
 * adjustment. The copy carries the frame, text, state and a clone of the click callback. setState
 * stores the value and repaints any live control, and attachToWindow replaces the platform control
 * with a new owner-drawn one in the given window.
 */
#include "zel_pui/Sources/widgets/Checkbox.h"

#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ChoiceControls.h"

namespace zel::pui {

namespace {

// The height of the frame the public constructor builds, in points.
constexpr double kCheckboxHeight = 20.0;
// The control sits this much higher than the frame clients set and read.
const zel::aip::Rect kAdjustment(0.0, -3.0, 0.0, 0.0);

}  // namespace

Checkbox::Checkbox(const zel::aip::Rect& controlFrame, const std::string& text)
    : Widget(kCheckboxType, controlFrame, text), CustomEventsWidget(kCheckboxType) {
    // It is set in the one constructor every path reaches, so copies and directly built boxes all
    // get it.
    frameAdjustment_ = kAdjustment;
}

Checkbox::Checkbox(const zel::aip::Point& origin, double width, const std::string& caption, std::int32_t state)
    : Checkbox(zel::aip::Rect(origin.x, origin.y - 3.0, width, kCheckboxHeight), caption) {
    setText(caption);
    // No control exists yet, so this only stores the state without repainting.
    setState(state);
}

Checkbox* Checkbox::CheckboxCopy(const Checkbox& source) {
    auto& from = const_cast<Checkbox&>(source);
    auto* copy = new Checkbox(source.frameInWindow(nullptr), from.text());
    copy->frameAdjustment_ = source.frameAdjustment_;
    copy->setText(from.text());
    copy->setState(source.state());
    // The callback is cloned rather than shared, so the copy and the source each own their own; no
    // other callbacks are carried over.
    if (zel::core::Callback* click = source.clickCallback()) copy->setClickCallback(click->clone());
    return copy;
}

void Checkbox::setState(std::int32_t state) {
    state_ = state;
    // Repaints only when a control with a live HWND exists; the null region invalidates the whole
    // client area, and FALSE skips erasing.
    if (platformWindow_ != nullptr && platformWindow_->GetSafeHwnd() != nullptr)
        InvalidateRgn(platformWindow_->GetSafeHwnd(), nullptr, FALSE);
}

void Checkbox::attachToWindow(Window* window) {
    // A null window leaves the widget untouched.
    if (window == nullptr) return;
    auto* control = new WinMfcCheckbox(this);
    createChoiceControl(*this, *control, zel::plat::utf8ToUtf16(text()), window);
    // The new control is created first, then any earlier one is deleted and replaced, so
    // platformWindow_ always holds the newest control before the font and base attach run.
    delete platformWindow_;
    platformWindow_ = control;
    updateFont();
    Widget::attachToWindow(window);
    controlCreated_ = true;
}

}  // namespace zel::pui
