// "AI Path Suite" 13 and "AI Path Style Suite" 14: anchors read only within the path,
// closed and guide flags, area signed by winding, length of straight and curved segments,
// the path style record both ways with dash lengths 0 to 6, 'LOCK', other art and dead handles.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <sdk/ai_path.h>
#include <sdk/ai_path_style.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/layers.h>

#include "test_support.h"

using aihost::kBadParameterErr;
using aihost::kLockedErr;

namespace {

// Handle length of a quarter circle of radius 1 drawn with one cubic.
constexpr AIReal kKappa = 0.5522847498;

// An anchor with both handles on the point itself, marked as a corner.
aihost::Anchor corner(AIReal h, AIReal v) { return {{h, v}, {h, v}, {h, v}, true}; }

// A spec for path art holding the given anchors and closed flag, with every other property left at
// its default.
aihost::ArtSpec pathOf(std::vector<aihost::Anchor> anchors, bool closed) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::Path;
    spec.properties.anchors = std::move(anchors);
    spec.properties.closed = closed;
    return spec;
}

// A 10 x 10 square counter-clockwise (y up) and the same clockwise, a straight open line
// of length 5, a quarter circle of radius 100, a guide with no anchors, a group.
class PathSuitesTest : public ::testing::Test {
protected:
    void SetUp() override {
        aihost::DocumentSpec spec;
        aihost::ArtSpec guide = pathOf({}, false);
        guide.properties.guide = true;
        // The order here fixes the indexes into art: 0 counter-clockwise square, 1 clockwise
        // square, 2 line from (0,0) to (3,4), 3 arc, 4 guide, 5 group.
        spec.layers[0].art = {
            pathOf({corner(0, 0), corner(10, 0), corner(10, 10), corner(0, 10)}, true),
            pathOf({corner(0, 0), corner(0, 10), corner(10, 10), corner(10, 0)}, true),
            pathOf({corner(0, 0), corner(3, 4)}, false),
            pathOf({{{100, 0}, {100, 0}, {100, 100 * kKappa}, false}, {{0, 100}, {100 * kKappa, 100}, {0, 100}, false}},
                   false),
            guide,
            aihost::ArtSpec{},
        };
        document = app.newDocument(spec);
        aihost::Artwork& artwork = aihost::Documents::of(app).artwork();
        // The document's art is the child list of layer 0's group, in the order the spec gave it.
        const auto& children =
            artwork.findArt(artwork.findLayer(aihost::Documents::of(app).find(document)->layers[0])->group)->children;
        art.assign(children.begin(), children.end());
    }
    // Every handle a test opened must be released again by the end of the test.
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }
    // Gives the host's own record of an art object, so tests can read or alter its properties
    // directly.
    aihost::HostArt& model(AIArtHandle a) { return *aihost::Documents::of(app).artwork().findArt(a); }

    std::ostringstream trace;
    // Declared after trace so the stream exists before the application that writes to it is built.
    aihost::Application app{aihost::Settings{}, &trace};
    AIDocumentHandle document = nullptr;
    std::vector<AIArtHandle> art;  // ccw, cw, line, arc, guide, group
    const AIPathSuite& paths = hosttest::suiteTable<AIPathSuite>(kAIPathSuite, kAIPathSuiteVersion);
    const AIPathStyleSuite& styles = hosttest::suiteTable<AIPathStyleSuite>(kAIPathStyleSuite, kAIPathStyleSuiteVersion);
};

// A read must lie within the four anchors: start plus count may not exceed 4, so (4, 0) is
// accepted at the end, while (2, 3) totals 5 and is refused, as are negative values.
TEST_F(PathSuitesTest, SegmentsAreReadOnlyWithinThePath) {
    ASInt16 count = -1;
    EXPECT_EQ(paths.GetPathSegmentCount(art[0], &count), 0);
    EXPECT_EQ(count, 4);
    struct Case {
        ASInt16 start, count;
        AIErr answer;
    };
    const Case cases[] = {
        {0, 4, 0}, {3, 1, 0}, {4, 0, 0}, {2, 3, kBadParameterErr}, {-1, 1, kBadParameterErr},
        {0, -1, kBadParameterErr}, {4, 1, kBadParameterErr}, {5, 0, kBadParameterErr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ", " << c.count);
        AIPathSegment segments[6];
        // Sentinel entries with corner 9 show exactly which entries a call wrote.
        for (AIPathSegment& s : segments) s = AIPathSegment{{-1, -1}, {-1, -1}, {-1, -1}, 9};
        EXPECT_EQ(paths.GetPathSegments(art[0], c.start, c.count, segments), c.answer);
        // On success, exactly count entries are written; a refused call writes none.
        const int written = c.answer == 0 ? c.count : 0;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(segments[i].corner, i < written ? 1 : 9) << i;
    }
    AIPathSegment one{};
    // Segment 1 is the square's second corner, at (10,0).
    EXPECT_EQ(paths.GetPathSegments(art[0], 1, 1, &one), 0);
    EXPECT_EQ(one.p.h, 10);
    EXPECT_EQ(one.p.v, 0);
    // Zero segments need no buffer, but any count above zero with a null buffer is refused.
    EXPECT_EQ(paths.GetPathSegments(art[4], 0, 0, nullptr), 0);  // no anchors, nothing read
    EXPECT_EQ(paths.GetPathSegments(art[4], 0, 1, &one), kBadParameterErr);
    EXPECT_EQ(paths.GetPathSegments(art[0], 0, 1, nullptr), kBadParameterErr);
}

