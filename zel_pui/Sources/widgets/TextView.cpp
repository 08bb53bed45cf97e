/*
 * Builds the multi-line, wrapping text entry on an edit control. Text is stored with CR LF line
 * breaks, as the edit control needs, and handed out with LF; setText normalises any mix of breaks.
 * The frame includes a two-point adjustment from construction. attachToWindow creates a new
 * control that replaces any earlier one, read-only when editable is 0.
 */
#include "zel_pui/Sources/widgets/TextView.h"

#include "aip/text/HostText.h"
#include "core/utils/Strings.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ControlRect.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/TextEntry.h"
#include "zel_pui/Sources/widgets/WinMfcTextView.h"

namespace zel::pui {

namespace {

const zel::aip::Rect kAdjustment(0.0, 0.0, 2.0, 2.0);

DWORD viewStyle(std::int32_t editable, std::int32_t justification) {
    // No ES_AUTOHSCROLL: lines wrap at word boundaries.
    DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_WANTRETURN | ES_MULTILINE;
    // editable is a flag: 0 makes the control read-only, and any other value leaves it editable.
    if (editable == 0) style |= ES_READONLY;
    if (justification == TextWidget::kCentre) style |= ES_CENTER;
    if (justification == TextWidget::kRight) style |= ES_RIGHT;
    return style;
}

}  // namespace

TextView::TextView(const zel::aip::Rect& frame, const std::string& text, std::int32_t editable)
    : Widget(kTextViewType, frame + kAdjustment, text), editable_(editable) {
    frameAdjustment_ = kAdjustment;
    setText(text);
}

TextView::TextView(const TextView& source)
    : Widget(kTextViewType, source.frameInWindow(nullptr), const_cast<TextView&>(source).text()),
      editable_(source.editable_) {
    frameAdjustment_ = source.frameAdjustment_;
    setText(const_cast<TextView&>(source).text());
    if (zel::core::Callback* callback = source.valueChangingCallback()) setValueChangingCallback(callback->clone());
    if (zel::core::Callback* callback = source.valueChangedCallback()) setValueChangedCallback(callback->clone());
}

TextView::~TextView() {
    if (Label* label = backLink()) label->setLinkedTextView(nullptr);
}

std::string TextView::text() { return utils::replaceAll(Widget::text(), "\r\n", "\n"); }

void TextView::setText(const std::string& text) {
    // CR LF is replaced first so it does not turn into two breaks: a\rb\r\nc becomes a\nb\nc, then
    // a\r\nb\r\nc.
    std::string lines = utils::replaceAll(text, "\r\n", "\n");
    lines = utils::replaceAll(lines, "\r", "\n");
    Widget::setText(utils::replaceAll(lines, "\n", "\r\n"));
}

void TextView::attachToWindow(Window* window) {
    // Only a null window stops placing here; the globals are not checked.
    if (window == nullptr) return;
    auto* control = new WinMfcTextView(this);
    delete platformWindow_;
    platformWindow_ = control;
    const RECT rect = roundedControlRect(*this, window);
    control->Create(viewStyle(editable_, justification()), rect, window->platformWindow(), static_cast<UINT>(id()));
    updateFont();
    Widget::attachToWindow(window);
    // A multi-line edit reports no change for a text set by code.
    control->SetWindowText(zel::aip::utf8ToWide(Widget::text()).c_str());
    controlCreated_ = true;
}

void TextView::setLinkedLabel(Label* label) {
    if (label != nullptr) {
        label->setLinkedTextView(this);
    } else if (Label* linked = backLink()) {
        linked->setLinkedTextView(nullptr);
    }
}

bool TextView::selection(std::int32_t& start, std::int32_t& length) const {
    return editSelection(*this, start, length);
}

void TextView::setSelection(std::int32_t start, std::int32_t length) { setEditSelection(*this, start, length); }

}  // namespace zel::pui
