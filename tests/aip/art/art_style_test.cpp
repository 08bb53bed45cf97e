// Art styles: the anonymous style every art has, named styles applied to art, the parse a
// style's record keeps (one host parser per record, given back with its last handle), the
// host's refusals, and the art a style comes from and makes.
#include <aihost/art_styles.h>
#include <aihost/documents.h>

#include <sdk/ai_art_style.h>
#include <sdk/ai_art_style_parser.h>

#include <memory>
#include <vector>

#include "aip/art/ArtStyle.h"
#include "aip/art/document_art.h"
#include "core/art/Art.h"
#include "core/art/ArtStyle.h"
#include "core/art/detail/__IntArtStyleData.h"

using zel::core::Art;
using zel::core::ArtStyle;

namespace {

// The fixture adds three helpers: a painted path spec, a named style added to the open document,
// and the live count of host style parsers.
class ArtStyleTest : public DocumentArt {
protected:
    // A red-filled, blue-stroked path, translucent.
    static aihost::ArtSpec paintedPath() {
        aihost::ArtSpec spec = artOfType(aihost::ArtType::Path);
        spec.properties.anchors = {{{0, 0}, {0, 0}, {0, 0}, false}, {{10, 0}, {10, 0}, {10, 0}, false}};
        spec.properties.style.fill = aihost::Color{1, 0, 0};
        spec.properties.style.stroke = aihost::Color{0, 0, 1};
        // The opacity of 0.5 is what parserTestD later reads as true on this path's anonymous
        // style.
        spec.properties.opacity = 0.5;
        return spec;
    }

    // A named style of the open document: a stroke, one effect before and two after it.
    AIArtStyleHandle addGlow(std::uint32_t flags = 0) {
        aihost::ArtStyleSpec glow;
        glow.name = "Glow";
        glow.fields = {{true, aihost::Color{0, 1, 0}, 3}};
        glow.preEffects = {"Offset Path"};
        glow.postEffects = {"Outer Glow", "Drop Shadow"};
        glow.flags = flags;
        // addNamed adds the style to the currently open document, so openWith must have run first.
        return aihost::Documents::of(host).artStyles().addNamed(document, glow);
    }

    // The ledger counts the parsers currently held, so the count drops when the last holder gives
    // one back.
    std::int64_t parsers() { return host.ledger().count(aihost::ledger_kind::kStyleParser); }
};

}  // namespace

TEST(ArtStyleFlags, HostFlagWordsFoldIntoTwelveBits) {
    struct Case {
        std::uint32_t host, core;
    };
    // Each case pairs a host flag word with its expected twelve-bit result: the all-ones word
    // gives 0xFFF and 0xFFFC0000 gives 0, so bits from 18 upward contribute nothing.
    for (const Case& c : {Case{0x30001, 0xC01}, Case{0x140, 0x140}, Case{0x30041, 0xD01}, Case{0x3F, 0x3F},
                          Case{0x300, 0xC0}, Case{0xFFFFFFFF, 0xFFF}, Case{0xFFFC0000, 0}})
        EXPECT_EQ(zel::aip::hostStyleFlagsToCore(c.host), c.core) << std::hex << c.host;
}

TEST_F(ArtStyleTest, EveryArtHasAnAnonymousStyleThatReadsItsPaint) {
    const auto art = openWith({paintedPath()});
    Art path(art[0]);
    std::unique_ptr<ArtStyle> style(path.artStyle());
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(style->isValid());
    EXPECT_EQ(style->styleKind(), ArtStyle::Anonymous);
    EXPECT_EQ(style->name(), "");
    EXPECT_TRUE(style->hostStyleTest());
    // The two paint fields come from the spec's fill and stroke.
    EXPECT_EQ(style->paintFieldCount(), 2);
    EXPECT_EQ(style->preEffectCount(), 0);
    EXPECT_EQ(style->postEffectCount(), 0);
    EXPECT_TRUE(style->parserTestA());
    EXPECT_TRUE(style->parserTestB());
    EXPECT_FALSE(style->parserTestC());
    EXPECT_TRUE(style->parserTestD());  // opacity 0.5
    // paintFieldAt is bounded by the count: of 2 fields, index 1 gives a field while 2 and -1 give
    // null.
    EXPECT_NE(style->paintFieldAt(1), nullptr);
    EXPECT_EQ(style->paintFieldAt(2), nullptr);
    EXPECT_EQ(style->paintFieldAt(-1), nullptr);
    EXPECT_EQ(style->preEffectAt(0), nullptr);
    auto fill = style->parserPaintFieldA();
    ASSERT_NE(fill, nullptr);
    // The fill field keeps the handle of the style it was read from.
    EXPECT_EQ(fill->data()->style, style->artStyleHandle());
    auto blend = style->blendField();
    ASSERT_NE(blend, nullptr);
    EXPECT_EQ(blend->data()->value, 0u);
}

