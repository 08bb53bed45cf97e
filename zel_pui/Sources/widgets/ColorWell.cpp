/*
 * Builds and runs the well. attachToWindow makes the owner-drawn native button that
 * WinMfcColorWell paints and routes events through, and ColorWellCopy duplicates a well for
 * cloning. A colour can come in two ways, a drop of colour text or the host picker, and both end
 * in valueChanged. setColor only stores and repaints, so code that sets the colour gets no event.
 */
#include "zel_pui/Sources/widgets/ColorWell.h"

#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ColorText.h"
#include "zel_pui/Sources/widgets/HostColorPicker.h"
#include "zel_pui/Sources/widgets/WinMfcColorWell.h"

namespace zel::pui {

ColorWell::ColorWell(const zel::aip::Rect& frame, const zel::aip::ArtColor& color)
    : Widget(kColorWellType, frame, ""), CustomEventsWidget(kColorWellType), color_(color) {}

ColorWell* ColorWell::ColorWellCopy(const ColorWell& source) {
    // The non-const alias is used only to read text().
    auto& from = const_cast<ColorWell&>(source);
    // The new well takes frameInWindow(nullptr) as its frame and the source's colour value as it
    // is.
    auto* copy = new ColorWell(source.frameInWindow(nullptr), source.color_);
    copy->frameAdjustment_ = source.frameAdjustment_;
    copy->setText(from.text());
    // The copy gets a clone of each callback, not the source's own callback object.
    if (zel::core::Callback* changed = source.valueChangedCallback()) copy->setValueChangedCallback(changed->clone());
    if (zel::core::Callback* over = source.dragOverCallback()) copy->setDragOverCallback(over->clone());
    if (zel::core::Callback* dropped = source.dropCallback()) copy->setDropCallback(dropped->clone());
    return copy;
}

void ColorWell::attachToWindow(Window* window) {
    if (window == nullptr) return;
    setTracksMouseDown(true);
    auto* control = new WinMfcColorWell(this);
    const AIRect edges = frameInWindow(window).asAIRect();
    const RECT rect{edges.left, edges.top, edges.right, edges.bottom};
    // A control from an earlier attach is deleted before the new one takes its place.
    delete platformWindow_;
    platformWindow_ = control;
    // The id from ensureId becomes the control's child id; BS_OWNERDRAW hands the painting to the
    // control's DrawItem.
    control->Create(L"", WS_CHILD | WS_VISIBLE | BS_NOTIFY | BS_OWNERDRAW, rect, window->platformWindow(),
                    static_cast<UINT>(ensureId()));
    Widget::attachToWindow(window);
    // Set only after the widget base has attached.
    controlCreated_ = true;
}

void ColorWell::setColor(const zel::aip::ArtColor& color) {
    color_ = color;
    invalidate();
}

void ColorWell::drop(const std::string& text, const zel::aip::Point&) {
    // A disabled well ignores drops, even of valid colour text.
    if (!enabled()) return;
    const std::optional<zel::aip::ArtColor> color = readColorText(text);
    if (!color) return;
    setColor(*color);
    valueChanged();
}

void ColorWell::pickColor() {
    if (uiGlobals() == nullptr) return;
    // Starts as the well's own colour: an answer of a model the well does not take keeps it.
    zel::aip::ArtColor picked(color_);
    // When the picker reports no answer, color_ stays as it was.
    if (runHostColorPicker(color_, window(), picked)) color_ = picked;
    valueChanged();
}

}  // namespace zel::pui
