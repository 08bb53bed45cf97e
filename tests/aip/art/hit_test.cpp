// The framework's hit test over the host's art: which part of a path a point hits, what
// locks, hides, clips and guides leave out, the character under a hit on text, and the
// public hit data's copies.
#include <aihost/errors.h>
#include <sdk/ai_art.h>
#include <sdk/ate_wrappers.h>

#include <cstdint>
#include <memory>
#include <string>

#include "aip/art/Art.h"
#include "aip/EnumConverters.h"
#include "aip/art/HitData.h"
#include "aip/geo/Bezier.h"
#include "aip/art/document_art.h"
#include "aip/text/TextRange.h"
#include "core/art/Art.h"
#include "core/art/HitData.h"
#include "core/detail/Bridge.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/Bezier.h"
#include "core/text/TextRange.h"
#include "aip/text/text_fixture.h"

namespace {

using zel::aip::ArtboardPoint;
namespace request = zel::aip::hit_request;
namespace part = zel::aip::hit_part;

// A path through host points (y up), its handles on its anchors unless given.
aihost::ArtSpec path(const std::vector<aihost::Anchor>& anchors, bool closed, bool filled = false) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::Path;
    spec.properties.closed = closed;
    spec.properties.anchors = anchors;
    // Only a filled path gets a fill paint; as the "path without fill" case expects, a path built
    // without one gives no fill hit even where the point lies inside it.
    if (filled) spec.properties.style.fill = aihost::Paint(aihost::Color{1, 0, 0});
    return spec;
}

// Both handles sit on the anchor, so a segment between two such anchors is a straight line; move
// in or out afterwards to curve it.
aihost::Anchor at(AIReal x, AIReal y) { return {{x, y}, {x, y}, {x, y}, false}; }

// The square from (0, 0) to (100, 100) in artboard coordinates (y down).
aihost::ArtSpec square(bool filled) { return path({at(0, 0), at(100, 0), at(100, -100), at(0, -100)}, true, filled); }

// Wraps the given art in one group; attributes such as kArtLocked or kArtHidden go into the
// group's user attributes, and 0 leaves it open to hits.
aihost::ArtSpec groupOf(std::vector<aihost::ArtSpec> art, std::uint32_t attributes = 0) {
    aihost::ArtSpec group;
    group.properties.type = aihost::ArtType::Group;
    group.properties.userAttributes = attributes;
    group.art = std::move(art);
    return group;
}

class HitTest : public DocumentArt {
protected:
    // With no art given, the search is not limited to one art; the tolerance is the hit distance,
    // and the cases show that a point 2 away hits while one 3 away does not.
    std::unique_ptr<zel::aip::HitData> hitAt(double x, double y, std::int32_t req, double tolerance = 3) {
        return std::make_unique<zel::aip::HitData>(nullptr, ArtboardPoint(x, y), req, tolerance, false);
    }
};