TEST_F(ArtStyleTest, ANamedStyleAppliedIsSharedByItsArtAndParsedOnce) {
    const auto art = openWith({paintedPath(), artOfType(aihost::ArtType::Group)});
    const AIArtStyleHandle glow = addGlow(0x30041);
    Art path(art[0]), group(art[1]);
    {
        // impl is handed to the core handle through its address; the block then ends that handle
        // while both arts keep the style.
        zel::aip::ArtStyle* impl = new zel::aip::ArtStyle(glow);
        const ArtStyle named(&impl);
        path.setArtStyle(named);
        group.setArtStyle(named);
    }
    std::unique_ptr<ArtStyle> first(path.artStyle()), second(group.artStyle());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both arts report one style record, and a parser count of 1 shows the parse was shared
    // between them.
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(parsers(), 1);  // one record, one parse
    EXPECT_EQ(first->styleKind(), ArtStyle::Named);
    EXPECT_EQ(first->name(), "Glow");
    // The host word 0x30041 folds to 0xD01, matching the flag test's case table.
    EXPECT_EQ(first->styleFlags(), 0xD01u);
    EXPECT_FALSE(first->hostStyleTest());  // it has live effects
    EXPECT_EQ(first->paintFieldCount(), 1);
    EXPECT_EQ(first->preEffectCount(), 1);
    EXPECT_EQ(first->postEffectCount(), 2);
    EXPECT_NE(first->postEffectAt(1), nullptr);
    EXPECT_EQ(first->parserPaintFieldA(), nullptr);  // no fill
    EXPECT_NE(first->parserPaintFieldB(), nullptr);
    EXPECT_TRUE(first->parserTestC());
    EXPECT_FALSE(first->parserTestD());

    // A fresh Art over the same host art sees the same record.
    std::unique_ptr<ArtStyle> own(Art(art[0]).artStyle());
    EXPECT_TRUE(*own == *first);
    first.reset();
    own.reset();
    // The parser stays because second still holds the record.
    EXPECT_EQ(parsers(), 1);
    second.reset();
    EXPECT_EQ(parsers(), 0);  // the last handle gave the parser back
}

TEST_F(ArtStyleTest, OnlyANamedStyleTakesAName) {
    const auto art = openWith({paintedPath(), paintedPath()});
    const AIArtStyleHandle glow = addGlow();
    zel::aip::ArtStyle named(glow);
    // On a named style, setName renames it in the document and marks the document modified.
    named.setName("Halo");
    EXPECT_EQ(named.name(), "Halo");
    EXPECT_TRUE(aihost::Documents::of(host).find(document)->modified);

    std::unique_ptr<ArtStyle> anonymous(Art(art[1]).artStyle());
    // On an anonymous style setName does nothing: the name stays empty and no style of that name
    // appears in the document.
    anonymous->setName("Halo 2");
    EXPECT_EQ(anonymous->name(), "");
    EXPECT_EQ(aihost::Documents::of(host).artStyles().named(document, "Halo 2"), nullptr);
}

TEST_F(ArtStyleTest, AStyleTheParserRefusesStillNamesItself) {
    const auto art = openWith({paintedPath()});
    const AIArtStyleHandle glow = addGlow();
    host.failFunction(kAIArtStyleParserSuite, "IsStyleParseable", aihost::kBadParameterErr);
    zel::aip::ArtStyle* impl = new zel::aip::ArtStyle(glow);
    const ArtStyle style(&impl);
    EXPECT_EQ(style.name(), "Glow");
    // When the parse is refused, the counts answer -1 and parse-based tests answer false, yet the
    // name still comes from the style itself.
    EXPECT_EQ(style.paintFieldCount(), -1);
    EXPECT_EQ(style.preEffectCount(), -1);
    EXPECT_EQ(style.blendField(), nullptr);
    EXPECT_FALSE(style.parserTestA());
    EXPECT_EQ(parsers(), 0);  // the refused parse was disposed at once
}

