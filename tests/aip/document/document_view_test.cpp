// Document views over the host's view suite: conversions both ways at zoom, rotation and
// document scale, the setters as inverses of the getters, screen modes, the shared
// records of the public handles, and what refused suites and failing functions give.
#include <aihost/documents.h>
#include <aihost/errors.h>
#include <sdk/ai_document_view.h>

#include <cmath>

#include "aip/art/document_art.h"
#include "aip/document/DocumentView.h"
#include "core/document/DocumentView.h"

using zel::aip::ArtboardPoint;
using zel::aip::ArtboardRect;
using zel::aip::DocumentView;
using zel::aip::Point;

namespace {

// Each test opens its own document through openView, and document holds that document so tests can
// look up its host record later.
class DocumentViewTest : public DocumentArt {
protected:
    // Opens a document with the view and scale given; answers its view.
    AIDocumentViewHandle openView(const aihost::ViewSpec& view, double scale = 1) {
        aihost::DocumentSpec spec;
        spec.scale = scale;
        spec.view = view;
        document = host.newDocument(spec);
        return aihost::Documents::of(host).find(document)->view;
    }

    // The centre is given in host coordinates with y pointing up, so a centre of (100, 200) is the
    // artboard point (100, -200).
    static aihost::ViewSpec viewAt(AIRealPoint center, double zoom, double rotation) {
        aihost::ViewSpec view;
        view.center = center;
        view.zoom = zoom;
        view.rotation = rotation;
        return view;
    }
};

TEST_F(DocumentViewTest, PointsConvertBothWaysAtZoomRotationAndScale) {
    const struct {
        double zoom, rotation, scale;
        ArtboardPoint artboard;
        double viewX, viewY;
    } cases[] = {
        {1, 0, 1, {100, -200}, 512, 384},   // the centre shows at the window's middle
        {1, 0, 1, {110, -190}, 522, 394},   // y down on both sides
        {2, 0, 1, {110, -190}, 532, 404},
        {1, 90, 1, {110, -190}, 502, 394},  // the view turned a quarter counter-clockwise
        {1, 0, 2, {220, -380}, 522, 394},   // document units are host units times the scale
        {0.5, 30, 1, {100, -200}, 512, 384},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " rotation " << c.rotation << " scale " << c.scale);
        const DocumentView view(openView(viewAt({100, 200}, c.zoom, c.rotation), c.scale));
        const Point shown = view.artboardPointToViewPoint(c.artboard);
        EXPECT_EQ(shown.x, c.viewX);
        EXPECT_EQ(shown.y, c.viewY);
        // The fallback conversion must agree exactly with the host's conversion whenever the host
        // answers.
        const Point second = view.artboardPointToViewPointWithFallback(c.artboard);
        EXPECT_EQ(second.x, c.viewX);
        EXPECT_EQ(second.y, c.viewY);
        // Both ways back must return the artboard point within 1e-9, whatever the zoom, rotation
        // or scale.
        for (const ArtboardPoint& back :
             {view.viewPointToArtboardPoint(shown), view.viewPointToArtboardPointWithFallback(shown)}) {
            EXPECT_NEAR(back.x, c.artboard.x, 1e-9);
            EXPECT_NEAR(back.y, c.artboard.y, 1e-9);
        }
        // Closing the document makes the next case open a new one with its own view and scale.
        host.closeDocument(document);
    }
}

TEST_F(DocumentViewTest, RectanglesConvertCornerByCorner) {
    const DocumentView view(openView(viewAt({100, 200}, 2, 0)));
    // At zoom 2 the origin, the centre, lands at the window's middle, and both sides of the 10 by
    // 5 size are doubled to 20 by 10.
    const zel::aip::Rect shown = view.artboardRectToViewRect(ArtboardRect(ArtboardPoint(100, -200), zel::geo::Size(10, 5)));
    EXPECT_EQ(shown.origin.x, 512);
    EXPECT_EQ(shown.origin.y, 384);
    EXPECT_EQ(shown.size.width, 20);
    EXPECT_EQ(shown.size.height, 10);
    const ArtboardRect back = view.viewRectToArtboardRectWithFallback(shown);
    EXPECT_NEAR(back.size.width, 10, 1e-9);
    EXPECT_NEAR(back.size.height, 5, 1e-9);
}