TEST_F(HitTest, PartsOfAPath) {
    // An open path (0,0)-(100,0)-(100,100) (y down) whose middle anchor's out-handle lies at
    // (100,40), inside the path's bounds.
    aihost::Anchor corner = at(100, 0);
    // The host point (100, -40) is the artboard point (100, 40), so the probe at (100, 39) lies 1
    // from the out-handle.
    corner.out = {100, -40};
    const struct {
        const char* what;
        double x, y;
        std::int32_t request;
        std::int32_t part;  // 0: no hit
        std::int16_t pointIndex;
    } cases[] = {
        {"anchor 2 away", 2, 0, request::kAnchors, part::kAnchor, 0},
        {"anchor 3 away", 3, 0, request::kAnchors, part::kNone, -1},
        {"the nearer anchor", 99, 0, request::kAnchors, part::kAnchor, 1},
        {"out-handle", 100, 39, request::kOutHandles, part::kOutHandle, 1},
        {"in-handle lying on its anchor", 100, 0, request::kInHandles, part::kNone, -1},
        {"anchor first, segments not tested", 1, 0, request::kAnchors | request::kSegments, part::kAnchor, 0},
        {"segment", 50, 2, request::kSegments, part::kSegment, 0},
        {"segment without its bit", 50, 2, request::kAnchors, part::kNone, -1},
        {"nothing there", 50, 50, -1, part::kNone, -1},
    };
    openWith({path({at(0, 0), corner, at(100, -100)}, false)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A request of -1 has every bit set, so the "nothing there" case asks for every part and
        // still misses at (50, 50), which is 50 from each segment.
        const auto hit = hitAt(c.x, c.y, c.request);
        EXPECT_EQ(hit->isHit(), c.part != part::kNone);
        EXPECT_EQ(hit->part(), c.part);
        // A miss answers part kNone and point index -1; at (99, 0) only anchor 1, 1 away, is
        // within the tolerance.
        EXPECT_EQ(hit->pointIndex(), c.pointIndex);
    }
}

TEST_F(HitTest, ASegmentHitGivesTheFootPointItsParameterAndBezier) {
    openWith({path({at(0, 0), at(100, 0)}, false)});
    // (25, 2) lies 2 from the straight segment (0, 0) to (100, 0), within the tolerance of 3, so
    // the hit point is its foot (25, 0), not the probe.
    auto hit = hitAt(25, 2, request::kSegments);
    ASSERT_TRUE(hit->isHit());
    EXPECT_NEAR(hit->point().x, 25, 1e-9);
    EXPECT_NEAR(hit->point().y, 0, 1e-9);
    EXPECT_EQ(hit->segmentIndex(), 0);
    // The parameter at that length along the segment, whose handles sit on its anchors.
    ASSERT_NE(hit->bezier(), nullptr);
    // Evaluating the returned curve at the returned parameter must land back on the foot's x to
    // within 1e-3.
    EXPECT_NEAR(hit->bezier()->pointAt(hit->segmentParameter()).x, 25, 1e-3);
    EXPECT_EQ(hit->bezier()->endAnchor(), ArtboardPoint(100, 0));
    // The request read back is the result's own, not the one tested.
    EXPECT_EQ(hit->request(), 0);
}

TEST_F(HitTest, ACurvedSegmentIsFoundNearItsCurve) {
    // A quarter-circle-like curve from (0,0) to (100,-100) host; its middle lies near (71, 29)
    // in artboard terms only roughly, so the test probes a sampled point of it.
    aihost::Anchor from = at(0, 0), to = at(100, -100);
    from.out = {55, 0};
    to.in = {100, -45};
    openWith({path({from, to}, false)});
    // The same curve in artboard coordinates: each host y is negated, so the handle (100, -45)
    // becomes (100, 45) and the end (100, -100) becomes (100, 100).
    zel::aip::Bezier curve(ArtboardPoint(0, 0), ArtboardPoint(55, 0), ArtboardPoint(100, 45), ArtboardPoint(100, 100));
    const ArtboardPoint onCurve = curve.pointAt(0.3);
    // The probe sits 1 to the right of the curve's point at parameter 0.3, so the hit must find a
    // foot whose parameter is within 0.02 of 0.3 and whose point lies within the tolerance of the
    // probe.
    auto hit = hitAt(onCurve.x + 1, onCurve.y, request::kSegments);
    ASSERT_TRUE(hit->isHit());
    EXPECT_EQ(hit->part(), part::kSegment);
    EXPECT_NEAR(hit->segmentParameter(), 0.3, 0.02);
    EXPECT_LT(hit->point().distanceTo(ArtboardPoint(onCurve.x + 1, onCurve.y)), 3);
}

TEST_F(HitTest, AnchorsOfAnOpenPathReadAsTheirSegments) {
    openWith({path({at(0, 0), at(50, 0), at(100, 0)}, false)});
    // A point 1 from the last anchor reports segment 1 at parameter 0.9999, just short of the
    // segment's end; the first anchor reports segment 0 just past 0. Both are compared exactly.
    const auto last = hitAt(100, 1, request::kAnchors);
    ASSERT_TRUE(last->isHit());
    EXPECT_EQ(last->segmentIndex(), 1);
    EXPECT_EQ(last->segmentParameter(), 0.9999);
    const auto first = hitAt(0, 1, request::kAnchors);
    EXPECT_EQ(first->segmentIndex(), 0);
    EXPECT_EQ(first->segmentParameter(), 9.999999999999999e-05);
}

TEST_F(HitTest, FillsGuidesLocksAndHiddenArt) {
    aihost::ArtSpec guide = path({at(0, 0), at(100, 0)}, false);
    guide.properties.guide = true;
    const struct {
        const char* what;
        aihost::ArtSpec art;
        double x, y;
        std::int32_t request;
        bool hit;
    } cases[] = {
        {"inside a filled path", square(true), 50, 50, request::kFills, true},
        {"fill not asked for", square(true), 50, 50, request::kSegments, false},
        {"path without fill", square(false), 50, 50, request::kFills, false},
        {"guide", guide, 50, 0, request::kSegments, false},
        {"guide asked for", guide, 50, 0, request::kSegments | request::kGuides, true},
        {"locked group", groupOf({square(true)}, kArtLocked), 50, 50, -1, false},
        {"hidden group", groupOf({square(true)}, kArtHidden), 50, 50, -1, false},
        {"open group", groupOf({square(true)}), 50, 50, request::kFills, true},
    };
    // Each case opens a document holding only its own art and closes it before the next case runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWith({c.art});
        const auto hit = hitAt(c.x, c.y, c.request);
        // The locked and hidden groups miss even with every request bit set, while the open group
        // around the same square hits its fill.
        EXPECT_EQ(hit->isHit(), c.hit);
        // Only fill hits check part and point: a fill hit answers the probe itself as its point,
        // not a point on the outline.
        if (c.hit && c.request == request::kFills) {
            EXPECT_EQ(hit->part(), part::kFill);
            EXPECT_EQ(hit->point(), ArtboardPoint(c.x, c.y));
        }
        host.closeDocument(document);
    }
}

