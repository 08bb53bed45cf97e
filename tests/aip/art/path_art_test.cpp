/*
 * Checks the framework's path operations over host path art: anchor and segment counts, reading
 * segment points with negative or out-of-range indexes, the closing segment of closed paths, point
 * containment by winding, and area, length and stroke width under document scale. Each test opens
 * a document of paths and keeps their handles, and pathOf wraps the n-th handle in an Art and a
 * PathArt. The fixture owns both until TearDown releases them, before the base class checks the
 * host ledger.
 */
#include <sdk/ai_path.h>

#include <cmath>
#include <memory>
#include <vector>

#include "aip/art/Art.h"
#include "aip/art/PathArt.h"
#include "aip/art/document_art.h"
#include "aip/geo/Bezier.h"
#include "aip/geo/PathSegPoint.h"

using zel::aip::ArtboardPoint;
using zel::aip::PathSegPoint;

namespace {

// A path through host points (y up) with its handles on its anchors.
aihost::ArtSpec path(const std::vector<AIRealPoint>& points, bool closed) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::Path;
    spec.properties.closed = closed;
    // Each anchor's in and out handles are set to its own point, so every segment is straight.
    for (const AIRealPoint& p : points) spec.properties.anchors.push_back({p, p, p, false});
    return spec;
}

// Framework coordinates negate y, so the apex (50, 100) reads as (50, -100).
const std::vector<AIRealPoint> kTriangle{{0, 0}, {100, 0}, {50, 100}};

// Segment points that no read has touched.
constexpr double kUntouched = -12345;
// Fills every anchor with the sentinel, so a check can tell which slots a read wrote.
std::vector<PathSegPoint> untouched(std::size_t n) {
    std::vector<PathSegPoint> points(n);
    for (auto& p : points) p.anchor = ArtboardPoint(kUntouched, kUntouched);
    return points;
}

class PathArtTest : public DocumentArt {
protected:
    // The path operations of the n-th art of the document.
    zel::aip::PathArt& pathOf(std::size_t n) {
        // The Art and PathArt live on the heap and are owned by the fixture, so the returned
        // reference stays valid as later calls grow the vectors.
        arts_.push_back(std::make_unique<zel::aip::Art>(handles.at(n)));
        paths_.push_back(std::make_unique<zel::aip::PathArt>(*arts_.back()));
        return *paths_.back();
    }
    void TearDown() override {
        // Each PathArt goes before the Art it was built on, and both go before the base class
        // shuts down and checks the ledger.
        paths_.clear();
        arts_.clear();
        DocumentArt::TearDown();
    }

    std::vector<AIArtHandle> handles;

private:
    std::vector<std::unique_ptr<zel::aip::Art>> arts_;
    std::vector<std::unique_ptr<zel::aip::PathArt>> paths_;
};

}  // namespace

TEST_F(PathArtTest, CountsOfOpenAndClosedPaths) {
    handles = openWith({path({}, true), path({{5, 5}}, false), path(kTriangle, false), path(kTriangle, true)});
    const struct {
        std::size_t art;
        std::uint16_t anchors, segments;
        bool closed;
    } cases[] = {{0, 0, 0, true}, {1, 1, 0, false}, {2, 3, 2, false}, {3, 3, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.art);
        zel::aip::PathArt& p = pathOf(c.art);
        EXPECT_EQ(p.anchorCount(), c.anchors);
        EXPECT_EQ(p.segmentCount(), c.segments);
        EXPECT_EQ(p.isClosed(), c.closed);
        EXPECT_FALSE(p.isGuide());
    }
}

TEST_F(PathArtTest, TheClosingSegmentRunsFromTheLastAnchorToTheFirst) {
    handles = openWith({path(kTriangle, true), path(kTriangle, false)});
    zel::aip::PathArt& closed = pathOf(0);
    // On the closed three-anchor triangle, -1, 2 and 7 each read the closing segment from (50,
    // -100) back to (0, 0).
    for (int index : {-1, 2, 7}) {
        SCOPED_TRACE(index);
        auto points = untouched(2);
        closed.bezierSegmentPoints(index, 1, points.data());
        EXPECT_EQ(points[0].anchor, ArtboardPoint(50, -100));  // y flipped
        EXPECT_EQ(points[1].anchor, ArtboardPoint(0, 0));
    }
    auto run = untouched(4);
    // Five segments asked from 1 write only the three anchors of segments 1 and 2, the last being
    // anchor 0 again, and leave run[3] untouched.
    closed.bezierSegmentPoints(1, 5, run.data());  // two segments left, the closing one last
    EXPECT_EQ(run[0].anchor, ArtboardPoint(100, 0));
    EXPECT_EQ(run[2].anchor, ArtboardPoint(0, 0));
    EXPECT_EQ(run[3].anchor.x, kUntouched);

    auto open = untouched(3);
    pathOf(1).bezierSegmentPoints(-1, 1, open.data());  // an open path starts at 0
    EXPECT_EQ(open[0].anchor, ArtboardPoint(0, 0));
    EXPECT_EQ(open[1].anchor, ArtboardPoint(100, 0));
    EXPECT_EQ(open[2].anchor.x, kUntouched);

    // Index 40 lies past the three segments and still gives the closing one.
    const std::unique_ptr<zel::aip::Bezier> last = closed.segmentBezier(40);
    EXPECT_EQ(last->startAnchor(), ArtboardPoint(50, -100));
    EXPECT_EQ(last->endAnchor(), ArtboardPoint(0, 0));
}