TEST_F(DocumentViewTest, AViewPointIsRoundedHalfAwayFromZeroBeforeTheHostSeesIt) {
    const DocumentView view(openView(viewAt({0, 0}, 1, 0)));
    // 10.5 rounds to 11 and -10.5 to -11, so both calls give the host the same whole point and
    // must answer alike.
    const ArtboardPoint rounded = view.viewPointToArtboardPoint(Point(10.5, -10.5));
    const ArtboardPoint whole = view.viewPointToArtboardPoint(Point(11, -11));
    EXPECT_EQ(rounded.x, whole.x);
    EXPECT_EQ(rounded.y, whole.y);
}

TEST_F(DocumentViewTest, BoundsAndCentreAreInDocumentUnits) {
    aihost::ViewSpec spec = viewAt({25, 50}, 1, 0);
    spec.width = 50;
    spec.height = 100;
    const DocumentView view(openView(spec, 2));
    // The host shows left 0, top 100, right 50, bottom 0.
    const ArtboardRect bounds = view.bounds();
    EXPECT_EQ(bounds.origin.x, 0);
    EXPECT_EQ(bounds.origin.y, -200);
    EXPECT_EQ(bounds.size.width, 100);
    EXPECT_EQ(bounds.size.height, 200);
    EXPECT_EQ(view.center().x, 50);
    EXPECT_EQ(view.center().y, -100);
}

// With a document scale the setters once divided as the getters do, so what was written
// read back wrong; and the public rotation read the host's angle negated but wrote it
// unchanged.
TEST_F(DocumentViewTest, SettersAreTheInversesOfTheGetters) {
    openView(viewAt({100, 200}, 1, 0), 2);
    // The core handle is built from the address of this pointer. See the shared-record test for
    // what happens to the pointer.
    zel::aip::DocumentView* impl = new DocumentView(aihost::Documents::of(host).find(document)->view);
    zel::core::DocumentView view(&impl);
    ASSERT_FALSE(view.isEmpty());

    view.setZoom(3);
    EXPECT_DOUBLE_EQ(view.zoom(), 3);
    view.setZoomDirect(0.75);
    EXPECT_DOUBLE_EQ(view.zoomDirect(), 0.75);
    // Changing the zoom directly also changes what zoom() reads.
    EXPECT_DOUBLE_EQ(view.zoom(), 0.75);  // the host keeps one zoom

    view.setCenter(zel::core::ArtboardPoint(40, -60));
    EXPECT_DOUBLE_EQ(view.center().x, 40);
    EXPECT_DOUBLE_EQ(view.center().y, -60);

    for (double degrees : {30.0, -45.0, 0.0}) {
        // A point and angle set together must read back unchanged, for positive, negative and zero
        // angles alike.
        view.setRotation(zel::core::ArtboardPoint(5, -7), zel::core::Angle(degrees, zel::core::Angle::Degrees));
        zel::core::ArtboardPoint point;
        zel::core::Angle angle;
        ASSERT_TRUE(view.rotation(point, angle));
        EXPECT_NEAR(angle.degrees(), degrees, 1e-9);
        EXPECT_EQ(point.x, 5);
        EXPECT_EQ(point.y, -7);
    }
    // The host's own 30 degrees read as -30 (clockwise in y-down terms).
    aihost::Documents::of(host).find(document)->viewState.rotation = 30;
    zel::core::ArtboardPoint point;
    zel::core::Angle angle;
    ASSERT_TRUE(view.rotation(point, angle));
    EXPECT_NEAR(angle.radians(), -0.5235987755982988, 1e-12);
    view.resetRotation();
    ASSERT_TRUE(view.rotation(point, angle));
    EXPECT_EQ(angle.degrees(), 0);
}

TEST_F(DocumentViewTest, ZoomDirectKeepsTheTopLeftCornerAndZoomTheCentre) {
    DocumentView view(openView(viewAt({100, 200}, 1, 0)));
    // This is the artboard point under the window's top-left corner.
    const ArtboardPoint corner = view.viewPointToArtboardPoint(Point(0, 0));
    view.setZoomDirect(4);
    const ArtboardPoint after = view.viewPointToArtboardPoint(Point(0, 0));
    EXPECT_NEAR(after.x, corner.x, 1e-9);
    EXPECT_NEAR(after.y, corner.y, 1e-9);
    // setZoom keeps the centre at the window's middle, so the centre still maps to x = 512.
    view.setZoom(2);
    const ArtboardPoint center = view.center();
    EXPECT_EQ(view.artboardPointToViewPoint(center).x, 512);
}

