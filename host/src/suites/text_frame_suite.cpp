// "AI Text Frame Suite" 4: the text engine's frame and range of text frame art.
#include <sdk/ai_text_frame.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/errors.h>
#include <aihost/suite.h>
#include <aihost/text_engine.h>

#include "../art_edit.h"

namespace aihost {
namespace {

// A point text frame of a story of its own, empty, with default features (host decision
// 5), its first baseline at the anchor; placed like "AI Art Suite" NewArt places art.
AIErr NewPointText(HostCall& call, ASInt16 order, AIArtHandle prep, AITextOrientation orientation, AIRealPoint anchor,
                   AIArtHandle* newTextFrame) {
    // Orientation is accepted only as 0 or 1. The check runs before the document lookup, so a bad
    // argument gives kBadParameterErr even when no document is open.
    if (!newTextFrame || orientation < 0 || orientation > 1) return kBadParameterErr;
    Application& app = call.app();
    const AIDocumentHandle document = Documents::of(app).current();
    if (!document) return kNoDocumentErr;
    ArtSpec spec;
    spec.properties.type = ArtType::TextFrame;
    spec.properties.frame.anchor = anchor;
    Artwork& artwork = Documents::of(app).artwork();
    // The art is made first and only then placed by order and prep. If placing fails, the new art
    // is disposed, so no unplaced frame is left in the artwork.
    const AIArtHandle made = artwork.makeArt(document, spec);
    if (const AIErr code = art_edit::place(app, document, made, order, prep)) {
        artwork.disposeArt(made);
        return code;
    }
    // The new frame is marked modified only after placement succeeded. The handle then goes both
    // to the caller and to the trace.
    art_edit::modified(app, made);
    *newTextFrame = made;
    call.outHandle(made);
    return kNoErr;
}

AIErr GetATETextRange(HostCall& call, AIArtHandle art, ATE::TextRangeRef* range) {
    TextEngine& engine = TextEngine::of(call.app());
    // Art that the text engine maps to no story is refused, as is a null out pointer. This
    // includes art that is not a text frame.
    if (!engine.storyOfFrame(art) || !range) return kBadParameterErr;
    AteObject object;
    // The range object carries only a span, the frame's span of its story. The frame object made
    // by GetATETextFrame carries only the art.
    object.span = engine.frameSpan(art, true);
    *range = static_cast<ATE::TextRangeRef>(engine.make(AteKind::TextRange, std::move(object)));
    call.outHandle(*range);
    return kNoErr;
}

AIErr GetATETextFrame(HostCall& call, AIArtHandle art, ATE::TextFrameRef* frame) {
    TextEngine& engine = TextEngine::of(call.app());
    if (!engine.storyOfFrame(art) || !frame) return kBadParameterErr;
    AteObject object;
    // The art handle is kept so that GetAITextFrame can map this text engine frame back to its
    // art.
    object.art = art;
    *frame = static_cast<ATE::TextFrameRef>(engine.make(AteKind::TextFrame, std::move(object)));
    call.outHandle(*frame);
    return kNoErr;
}

AIErr GetAITextFrame(HostCall& call, ATE::TextFrameRef frame, AIArtHandle* art) {
    TextEngine& engine = TextEngine::of(call.app());
    const AteObject* f = engine.find(AteKind::TextFrame, frame);
    // The frame must be a TextFrame object the engine knows, and its art must still map to a
    // story. A frame whose art has since lost its story is refused.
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
                                    .fn<&T::NewPointText, &NewPointText>("NewPointText")
                                    .fn<&T::GetATETextRange, &GetATETextRange>("GetATETextRange")
                                    .fn<&T::GetATETextFrame, &GetATETextFrame>("GetATETextFrame")
                                    .fn<&T::GetAITextFrame, &GetAITextFrame>("GetAITextFrame")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