// Reads stay within the anchors the path has; a path without anchors reads nothing.
TEST_F(PathArtTest, ReadsNeverReachPastTheAnchors) {
    handles = openWith({path(kTriangle, false), path({}, false), path({}, true)});
    auto tail = untouched(5);
    // From anchor 2 of a three-anchor path only one anchor is left, so the other slots keep the
    // sentinel; the negative start below reads from anchor 0.
    pathOf(0).segments(2, 5, tail.data());
    EXPECT_EQ(tail[0].anchor, ArtboardPoint(50, -100));
    EXPECT_EQ(tail[1].anchor.x, kUntouched);
    auto before = untouched(5);
    pathOf(0).segments(-4, 1, before.data());
    EXPECT_EQ(before[0].anchor, ArtboardPoint(0, 0));

    // Counts GetPathSegments calls in the host's log of plug-in calls; the count must not change
    // while the empty paths are read.
    auto segmentReads = [this] {
        for (const auto& call : host.calls()) {
            if (call.suite == kAIPathSuite && call.function == "GetPathSegments") return call.count;
        }
        return std::int64_t{0};
    };
    const std::int64_t readsBefore = segmentReads();
    for (std::size_t empty : {1, 2}) {
        SCOPED_TRACE(empty);
        zel::aip::PathArt& none = pathOf(empty);
        auto points = untouched(3);
        none.segments(0, 3, points.data());
        none.bezierSegmentPoints(-1, 1, points.data());
        none.bezierSegmentPoints(0, 2, points.data());
        for (const auto& p : points) EXPECT_EQ(p.anchor.x, kUntouched);
        EXPECT_FALSE(none.containsPoint(ArtboardPoint(0, 0)));
    }
    EXPECT_EQ(segmentReads(), readsBefore);  // not even with an index the host would refuse
}

TEST_F(PathArtTest, PointsInsideByTheWindingOfTheSegments) {
    // A triangle pointing left (framework coordinates: its tip at (0, -50)), an L and a dot.
    handles = openWith({path({{100, 0}, {0, 50}, {100, 100}}, true), path({{0, 100}, {0, 0}, {100, 0}}, false),
                        path({{5, 5}}, false)});
    const struct {
        std::size_t art;
        ArtboardPoint point;
        bool inside;
    } cases[] = {
        {0, {67, -50}, true},     // the centroid
        {0, {150, -50}, false},   // outside the bounds
        {0, {10, -10}, false},    // inside the bounds, outside the edge
        {0, {50, -50}, true},     // at the tip's height: counted once
        {1, {50, -50}, true},     // the L's own two edges, no closing chord
        {2, {5, -5}, true},
        {2, {5, -5.00001}, false},
    };
    // The one-anchor path contains exactly its own point, and a point 1e-5 off it is outside.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.art << " (" << c.point.x << ", " << c.point.y << ")");
        EXPECT_EQ(pathOf(c.art).containsPoint(c.point), c.inside);
    }
}

TEST_F(PathArtTest, AreasLengthsAndStrokeWidthsFollowTheDocumentScale) {
    // At document scale 2 the 10-unit host square reads as 20 on a side, giving area 400 and
    // perimeter 80; only the area's magnitude is compared.
    handles = openWith({path({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true)}, 2);
    zel::aip::PathArt& square = pathOf(0);
    EXPECT_NEAR(std::fabs(square.area()), 400, 1e-9);
    EXPECT_NEAR(square.length(), 80, 1e-6);

    AIPathStyle style{};
    // Reads the current style first, so only the stroke fields change; width 3 set through the
    // framework reads back as 3.
    square.style(style);
    style.strokePaint = true;
    style.stroke.color.kind = kGrayColor;
    style.stroke.width = 3;
    EXPECT_EQ(square.setStyle(style), kNoErr);
    AIPathStyle read{};
    EXPECT_EQ(square.style(read).stroke.width, 3);
    EXPECT_TRUE(read.strokePaint);
}
