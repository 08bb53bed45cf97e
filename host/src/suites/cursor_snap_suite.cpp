// "AI Cursor Snap Suite" 16: snapping a tool's cursor point. The host's only snapping is
// to a grid of whole points, done when the control string asks for the grid ("G");
// otherwise the point comes back unchanged. Whether smart snapping is on is a setting.
#include <sdk/ai_cursor_snap.h>

#include <cmath>
#include <cstring>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

bool isView(Application& app, AIDocumentViewHandle view) { return Documents::of(app).findByView(view) != nullptr; }

// Traced as code 0 and the answer.
Answer<AIBoolean> SmartSnapActive(HostCall& call, AIDocumentViewHandle view) {
    const bool active = isView(call.app(), view) && call.app().settings().smartSnap;
    call.outNum(active ? 1 : 0);
    return {active, kNoErr};
}

AIErr SnapPoint(HostCall& call, AIDocumentViewHandle view, AIRealPoint point, const AIEvent* event, const char* control,
                AIRealPoint* snapped) {
    if (!isView(call.app(), view) || !control || !snapped) return kBadParameterErr;
    const bool toGrid = std::strchr(control, 'G') != nullptr;
    *snapped = toGrid ? AIRealPoint{std::round(point.h), std::round(point.v)} : point;
    call.outReal(snapped->h).outReal(snapped->v);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& cursorSnapSuite() {
    using T = AICursorSnapSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAICursorSnapSuite, kAICursorSnapSuiteVersion)
                                    .fn<&T::SmartSnapActive, &SmartSnapActive>("SmartSnapActive")
                                    .fn<&T::SnapPoint, &SnapPoint>("SnapPoint")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