TEST_F(PathSuitesTest, ClosedAndGuideFlags) {
    // Starting at 7 makes a written 0 visible.
    AIBoolean closed = 7, guide = 7;
    EXPECT_EQ(paths.GetPathClosed(art[0], &closed), 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(paths.GetPathClosed(art[2], &closed), 0);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(paths.GetPathGuide(art[4], &guide), 0);
    EXPECT_EQ(guide, 1);
    EXPECT_EQ(paths.GetPathGuide(art[0], &guide), 0);
    EXPECT_EQ(guide, 0);
}

// Area is positive for counter-clockwise and negative for clockwise winding, and zero for an open
// straight line. Length includes a closed path's closing segment, so the square gives 40 and the
// 3-4 line gives 5.
TEST_F(PathSuitesTest, AreaIsSignedByWindingAndLengthFollowsTheCurve) {
    struct Case {
        const char* name;
        std::size_t path;
        AIReal area, length, tolerance;
    };
    // The cubic's own length and the area it closes with its chord (by fine numeric
    // integration; a cubic is not exactly a circle).
    const AIReal quarterArc = 157.1016698059155;
    const Case cases[] = {
        {"counter-clockwise square", 0, 100, 40, 1e-9},
        {"clockwise square", 1, -100, 40, 1e-9},
        {"straight open line", 2, 0, 5, 1e-9},
        {"quarter circle", 3, 2856.1808315009703, quarterArc, 0.05},
        {"no anchors", 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIReal area = -1, length = -1;
        EXPECT_EQ(paths.GetPathArea(art[c.path], &area), 0);
        EXPECT_NEAR(area, c.area, c.tolerance);
        EXPECT_EQ(paths.GetPathLength(art[c.path], &length, 0.01f), 0);
        EXPECT_NEAR(length, c.length, c.tolerance);
    }
    AIReal coarse = 0, fine = 0;
    // A coarse flatness of 10 measures the arc by chords that cut inside the curve, so the result
    // comes out shorter than at flatness 0.
    EXPECT_EQ(paths.GetPathLength(art[3], &coarse, 10), 0);
    EXPECT_EQ(paths.GetPathLength(art[3], &fine, 0), 0);  // the finest flatness
    EXPECT_LT(coarse, fine);
    EXPECT_NEAR(fine, quarterArc, 1e-3);
}

// A group, a null output and handles left dead by closing the document are all refused with
// kBadParameterErr.
TEST_F(PathSuitesTest, OtherArtDeadHandlesAndNullOutputsAreBadParameters) {
    ASInt16 count = 0;
    AIBoolean flag = 0;
    AIReal real = 0;
    AIPathStyle style{};
    EXPECT_EQ(paths.GetPathSegmentCount(art[5], &count), kBadParameterErr);  // a group
    EXPECT_EQ(paths.GetPathClosed(art[5], &flag), kBadParameterErr);
    EXPECT_EQ(paths.GetPathArea(art[0], nullptr), kBadParameterErr);
    EXPECT_EQ(styles.GetPathStyle(art[5], &style, nullptr), kBadParameterErr);
    app.closeDocument(document);
    EXPECT_EQ(paths.GetPathSegmentCount(art[0], &count), kBadParameterErr);
    EXPECT_EQ(paths.GetPathLength(art[0], &real, 1), kBadParameterErr);
    EXPECT_EQ(paths.GetPathGuide(art[4], &flag), kBadParameterErr);
    EXPECT_EQ(styles.SetPathStyle(art[0], &style), kBadParameterErr);
}

// Color reads back as three-color: the gray of 0.25 returns as red 0.75, and the four-color stroke
// returns as red 1 and green 0. Setting the style marks the document modified.
TEST_F(PathSuitesTest, AStyleSetIsTheStyleReadBack) {
    AIPathStyle set{};
    set.fillPaint = 1;
    set.fill.color.kind = kGrayColor;
    set.fill.color.c.g.gray = 0.25;
    set.strokePaint = 1;
    set.stroke.color.kind = kFourColor;
    set.stroke.color.c.f = {0, 1, 1, 0};
    set.stroke.width = 2.5;
    set.stroke.dash.length = 2;
    set.stroke.dash.offset = 1;
    set.stroke.dash.array[0] = 4;
    set.stroke.dash.array[1] = 2;
    set.stroke.dash.array[2] = 9;  // beyond the length: not kept
    set.stroke.cap = 2;
    set.stroke.join = 1;
    set.stroke.miterLimit = 10;
    set.evenOdd = 1;
    set.resolution = 800;
    EXPECT_EQ(styles.SetPathStyle(art[2], &set), 0);
    EXPECT_TRUE(aihost::Documents::of(app).find(document)->modified);

    AIPathStyle got{};
    AIBoolean advanced = 7;
    EXPECT_EQ(styles.GetPathStyle(art[2], &got, &advanced), 0);
    // The advanced flag is written as 0 for this style.
    EXPECT_EQ(advanced, 0);
    EXPECT_EQ(got.fillPaint, 1);
    EXPECT_EQ(got.fill.color.kind, kThreeColor);
    EXPECT_DOUBLE_EQ(got.fill.color.c.rgb.red, 0.75);
    EXPECT_EQ(got.stroke.color.kind, kThreeColor);
    EXPECT_DOUBLE_EQ(got.stroke.color.c.rgb.red, 1);
    EXPECT_DOUBLE_EQ(got.stroke.color.c.rgb.green, 0);
    EXPECT_DOUBLE_EQ(got.stroke.width, 2.5);
    EXPECT_EQ(got.stroke.dash.length, 2);
    EXPECT_EQ(got.stroke.dash.array[1], 2.0f);
    EXPECT_EQ(got.stroke.dash.array[2], 0.0f);
    EXPECT_EQ(got.stroke.dash.offset, 1.0f);
    EXPECT_EQ(got.stroke.cap, 2);
    EXPECT_EQ(got.stroke.join, 1);
    EXPECT_DOUBLE_EQ(got.stroke.miterLimit, 10);
    EXPECT_EQ(got.evenOdd, 1);
    EXPECT_DOUBLE_EQ(got.resolution, 800);

    // With fill and stroke paint off, both colors read back as kNoneColor.
    set.fillPaint = 0;
    set.strokePaint = 0;
    EXPECT_EQ(styles.SetPathStyle(art[2], &set), 0);
    EXPECT_EQ(styles.GetPathStyle(art[2], &got, nullptr), 0);
    EXPECT_EQ(got.fill.color.kind, kNoneColor);
    EXPECT_EQ(got.stroke.color.kind, kNoneColor);
}

// The dash record holds six values: any other length is refused and nothing changes.
TEST_F(PathSuitesTest, DashLengthsOutsideZeroToSixAreRefused) {
    struct Case {
        ASInt16 length;
        AIErr answer;
    };
    // The lengths 0 and 6 are accepted and keep that many dashes; -1 and 7 leave the stored style
    // equal to its copy taken before the call.
    for (const Case c : {Case{-1, kBadParameterErr}, Case{7, kBadParameterErr}, Case{0, 0}, Case{6, 0}}) {
        SCOPED_TRACE(c.length);
        AIPathStyle style{};
        style.strokePaint = 1;
        style.stroke.color.kind = kThreeColor;
        style.stroke.width = 1;
        style.stroke.dash.length = c.length;
        const aihost::PathStyle before = model(art[0]).properties.style;
        EXPECT_EQ(styles.SetPathStyle(art[0], &style), c.answer);
        if (c.answer != 0) {
            EXPECT_EQ(model(art[0]).properties.style, before);
        } else {
            EXPECT_EQ(model(art[0]).properties.style.dashes.size(), static_cast<std::size_t>(c.length));
        }
    }
}

// A custom color has no resource behind it and is refused. Locked art is refused with kLockedErr,
// and neither refusal leaves a fill or marks the document modified.
TEST_F(PathSuitesTest, PaintOfNoResourceAndLockedArtAreRefused) {
    AIPathStyle style{};
    style.fillPaint = 1;
    style.fill.color.kind = kCustomColor;
    EXPECT_EQ(styles.SetPathStyle(art[0], &style), kBadParameterErr);
    style.fill.color.kind = kThreeColor;
    model(art[0]).properties.userAttributes = aihost::layers::kLocked;
    EXPECT_EQ(styles.SetPathStyle(art[0], &style), kLockedErr);
    EXPECT_FALSE(model(art[0]).properties.style.fill.has_value());
    EXPECT_FALSE(aihost::Documents::of(app).find(document)->modified);
}

}  // namespace
