/*
 * Builds the host's path-style record from a framework PathStyle one field at a time: paints,
 * colours through each colour's implementation or a fallback, stroke geometry, cap and join codes,
 * dashes, even-odd and resolution, with clip and lock-clip always off.
 */
#include "aip/art/PathStyleToHost.h"

#include <algorithm>

#include "aip/color/ArtColor.h"
#include "core/art/PathStyle.h"

namespace zel::aip {

namespace {

// The fill passes a none colour as the fallback and the stroke passes gray 1.0, so a colour
// without implementation still yields a complete host record.
AIColor hostColorOr(const zel::core::ArtColor& color, const ArtColor& without) {
    return color.impl() != nullptr ? color.impl()->hostColor() : without.hostColor();
}

// 100, 110, 120 to the host's 0, 1, 2; any other code leaves the field as it is.
void writeCode(std::int32_t code, ASInt32& field) {
    // Example: 110 gives (110 - 100) / 10 = 1; an unknown code such as 105 writes nothing.
    if (code == 100 || code == 110 || code == 120) field = (code - 100) / 10;
}

}  // namespace

AIPathStyle corePathStyleToHost(const zel::core::PathStyle& style) {
    // Value-initialised, so a cap or join that writeCode skips stays 0.
    AIPathStyle host{};
    host.fillPaint = style.fillPaint;
    host.strokePaint = style.strokePaint;
    host.fill.color = hostColorOr(style.fill.color, ArtColor());
    host.fill.overprint = style.fill.overprint;
    host.stroke.color = hostColorOr(style.stroke.color, ArtColor(1.0));
    host.stroke.overprint = style.stroke.overprint;
    host.stroke.width = style.stroke.width;
    host.stroke.miterLimit = style.stroke.miterLimit;
    writeCode(style.stroke.cap, host.stroke.cap);
    writeCode(style.stroke.join, host.stroke.join);
    const zel::core::DashStyle& dash = style.stroke.dash;
    // A count beyond the six values would have the host read past the record's array.
    host.stroke.dash.length = std::clamp<std::int16_t>(dash.count, 0, zel::core::DashStyle::kMaxValues);
    host.stroke.dash.offset = static_cast<float>(dash.offset);
    // All six values are copied whatever the count; the host reads only as many as the clamped
    // length says.
    for (int i = 0; i < zel::core::DashStyle::kMaxValues; ++i) host.stroke.dash.array[i] = static_cast<float>(dash.values[i]);
    host.clip = false;
    host.lockClip = false;
    host.evenOdd = style.evenOdd;
    host.resolution = style.resolution;
    return host;
}

}  // namespace zel::aip
