// "AI Gradient Suite" 10: the gradients of the open documents, read and edited by handle.
// A gradient keeps at least two stops; a new stop sits midway between its neighbours with
// their colour at that point (HOST.md).
#include <sdk/ai_gradient.h>

#include <algorithm>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/resources.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

// DeleteGradientStop refuses whenever the gradient holds this many stops or fewer, so a two-stop
// gradient keeps both.
constexpr std::size_t kMinimumStops = 2;

// Every entry point resolves its handle here, and each turns a null result into kBadParameterErr
// or a 0 answer.
HostGradient* gradientOf(HostCall& call, AIGradientHandle gradient) {
    return Resources::of(call.app()).findGradient(gradient);
}

// If the gradient's document is no longer found, the edit still happens but nothing is marked
// modified.
void modified(HostCall& call, const HostGradient& gradient) {
    if (HostDocument* document = Documents::of(call.app()).find(gradient.document)) document->modified = true;
}

// Only gray, four-colour and three-colour values may be stored in a stop; SetNthGradientStop
// rejects any other kind.
bool storable(const AIColor& color) {
    return color.kind == kGrayColor || color.kind == kFourColor || color.kind == kThreeColor;
}

AIGradientStop hostStop(const GradientStopSpec& spec) { return {spec.midPoint, spec.rampPoint, spec.color, spec.opacity}; }

AIErr DeleteGradient(HostCall& call, AIGradientHandle gradient) {
    HostGradient* found = gradientOf(call, gradient);
    if (!found) return kBadParameterErr;
    // The document is marked while found still refers to the gradient, and removeGradient comes
    // last.
    modified(call, *found);
    Resources::of(call.app()).removeGradient(gradient);
    return kNoErr;
}

AIErr GetGradientName(HostCall& call, AIGradientHandle gradient, AIUnicodeStringRef name) {
    HostGradient* found = gradientOf(call, gradient);
    UnicodeStrings& strings = UnicodeStrings::of(call.app());
    if (!found || !strings.find(name)) return kBadParameterErr;
    strings.setText(name, utf::decodeUtf8(found->spec.name));
    call.outStr(found->spec.name);
    return kNoErr;
}

// A name another gradient of the document has: 'NmUs'. Paint using the gradient follows.
AIErr SetGradientName(HostCall& call, AIGradientHandle gradient, AIUnicodeStringRef name) {
    HostGradient* found = gradientOf(call, gradient);
    const HostString* text = UnicodeStrings::of(call.app()).find(name);
    // An empty name fails as a bad parameter before renameGradient is tried. A refused rename
    // leaves the document unmarked.
    if (!found || !text || text->text.empty()) return kBadParameterErr;
    if (!Resources::of(call.app()).renameGradient(gradient, utf::encodeUtf8(text->text))) return kNameInUseErr;
    modified(call, *found);
    return kNoErr;
}

AIErr GetGradientType(HostCall& call, AIGradientHandle gradient, std::int16_t* type) {
    HostGradient* found = gradientOf(call, gradient);
    if (!found || !type) return kBadParameterErr;
    *type = found->spec.type;
    call.outNum(*type);
    return kNoErr;
}

AIErr SetGradientType(HostCall& call, AIGradientHandle gradient, std::int16_t type) {
    HostGradient* found = gradientOf(call, gradient);
    // Only linear and radial types are accepted; any other value fails and leaves the stored type
    // unchanged.
    if (!found || (type != kLinearGradient && type != kRadialGradient)) return kBadParameterErr;
    found->spec.type = type;
    modified(call, *found);
    return kNoErr;
}

AIErr GetGradientStopCount(HostCall& call, AIGradientHandle gradient, std::int16_t* count) {
    HostGradient* found = gradientOf(call, gradient);
    if (!found || !count) return kBadParameterErr;
    *count = static_cast<std::int16_t>(found->spec.stops.size());
    call.outNum(*count);
    return kNoErr;
}

// The stop at n, or null when n is outside the stops.
GradientStopSpec* stopAt(HostGradient* gradient, std::int16_t n) {
    // A null gradient falls through the same test as an out-of-range n, so callers can pass
    // gradientOf's result straight in.
    if (!gradient || n < 0 || static_cast<std::size_t>(n) >= gradient->spec.stops.size()) return nullptr;
    return &gradient->spec.stops[static_cast<std::size_t>(n)];
}

AIErr GetNthGradientStop(HostCall& call, AIGradientHandle gradient, std::int16_t n, AIGradientStop* stop) {
    const GradientStopSpec* found = stopAt(gradientOf(call, gradient), n);
    if (!found || !stop) return kBadParameterErr;
    *stop = hostStop(*found);
    // Only the ramp point goes to the trace, not the colour or opacity.
    call.outReal(stop->rampPoint);
    return kNoErr;
}

