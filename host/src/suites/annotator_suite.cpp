// "AI Annotator Suite" 6 and "AI Annotator Drawer Suite" 9: annotators, redraw requests
// and what an annotator draws with (see aihost/annotators.h).
#include <sdk/ai_annotator.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <aihost/annotators.h>
#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

std::string realText(double value) {
    char text[40];
    // %.17g prints enough digits for the double to read back unchanged, and 40 bytes hold the
    // longest such text.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

AIErr AddAnnotator(HostCall& call, SPPluginRef self, const char* name, AIAnnotatorHandle* annotator) {
    if (!self || !name || !annotator) return kBadParameterErr;
    *annotator = Annotators::of(call.app()).add(self, name);
    call.outHandle(*annotator);
    return kNoErr;
}

AIErr SetAnnotatorActive(HostCall& call, AIAnnotatorHandle annotator, AIBoolean active) {
    HostAnnotator* found = Annotators::of(call.app()).find(annotator);
    if (!found) return kBadParameterErr;
    // Any nonzero AIBoolean counts as active, and GetAnnotatorActive reports it back as exactly 0
    // or 1.
    found->active = active != 0;
    return kNoErr;
}

AIErr GetAnnotatorActive(HostCall& call, AIAnnotatorHandle annotator, AIBoolean* active) {
    const HostAnnotator* found = Annotators::of(call.app()).find(annotator);
    if (!found || !active) return kBadParameterErr;
    *active = found->active ? 1 : 0;
    call.outNum(*active);
    return kNoErr;
}

AIErr InvalAnnotationRect(HostCall& call, AIDocumentViewHandle view, AIRect rect) {
    // The view must belong to a known document, and the rectangle is passed on without being
    // checked.
    if (!Documents::of(call.app()).findByView(view)) return kBadParameterErr;
    Annotators::of(call.app()).invalidate(view, rect);
    return kNoErr;
}

// A drawer call is answered only during its draw.
template <class F>
AIErr onDrawer(HostCall& call, AIAnnotatorDrawer* drawer, F&& recordCall) {
    Annotators& annotators = Annotators::of(call.app());
    if (!annotators.isOpenDrawer(drawer)) return kBadParameterErr;
    // The lambda runs only after the drawer check passes, so no text is built or recorded for a
    // refused call.
    annotators.record(recordCall());
    return kNoErr;
}

AIErr SetColor(HostCall& call, AIAnnotatorDrawer* drawer, AIRGBColor color) {
    return onDrawer(call, drawer, [&] {
        // The text is recorded as "SetColor" followed by the red, green and blue values.
        return "SetColor " + std::to_string(color.red) + " " + std::to_string(color.green) + " " +
               std::to_string(color.blue);
    });
}

void recordColor(HostCall& call, AIAnnotatorDrawer* drawer, AIRGBColor color) {
    // Logs the drawer handle and the three components; the other drawer functions are listed
    // without a logging function of their own.
    call.handle(drawer).num(color.red).num(color.green).num(color.blue);
}

AIErr SetLineWidth(HostCall& call, AIAnnotatorDrawer* drawer, AIReal width) {
    return onDrawer(call, drawer, [&] { return "SetLineWidth " + realText(width); });
}

AIErr SetFontSize(HostCall& call, AIAnnotatorDrawer* drawer, AIReal points) {
    // NaN, infinities, zero and negative sizes are refused before the drawer is checked.
    if (!std::isfinite(points) || points <= 0) return kBadParameterErr;
    return onDrawer(call, drawer, [&] { return "SetFontSize " + realText(points); });
}

AIErr SetFontByFontKey(HostCall& call, AIAnnotatorDrawer* drawer, AIFontKey font) {
    // A null font key is refused before the drawer is checked.
    if (!font) return kBadParameterErr;
    return onDrawer(call, drawer, [&] { return "SetFontByFontKey " + handles::label(font); });
}

AIErr SetOpacity(HostCall& call, AIAnnotatorDrawer* drawer, AIReal opacity) {
    // The negated range test also refuses NaN, because every comparison with NaN is false; 0 and 1
    // are accepted and 1.5 is refused.
    if (!(opacity >= 0 && opacity <= 1)) return kBadParameterErr;
    return onDrawer(call, drawer, [&] { return "SetOpacity " + realText(opacity); });
}

}  // namespace

namespace suites {
const SuiteDef& annotatorSuite() {
    using T = AIAnnotatorSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIAnnotatorSuite, kAIAnnotatorSuiteVersion)
                                    .fn<&T::AddAnnotator, &AddAnnotator>("AddAnnotator")
                                    .fn<&T::SetAnnotatorActive, &SetAnnotatorActive>("SetAnnotatorActive")
                                    .fn<&T::GetAnnotatorActive, &GetAnnotatorActive>("GetAnnotatorActive")
                                    .fn<&T::InvalAnnotationRect, &InvalAnnotationRect>("InvalAnnotationRect")
                                    .build();
    return def;
}

const SuiteDef& annotatorDrawerSuite() {
    using T = AIAnnotatorDrawerSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIAnnotatorDrawerSuite, kAIAnnotatorDrawerSuiteVersion)
                                    .fn<&T::SetColor, &SetColor, &recordColor>("SetColor")
                                    .fn<&T::SetLineWidth, &SetLineWidth>("SetLineWidth")
                                    .fn<&T::SetFontSize, &SetFontSize>("SetFontSize")
                                    .fn<&T::SetFontByFontKey, &SetFontByFontKey>("SetFontByFontKey")
                                    .fn<&T::SetOpacity, &SetOpacity>("SetOpacity")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
