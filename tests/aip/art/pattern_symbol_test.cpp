// Patterns and symbols over the simulated host: the kind test through the host's entries,
// one record for pattern and symbol handles, scaled bounds, placed instances, the art's
// symbol, instances measured by their definition (0 for a definition without area), and
// refused suites.
#include <gtest/gtest.h>

#include <sdk/ai_pattern.h>
#include <sdk/ai_symbol.h>

#include <memory>
#include <sstream>

#include <aihost/resources.h>

#include "aip/art/Art.h"
#include "aip/document/Layer.h"
#include "aip/art/Pattern.h"
#include "aip/art/Symbol.h"
#include "core/art/Art.h"
#include "core/art/Pattern.h"
#include "core/art/Symbol.h"
#include "core/detail/Bridge.h"
#include "document_art.h"

namespace {

// Tests the pattern and symbol wrappers against a simulated host document that open() builds with
// two symbol instances, a group and four named pattern entries of three kinds. Each case opens the
// document and looks patterns up by name in the host's resources. It then drives either the aip
// wrappers directly or the core wrappers that wrapPattern and wrapSymbol build from them. Some
// cases attach a trace stream, or refuse suites and fail functions on the host first, and then
// expect empty answers such as 0, "" or null.
aihost::ArtSpec rectangle(AIReal left, AIReal bottom, AIReal right, AIReal top) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::Path;
    spec.properties.closed = true;
    for (const AIRealPoint p : {AIRealPoint{left, bottom}, AIRealPoint{right, bottom}, AIRealPoint{right, top},
                                AIRealPoint{left, top}})
        spec.properties.anchors.push_back({p, p, p, true});
    return spec;
}

// Bounds are host coordinates as left, top, right, bottom, so {0, 20, 20, 0} is a 20 by 20 box.
aihost::ArtSpec instance(const char* symbol, AIRealRect bounds) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::SymbolInstance;
    spec.properties.symbol = symbol;
    spec.properties.bounds = bounds;
    return spec;
}

// After open(), `art` holds the first layer's children in spec order: 0 is the Star instance, 1 is
// the Flat instance and 2 is the group; later tests index it that way.
class PatternSymbolTest : public DocumentArt {
protected:
    // Layer art: a Star instance twice the definition's size, a Flat instance, a group.
    void open(double scale = 1) {
        aihost::DocumentSpec spec;
        spec.scale = scale;
        spec.layers.front().art = {instance("Star", {0, 20, 20, 0}), instance("Flat", {0, 20, 20, 0}),
                                   artOfType(aihost::ArtType::Group)};
        // Flat has zero height, so its definition has no area; Brush gives the third kind that the
        // type test checks.
        spec.patterns = {{"Tile", aihost::PatternKind::Pattern, rectangle(0, 0, 4, 4)},
                         {"Star", aihost::PatternKind::Symbol, rectangle(0, 0, 10, 10)},
                         {"Flat", aihost::PatternKind::Symbol, rectangle(0, 0, 10, 0)},
                         {"Brush", aihost::PatternKind::Brush, rectangle(0, 0, 1, 1)}};
        document = host.newDocument(spec);
        auto& documents = aihost::Documents::of(host);
        const AILayerHandle layer = documents.find(document)->layers.front();
        // Reads the children of the layer's group straight from the host artwork, so the indices
        // follow the order of spec.layers.front().art.
        art = documents.artwork().findArt(documents.artwork().findLayer(layer)->group)->children;
    }

    // Looks the handle up in this test's document only, by its host name.
    AIPatternHandle named(const char* name) { return aihost::Resources::of(host).patternNamed(document, name); }

    std::vector<AIArtHandle> art;
};

TEST_F(PatternSymbolTest, KindComesFromTheHostsEntryConversions) {
    open();
    struct Case {
        const char* name;
        std::int32_t type;
    };
    // Each expected value is what type() must report for that entry's kind through the host's
    // entry conversions.
    for (const Case c : {Case{"Tile", 10}, Case{"Star", 20}, Case{"Brush", 30}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zel::aip::Pattern(named(c.name)).type(), c.type);
        // wrapPattern takes the impl pointer's address; the next test shows it can set that
        // pointer to null when a record for the handle already exists.
        auto* impl = new zel::aip::Pattern(named(c.name));
        EXPECT_EQ(zel::core::wrapPattern(&impl).type(), c.type);
    }
    // Once disposed, the wrapper's handle no longer converts, so type() falls back to 0.
    zel::aip::Pattern gone(named("Tile"));
    ASSERT_TRUE(gone.dispose());
    EXPECT_EQ(gone.type(), 0);
    EXPECT_EQ(zel::aip::Pattern(nullptr).type(), 0);  // the host makes no entry
}