TEST_F(ArtStyleTest, FailingHostCallsGiveEmptyAnswers) {
    const auto art = openWith({paintedPath()});
    struct Case {
        const char* function;
        std::int32_t count;  // paintFieldCount
        bool field, blend;   // whether paintFieldAt(0) and blendField give a part
    };
    // If NewParser or ParseStyle fails there is no parse: count -1 and no parts. If
    // CountPaintFields fails the count is 0 though field 0 still exists; if GetNthPaintField fails
    // the count stays 2 with no field; a failing GetStyleBlendField removes only the blend.
    for (const Case& c : {Case{"NewParser", -1, false, false}, Case{"ParseStyle", -1, false, false},
                          Case{"CountPaintFields", 0, true, true}, Case{"GetNthPaintField", 2, false, true},
                          Case{"GetStyleBlendField", 2, true, false}}) {
        SCOPED_TRACE(c.function);
        host.failFunction(kAIArtStyleParserSuite, c.function, aihost::kBadParameterErr, aihost::Application::FailedCalls{1, -1});
        std::unique_ptr<ArtStyle> style(Art(art[0]).artStyle());
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->styleKind(), ArtStyle::Anonymous);
        EXPECT_EQ(style->paintFieldCount(), c.count);
        EXPECT_EQ(style->paintFieldAt(0) != nullptr, c.field);
        EXPECT_EQ(style->blendField() != nullptr, c.blend);
        style.reset();
        host.clearFaults();
        // After each case, releasing the style with faults cleared must leave no parser held.
        EXPECT_EQ(parsers(), 0);
    }
    host.failFunction(kAIArtStyleSuite, "GetArtStyle", aihost::kBadParameterErr);
    // If the art's style cannot be got, artStyle returns null rather than an empty style.
    EXPECT_EQ(Art(art[0]).artStyle(), nullptr);
    host.failFunction(kAIArtStyleSuite, "ValidateArtStyle", aihost::kBadParameterErr);
    std::unique_ptr<ArtStyle> style(Art(art[0]).artStyle());
    // A style that fails validation still comes back, but it reads as invalid and nameless, with
    // kind 0.
    EXPECT_FALSE(style->isValid());
    EXPECT_EQ(style->name(), "");  // the implementation stays invalid
    EXPECT_EQ(style->styleKind(), 0);
}

TEST_F(ArtStyleTest, RefusedSuitesLeaveArtWithoutAStyle) {
    // The suite is refused before the document opens, so the art gets a style whose parse-based
    // answers are empty.
    host.refuseSuite(kAIArtStyleParserSuite, kAIArtStyleParserSuiteVersion);
    const auto art = openWith({paintedPath()});
    std::unique_ptr<ArtStyle> style(Art(art[0]).artStyle());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->styleKind(), ArtStyle::Anonymous);
    EXPECT_EQ(style->paintFieldCount(), -1);
    EXPECT_EQ(style->blendField(), nullptr);
}

TEST_F(ArtStyleTest, AnEmptyHandleAnswersEmpty) {
    const ArtStyle empty;
    // An empty handle answers true to hostStyleTest yet false to isValid and parserTestD.
    EXPECT_TRUE(empty.hostStyleTest());
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.name(), "");
    EXPECT_EQ(empty.styleKind(), 0);
    EXPECT_EQ(empty.styleFlags(), 0u);
    EXPECT_EQ(empty.paintFieldCount(), -1);
    EXPECT_EQ(empty.postEffectAt(0), nullptr);
    EXPECT_TRUE(empty == ArtStyle());
    EXPECT_FALSE(empty.parserTestD());
}

TEST_F(ArtStyleTest, APluginGroupsStyleMakesTheArtItHolds) {
    aihost::ArtSpec plugin = artOfType(aihost::ArtType::PluginGroup);
    plugin.art = {paintedPath()};
    const auto art = openWith({plugin, paintedPath()});
    // held is the plugin group's only child, taken from the host's own record.
    const AIArtHandle held = aihost::Documents::of(host).artwork().findArt(art[0])->children.front();

    EXPECT_EQ(Art(art[1]).styleSourceArt(), nullptr);  // plain art is its own source
    // A child of the plugin group names the plugin group as its style source.
    std::unique_ptr<Art> source = Art(held).styleSourceArt();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->artHandle(), art[0]);

    Art group(art[0]);
    // adoptStyleResultArt switches the handle to the art the style made: for the plugin group that
    // is the held child, while the plain path's handle stays as it was.
    group.adoptStyleResultArt();
    EXPECT_EQ(group.artHandle(), held);
    Art path(art[1]);
    path.adoptStyleResultArt();
    EXPECT_EQ(path.artHandle(), art[1]);
}