TEST_F(HitTest, AClipGroupHidesArtOutsideItsMask) {
    // The mask covers x 0..50 of the filled square behind it.
    aihost::ArtSpec mask = path({at(0, 0), at(50, 0), at(50, -100), at(0, -100)}, true);
    // The mask path is unfilled and flagged as the clip mask; in the clipped group only the
    // square's fill under x 0..50 stays hittable.
    mask.properties.userAttributes = kArtIsClipMask;
    aihost::ArtSpec clip = groupOf({mask, square(true)});
    clip.properties.clipped = true;
    openWith({clip});
    // (25, 50) is inside both the mask and the square; (75, 50) is inside the square only and
    // misses.
    EXPECT_TRUE(hitAt(25, 50, request::kFills)->isHit());
    EXPECT_FALSE(hitAt(75, 50, request::kFills)->isHit());
}

TEST_F(HitTest, OnlyTheGivenArtIsSearchedWhenOneIsGiven) {
    const auto handles = openWith({square(true), path({at(200, 0), at(300, 0)}, false)});
    // handles[1] is the line from (200, 0) to (300, 0); when only it is searched, the square under
    // (50, 50) is not hit, while (250, 1), 1 from the line, is.
    zel::aip::Art line(handles[1]);
    EXPECT_FALSE(zel::aip::HitData(&line, ArtboardPoint(50, 50), -1, 3, false).isHit());
    const zel::aip::HitData onLine(&line, ArtboardPoint(250, 1), -1, 3, false);
    ASSERT_TRUE(onLine.isHit());
    EXPECT_TRUE(onLine.art()->sameArt(&line));
}

TEST_F(HitTest, WithoutADocumentNothingIsHit) {
    // openWith never runs here, so document stays null, and even a request of -1 finds nothing.
    EXPECT_FALSE(hitAt(0, 0, -1)->isHit());
}