TEST_F(DocumentViewTest, ScreenModesMapBothWays) {
    const struct {
        std::int32_t code, host;
    } writes[] = {{10, 0}, {20, 1}, {25, 1}, {30, 2}, {40, 3}, {50, 4}, {0, 1}};
    openView(aihost::ViewSpec{});
    zel::aip::DocumentView* impl = new DocumentView(aihost::Documents::of(host).find(document)->view);
    zel::core::DocumentView view(&impl);
    for (const auto& w : writes) {
        view.setScreenMode(w.code);
        EXPECT_EQ(aihost::Documents::of(host).find(document)->viewState.screenMode, w.host) << w.code;
    }
    const struct {
        std::int32_t host, code;
    } reads[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50}, {7, 0}, {-1, 0}};
    for (const auto& r : reads) EXPECT_EQ(zel::core::hostScreenModeToCore(r.host), r.code) << r.host;
    aihost::Documents::of(host).find(document)->viewState.screenMode = 3;
    EXPECT_EQ(view.screenMode(), 40);
}

TEST_F(DocumentViewTest, HandlesOfOneHostViewShareOneRecord) {
    const AIDocumentViewHandle handle = openView(aihost::ViewSpec{});
    zel::aip::DocumentView* first = new DocumentView(handle);
    zel::aip::DocumentView* second = new DocumentView(handle);
    zel::core::DocumentView a(&first);
    zel::core::DocumentView b(&second);
    EXPECT_NE(first, nullptr);
    // The first handle took its object into the record of this host view. The second object was
    // deleted and its pointer set to null.
    EXPECT_EQ(second, nullptr);  // the second object went: the record already held one
    EXPECT_EQ(a.viewHandle(), b.viewHandle());
    // Assigning one handle to another keeps the shared host view.
    b = a;
    EXPECT_EQ(b.viewHandle(), handle);

    const zel::core::DocumentView empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.viewHandle(), nullptr);
    EXPECT_EQ(empty.zoom(), 0);
    EXPECT_EQ(empty.screenMode(), 0);
    zel::core::ArtboardPoint point(1, 2);
    zel::core::Angle angle(1, zel::core::Angle::Radians);
    // An empty view answers false and leaves both outputs untouched, as the next two checks show.
    EXPECT_FALSE(empty.rotation(point, angle));
    EXPECT_EQ(point.x, 1);
    EXPECT_EQ(angle.radians(), 1);
}

TEST_F(DocumentViewTest, FailingFunctionsGiveZerosAndTheFallbacks) {
    aihost::ViewSpec spec = viewAt({100, 200}, 1, 0);
    const DocumentView view(openView(spec));
    const ArtboardPoint p(110, -190);

    // The count -1 makes every call of the function fail. The fallbacks below still give 522 and
    // -190, so they compute the conversion from the view's own state without the host.
    host.failFunction(kAIDocumentViewSuite, "FixedArtworkPointToViewPoint", aihost::kBadParameterErr, -1);
    host.failFunction(kAIDocumentViewSuite, "FixedViewPointToArtworkPoint", aihost::kBadParameterErr, -1);
    EXPECT_EQ(view.artboardPointToViewPointWithFallback(p).x, 522);
    EXPECT_NEAR(view.viewPointToArtboardPointWithFallback(Point(522, 394)).y, -190, 1e-9);

    host.failFunction(kAIDocumentViewSuite, "GetDocumentViewRotation", aihost::kBadParameterErr, -1);
    ArtboardPoint point;
    zel::geo::Angle angle(1, zel::geo::Angle::Radians);
    // Even when the host's rotation fails, rotation still answers true, with the bounds' origin as
    // the point and an angle of 0.
    EXPECT_TRUE(view.rotation(point, angle));
    EXPECT_EQ(point.x, view.bounds().origin.x);
    EXPECT_EQ(point.y, view.bounds().origin.y);
    EXPECT_EQ(angle.radians(), 0);

    host.failFunction(kAIDocumentViewSuite, "GetDocumentViewZoom", aihost::kBadParameterErr, -1);
    host.failFunction(kAIDocumentViewSuite, "ArtworkPointToViewPoint", aihost::kBadParameterErr, -1);
    EXPECT_EQ(view.zoom(), 0);
    // Without the host's conversion, the plain call answers 0 and does not fall back.
    EXPECT_EQ(view.artboardPointToViewPoint(p).x, 0);
}

}  // namespace
