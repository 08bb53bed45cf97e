// New rectangles and point text through the public functions, as the tag plug-in makes
// its tags and swatch squares: where they go, what the host receives (sizes, paragraph
// breaks, styles), and that a failure leaves nothing behind.
#include <sdk/ai_art.h>

#include <memory>
#include <string>
#include <utility>

#include "aip/art/Art.h"
#include "aip/art/document_art.h"
#include "core/art/Art.h"
#include "core/art/ArtCreation.h"
#include "core/art/PathStyle.h"
#include "core/color/ArtColor.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"

namespace {

using aihost::ArtType;

class ArtCreationTest : public DocumentArt {
protected:
    // The tag plug-in's call: no font name, 8 pt, left (100), the default colour (black).
    std::unique_ptr<zel::core::Art> tagText(const std::string& text, double size = 8) {
        return std::unique_ptr<zel::core::Art>(zel::core::newPointTextArt(
            text, zel::core::ArtboardPoint(50, 60), "", size, 100, zel::core::ArtColor(1.0), nullptr));
    }
    const aihost::HostArt& hostArt(const zel::core::Art& art) {
        return *aihost::Documents::of(host).artwork().findArt(art.impl()->artHandle());
    }
    std::size_t layerArtCount() {
        auto& documents = aihost::Documents::of(host);
        const AILayerHandle layer = documents.find(document)->layers.front();
        return documents.artwork().findArt(documents.artwork().findLayer(layer)->group)->children.size();
    }
};

TEST_F(ArtCreationTest, TheTagTextIsALeftJustifiedBlackEightPointLineWithItsTopLeftOnThePoint) {
    openWith({});
    const auto tag = tagText("Doc");
    ASSERT_NE(tag, nullptr);
    const aihost::HostArt& art = hostArt(*tag);
    EXPECT_EQ(art.properties.type, ArtType::TextFrame);
    EXPECT_EQ(art.properties.frame.story.text, u"Doc");
    const zel::aip::ArtboardRect bounds = tag->impl()->bounds();
    EXPECT_NEAR(bounds.origin.x, 50, 1e-9);
    EXPECT_NEAR(bounds.origin.y, 60, 1e-9);
    EXPECT_NEAR(bounds.size.width, 3 * 4, 1e-6);  // three characters of half the size each
    EXPECT_NEAR(bounds.size.height, 8, 1e-6);      // ascent and descent of 8 pt
    EXPECT_EQ(layerArtCount(), 1u);
}

TEST_F(ArtCreationTest, EveryLineBreakBecomesOneParagraphBreak) {
    openWith({});
    const auto tag = tagText("a\r\nb\nc\rd");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(hostArt(*tag).properties.frame.story.text, u"a\rb\rc\rd");
}

TEST_F(ArtCreationTest, SizesAreScaledAndKeptWithinTheHostsRange) {
    const struct {
        double scale, size, hostSize;
    } cases[] = {{1, 0.05, 0.1}, {1, 5000, 1296}, {10, 8, 0.8}, {1, 8, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        openWith({}, c.scale);
        const auto tag = tagText("x", c.size);
        ASSERT_NE(tag, nullptr);
        // One line: the host's bounds are as tall as the size the host was given.
        const zel::aip::ArtboardRect bounds = tag->impl()->bounds();
        EXPECT_NEAR(bounds.size.height / c.scale, c.hostSize, 1e-4);
        host.closeDocument(document);
    }
}

TEST_F(ArtCreationTest, AFailureAfterTheFrameWasMadeLeavesNoFrame) {
    openWith({});
    host.failFunction("AIATE Paint Suite", "GetApplicationPaint", aihost::kBadParameterErr);
    EXPECT_EQ(tagText("Doc"), nullptr);
    EXPECT_EQ(layerArtCount(), 0u);
}

// Each object the making takes from the text engine goes back through its own kind's suite:
// with one of them refused, no frame is made and no reference stays behind (the fixture
// checks the ledger); granted again, the same call makes the text.
class RefusedTextKindTest : public ArtCreationTest,
                            public ::testing::WithParamInterface<std::pair<const char*, std::int32_t>> {};

TEST_P(RefusedTextKindTest, MakesNoFrameAndKeepsNoReference) {
    const auto [name, version] = GetParam();
    openWith({});
    host.refuseSuite(name, version);
    EXPECT_EQ(tagText("Doc"), nullptr);
    EXPECT_EQ(layerArtCount(), 0u);
    host.refuseSuite(name, version, false);
    EXPECT_NE(tagText("Doc"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ArtCreation, RefusedTextKindTest,
                         ::testing::Values(std::pair{"ATE TextRange Suite", 2}, std::pair{"ATE ParaFeatures Suite", 102},
                                           std::pair{"ATE CharFeatures Suite", 103}, std::pair{"ATE Font Suite", 1},
                                           std::pair{"ATE ApplicationPaint Suite", 1}));

TEST_F(ArtCreationTest, ARectangleTakesItsStyleAndNoTemporaryArtRemains) {
    openWith({artOfType(ArtType::Path)});
    zel::core::PathStyle style;
    style.fillPaint = true;
    style.fill.color = zel::core::ArtColor(0.5);
    const std::unique_ptr<zel::core::Art> rect(
        zel::core::newRectArt(zel::core::ArtboardRect(10, 20, 30, 40), style, nullptr));
    ASSERT_NE(rect, nullptr);
    const aihost::HostArt& art = hostArt(*rect);
    EXPECT_EQ(art.properties.type, ArtType::Path);
    EXPECT_TRUE(art.properties.closed);
    EXPECT_EQ(art.properties.anchors.size(), 4u);
    EXPECT_TRUE(art.properties.style.fill.has_value());
    EXPECT_TRUE(art.properties.centerPointVisible);
    const zel::aip::ArtboardRect bounds = rect->impl()->bounds();
    EXPECT_NEAR(bounds.origin.x, 10, 1e-9);
    EXPECT_NEAR(bounds.origin.y, 20, 1e-9);
    EXPECT_NEAR(bounds.size.width, 30, 1e-9);
    EXPECT_NEAR(bounds.size.height, 40, 1e-9);
    EXPECT_EQ(layerArtCount(), 2u);  // the path that was there and the rectangle
}

}  // namespace