TEST_F(PatternSymbolTest, PatternAndSymbolHandlesShareOneRecord) {
    open();
    auto* asSymbol = new zel::aip::Symbol(named("Star"));
    auto* asPattern = new zel::aip::Pattern(named("Star"));
    // The symbol is wrapped first, so its record is the one the pattern's wrapping then finds and
    // reuses.
    const zel::core::Symbol symbol = zel::core::wrapSymbol(&asSymbol);
    const zel::core::Pattern pattern = zel::core::wrapPattern(&asPattern);
    EXPECT_EQ(asPattern, nullptr);  // the symbol's record was there first
    EXPECT_TRUE(pattern == symbol);
    EXPECT_EQ(pattern.impl(), symbol.impl());
    EXPECT_EQ(pattern.name(), "Star");
}

TEST_F(PatternSymbolTest, SymbolOperationsOnAPlainPatternCallNoHost) {
    open();
    auto* plain = new zel::aip::Pattern(named("Star"));
    const zel::core::Pattern pattern = zel::core::wrapPattern(&plain);
    zel::core::Symbol symbol;
    static_cast<zel::core::Pattern&>(symbol) = pattern;  // shares the plain pattern's record
    std::ostringstream trace;
    // The trace records every host call until it is detached, so the check below can show that no
    // symbol suite function was reached.
    host.setTrace(&trace);
    EXPECT_FALSE(symbol.dispose());
    EXPECT_FALSE(symbol.isValid());
    EXPECT_EQ(symbol.art(), nullptr);
    EXPECT_EQ(symbol.newInstance(zel::core::ArtboardPoint(0, 0), zel::core::Art::kAbove), nullptr);
    host.setTrace(nullptr);
    EXPECT_EQ(trace.str().find("AI Symbol Suite"), std::string::npos) << trace.str();
    EXPECT_TRUE(pattern.isValid());  // the pattern's own operations still answer
}

TEST_F(PatternSymbolTest, BoundsFollowTheDocumentScale) {
    open(2);
    // Artboard values are host values times the scale, with y negated: the definition's top of 10
    // becomes -20, and its 10 by 10 size becomes 20 by 20.
    const zel::aip::ArtboardRect bounds = zel::aip::Pattern(named("Star")).bounds();
    EXPECT_EQ(bounds.size.width, 20);
    EXPECT_EQ(bounds.size.height, 20);
    EXPECT_EQ(bounds.origin.y, -20);
}

TEST_F(PatternSymbolTest, NewInstanceIsPlacedByPaintOrderAtTheScaledPoint) {
    open(2);
    auto* impl = new zel::aip::Symbol(named("Star"));
    const zel::core::Symbol symbol = zel::core::wrapSymbol(&impl);
    const zel::core::Art group(art[2]);
    // Inside on top of the group, centred on host point (20, 20).
    std::unique_ptr<zel::core::Art> made =
        symbol.newInstance(zel::core::ArtboardPoint(40, -40), zel::core::Art::kInsideOnTop, &group);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->artType(), zel::core::Art::kSymbol);
    std::unique_ptr<zel::core::Art> parent = made->parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(*parent == group);
    const aihost::HostArt* placed = aihost::Documents::of(host).artwork().findArt(made->impl()->artHandle());
    // A 10 by 10 instance centred on host (20, 20) has its left edge at 15 and its top at 25.
    EXPECT_EQ(placed->properties.bounds.left, 15);
    EXPECT_EQ(placed->properties.bounds.top, 25);
    std::unique_ptr<zel::core::Symbol> its(made->symbol());
    ASSERT_NE(its, nullptr);
    EXPECT_TRUE(*its == symbol);
    EXPECT_TRUE(symbol.hostQuery());  // an instance is in the layers
}

