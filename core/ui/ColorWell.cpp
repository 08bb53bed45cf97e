/*
 * Public colour-well handle that forwards to a platform well found by dynamic_cast; an empty
 * handle reads the default colour and a null callback and ignores setters. setColor sends the
 * platform only a plain colour: it takes a gradient's first stop and drops patterns and unknown
 * kinds.
 */
#include "core/ui/ColorWell.h"

#include "core/Callback.h"
#include "core/color/Gradient.h"
#include "zel_pui/Sources/widgets/ColorWell.h"

namespace zel::core {

namespace {

zel::pui::ColorWell* platformWell(const Widget* handle) {
    return dynamic_cast<zel::pui::ColorWell*>(Widget::impl(handle));
}

}  // namespace

ColorWell::ColorWell() = default;

ColorWell::ColorWell(const Rect& frame, const ArtColor& color) {
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::ColorWell(*frame.impl(), *color.impl()));
}

ColorWell::ColorWell(const ColorWell& other) = default;

ColorWell::~ColorWell() = default;

Widget* ColorWell::clone() const { return cloneAs<ColorWell>(); }

// Null for an empty handle. Otherwise a new heap handle adopts a platform copy of this well.
Widget* ColorWell::duplicate() const {
    const zel::pui::ColorWell* source = platformWell(this);
    if (source == nullptr) return nullptr;
    auto* handle = new ColorWell;
    handle->adopt(zel::pui::ColorWell::ColorWellCopy(*source));
    return handle;
}

ColorWell& ColorWell::operator=(const ColorWell& other) {
    assign(other);
    return *this;
}

ArtColor ColorWell::color() const {
    const zel::pui::ColorWell* well = platformWell(this);
    return well != nullptr ? ArtColor(well->color()) : ArtColor::defaultColor();
}

void ColorWell::setColor(const ArtColor& color) {
    zel::pui::ColorWell* well = platformWell(this);
    if (well == nullptr) return;
    switch (color.colorType()) {
        case ArtColor::UnknownColorType:
        case ArtColor::PatternColorType: return;
        case ArtColor::GradientColorType: {
            const ArtColor::GradientStyle style = color.gradientStyle();
            ArtColor first;
            // Sets nothing when the style has no gradient or when colorAt(0, ...) fails.
            if (style.gradient != nullptr && style.gradient->colorAt(0, first)) well->setColor(*first.impl());
            return;
        }
        // Solid colour kinds, and any kind not listed above, go to the platform as they are.
        default: well->setColor(*color.impl());
    }
}

void ColorWell::valueChanged() {
    if (zel::pui::ColorWell* well = platformWell(this)) well->valueChanged();
}

Callback* ColorWell::valueChangedCallback() const {
    const zel::pui::ColorWell* well = platformWell(this);
    return well != nullptr ? well->valueChangedCallback() : nullptr;
}

void ColorWell::setValueChangedCallback(const Callback& callback) {
    // The platform well receives cloneCallback's result, not the caller's object.
    if (zel::pui::ColorWell* well = platformWell(this)) well->setValueChangedCallback(cloneCallback(callback));
}

}  // namespace zel::core
