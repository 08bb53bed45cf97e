/*
 * Converts between the framework's document units and the host's artwork and view coordinates for
 * one view handle. Going to the host, points are divided by the document scale and y is negated;
 * coming back, they are multiplied and negated again. Each host call is skipped when the view
 * suite is missing, leaving zeroed defaults. The fallback forms try the host's fixed conversions
 * first and use the plain ones on failure. Rectangles convert two corners and rebuild the size
 * from their difference.
 */
#include "aip/document/DocumentView.h"

#include <sdk/ai_document_view.h>
#include <sdk/ai_runtime.h>

#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "aip/document/CurrentDocument.h"
#include "core/geo/math/Numeric.h"

namespace zel::aip {

namespace {

// Returns the pointer without loading it; the constructor does the loading.
AIDocumentViewSuite* suite() { return sAIDocumentView; }

// The host's artwork point of an artboard point: y negated, divided by the scale.
AIRealPoint hostPoint(const ArtboardPoint& point, double scale) { return {point.x / scale, -point.y / scale}; }

// The inverse of hostPoint: a host point of (10, -20) at scale 2 becomes (20, 40), and hostPoint
// maps it back.
ArtboardPoint artboardPoint(const AIRealPoint& host, double scale) { return {host.h * scale, -host.v * scale}; }

// View points are integers; halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
AIPoint roundedPoint(const Point& point) {
    return {static_cast<ASInt32>(zel::geo::roundHalfAwayFromZero(point.x)),
            static_cast<ASInt32>(zel::geo::roundHalfAwayFromZero(point.y))};
}

// A rectangle converted corner by corner: the top-left corner and origin + size.
template <class To, class From, class Convert>
To cornerByCorner(const From& rect, Convert convert) {
    const auto first = convert(rect.origin.x, rect.origin.y);
    const auto second = convert(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height);
    // The size is the difference of the converted corners, so it carries whatever sign the mapping
    // gives it.
    return To(first.x, first.y, second.x - first.x, second.y - first.y);
}

}  // namespace

// Both suites are loaded here because suite() and the scale lookup do not load the view suite
// themselves.
DocumentView::DocumentView(AIDocumentViewHandle view) : view_(view) {
    Suite::ensure(kAIDocumentViewSuite, kAIDocumentViewSuiteVersion, &sAIDocumentView);
    Suite::ensure(kAIRuntimeSuite, kAIRuntimeSuiteVersion, &sAIRuntime);
}

ArtboardRect DocumentView::bounds() const {
    AIRealRect host{0, 0, 0, 0};
    if (suite() != nullptr) suite()->GetDocumentViewBounds(view_, &host);
    const double s = documentScaleOrOne();
    const double left = host.left * s, top = host.top * s, right = host.right * s, bottom = host.bottom * s;
    // The top edge is negated into y, and the height is top minus bottom. At scale 1, top 100 and
    // bottom -50 give y -100 and height 150.
    return ArtboardRect(ArtboardPoint(left, -top), zel::geo::Size(right - left, top - bottom));
}

ArtboardPoint DocumentView::center() const {
    AIRealPoint host{0, 0};
    if (suite() != nullptr) suite()->GetDocumentViewCenter(view_, &host);
    // Zeroed when the suite is missing or the host fails, then converted like any other point.
    return artboardPoint(host, documentScaleOrOne());
}

void DocumentView::setCenter(const ArtboardPoint& center) {
    if (suite() != nullptr) suite()->SetDocumentViewCenter(view_, hostPoint(center, documentScaleOrOne()));
}

double DocumentView::zoom() const {
    AIReal zoom = 0;
    if (suite() != nullptr) suite()->GetDocumentViewZoom(view_, &zoom);
    // At scale 2, a host zoom of 4 reads as 2. A missing suite reads as 0.
    return zoom / documentScaleOrOne();
}

// The getter divides by the scale, so the setter multiplies: a zoom written reads back.
void DocumentView::setZoom(double zoom) {
    if (suite() != nullptr) suite()->SetDocumentViewZoom(view_, zoom * documentScaleOrOne());
}

double DocumentView::zoomDirect() const {
    AIReal zoom = 0;
    if (suite() != nullptr) suite()->GetDocumentViewZoomDirect(view_, &zoom);
    // Scaled exactly like zoom(), so the two forms agree on units.
    return zoom / documentScaleOrOne();
}

void DocumentView::setZoomDirect(double zoom) {
    if (suite() != nullptr) suite()->SetDocumentViewZoomDirect(view_, zoom * documentScaleOrOne());
}

std::int32_t DocumentView::screenMode() const {
    ASInt32 mode = 0;
    if (suite() != nullptr) suite()->GetScreenMode(view_, &mode);
    // 0 when the suite is missing or the host leaves the value unset.
    return mode;
}

void DocumentView::setScreenMode(std::int32_t mode) {
    if (suite() != nullptr) suite()->SetScreenMode(view_, mode);
}

bool DocumentView::rotation(ArtboardPoint& point, zel::geo::Angle& angle) const {
    AIRealPoint host{0, 0};
    AIReal degrees = 0;
    // The point is not scaled here, only y-negated, unlike center().
    if (suite() != nullptr && suite()->GetDocumentViewRotation(view_, &host, &degrees) == kNoErr) {
        point = ArtboardPoint(host.h, -host.v);
        angle = zel::geo::Angle(degrees, zel::geo::Angle::Degrees);
    } else {
        // On failure, the view's top-left corner and 0 degrees stand in; the method answers true
        // either way.
        point = bounds().topLeft();
        angle = zel::geo::Angle(0, zel::geo::Angle::Degrees);
    }
    return true;
}

void DocumentView::setRotation(const ArtboardPoint& point, const zel::geo::Angle& angle) {
    // Mirrors the getter: y is negated and nothing is scaled.
    if (suite() != nullptr) suite()->SetDocumentViewRotation(view_, AIRealPoint{point.x, -point.y}, angle.degrees());
}

void DocumentView::resetRotation() {
    if (suite() != nullptr) suite()->ResetDocumentViewRotation(view_);
}

Point DocumentView::artboardPointToViewPoint(const ArtboardPoint& point) const {
    AIPoint view{0, 0};
    if (suite() != nullptr) suite()->ArtworkPointToViewPoint(view_, hostPoint(point, documentScaleOrOne()), &view);
    // The host's integer view point is widened as it is.
    return Point(view.h, view.v);
}

ArtboardPoint DocumentView::viewPointToArtboardPoint(const Point& point) const {
    AIRealPoint host{0, 0};
    // The view point is rounded to integers before the host sees it.
    if (suite() != nullptr) suite()->ViewPointToArtworkPoint(view_, roundedPoint(point), &host);
    return artboardPoint(host, documentScaleOrOne());
}

Rect DocumentView::artboardRectToViewRect(const ArtboardRect& rect) const {
    return cornerByCorner<Rect>(rect, [this](double x, double y) { return artboardPointToViewPoint(ArtboardPoint(x, y)); });
}

ArtboardRect DocumentView::viewRectToArtboardRect(const Rect& rect) const {
    // The two corners are converted separately and the size is rebuilt from them.
    const ArtboardPoint first = viewPointToArtboardPoint(Point(rect.origin.x, rect.origin.y));
    const ArtboardPoint second =
        viewPointToArtboardPoint(Point(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height));
    return ArtboardRect(first, zel::geo::Size(second.x - first.x, second.y - first.y));
}

// The second form works in the same document units as the first: the scale applies to
// both, or a document with a scale other than 1 would convert differently by the form.
Point DocumentView::artboardPointToViewPointWithFallback(const ArtboardPoint& point) const {
    AIPoint view{0, 0};
    // A host error in the fixed conversion falls back to the plain form, which uses the same
    // scale.
    if (suite() != nullptr &&
        suite()->FixedArtworkPointToViewPoint(view_, hostPoint(point, documentScaleOrOne()), &view) == kNoErr) {
        return Point(view.h, view.v);
    }
    return artboardPointToViewPoint(point);
}

ArtboardPoint DocumentView::viewPointToArtboardPointWithFallback(const Point& point) const {
    AIRealPoint host{0, 0};
    // On failure, the plain conversion repeats the rounding and the scaling.
    if (suite() != nullptr && suite()->FixedViewPointToArtworkPoint(view_, roundedPoint(point), &host) == kNoErr) {
        return artboardPoint(host, documentScaleOrOne());
    }
    return viewPointToArtboardPoint(point);
}

// Each corner gets its own fallback decision.
Rect DocumentView::artboardRectToViewRectWithFallback(const ArtboardRect& rect) const {
    return cornerByCorner<Rect>(
        rect, [this](double x, double y) { return artboardPointToViewPointWithFallback(ArtboardPoint(x, y)); });
}

ArtboardRect DocumentView::viewRectToArtboardRectWithFallback(const Rect& rect) const {
    // Each corner gets its own fallback decision, and the size is rebuilt from the two results.
    const ArtboardPoint first = viewPointToArtboardPointWithFallback(Point(rect.origin.x, rect.origin.y));
    const ArtboardPoint second =
        viewPointToArtboardPointWithFallback(Point(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height));
    return ArtboardRect(first, zel::geo::Size(second.x - first.x, second.y - first.y));
}

}  // namespace zel::aip
