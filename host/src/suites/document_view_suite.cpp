// "AI Document View Suite" 16: the views of the current document. Each open document
// has exactly one view, made when it opens, showing what its ViewSpec says.
#include <sdk/ai_document_view.h>

#include <cmath>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

// Pi, used in turned to convert degrees to radians.
constexpr double kPi = 3.14159265358979323846;

// Null when no document is current or the current handle is not found.
HostDocument* currentDocument(Application& app) {
    Documents& documents = Documents::of(app);
    return documents.find(documents.current());
}

ViewSpec* viewOf(HostCall& call, AIDocumentViewHandle view) {
    // A view is found through the document that owns it, and the returned ViewSpec lives inside
    // that document.
    HostDocument* document = Documents::of(call.app()).findByView(view);
    return document != nullptr ? &document->viewState : nullptr;
}

// (x, y) turned by `degrees` counter-clockwise.
AIRealPoint turned(double x, double y, double degrees) {
    // Converts degrees to radians for the standard rotation. For example, turned(1, 0, 90) gives
    // about (0, 1).
    const double a = degrees * kPi / 180.0;
    return {x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
}

// The window pixel of an artwork point; false when it lies beyond the host's integer points.
bool toView(const ViewSpec& v, AIRealPoint p, AIPoint& out) {
    // Takes the point relative to the view centre and turns it by minus the view rotation, undoing
    // the turn that toArtwork applies.
    const AIRealPoint r = turned(p.h - v.center.h, p.v - v.center.v, -v.rotation);
    // Zoom scales artwork units to pixels, and the window centre is added back. For example,
    // centre (100, 100), zoom 2, no rotation and an 800 by 600 window map point (110, 90) to pixel
    // (420, 320).
    const double h = std::round(r.h * v.zoom) + v.width / 2;
    // The vertical axis is negated, so artwork y rising upward maps to pixel rows counting
    // downward.
    const double vv = std::round(-r.v * v.zoom) + v.height / 2;
    constexpr double kLimit = 2147483647.0;
    // The negated <= test also rejects NaN, because NaN compares false, so the cast never sees NaN
    // or a value beyond the int32 range.
    if (!(std::fabs(h) <= kLimit && std::fabs(vv) <= kLimit)) return false;
    out = {static_cast<std::int32_t>(h), static_cast<std::int32_t>(vv)};
    return true;
}

AIRealPoint toArtwork(const ViewSpec& v, double h, double vv) {
    // Inverts toView without rounding: it removes the window centre, divides by zoom, negates the
    // vertical, turns by +rotation and adds the centre. Pixel (420, 320) in the example above
    // returns to (110, 90).
    const AIRealPoint r = turned((h - v.width / 2) / v.zoom, -(vv - v.height / 2) / v.zoom, v.rotation);
    return {v.center.h + r.h, v.center.v + r.v};
}

// Rejects zero, negatives, infinities and NaN, because toArtwork divides by the zoom.
bool usableZoom(AIReal zoom) { return std::isfinite(zoom) && zoom > 0; }

AIErr GetDocumentViewBounds(HostCall& call, AIDocumentViewHandle view, AIRealRect* bounds) {
    const ViewSpec* v = viewOf(call, view);
    if (!v || !bounds) return kBadParameterErr;
    // The artwork the window's corners show, as the smallest upright rectangle.
    const AIRealPoint corners[] = {toArtwork(*v, 0, 0), toArtwork(*v, v->width, 0), toArtwork(*v, 0, v->height),
                                   toArtwork(*v, v->width, v->height)};
    *bounds = {corners[0].h, corners[0].v, corners[0].h, corners[0].v};
    for (const AIRealPoint& c : corners) {
        bounds->left = std::min(bounds->left, c.h);
        bounds->right = std::max(bounds->right, c.h);
        // Artwork y grows upward, so top takes the maximum and bottom the minimum. Under rotation
        // the rectangle covers more than the window shows.
        bounds->top = std::max(bounds->top, c.v);
        bounds->bottom = std::min(bounds->bottom, c.v);
    }
    // Reported in left, top, right, bottom order.
    call.outReal(bounds->left).outReal(bounds->top).outReal(bounds->right).outReal(bounds->bottom);
    return kNoErr;
}

AIErr GetDocumentViewCenter(HostCall& call, AIDocumentViewHandle view, AIRealPoint* center) {
    const ViewSpec* v = viewOf(call, view);
    if (!v || !center) return kBadParameterErr;
    *center = v->center;
    call.outReal(center->h).outReal(center->v);
    return kNoErr;
}

AIErr SetDocumentViewCenter(HostCall& call, AIDocumentViewHandle view, AIRealPoint center) {
    ViewSpec* v = viewOf(call, view);
    // Non-finite centres are refused, so later conversions never pick up NaN or infinity from the
    // centre.
    if (!v || !std::isfinite(center.h) || !std::isfinite(center.v)) return kBadParameterErr;
    v->center = center;
    return kNoErr;
}

AIErr GetDocumentViewZoom(HostCall& call, AIDocumentViewHandle view, AIReal* zoom) {
    const ViewSpec* v = viewOf(call, view);
    if (!v || !zoom) return kBadParameterErr;
    *zoom = v->zoom;
    call.outReal(*zoom);
    return kNoErr;
}

AIErr SetDocumentViewZoom(HostCall& call, AIDocumentViewHandle view, AIReal zoom) {
    ViewSpec* v = viewOf(call, view);
    if (!v || !usableZoom(zoom)) return kBadParameterErr;
    // Only the zoom changes and the centre stays, so the view scales about the window centre.
    v->zoom = zoom;
    return kNoErr;
}

// The same zoom, but the artwork at the window's top-left corner stays there.
AIErr SetDocumentViewZoomDirect(HostCall& call, AIDocumentViewHandle view, AIReal zoom) {
    ViewSpec* v = viewOf(call, view);
    if (!v || !usableZoom(zoom)) return kBadParameterErr;
    // The artwork point at pixel (0, 0) is taken before the zoom changes.
    const AIRealPoint corner = toArtwork(*v, 0, 0);
    v->zoom = zoom;
    // offset is the artwork distance from the centre to the top-left pixel under the new zoom and
    // the current rotation. For example, with no rotation, an 800 by 600 window, old zoom 1,
    // centre (0, 0) and new zoom 2, the corner (-400, 300) and offset (-200, 150) give the new
    // centre (-200, 150).
    const AIRealPoint offset = turned(-(v->width / 2) / zoom, (v->height / 2) / zoom, v->rotation);
    v->center = {corner.h - offset.h, corner.v - offset.v};
    return kNoErr;
}

AIErr ArtworkPointToViewPoint(HostCall& call, AIDocumentViewHandle view, AIRealPoint artworkPoint, AIPoint* viewPoint) {
    const ViewSpec* v = viewOf(call, view);
    AIPoint result{0, 0};
    // *viewPoint is written only after toView succeeds, so a point outside the int32 range leaves
    // it unchanged.
    if (!v || !viewPoint || !toView(*v, artworkPoint, result)) return kBadParameterErr;
    *viewPoint = result;
    call.outNum(viewPoint->h).outNum(viewPoint->v);
    return kNoErr;
}

AIErr ViewPointToArtworkPoint(HostCall& call, AIDocumentViewHandle view, AIPoint viewPoint, AIRealPoint* artworkPoint) {
    const ViewSpec* v = viewOf(call, view);
    if (!v || !artworkPoint) return kBadParameterErr;
    *artworkPoint = toArtwork(*v, viewPoint.h, viewPoint.v);
    call.outReal(artworkPoint->h).outReal(artworkPoint->v);
    return kNoErr;
}

AIErr CountDocumentViews(HostCall& call, ASInt32* count) {
    if (!count) return kBadParameterErr;
    *count = currentDocument(call.app()) ? 1 : 0;
    call.outNum(*count);
    return kNoErr;
}

AIErr GetNthDocumentView(HostCall& call, ASInt32 index, AIDocumentViewHandle* view) {
    if (!view) return kBadParameterErr;
    const HostDocument* document = currentDocument(call.app());
    if (!document) return kNoDocumentErr;
    // The document check comes before the index, so with no document any index gives
    // kNoDocumentErr. With a document, only index 0 succeeds.
    if (index != 0) return kBadParameterErr;
    *view = document->view;
    call.outHandle(*view);
    return kNoErr;
}

AIErr SetScreenMode(HostCall& call, AIDocumentViewHandle view, ASInt32 mode) {
    ViewSpec* v = viewOf(call, view);
    // Modes 0 through 4 are stored as given, and nothing else in the view changes.
    if (!v || mode < 0 || mode > 4) return kBadParameterErr;
    v->screenMode = mode;
    return kNoErr;
}

AIErr GetScreenMode(HostCall& call, AIDocumentViewHandle view, ASInt32* mode) {
    const ViewSpec* v = viewOf(call, view);
    if (!v || !mode) return kBadParameterErr;
    *mode = v->screenMode;
    call.outNum(*mode);
    return kNoErr;
}

AIErr SetDocumentViewRotation(HostCall& call, AIDocumentViewHandle view, AIRealPoint point, AIReal degrees) {
    ViewSpec* v = viewOf(call, view);
    // toView and toArtwork turn about the view centre. The stored point is read back only by
    // GetDocumentViewRotation.
    if (!v || !std::isfinite(point.h) || !std::isfinite(point.v) || !std::isfinite(degrees)) return kBadParameterErr;
    v->rotationPoint = point;
    v->rotation = degrees;
    return kNoErr;
}

AIErr GetDocumentViewRotation(HostCall& call, AIDocumentViewHandle view, AIRealPoint* point, AIReal* degrees) {
    const ViewSpec* v = viewOf(call, view);
    if (!v || !point || !degrees) return kBadParameterErr;
    *point = v->rotationPoint;
    *degrees = v->rotation;
    call.outReal(point->h).outReal(point->v).outReal(*degrees);
    return kNoErr;
}

AIErr ResetDocumentViewRotation(HostCall& call, AIDocumentViewHandle view) {
    ViewSpec* v = viewOf(call, view);
    if (!v) return kBadParameterErr;
    // Only the angle is cleared, and the rotation point keeps its last value.
    v->rotation = 0;
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& documentViewSuite() {
    using T = AIDocumentViewSuite;
    static T table{};
    // GetDocumentViewZoomDirect shares GetDocumentViewZoom, and each Fixed conversion shares its
    // plain counterpart, so each pair behaves the same.
    static const SuiteDef def =
        SuiteBuilder(table, kAIDocumentViewSuite, kAIDocumentViewSuiteVersion)
            .fn<&T::GetDocumentViewBounds, &GetDocumentViewBounds>("GetDocumentViewBounds")
            .fn<&T::GetDocumentViewCenter, &GetDocumentViewCenter>("GetDocumentViewCenter")
            .fn<&T::SetDocumentViewCenter, &SetDocumentViewCenter>("SetDocumentViewCenter")
            .fn<&T::GetDocumentViewZoomDirect, &GetDocumentViewZoom>("GetDocumentViewZoomDirect")
            .fn<&T::GetDocumentViewZoom, &GetDocumentViewZoom>("GetDocumentViewZoom")
            .fn<&T::SetDocumentViewZoom, &SetDocumentViewZoom>("SetDocumentViewZoom")
            .fn<&T::SetDocumentViewZoomDirect, &SetDocumentViewZoomDirect>("SetDocumentViewZoomDirect")
            .fn<&T::ArtworkPointToViewPoint, &ArtworkPointToViewPoint>("ArtworkPointToViewPoint")
            .fn<&T::ViewPointToArtworkPoint, &ViewPointToArtworkPoint>("ViewPointToArtworkPoint")
            .fn<&T::CountDocumentViews, &CountDocumentViews>("CountDocumentViews")
            .fn<&T::GetNthDocumentView, &GetNthDocumentView>("GetNthDocumentView")
            .fn<&T::SetScreenMode, &SetScreenMode>("SetScreenMode")
            .fn<&T::GetScreenMode, &GetScreenMode>("GetScreenMode")
            .fn<&T::SetDocumentViewRotation, &SetDocumentViewRotation>("SetDocumentViewRotation")
            .fn<&T::GetDocumentViewRotation, &GetDocumentViewRotation>("GetDocumentViewRotation")
            .fn<&T::ResetDocumentViewRotation, &ResetDocumentViewRotation>("ResetDocumentViewRotation")
            .fn<&T::FixedArtworkPointToViewPoint, &ArtworkPointToViewPoint>("FixedArtworkPointToViewPoint")
            .fn<&T::FixedViewPointToArtworkPoint, &ViewPointToArtworkPoint>("FixedViewPointToArtworkPoint")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
