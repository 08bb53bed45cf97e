/*
 * Converts between host feature values and the library's types. Each `read` answers the host's
 * assigned flag. Plain values are copied into `value` even when unassigned, while object kinds
 * leave `value` untouched and return false when unassigned, null or not converted. Each `write`
 * converts the value and passes it to the host setter. The call is skipped when the value is null
 * or the host cannot build its form.
 */
#include "aip/text/TextFeatureValues.h"

#include <sdk/ai_ate_paint.h>

#include <algorithm>

#include "aip/Suite.h"
#include "aip/fonts/Font.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextTabStopSet.h"

namespace zel::aip::feature_values {

namespace {
// Colours and dash arrays need the paint suite. Without it, those reads answer false and those
// writes do nothing.
bool paintSuiteHeld() { return Suite::ensure(kAIATEPaintSuite, kAIATEPaintSuiteVersion, &sAIATEPaint); }
}  // namespace

// The float widens to double. For example, host 12.5f gives 12.5, and the assigned flag passes
// through unchanged.
bool read(bool assigned, float host, double& value) {
    value = host;
    return assigned;
}
bool read(bool assigned, ASInt32 host, std::int32_t& value) {
    value = host;
    return assigned;
}
bool read(bool assigned, bool host, bool& value) {
    value = host;
    return assigned;
}

// A null reference and a null wrapper both count as unassigned.
bool read(bool assigned, const ATE::IFont& host, Font*& value) {
    if (!assigned || host.GetRef() == nullptr || host.IsNull()) return false;
    value = fontFromTextFont(host.GetRef());
    return true;
}

bool read(bool assigned, const ATE::IApplicationPaint& host, ArtColor& value) {
    if (!assigned || host.GetRef() == nullptr || host.IsNull() || !paintSuiteHeld()) return false;
    AIColor color{};
    color.kind = kNoneColor;
    // A host error answers false and leaves `value` unchanged.
    if (sAIATEPaint->GetAIColor(host.GetRef(), &color) != kNoErr) return false;
    value = ArtColor(color);
    return true;
}

bool read(bool assigned, const ATE::IArrayReal& host, std::vector<double>& value) {
    if (!assigned || host.GetRef() == nullptr || host.IsNull()) return false;
    // Clearing first makes the result replace earlier contents instead of appending to them.
    value.clear();
    const ASInt32 count = host.GetSize();
    for (ASInt32 i = 0; i < count; ++i) value.push_back(host.Item(i));
    return true;
}

bool read(bool assigned, const ATE::ITabStops& host, TextTabStopSet*& value) {
    if (!assigned || host.GetRef() == nullptr || host.IsNull()) return false;
    value = TextTabStopSet::getOrCreate(host.GetRef());
    return true;
}

bool read(bool assigned, const ATE::ICharFeatures& host, TextCharFeatures*& value) {
    if (!assigned || host.GetRef() == nullptr || host.IsNull()) return false;
    value = TextCharFeatures::getOrCreate(host.GetRef());
    return true;
}

// The value is narrowed to float, so precision can be lost. For example, 0.1 is stored as the
// nearest float.
void write(double value, const std::function<void(const float&)>& set) { set(static_cast<float>(value)); }
void write(std::int32_t value, const std::function<void(const ASInt32&)>& set) { set(value); }
void write(bool value, const std::function<void(const bool&)>& set) { set(value); }

void write(const Font* value, const std::function<void(const ATE::IFont&)>& set) {
    if (value == nullptr) return;
    // The host hands the reference to us; the wrapper gives it back after the call.
    const ATE::IFont font(value->textFontRef());
    if (font.GetRef() != nullptr) set(font);
}

void write(const ArtColor& value, const std::function<void(const ATE::IApplicationPaint&)>& set) {
    // The paint suite builds the paint. The text suite check covers the wrapper that gives the
    // host reference back.
    if (!paintSuiteHeld() || !textSuitesHeld<ATE::IApplicationPaint>()) return;
    const AIColor color = value.hostColor();
    ATE::ApplicationPaintRef made = nullptr;
    if (sAIATEPaint->GetApplicationPaint(&color, &made) != kNoErr || made == nullptr) return;
    const ATE::IApplicationPaint paint(made);
    if (!paint.IsNull()) set(paint);
}

void write(const std::vector<double>& value, const std::function<void(const ATE::IArrayReal&)>& set) {
    if (!paintSuiteHeld() || !textSuitesHeld<ATE::IArrayReal>()) return;
    AIATEDashRecord dash{};
    // The record takes at most six values. For example, eight values keep the first six, and three
    // values give a length of 3.
    dash.length = static_cast<std::int16_t>(std::min<std::size_t>(value.size(), 6));
    for (std::int16_t i = 0; i < dash.length; ++i) dash.values[i] = static_cast<float>(value[static_cast<std::size_t>(i)]);
    ATE::ArrayRealRef made = nullptr;
    if (sAIATEPaint->GetArrayReal(&dash, &made) != kNoErr || made == nullptr) return;
    const ATE::IArrayReal array(made);
    if (!array.IsNull()) set(array);
}

void write(const TextTabStopSet* value, const std::function<void(const ATE::ITabStops&)>& set) {
    // A null set makes no host call, so the attribute stays as it was.
    if (value != nullptr) set(value->ateTabStops());
}

void write(const TextCharFeatures* value, const std::function<void(const ATE::ICharFeatures&)>& set) {
    if (value != nullptr) set(value->ateCharFeatures());
}

}  // namespace zel::aip::feature_values
