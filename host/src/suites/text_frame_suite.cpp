// "AI Text Frame Suite" 4: the text engine's frame and range of text frame art.
#include <sdk/ai_text_frame.h>

#include <aihost/suite.h>
#include <aihost/text_engine.h>

namespace aihost {
namespace {

AIErr GetATETextRange(HostCall& call, AIArtHandle art, ATE::TextRangeRef* range) {
    TextEngine& engine = TextEngine::of(call.app());
    if (!engine.storyOfFrame(art) || !range) return kBadParameterErr;
    AteObject object;
    object.span = engine.frameSpan(art, true);
    *range = static_cast<ATE::TextRangeRef>(engine.make(AteKind::TextRange, std::move(object)));
    call.outHandle(*range);
    return kNoErr;
}

AIErr GetATETextFrame(HostCall& call, AIArtHandle art, ATE::TextFrameRef* frame) {
    TextEngine& engine = TextEngine::of(call.app());
    if (!engine.storyOfFrame(art) || !frame) return kBadParameterErr;
    AteObject object;
    object.art = art;
    *frame = static_cast<ATE::TextFrameRef>(engine.make(AteKind::TextFrame, std::move(object)));
    call.outHandle(*frame);
    return kNoErr;
}

AIErr GetAITextFrame(HostCall& call, ATE::TextFrameRef frame, AIArtHandle* art) {
    TextEngine& engine = TextEngine::of(call.app());
    const AteObject* f = engine.find(AteKind::TextFrame, frame);
    if (!f || !engine.storyOfFrame(f->art) || !art) return kBadParameterErr;
    *art = f->art;
    call.outHandle(*art);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& aiTextFrameSuite() {
    using T = AITextFrameSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAITextFrameSuite, kAITextFrameSuiteVersion)
                                    .fn<&T::GetATETextRange, &GetATETextRange>("GetATETextRange")
                                    .fn<&T::GetATETextFrame, &GetATETextFrame>("GetATETextFrame")
                                    .fn<&T::GetAITextFrame, &GetAITextFrame>("GetAITextFrame")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
