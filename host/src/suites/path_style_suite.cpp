// "AI Path Style Suite" 14: the path style of path art. Process colours are kept as RGB
// (gray and four-colour paint is converted); custom-colour, gradient and pattern paint is
// kept by its resource (paints.h), and a record naming no resource of the art's document
// answers 'PARM'. A dash length outside 0 to 6 answers 'PARM'. Setting needs the art
// unlocked and marks the document modified. The colour walk is color_walk.h's.
#include <algorithm>
#include <cstdio>
#include <utility>

#include <sdk/ai_path_style.h>

#include <aihost/documents.h>
#include <aihost/layers.h>
#include <aihost/suite.h>

#include "../color_walk.h"
#include "../paints.h"

namespace aihost {
namespace {

constexpr int kMaxDashes = 6;

HostArt* findPath(HostCall& call, AIArtHandle art) {
    return Documents::of(call.app()).artwork().findArt(art, ArtType::Path);
}

AIColor toHost(HostCall& call, const HostArt& art, const OptionalPaint& paint) {
    if (paint) return paints::toHost(call.app(), art.document, *paint);
    AIColor out{};
    out.kind = kNoneColor;
    return out;
}

// The paint a colour record gives (none for the none kind); false for a record of no
// resource of the art's document.
bool fromHost(HostCall& call, const HostArt& art, const AIColor& color, std::optional<Paint>& out) {
    if (color.kind == kNoneColor) {
        out.reset();
        return true;
    }
    Paint paint;
    if (!paints::fromHost(call.app(), art.document, color, paint)) return false;
    out = std::move(paint);
    return true;
}

AIErr GetPathStyle(HostCall& call, AIArtHandle path, AIPathStyle* style, AIBoolean* advanced) {
    const HostArt* a = findPath(call, path);
    if (!a || !style) return kBadParameterErr;
    const PathStyle& s = a->properties.style;
    AIPathStyle out{};
    out.fillPaint = s.fill.has_value();
    out.fill = {toHost(call, *a, s.fill), s.fillOverprint};
    out.strokePaint = s.stroke.has_value();
    out.stroke.color = toHost(call, *a, s.stroke);
    out.stroke.overprint = s.strokeOverprint;
    out.stroke.width = s.strokeWidth;
    // A document file may give more dashes than the record holds: the first six are told.
    const std::size_t dashes = std::min<std::size_t>(s.dashes.size(), kMaxDashes);
    out.stroke.dash.length = static_cast<ASInt16>(dashes);
    out.stroke.dash.offset = static_cast<float>(s.dashOffset);
    for (std::size_t i = 0; i < dashes; ++i) out.stroke.dash.array[i] = static_cast<float>(s.dashes[i]);
    out.stroke.cap = s.cap;
    out.stroke.join = s.join;
    out.stroke.miterLimit = s.miterLimit;
    out.evenOdd = s.evenOdd;
    out.resolution = s.resolution;
    *style = out;
    if (advanced) *advanced = 0;
    call.outNum(out.fillPaint).outNum(out.strokePaint).outReal(out.stroke.width).outNum(out.stroke.dash.length);
    return kNoErr;
}

AIErr SetPathStyle(HostCall& call, AIArtHandle path, const AIPathStyle* style) {
    HostArt* a = findPath(call, path);
    if (!a || !style) return kBadParameterErr;
    const AIDashStyle& dash = style->stroke.dash;
    if (dash.length < 0 || dash.length > kMaxDashes || style->stroke.width < 0) return kBadParameterErr;
    PathStyle s = a->properties.style;
    std::optional<Paint> fill, stroke;
    if (style->fillPaint && !fromHost(call, *a, style->fill.color, fill)) return kBadParameterErr;
    if (style->strokePaint && !fromHost(call, *a, style->stroke.color, stroke)) return kBadParameterErr;
    Documents& documents = Documents::of(call.app());
    if (layers::artLocked(documents, path)) return kLockedErr;
    s.fill = fill;
    s.stroke = stroke;
    s.fillOverprint = style->fill.overprint != 0;
    s.strokeOverprint = style->stroke.overprint != 0;
    s.strokeWidth = style->stroke.width;
    s.dashes.assign(dash.array, dash.array + dash.length);
    s.dashOffset = dash.offset;
    s.cap = style->stroke.cap;
    s.join = style->stroke.join;
    s.miterLimit = style->stroke.miterLimit;
    s.evenOdd = style->evenOdd != 0;
    s.resolution = style->resolution;
    a->properties.style = s;
    documents.find(a->document)->modified = true;
    return kNoErr;
}

// The colour walk: of the art and what it holds, or of the current document for null art.
AIErr VisitColors(HostCall& call, AIArtHandle art, AIVisitColorProc visit, void* userData, ASUInt32 flags,
                  AIBoolean* altered) {
    Documents& documents = Documents::of(call.app());
    if (!visit || (art && !documents.artwork().findArt(art))) return kBadParameterErr;
    if (!art && !documents.current()) return kNoDocumentErr;
    bool changed = false;
    const AIErr result = colorwalk::walk(call.app(), art, visit, userData, flags, changed);
    if (altered) *altered = changed;
    call.outNum(changed);
    return result;
}

// The trace shows the art and the control flags in hexadecimal.
void recordVisitColors(HostCall& call, AIArtHandle art, AIVisitColorProc, void*, ASUInt32 flags, AIBoolean*) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(flags));
    call.handle(art).arg(text);
}

// The trace shows what the record paints: fill and stroke switches, width, dash length.
void recordSetPathStyle(HostCall& call, AIArtHandle path, const AIPathStyle* style) {
    call.handle(path);
    if (!style) {
        call.arg("null");
        return;
    }
    call.num(style->fillPaint).num(style->strokePaint).real(style->stroke.width).num(style->stroke.dash.length);
}

}  // namespace

namespace suites {
const SuiteDef& pathStyleSuite() {
    using T = AIPathStyleSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIPathStyleSuite, kAIPathStyleSuiteVersion)
                                    .fn<&T::GetPathStyle, &GetPathStyle>("GetPathStyle")
                                    .fn<&T::SetPathStyle, &SetPathStyle, &recordSetPathStyle>("SetPathStyle")
                                    .fn<&T::VisitColors, &VisitColors, &recordVisitColors>("VisitColors")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
