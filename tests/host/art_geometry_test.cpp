// Art bounds (exact curve extrema, strokes, hidden art, a matrix) and "AI Transform Art
// Suite" 3 on a group of a path, a text frame and placed art.
#include <gtest/gtest.h>

#include <sdk/ai_transform_art.h>

#include "art_fixture.h"

namespace {

using aihost::Anchor;
using aihost::ArtSpec;
using aihost::ArtType;
using hosttest::namedArt;

// An arch from (0, 0) to (10, 0) whose controls stand at height 10: the curve itself
// peaks at 7.5.
ArtSpec arch(const std::string& name) {
    ArtSpec spec = namedArt(ArtType::Path, name);
    // The first anchor's out handle and the second anchor's other control both stand at height 10.
    // The cubic's midpoint is then 0.75 × 10 = 7.5, which the bounds cases expect as the top.
    spec.properties.anchors = {Anchor{{0, 0}, {0, 0}, {0, 10}, false}, Anchor{{10, 0}, {10, 10}, {10, 0}, false}};
    return spec;
}

class ArtGeometryTest : public hosttest::ArtFixture {
protected:
    // This replaces the fixture's three-layer document. The default DocumentSpec already holds a
    // layer, which is filled here, and doc takes the new handle so that named() and document()
    // follow it.
    ArtGeometryTest() {
        aihost::DocumentSpec spec;
        ArtSpec stroked = arch("stroked");
        stroked.properties.style.stroke = aihost::Color{0, 0, 0};
        stroked.properties.style.strokeWidth = 4;
        ArtSpec hidden = namedArt(ArtType::Path, "hidden");
        // The path's only anchor moves to (100, 100), so hidden art stretches the group's bounds
        // to 100 unless kNoHiddenBounds leaves it out.
        hidden.properties.anchors[0].point = {100, 100};
        hidden.properties.userAttributes = kArtHidden;
        ArtSpec text = namedArt(ArtType::TextFrame, "text");
        // The frame's matrix stays at its default, so the group-transform test can check that it
        // becomes the applied matrix.
        text.properties.frame.anchor = {1, 1};
        ArtSpec placed = namedArt(ArtType::Placed, "placed");
        // The rect is given as left, top, right, bottom, the order expectRect reads. Here top 10
        // lies above bottom 0.
        placed.properties.bounds = {0, 10, 10, 0};
        spec.layers[0].art = {arch("arch"), stroked, namedArt(ArtType::Group, "group", {arch("inner"), hidden}),
                              namedArt(ArtType::Group, "mixed", {text, placed}), namedArt(ArtType::Mesh, "mesh")};
        app.closeDocument(doc);
        doc = app.newDocument(spec);
    }
    AIRealRect bounds(const char* name, ASInt32 flags, const AIRealMatrix* matrix = nullptr) {
        // Every field starts at -1, so a call that writes nothing cannot pass for an expectation
        // such as the mesh's all-zero rect.
        AIRealRect r{-1, -1, -1, -1};
        EXPECT_EQ(art.GetArtTransformBounds(named(name), matrix, flags, &r), kNoErr);
        return r;
    }
    const AITransformArtSuite& transform =
        hosttest::suiteTable<AITransformArtSuite>(kAITransformArtSuite, kAITransformArtSuiteVersion);
};

void expectRect(const AIRealRect& r, AIReal left, AIReal top, AIReal right, AIReal bottom) {
    // A tolerance of 1e-9 absorbs rounding from computing curve extrema, while any real difference
    // still fails.
    EXPECT_NEAR(r.left, left, 1e-9);
    EXPECT_NEAR(r.top, top, 1e-9);
    EXPECT_NEAR(r.right, right, 1e-9);
    EXPECT_NEAR(r.bottom, bottom, 1e-9);
}

TEST_F(ArtGeometryTest, BoundsFollowTheCurveStrokeAndFlags) {
    // This is a pure translation by (5, -5): the arch's {0, 7.5, 10, 0} becomes {5, 2.5, 15, -5}.
    const AIRealMatrix shift{1, 0, 0, 1, 5, -5};
    const struct {
        const char* art;
        ASInt32 flags;
        const AIRealMatrix* matrix;
        AIRealRect expected;
    } cases[] = {
        {"arch", 0, nullptr, {0, 7.5, 10, 0}},                        // not the controls' 10
        {"stroked", 0, nullptr, {-2, 9.5, 12, -2}},                   // half the width of 4
        {"stroked", kNoStrokeBounds, nullptr, {0, 7.5, 10, 0}},
        {"stroked", kNoStrokeBounds | 0x1, nullptr, {0, 7.5, 10, 0}},  // other bits change nothing
        {"group", 0, nullptr, {0, 100, 100, 0}},
        {"group", kNoHiddenBounds, nullptr, {0, 7.5, 10, 0}},
        {"arch", 0, &shift, {5, 2.5, 15, -5}},
        {"mixed", 0, nullptr, {0, 10, 10, -2}},  // the empty text frame: a 12 pt line of no width at (1, 1)
        {"mesh", 0, nullptr, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Several cases share an art, so the trace names both the art and the flags of the failing
        // case.
        SCOPED_TRACE(std::string(c.art) + " flags " + std::to_string(c.flags));
        expectRect(bounds(c.art, c.flags, c.matrix), c.expected.left, c.expected.top, c.expected.right,
                   c.expected.bottom);
    }
    // Reading bounds, with any flags or matrix, must not mark the document modified.
    EXPECT_FALSE(document().modified);
}

TEST_F(ArtGeometryTest, TransformingAGroupMovesEverythingInIt) {
    // This scales by 2 about the origin and then moves by (1, 1), so (x, y) goes to (2x + 1, 2y +
    // 1). The frame anchor (1, 1) lands at (3, 3), and the placed bounds {0, 10, 10, 0} become {1,
    // 21, 21, 1}.
    const AIRealMatrix m{2, 0, 0, 2, 1, 1};
    EXPECT_EQ(transform.TransformArt(named("mixed"), &m, 1, kTransformObjects), kNoErr);
    const aihost::ArtProperties& text = host(named("text")).properties;
    EXPECT_EQ(text.frame.anchor.h, 3);
    EXPECT_EQ(text.frame.anchor.v, 3);
    // Besides its moved anchor, the frame stores the transform in its own matrix, so a and tx read
    // back the applied 2 and 1.
    EXPECT_EQ(text.frame.matrix.a, 2);
    EXPECT_EQ(text.frame.matrix.tx, 1);
    expectRect(host(named("placed")).properties.bounds, 1, 21, 21, 1);
    EXPECT_TRUE(document().modified);

    // With kScaleLines the line scale acts on stroke width. Inner's width ends at 3, and the next
    // test takes 4 to 2 at a scale of 0.5.
    EXPECT_EQ(transform.TransformArt(named("group"), &m, 3, kTransformObjects | kScaleLines), kNoErr);
    const aihost::ArtProperties& inner = host(named("inner")).properties;
    // Inner's second point goes from h 10 to 21, and its first anchor's out handle from v 10 to
    // 21.
    EXPECT_EQ(inner.anchors[1].point.h, 21);
    EXPECT_EQ(inner.anchors[0].out.v, 21);
    EXPECT_EQ(inner.style.strokeWidth, 3);
}

TEST_F(ArtGeometryTest, LineScaleAloneLeavesThePointsWhereTheyAre) {
    const AIRealMatrix identity{1, 0, 0, 1, 0, 0};
    // An identity matrix with kScaleLines alone changes only the width: 4 × 0.5 = 2.
    EXPECT_EQ(transform.TransformArt(named("stroked"), &identity, 0.5, kScaleLines), kNoErr);
    EXPECT_EQ(host(named("stroked")).properties.style.strokeWidth, 2);
    // Half the new width is 1, so the stroked bounds shrink from {-2, 9.5, 12, -2} to {-1, 8.5,
    // 11, -1}. The curve itself stays put.
    expectRect(bounds("stroked", 0), -1, 8.5, 11, -1);
}

TEST_F(ArtGeometryTest, TransformRefusesLockedDeadAndMissing) {
    const AIRealMatrix m{1, 0, 0, 1, 5, 0};
    // Locking the group makes its child refuse the transform, so a lock on a parent covers what it
    // holds.
    host(named("group")).properties.userAttributes = kArtLocked;
    EXPECT_EQ(transform.TransformArt(named("inner"), &m, 1, kTransformObjects), spErrCode('L', 'O', 'C', 'K'));
    // A null matrix is a bad parameter, even on unlocked art.
    EXPECT_EQ(transform.TransformArt(named("arch"), nullptr, 1, kTransformObjects), aihost::kBadParameterErr);
    const AIArtHandle arch = named("arch");
    ASSERT_EQ(art.DisposeArt(arch), kNoErr);
    // After DisposeArt the old handle is dead and is refused like any bad parameter.
    EXPECT_EQ(transform.TransformArt(arch, &m, 1, kTransformObjects), aihost::kBadParameterErr);
    // Inner's first point is still at 0, so the refused call on the locked child moved nothing.
    EXPECT_EQ(host(named("inner")).properties.anchors[0].point.h, 0);
}

}  // namespace
