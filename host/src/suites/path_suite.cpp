// "AI Path Suite" 13: a path's anchors, closed and guide flags, area and length. Every
// function takes live path art (type 2); other art, a dead handle or a null out pointer
// answer 'PARM'.
#include <sdk/ai_path.h>

#include "../bezier.h"

#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

// The flatness the area is measured at: a thousandth of a point, far finer than any drawing.
constexpr AIReal kAreaFlatness = 0.001;

const HostArt* findPath(HostCall& call, AIArtHandle art) {
    return Documents::of(call.app()).artwork().findArt(art, ArtType::Path);
}

AIErr GetPathSegmentCount(HostCall& call, AIArtHandle path, ASInt16* count) {
    const HostArt* a = findPath(call, path);
    if (!a || !count) return kBadParameterErr;
    *count = static_cast<ASInt16>(a->properties.anchors.size());
    call.outNum(*count);
    return kNoErr;
}

// Only anchors the path has: a start or count below 0, or a range past the last anchor,
// answers 'PARM' and writes nothing.
AIErr GetPathSegments(HostCall& call, AIArtHandle path, ASInt16 start, ASInt16 count, AIPathSegment* segments) {
    const HostArt* a = findPath(call, path);
    if (!a) return kBadParameterErr;
    const std::vector<Anchor>& anchors = a->properties.anchors;
    if (start < 0 || count < 0 || static_cast<std::size_t>(start) + static_cast<std::size_t>(count) > anchors.size())
        return kBadParameterErr;
    if (count > 0 && !segments) return kBadParameterErr;
    for (ASInt16 i = 0; i < count; ++i) {
        const Anchor& anchor = anchors[static_cast<std::size_t>(start + i)];
        segments[i] = AIPathSegment{anchor.point, anchor.in, anchor.out, static_cast<ASBoolean>(anchor.corner ? 1 : 0)};
    }
    call.outNum(count);
    return kNoErr;
}

AIErr GetPathClosed(HostCall& call, AIArtHandle path, AIBoolean* closed) {
    const HostArt* a = findPath(call, path);
    if (!a || !closed) return kBadParameterErr;
    *closed = a->properties.closed ? 1 : 0;
    call.outNum(*closed);
    return kNoErr;
}

AIErr GetPathGuide(HostCall& call, AIArtHandle path, AIBoolean* guide) {
    const HostArt* a = findPath(call, path);
    if (!a || !guide) return kBadParameterErr;
    *guide = a->properties.guide ? 1 : 0;
    call.outNum(*guide);
    return kNoErr;
}

AIErr GetPathArea(HostCall& call, AIArtHandle path, AIReal* area) {
    const HostArt* a = findPath(call, path);
    if (!a || !area) return kBadParameterErr;
    *area = bezier::pathArea(a->properties.anchors, a->properties.closed, kAreaFlatness);
    call.outReal(*area);
    return kNoErr;
}

// A flatness of 0 or less measures at the finest flatness the host flattens to.
AIErr GetPathLength(HostCall& call, AIArtHandle path, AIReal* length, AIReal flatness) {
    const HostArt* a = findPath(call, path);
    if (!a || !length) return kBadParameterErr;
    *length = bezier::pathLength(a->properties.anchors, a->properties.closed, flatness);
    call.outReal(*length);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& pathSuite() {
    using T = AIPathSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIPathSuite, kAIPathSuiteVersion)
                                    .fn<&T::GetPathSegmentCount, &GetPathSegmentCount>("GetPathSegmentCount")
                                    .fn<&T::GetPathSegments, &GetPathSegments>("GetPathSegments")
                                    .fn<&T::GetPathClosed, &GetPathClosed>("GetPathClosed")
                                    .fn<&T::GetPathGuide, &GetPathGuide>("GetPathGuide")
                                    .fn<&T::GetPathArea, &GetPathArea>("GetPathArea")
                                    .fn<&T::GetPathLength, &GetPathLength>("GetPathLength")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
