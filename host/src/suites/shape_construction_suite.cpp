// "AI Shape Construction Suite" 8: rectangles as closed paths of four corner anchors.
#include <sdk/ai_art.h>
#include <sdk/ai_shape_construction.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/errors.h>
#include <aihost/suite.h>

#include "../art_edit.h"

namespace aihost {
namespace {

// In, out and the point itself are equal, so the segments on both sides of the anchor are straight
// and the anchor is a sharp corner.
Anchor corner(AIReal h, AIReal v) {
    Anchor anchor;
    anchor.point = anchor.in = anchor.out = {h, v};
    anchor.corner = true;
    return anchor;
}

// Placed above the document's insertion point, or above all art without a live one; the
// four flags are accepted and change nothing here.
AIErr NewPointPointRect(HostCall& call, AIRealPoint topLeft, AIRealPoint bottomRight, AIBoolean, AIBoolean, AIBoolean,
                        ASInt32, AIArtHandle* newArt, void*) {
    // The out pointer is checked before any art is made, so a null pointer leaves the document
    // untouched.
    if (!newArt) return kBadParameterErr;
    Application& app = call.app();
    const AIDocumentHandle document = Documents::of(app).current();
    // With no current document there is nowhere to put the art.
    if (!document) return kNoDocumentErr;
    ArtSpec spec;
    spec.properties.type = ArtType::Path;
    spec.properties.closed = true;
    // Corners run top-left, top-right, bottom-right, bottom-left. For topLeft (0, 10) and
    // bottomRight (20, 0) they are (0,10), (20,10), (20,0), (0,0).
    spec.properties.anchors = {corner(topLeft.h, topLeft.v), corner(bottomRight.h, topLeft.v),
                               corner(bottomRight.h, bottomRight.v), corner(topLeft.h, bottomRight.v)};
    AIArtHandle prep = nullptr;
    const auto& points = ArtSuiteState::of(app).insertionPoint;
    // A stored insertion point is used only while its art still exists; otherwise prep stays null
    // and the rectangle goes above all art.
    if (const auto it = points.find(document); it != points.end() && art_edit::find(app, it->second)) prep = it->second;
    Artwork& artwork = Documents::of(app).artwork();
    const AIArtHandle made = artwork.makeArt(document, spec);
    // When placement fails, the new art is disposed so that no unplaced art stays in the artwork,
    // and the placement error is returned.
    if (const AIErr code = art_edit::place(app, document, made, prep ? kPlaceAbove : kPlaceAboveAll, prep)) {
        artwork.disposeArt(made);
        return code;
    }
    // Marked modified only after it has been placed in the document.
    art_edit::modified(app, made);
    *newArt = made;
    call.outHandle(made);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& shapeConstructionSuite() {
    using T = AIShapeConstructionSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIShapeConstructionSuite, kAIShapeConstructionSuiteVersion)
                                    .fn<&T::NewPointPointRect, &NewPointPointRect>("NewPointPointRect")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