TEST_F(HitTest, TheCharacterUnderATextHitIsItsUtf16Span) {
    // Glyphs of 12 pt text are 6 wide from the anchor at (0, 0); each unit takes one advance.
    const struct {
        const char* what;
        std::u16string text;
        std::size_t unitUnderPoint;
        std::int32_t start, end;
    } cases[] = {
        {"A B space C D, on C", u"AB CD", 3, 3, 4},
        {"after an accented and an astral character", u"\u00e9\U0001F600B C", 5, 5, 6},
        {"on the astral character", u"A\U0001F600B", 1, 1, 3},
        {"a character with a hole", u"xQx", 1, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWith({textFrame(c.text)});
        // The probe is the middle of the unit's 6-wide advance: unit 3 of "AB CD" gives x 21,
        // inside C's advance 18..24, whose range is [3, 4).
        auto hit = hitAt(6.0 * static_cast<double>(c.unitUnderPoint) + 3, -2, -1);
        ASSERT_TRUE(hit->isHit());
        EXPECT_EQ(hit->part(), part::kFill);
        zel::aip::TextRange* range = hit->textRange();
        ASSERT_NE(range, nullptr);
        // Ranges count UTF-16 units, and the astral character takes two: on it the range is [1,
        // 3). In the second case é is unit 0, the astral character units 1 and 2, B 3, the space 4
        // and C 5, giving [5, 6).
        EXPECT_EQ(range->start(), c.start);
        EXPECT_EQ(range->end(), c.end);
        EXPECT_EQ(hit->textRange(), range);  // kept
        hit.reset();
        // The outlines were a duplicate, disposed again: the layer holds the frame alone.
        auto& documents = aihost::Documents::of(host);
        const AILayerHandle layer = documents.find(document)->layers.front();
        EXPECT_EQ(documents.artwork().findArt(documents.artwork().findLayer(layer)->group)->children.size(), 1u);
        host.closeDocument(document);
    }
}

// A text-engine error while the character is found gives the frame's range back.
TEST_F(HitTest, ATextEngineErrorUnderATextHitKeepsNoRange) {
    openWith({textFrame(u"AB CD")});
    ASSERT_NE(hitAt(3, -2, -1)->textRange(), nullptr);  // the suites it needs, held from here on
    host.closeDocument(document);
    // Each pass fails one TextRange suite function after the hit exists, so textRange() must throw
    // ATE::Exception while it finds the character.
    for (const char* function : {"GetSize", "GetContents_AsUnicode", "SetRange"}) {
        SCOPED_TRACE(function);
        openWith({textFrame(u"AB CD")});
        auto hit = hitAt(3, -2, -1);
        ASSERT_TRUE(hit->isHit());
        // Taken after the hit is made, so the later comparison covers only what textRange()
        // acquired before failing and what reset releases.
        const std::int64_t before = host.pluginOutstanding();
        host.failFunction("ATE TextRange Suite", function, aihost::kInjectedFailureErr);
        EXPECT_THROW(hit->textRange(), ATE::Exception);
        // Faults are cleared before the hit is destroyed, so its disposal calls reach the host and
        // the outstanding count can return to where it was.
        host.clearFaults();
        hit.reset();
        EXPECT_EQ(host.pluginOutstanding(), before) << host.ledger().report();
        host.closeDocument(document);
    }
}

TEST_F(HitTest, APathHitHasNoTextRange) {
    openWith({square(true)});
    // A fill hit on a path carries no text, so textRange() answers null.
    EXPECT_EQ(hitAt(50, 50, request::kFills)->textRange(), nullptr);
}

TEST_F(HitTest, PublicHitDataOwnsItsCopy) {
    const auto handles = openWith({path({at(0, 0), at(50, 0), at(100, 0)}, false)});
    const auto impl = hitAt(50, 1, request::kAnchors);
    // The middle anchor at (50, 0) is hit, read back through the public type as part 10 and point
    // index 1.
    zel::core::HitData hit = zel::core::wrapHitData(*impl);
    EXPECT_FALSE(hit.isEmpty());
    EXPECT_TRUE(hit.isHit());
    EXPECT_EQ(hit.part(), 10);
    EXPECT_EQ(hit.pointIndex(), 1);
    // The public request is the converted host request 0, the result's own, as in the segment case
    // above.
    EXPECT_EQ(hit.request(), zel::aip::hostHitRequestToCore(0));

    const zel::core::HitData copy(hit);
    EXPECT_TRUE(copy == hit);
    // The impl built here dies at the end of the statement, so other must hold a copy of its own;
    // it is the hit on anchor 0 and so differs from hit.
    zel::core::HitData other = zel::core::wrapHitData(*hitAt(0, 1, request::kAnchors));
    EXPECT_TRUE(other != hit);
    other = hit;
    EXPECT_TRUE(other == hit);

    // art() and bezier() hand back new objects that the caller owns, hence the unique_ptrs.
    std::unique_ptr<zel::core::Art> art(hit.art());
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->impl()->artHandle(), handles[0]);
    std::unique_ptr<zel::core::Bezier> bezier(hit.bezier());
    ASSERT_NE(bezier, nullptr);

    zel::core::ArtboardPoint where(7, 7);
    // For part 40, which is not this hit's part, hitPointForPart answers false and leaves where
    // unchanged; for part 10 it writes the anchor (50, 0).
    EXPECT_FALSE(hit.hitPointForPart(40, where));
    EXPECT_EQ(where.impl()->x, 7);
    EXPECT_TRUE(hit.hitPointForPart(10, where));
    EXPECT_EQ(where.impl()->x, 50);
    EXPECT_EQ(where.impl()->y, 0);
}

TEST_F(HitTest, EmptyHitDataAnswersEmptyValues) {
    // A default HitData wraps nothing: it reports no hit, -1 indexes and null pointers, and it
    // equals any other default one.
    const zel::core::HitData empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isHit());
    EXPECT_EQ(empty.part(), 0);
    EXPECT_EQ(empty.pointIndex(), -1);
    EXPECT_EQ(empty.segmentIndex(), -1);
    EXPECT_EQ(empty.art(), nullptr);
    EXPECT_EQ(empty.textRange(), nullptr);
    zel::core::ArtboardPoint where(1, 2);
    EXPECT_FALSE(empty.hitPoint(where));
    EXPECT_TRUE(empty == zel::core::HitData());
}

}  // namespace