TEST_F(PatternSymbolTest, InstancesAreMeasuredByTheirDefinition) {
    open();
    struct Case {
        std::size_t art;
        double area, length;
    };
    // Star: a 10 by 10 definition in a 20 by 20 box. Flat: a definition without area.
    for (const Case c : {Case{0, 400, 80}, Case{1, 0, 0}}) {
        SCOPED_TRACE(c.art);
        const zel::core::Art instance(art[c.art]);
        // Star's instance covers its 20 by 20 box, so its area is 400 and its length is the
        // perimeter of 80; Flat's zero-height definition gives 0 for both.
        EXPECT_DOUBLE_EQ(instance.area(), c.area);
        EXPECT_DOUBLE_EQ(instance.length(), c.length);
    }
}

TEST_F(PatternSymbolTest, TheArtsSymbolIsReadAndReplaced) {
    open();
    zel::core::Art star(art[0]);
    std::unique_ptr<zel::core::Symbol> symbol(star.symbol());
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->name(), "Star");
    auto* flatImpl = new zel::aip::Symbol(named("Flat"));
    const zel::core::Symbol flat = zel::core::wrapSymbol(&flatImpl);
    // Points the instance at another definition; the instance handle stays the same and only its
    // symbol changes.
    ASSERT_TRUE(star.setSymbol(flat));
    std::unique_ptr<zel::core::Symbol> now(star.symbol());
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->name(), "Flat");

    zel::core::Art group(art[2]);
    EXPECT_EQ(group.symbol(), nullptr);
    // A group is not an instance, so it has no symbol to replace, and an empty Symbol is refused
    // even for a real instance.
    EXPECT_FALSE(group.setSymbol(flat));
    EXPECT_FALSE(star.setSymbol(zel::core::Symbol()));

    // A renamed symbol keeps its instances.
    flat.impl()->setName("Level");
    std::unique_ptr<zel::core::Symbol> renamed(star.symbol());
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->name(), "Level");
}

TEST_F(PatternSymbolTest, ArtOfADefinitionAndReplacingIt) {
    open();
    zel::aip::Symbol star(named("Star"));
    std::unique_ptr<zel::aip::Art> definition = star.art();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->layer(), nullptr);  // kept outside the layers
    star.setArt(nullptr);                     // nothing happens
    EXPECT_EQ(star.art()->artHandle(), definition->artHandle());
    zel::aip::Art group(art[2]);
    // Replacing the definition with the group yields a definition under a different handle whose
    // type reads as a group.
    star.setArt(&group);
    EXPECT_NE(star.art()->artHandle(), definition->artHandle());
    EXPECT_EQ(star.art()->type(), 1);  // a group
}

TEST_F(PatternSymbolTest, RefusedSuitesGiveEmptyAnswers) {
    // Both suites are refused before open(), so no wrapper can ever acquire them during this test.
    host.refuseSuite(kAIPatternSuite, kAIPatternSuiteVersion);
    host.refuseSuite(kAISymbolSuite, kAISymbolSuiteVersion);
    open();
    zel::aip::Symbol star(named("Star"));
    EXPECT_EQ(star.name(), "");
    EXPECT_EQ(star.art(), nullptr);
    EXPECT_FALSE(star.isValid());
    EXPECT_EQ(star.bounds().size.width, 0);
    EXPECT_EQ(star.newInstance(zel::aip::ArtboardPoint(0, 0), 1, nullptr), nullptr);
    // With the pattern suite refused, the instance's definition cannot be measured, so its area
    // falls to 0.
    EXPECT_EQ(zel::core::Art(art[0]).area(), 0);
}

TEST_F(PatternSymbolTest, FailingFunctionsGiveEmptyAnswers) {
    open();
    zel::aip::Symbol star(named("Star"));
    // Each injected failure targets one named function, so each expectation isolates a single
    // accessor.
    host.failFunction("AI Symbol Suite", "GetSymbolPatternArt", aihost::kInjectedFailureErr);
    EXPECT_EQ(star.art(), nullptr);
    host.failFunction("AI Pattern Suite", "GetPatternTileBounds", aihost::kInjectedFailureErr);
    EXPECT_EQ(star.bounds().size.width, 0);
    host.failFunction("AI Entry Suite", "FromSymbolPattern", aihost::kInjectedFailureErr);
    EXPECT_EQ(star.type(), 0);  // then neither the brush nor the tile conversion knows it
    host.failFunction("AI Symbol Suite", "DeleteSymbolPattern", aihost::kInjectedFailureErr);
    // A refused delete leaves the pattern in place, so the handle still reports itself valid.
    EXPECT_FALSE(star.dispose());
    EXPECT_TRUE(star.isValid());
}

}  // namespace