AIErr SetNthGradientStop(HostCall& call, AIGradientHandle gradient, std::int16_t n, const AIGradientStop* stop) {
    HostGradient* owner = gradientOf(call, gradient);
    GradientStopSpec* found = stopAt(owner, n);
    // The stop's colour kind is checked here, before any field is overwritten.
    if (!found || !stop || !storable(stop->color)) return kBadParameterErr;
    *found = {std::clamp<AIReal>(stop->midPoint, 0, 100), std::clamp<AIReal>(stop->rampPoint, 0, 100), stop->color,
              std::clamp<AIReal>(stop->opacity, 0, 1)};
    modified(call, *owner);
    return kNoErr;
}

AIErr InsertGradientStop(HostCall& call, AIGradientHandle gradient, std::int16_t n, AIGradientStop* stop) {
    HostGradient* found = gradientOf(call, gradient);
    // n may equal the stop count, which appends after the last stop.
    if (!found || !stop || n < 0 || static_cast<std::size_t>(n) > found->spec.stops.size()) return kBadParameterErr;
    auto& stops = found->spec.stops;
    const std::size_t at = static_cast<std::size_t>(n);
    // With no stop before the insertion point, the left bound is 0, and with none after it, the
    // right bound is 100. For example, if the last stop sits at 80, appending gives 90; with stops
    // at 0 and 100, n = 1 gives 50.
    const AIReal left = at > 0 ? stops[at - 1].rampPoint : 0;
    const AIReal right = at < stops.size() ? stops[at].rampPoint : 100;
    GradientStopSpec made;
    made.rampPoint = (left + right) / 2;
    // The colour is taken from the gradient before the insert, so the new stop matches what the
    // gradient already showed at that point. Its midpoint and opacity keep GradientStopSpec's
    // defaults.
    made.color = gradientColorAt(found->spec, made.rampPoint);
    stops.insert(stops.begin() + n, made);
    *stop = hostStop(made);
    modified(call, *found);
    call.outReal(stop->rampPoint);
    return kNoErr;
}

AIErr DeleteGradientStop(HostCall& call, AIGradientHandle gradient, std::int16_t n, AIGradientStop* stop) {
    HostGradient* owner = gradientOf(call, gradient);
    const GradientStopSpec* found = stopAt(owner, n);
    // owner is only dereferenced after found proved non-null, which needs a live gradient. The
    // stop-count test fails before the stop argument is written.
    if (!found || !stop || owner->spec.stops.size() <= kMinimumStops) return kBadParameterErr;
    *stop = hostStop(*found);
    owner->spec.stops.erase(owner->spec.stops.begin() + n);
    modified(call, *owner);
    return kNoErr;
}

Answer<AIBoolean> ValidateGradient(HostCall& call, AIGradientHandle gradient) {
    // The answer is 1 for a live handle and 0 otherwise; this call never reports an error.
    return AIBoolean{gradientOf(call, gradient) != nullptr};
}

AIErr GetGradientColorAt(HostCall& call, AIGradientHandle gradient, AIReal percent, AIColor* color) {
    HostGradient* found = gradientOf(call, gradient);
    if (!found || !color) return kBadParameterErr;
    *color = gradientColorAt(found->spec, std::clamp<AIReal>(percent, 0, 100));
    call.outNum(color->kind);
    return kNoErr;
}

void recordName(HostCall& call, AIGradientHandle gradient, AIUnicodeStringRef name) {
    // This records SetGradientName's string argument through UnicodeStrings::traced rather than as
    // a bare handle.
    call.handle(gradient).arg(UnicodeStrings::of(call.app()).traced(name));
}

}  // namespace

namespace suites {
const SuiteDef& gradientSuite() {
    using T = AIGradientSuite;
    static T table{};
    // The table and its definition are built once, on the first call.
    static const SuiteDef def = SuiteBuilder(table, kAIGradientSuite, kAIGradientSuiteVersion)
                                    .fn<&T::DeleteGradient, &DeleteGradient>("DeleteGradient")
                                    .fn<&T::GetGradientName, &GetGradientName>("GetGradientName")
                                    .fn<&T::SetGradientName, &SetGradientName, &recordName>("SetGradientName")
                                    .fn<&T::GetGradientType, &GetGradientType>("GetGradientType")
                                    .fn<&T::SetGradientType, &SetGradientType>("SetGradientType")
                                    .fn<&T::GetGradientStopCount, &GetGradientStopCount>("GetGradientStopCount")
                                    .fn<&T::GetNthGradientStop, &GetNthGradientStop>("GetNthGradientStop")
                                    .fn<&T::SetNthGradientStop, &SetNthGradientStop>("SetNthGradientStop")
                                    .fn<&T::InsertGradientStop, &InsertGradientStop>("InsertGradientStop")
                                    .fn<&T::DeleteGradientStop, &DeleteGradientStop>("DeleteGradientStop")
                                    .fn<&T::ValidateGradient, &ValidateGradient>("ValidateGradient")
                                    .fn<&T::GetGradientColorAt, &GetGradientColorAt>("GetGradientColorAt")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
