// The document resources through their suites: gradients, tile patterns, symbols and their
// instances, art styles and their parser, "AI Art Suite" IsArtStyledArt, and what the
// annotators hear of Application::invalidateAnnotations. Each edit's main path, what it
// refuses, and a ledger left clean.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include <sdk/ai_annotator.h>
#include <sdk/ai_art.h>
#include <sdk/ai_art_style.h>
#include <sdk/ai_art_style_parser.h>
#include <sdk/ai_gradient.h>
#include <sdk/ai_pattern.h>
#include <sdk/ai_symbol.h>

#include <aihost/application.h>
#include <aihost/art_styles.h>
#include <aihost/dictionaries.h>
#include <aihost/document_file.h>
#include <aihost/documents.h>
#include <aihost/resources.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "test_support.h"

using aihost::kBadParameterErr;
using aihost::kLockedErr;
using aihost::kNameInUseErr;

using hosttest::gray;

namespace {


// Drives the host's gradient, tile pattern, symbol, art style and style parser suites against one
// document, and checks which annotators are told by Application::invalidateAnnotations. The first
// fixture builds a fresh Application and document from resourceDocument for every test. Each test
// finds its handles by name, makes suite calls, and checks the results, the refusals
// (kBadParameterErr, kNameInUseErr, kLockedErr) and the document's modified flag. TearDown
// destroys the strings made by text() and then requires a clean application ledger, so every
// parser and every extra document a test opens is released before it ends. path() gives a path of
// three anchors at (0,0), (10,0) and (10,5), so its art is 10 wide and 5 tall.
aihost::ArtSpec path() {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::Path;
    spec.properties.anchors = {{{0, 0}, {0, 0}, {0, 0}, true}, {{10, 0}, {10, 0}, {10, 0}, true}, {{10, 5}, {10, 5}, {10, 5}, true}};
    return spec;
}

// Builds a symbol instance spec that refers to its symbol by name; the bounds are set here exactly
// as given.
aihost::ArtSpec instanceOf(const char* symbol, AIRealRect bounds) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::SymbolInstance;
    spec.properties.symbol = symbol;
    spec.properties.bounds = bounds;
    return spec;
}

// One layer of a path and an instance of "Star"; gradients "Ramp" (white to black) and
// "Fade"; a tile pattern "Dots" whose definition groups another instance of "Star", the
// symbol "Star" (a path) and the symbol "Badge" whose definition is an instance of "Star";
// the named art styles "Bold" (a fill, a stroke, an effect, transparency) and "Plain".
aihost::DocumentSpec resourceDocument() {
    aihost::DocumentSpec spec;
    // Tests take layerArt()[0] as the path and layerArt()[1] as this instance, so the layer keeps
    // this list's order, front to back.
    spec.layers[0].art = {path(), instanceOf("Star", {0, 5, 10, 0})};
    // In each stop the second value is the ramp point (0 or 100 here) and the last is the opacity,
    // which "Fade" drops from 1 to 0. The 0 after each name is the gradient type that a test later
    // changes to kRadialGradient.
    spec.gradients = {{"Ramp", 0, {{50, 0, gray(0), 1}, {50, 100, gray(1), 1}}}, {"Fade", 0, {{50, 0, gray(0), 1}, {50, 100, gray(0), 0}}}};
    aihost::ArtSpec group;
    group.properties.type = aihost::ArtType::Group;
    group.art = {instanceOf("Star", {20, 5, 30, 0})};
    // Tile patterns and symbols share one list and one set of names. Dots' group holds a Star
    // instance spanning 20 to 30, which gives its tile bounds. Badge's definition is itself a Star
    // instance, so deleting Star leaves Badge with no art.
    spec.patterns = {{"Dots", aihost::PatternKind::Pattern, group},
                     {"Star", aihost::PatternKind::Symbol, path()},
                     {"Badge", aihost::PatternKind::Symbol, instanceOf("Star", {0, 5, 10, 0})}};
    aihost::ArtStyleSpec bold;
    bold.name = "Bold";
    // Two paint fields, which the parser later counts as 2.
    bold.fields = {{false, aihost::Color{1, 0, 0}, 1}, {true, aihost::Color{0, 0, 1}, 2}};
    // This pre-effect is why IsArtStyleSimple reports 0 for Bold and CountPreEffects reports 1.
    bold.preEffects = {"Drop Shadow"};
    // A blend with a 0.5 value, so StyleHasTransparency reports 1 for a parse of Bold.
    bold.blend = {1, 0.5};
    // Read back unchanged by GetArtStyleFlags under an all-ones mask.
    bold.flags = 0x30041;
    aihost::ArtStyleSpec plain;
    // Plain has no fields or effects: it counts as simple and its parse has no fill.
    plain.name = "Plain";
    spec.artStyles = {bold, plain};
    return spec;
}

class DocumentResourceSuitesTest : public ::testing::Test {
protected:
    // Member initializers have already built app and the suite tables, so each test starts from
    // its own new document.
    void SetUp() override { document = app.newDocument(resourceDocument()); }
    // Strings from text() are destroyed first, so the ledger check sees only what the test body
    // left open.
    void TearDown() override {
        for (const AIUnicodeStringRef s : strings) aihost::UnicodeStrings::of(app).destroy(s);
        EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
    }

    aihost::Documents& documents() { return aihost::Documents::of(app); }
    aihost::Resources& resources() { return aihost::Resources::of(app); }
    aihost::Artwork& artwork() { return documents().artwork(); }
    // The art of the document's layer, frontmost first.
    std::vector<AIArtHandle> layerArt() {
        // Follows the document's first layer handle to its layer record, then to the layer's
        // group, and copies that group's children. The vector is a snapshot: art deleted later
        // stays in it.
        return artwork().findArt(artwork().findLayer(documents().find(document)->layers[0])->group)->children;
    }
    AIPatternHandle pattern(const char* name) { return resources().patternNamed(document, name); }
    AIGradientHandle gradient(const char* name) { return resources().gradientNamed(document, name); }
    AIArtStyleHandle style(const char* name) { return documents().artStyles().named(document, name); }
    // Records the new string so TearDown destroys it; emplace_back returns the stored element,
    // which is the handle the caller gets.
    AIUnicodeStringRef text(const char* s) { return strings.emplace_back(aihost::UnicodeStrings::of(app).createUtf8(s)); }
    // Reads the string's stored text and encodes it as UTF-8 for comparison.
    std::string textOf(AIUnicodeStringRef s) { return aihost::utf::encodeUtf8(aihost::UnicodeStrings::of(app).find(s)->text); }
    bool modified() { return documents().find(document)->modified; }
    // Sets the lock bit straight on the art record instead of going through a suite call.
    void lock(AIArtHandle art) { artwork().findArt(art)->properties.userAttributes |= kArtLocked; }
    // The document written as a file and opened again; throws when the file cannot be opened.
    AIDocumentHandle reopened() {
        // Dictionaries and Resources each write their part into the spec before it is turned into
        // text and parsed as a new document. The caller must close the document it gets back
        // before the ledger check.
        aihost::DocumentSpec spec = documents().spec(document);
        aihost::Dictionaries::of(app).save(document, spec);
        resources().save(document, spec);
        return app.newDocument(aihost::parseDocumentText(aihost::documentText(spec)));
    }

    // Declared before app because app is handed its address, and members are built in declaration
    // order.
    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    AIDocumentHandle document = nullptr;
    std::vector<AIUnicodeStringRef> strings;  // made by text(), destroyed after each test
    // Each suite table is looked up by name and version when the fixture is built.
    const AIGradientSuite& gradients = hosttest::suiteTable<AIGradientSuite>(kAIGradientSuite, kAIGradientSuiteVersion);
    const AIPatternSuite& patterns = hosttest::suiteTable<AIPatternSuite>(kAIPatternSuite, kAIPatternSuiteVersion);
    const AISymbolSuite& symbols = hosttest::suiteTable<AISymbolSuite>(kAISymbolSuite, kAISymbolSuiteVersion);
    const AIArtStyleSuite& styles = hosttest::suiteTable<AIArtStyleSuite>(kAIArtStyleSuite, kAIArtStyleSuiteVersion);
    const AIArtStyleParserSuite& parsers =
        hosttest::suiteTable<AIArtStyleParserSuite>(kAIArtStyleParserSuite, kAIArtStyleParserSuiteVersion);
    const AIArtSuite& arts = hosttest::suiteTable<AIArtSuite>(kAIArtSuite, kAIArtSuiteVersion);
};

TEST_F(DocumentResourceSuitesTest, GradientStopsAreInsertedMidwayKeepTwoAndInterpolate) {
    const AIGradientHandle ramp = gradient("Ramp");
    std::int16_t count = 0;
    AIGradientStop stop{};
    // Inserting at index 1 between the stops at 0 and 100 places the new stop midway, at 50, with
    // gray 0.5 interpolated from 0 and 1.
    ASSERT_EQ(gradients.InsertGradientStop(ramp, 1, &stop), kNoErr);
    EXPECT_EQ(stop.rampPoint, 50);
    EXPECT_DOUBLE_EQ(stop.color.c.g.gray, 0.5);
    ASSERT_EQ(gradients.GetGradientStopCount(ramp, &count), kNoErr);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(modified());

    AIColor color{};
    // With stops at 0, 50 and 100 holding gray 0, 0.5 and 1, point 25 lies halfway between the
    // first two, so gray is 0.25.
    ASSERT_EQ(gradients.GetGradientColorAt(ramp, 25, &color), kNoErr);
    EXPECT_DOUBLE_EQ(color.c.g.gray, 0.25);
    ASSERT_EQ(gradients.GetGradientColorAt(ramp, 250, &color), kNoErr);  // clamped to the end
    EXPECT_DOUBLE_EQ(color.c.g.gray, 1);

    // The ramp point 40 is kept, while the opacity of 2 is over the range and comes back as 1.
    AIGradientStop set{30, 40, gray(0.75), 2};
    ASSERT_EQ(gradients.SetNthGradientStop(ramp, 1, &set), kNoErr);
    ASSERT_EQ(gradients.GetNthGradientStop(ramp, 1, &stop), kNoErr);
    EXPECT_EQ(stop.rampPoint, 40);
    EXPECT_EQ(stop.opacity, 1);  // clamped

    // Deleting the inserted stop leaves two, and a gradient cannot go below two, so the next
    // delete is refused.
    ASSERT_EQ(gradients.DeleteGradientStop(ramp, 1, &stop), kNoErr);
    EXPECT_EQ(gradients.DeleteGradientStop(ramp, 0, &stop), kBadParameterErr) << "two stops stay";
    // With two stops only indices 0 and 1 are valid, so both reads and writes refuse -1 and 2.
    for (const std::int16_t n : {-1, 2}) {
        EXPECT_EQ(gradients.GetNthGradientStop(ramp, n, &stop), kBadParameterErr) << n;
        EXPECT_EQ(gradients.SetNthGradientStop(ramp, n, &set), kBadParameterErr) << n;
    }
    EXPECT_EQ(gradients.InsertGradientStop(ramp, 3, &stop), kBadParameterErr);
    AIGradientStop spot{50, 50, {}, 1};
    // A stop whose colour is a custom colour is refused.
    spot.color.kind = kCustomColor;
    EXPECT_EQ(gradients.SetNthGradientStop(ramp, 0, &spot), kBadParameterErr) << "process colours only";
}

TEST_F(DocumentResourceSuitesTest, GradientNameTypeAndDeletion) {
    const AIGradientHandle ramp = gradient("Ramp");
    // An empty string serves as the buffer that GetGradientName fills.
    const AIUnicodeStringRef name = text("");
    ASSERT_EQ(gradients.GetGradientName(ramp, name), kNoErr);
    EXPECT_EQ(textOf(name), "Ramp");
    // Taking another gradient's name is refused, and so is an empty name.
    EXPECT_EQ(gradients.SetGradientName(ramp, text("Fade")), kNameInUseErr);
    EXPECT_EQ(gradients.SetGradientName(ramp, text("")), kBadParameterErr);
    ASSERT_EQ(gradients.SetGradientName(ramp, text("Dusk")), kNoErr);
    EXPECT_EQ(gradient("Dusk"), ramp);

    std::int16_t type = -1;
    ASSERT_EQ(gradients.SetGradientType(ramp, kRadialGradient), kNoErr);
    ASSERT_EQ(gradients.GetGradientType(ramp, &type), kNoErr);
    EXPECT_EQ(type, kRadialGradient);
    // The type accepts 0 and kRadialGradient, and 2 is refused.
    EXPECT_EQ(gradients.SetGradientType(ramp, 2), kBadParameterErr);

    // After deletion the handle no longer validates, and every call on it, including a second
    // delete, returns kBadParameterErr.
    ASSERT_EQ(gradients.DeleteGradient(ramp), kNoErr);
    EXPECT_EQ(gradients.ValidateGradient(ramp), 0);
    EXPECT_EQ(gradients.ValidateGradient(gradient("Fade")), 1);
    std::int16_t count = 0;
    EXPECT_EQ(gradients.GetGradientStopCount(ramp, &count), kBadParameterErr);
    EXPECT_EQ(gradients.GetGradientName(ramp, name), kBadParameterErr);
    EXPECT_EQ(gradients.DeleteGradient(ramp), kBadParameterErr);
}

TEST_F(DocumentResourceSuitesTest, PatternNamesDefinitionsAndBounds) {
    const AIPatternHandle dots = pattern("Dots");
    const AIUnicodeStringRef name = text("");
    ASSERT_EQ(patterns.GetPatternName(dots, name), kNoErr);
    EXPECT_EQ(textOf(name), "Dots");
    // Star is a symbol, yet its name still blocks renaming a tile pattern.
    EXPECT_EQ(patterns.SetPatternName(dots, text("Star")), kNameInUseErr) << "names are unique among every kind";

    AIRealRect bounds{};
    // The tile bounds come from the definition, whose only art is the Star instance spanning 20 to
    // 30.
    ASSERT_EQ(patterns.GetPatternTileBounds(dots, &bounds), kNoErr);
    EXPECT_EQ(bounds.left, 20);
    EXPECT_EQ(bounds.right, 30);
    // The layer's path becomes the new definition, and the bounds follow it to 0 to 10 across and
    // 5 at the top.
    ASSERT_EQ(patterns.SetPatternArt(dots, layerArt()[0]), kNoErr);
    ASSERT_EQ(patterns.GetPatternTileBounds(dots, &bounds), kNoErr);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.top, 5);
    AIArtHandle definition = nullptr;
    ASSERT_EQ(patterns.GetPatternArt(dots, &definition), kNoErr);
    EXPECT_NE(definition, layerArt()[0]) << "the definition is a copy";
    EXPECT_EQ(artwork().findArt(definition)->layer, nullptr);

    // Art belonging to another document cannot become a definition. That document is closed again
    // so the ledger stays clean.
    const AIDocumentHandle other = app.newDocument();
    aihost::Documents& docs = documents();
    const AIArtHandle foreign = artwork().findLayer(docs.find(other)->layers[0])->group;
    EXPECT_EQ(patterns.SetPatternArt(dots, foreign), kBadParameterErr);
    app.closeDocument(other);

    ASSERT_EQ(patterns.DeletePattern(dots), kNoErr);
    EXPECT_EQ(patterns.ValidatePattern(dots), 0);
    EXPECT_EQ(patterns.GetPatternArt(dots, &definition), kBadParameterErr);
    EXPECT_EQ(patterns.MarkPatternChanged(dots), kBadParameterErr);
}

TEST_F(DocumentResourceSuitesTest, SymbolInstancesArePlacedAndNameTheirSymbol) {
    const AIPatternHandle star = pattern("Star");
    EXPECT_EQ(symbols.ValidateSymbolPattern(pattern("Dots")), 0) << "a tile is no symbol";
    // Star has an instance in the layer, while nothing places an instance of Badge.
    EXPECT_EQ(symbols.SymbolIsUsed(star), 1);
    EXPECT_EQ(symbols.SymbolIsUsed(pattern("Badge")), 0) << "no instance of it";

    AIArtHandle instance = nullptr;
    // Star's art is 10 by 5, so centring it on (100, 100) gives 95 to 105 across and 97.5 to 102.5
    // up. kPlaceAboveAll puts it at the front of the layer.
    ASSERT_EQ(symbols.NewInstanceCenteredAt(star, {100, 100}, kPlaceAboveAll, nullptr, &instance), kNoErr);
    EXPECT_EQ(layerArt().front(), instance);
    const AIRealRect box = artwork().findArt(instance)->properties.bounds;
    EXPECT_EQ(box.left, 95);
    EXPECT_EQ(box.top, 102.5);
    EXPECT_EQ(box.right, 105);
    EXPECT_EQ(box.bottom, 97.5);

    AIPatternHandle named = nullptr;
    ASSERT_EQ(symbols.GetSymbolPatternOfSymbolArt(instance, &named), kNoErr);
    EXPECT_EQ(named, star);
    ASSERT_EQ(symbols.SetSymbolPatternOfSymbolArt(instance, pattern("Badge")), kNoErr);
    ASSERT_EQ(symbols.GetSymbolPatternOfSymbolArt(instance, &named), kNoErr);
    EXPECT_EQ(named, pattern("Badge"));
    // The instance now names Badge, so a change mark for Star is refused.
    EXPECT_EQ(symbols.MarkSymbolChanged(star, instance), kBadParameterErr) << "not an instance of that symbol";

    // The new instance is now in front, which moves the original path to index 1.
    const AIArtHandle plainPath = layerArt()[1];
    EXPECT_EQ(symbols.GetSymbolPatternOfSymbolArt(plainPath, &named), kBadParameterErr);
    EXPECT_EQ(symbols.SetSymbolPatternOfSymbolArt(plainPath, star), kBadParameterErr);
    // An instance can only be pointed at a symbol, not at a tile pattern.
    EXPECT_EQ(symbols.SetSymbolPatternOfSymbolArt(instance, pattern("Dots")), kBadParameterErr);
    lock(instance);
    EXPECT_EQ(symbols.SetSymbolPatternOfSymbolArt(instance, star), kLockedErr);
}

// Instances left behind would name a symbol that is gone, and the saved document could not
// be opened again.
TEST_F(DocumentResourceSuitesTest, DeletingASymbolDeletesItsInstancesAndTheDocumentReopens) {
    const AIPatternHandle star = pattern("Star");
    const AIArtHandle inLayer = layerArt()[1];
    AIArtHandle dotsDefinition = nullptr;
    ASSERT_EQ(patterns.GetPatternArt(pattern("Dots"), &dotsDefinition), kNoErr);
    // The Star instance held inside the Dots tile's group.
    const AIArtHandle inDefinition = artwork().findArt(dotsDefinition)->children.at(0);

    // One delete removes every instance of Star: the one in the layer, the one in Dots' group, and
    // Badge's whole definition.
    ASSERT_EQ(symbols.DeleteSymbolPattern(star), kNoErr);
    EXPECT_EQ(symbols.ValidateSymbolPattern(star), 0);
    EXPECT_EQ(artwork().findArt(inLayer), nullptr);
    EXPECT_EQ(artwork().findArt(inDefinition), nullptr);
    EXPECT_TRUE(artwork().findArt(dotsDefinition)->children.empty());
    EXPECT_EQ(layerArt().size(), 1u);
    AIArtHandle badgeDefinition = nullptr;
    EXPECT_EQ(patterns.GetPatternArt(pattern("Badge"), &badgeDefinition), kBadParameterErr) << "it was an instance";
    EXPECT_TRUE(modified());

    // The reopened copy keeps Badge as a pattern with no Star, which shows no leftover instance
    // still names the deleted symbol.
    const AIDocumentHandle again = reopened();
    const aihost::DocumentSpec spec = documents().spec(again);
    EXPECT_EQ(spec.layers[0].art.size(), 1u);
    EXPECT_NE(resources().patternNamed(again, "Badge"), nullptr);
    EXPECT_EQ(resources().patternNamed(again, "Star"), nullptr);
    app.closeDocument(again);
}

TEST_F(DocumentResourceSuitesTest, ALockedInstanceKeepsTheSymbolAndEveryInstance) {
    const AIPatternHandle star = pattern("Star");
    const AIArtHandle instance = layerArt()[1];
    // A single locked instance is enough to refuse the delete.
    lock(instance);
    EXPECT_EQ(symbols.DeleteSymbolPattern(star), kLockedErr);
    EXPECT_EQ(symbols.ValidateSymbolPattern(star), 1);
    EXPECT_NE(artwork().findArt(instance), nullptr);
    AIArtHandle badge = nullptr;
    EXPECT_EQ(patterns.GetPatternArt(pattern("Badge"), &badge), kNoErr);
    // The refusal happens before anything is removed: the symbol, every instance and Badge's art
    // remain, and the document is not marked modified.
    EXPECT_FALSE(modified());
}

TEST_F(DocumentResourceSuitesTest, NamedStylesAppliedToArtAndTheAnonymousOneUndoingThem) {
    const AIArtHandle art = layerArt()[0];
    const AIArtStyleHandle bold = style("Bold");
    AIArtStyleHandle own = nullptr;
    // Fresh art holds its own anonymous style, and IsArtStyledArt counts that as unstyled.
    ASSERT_EQ(styles.GetArtStyle(art, &own), kNoErr);
    ASInt16 kind = 0;
    ASSERT_EQ(styles.GetArtStyleKind(own, &kind), kNoErr);
    EXPECT_EQ(kind, kAIAnonymousArtStyle);
    EXPECT_EQ(arts.IsArtStyledArt(art), 0);

    ASSERT_EQ(styles.SetArtStyle(art, bold), kNoErr);
    EXPECT_TRUE(modified());
    EXPECT_EQ(arts.IsArtStyledArt(art), 1);
    AIArtStyleHandle now = nullptr;
    ASSERT_EQ(styles.GetArtStyle(art, &now), kNoErr);
    EXPECT_EQ(now, bold);
    ASSERT_EQ(styles.GetArtStyleKind(bold, &kind), kNoErr);
    EXPECT_EQ(kind, kAINamedArtStyle);
    EXPECT_EQ(styles.GetArtStyleFlags(bold, 0xFFFFFFFF), 0x30041u);
    // The anonymous style reports no flags at all under the same full mask.
    EXPECT_EQ(styles.GetArtStyleFlags(own, 0xFFFFFFFF), 0u);
    EXPECT_EQ(styles.IsArtStyleSimple(bold), 0) << "it has an effect";
    EXPECT_EQ(styles.IsArtStyleSimple(style("Plain")), 1);

    // Putting back the anonymous handle taken earlier returns the art to unstyled.
    ASSERT_EQ(styles.SetArtStyle(art, own), kNoErr);
    EXPECT_EQ(arts.IsArtStyledArt(art), 0);

    // This document, built from the same spec, has its own "Bold", and that style cannot be set on
    // art in the fixture's document.
    const AIDocumentHandle other = app.newDocument(resourceDocument());
    EXPECT_EQ(styles.SetArtStyle(art, documents().artStyles().named(other, "Bold")), kBadParameterErr);
    app.closeDocument(other);
    lock(art);
    EXPECT_EQ(styles.SetArtStyle(art, bold), kLockedErr);
    // A null art handle gives 0 rather than an error.
    EXPECT_EQ(arts.IsArtStyledArt(nullptr), 0);
}

TEST_F(DocumentResourceSuitesTest, OnlyANamedStyleHasANameToReadOrChange) {
    const AIArtStyleHandle bold = style("Bold");
    AIArtStyleHandle own = nullptr;
    ASSERT_EQ(styles.GetArtStyle(layerArt()[0], &own), kNoErr);
    const AIUnicodeStringRef name = text("");
    // Preset to 1 to show that a named style writes 0 into it.
    AIBoolean isDefault = 1;
    ASSERT_EQ(styles.GetArtStyleName(bold, name, &isDefault), kNoErr);
    EXPECT_EQ(textOf(name), "Bold");
    EXPECT_EQ(isDefault, 0);
    isDefault = 1;
    // For the anonymous style the call empties the string that held "Bold", but it leaves
    // isDefault untouched.
    ASSERT_EQ(styles.GetArtStyleName(own, name, &isDefault), kNoErr);
    EXPECT_EQ(textOf(name), "");
    EXPECT_EQ(isDefault, 1) << "left as the caller set it";

    const struct {
        const char* what;
        AIArtStyleHandle style;
        const char* name;
        AIErr answer;
    } renames[] = {
        {"another style's name", bold, "Plain", kNameInUseErr},
        {"an empty name", bold, "", kBadParameterErr},
        {"an anonymous style", own, "Mine", kBadParameterErr},
        {"its own name", bold, "Bold", kNoErr},
        {"a new name", bold, "Heavy", kNoErr},
    };
    // Renaming a style to its own name is allowed. The last rename leaves Bold named "Heavy",
    // which the next lookup confirms.
    for (const auto& r : renames) EXPECT_EQ(styles.SetArtStyleName(r.style, text(r.name)), r.answer) << r.what;
    EXPECT_EQ(style("Heavy"), bold);
    EXPECT_EQ(styles.ValidateArtStyle(bold), 1);
}

TEST_F(DocumentResourceSuitesTest, AParseCopiesTheStyleAndOutlivesIt) {
    const AIDocumentHandle other = app.newDocument(resourceDocument());
    const AIArtStyleHandle doomed = documents().artStyles().named(other, "Bold");
    AIStyleParser parser = nullptr;
    ASSERT_EQ(parsers.NewParser(&parser), kNoErr);
    // The parser stays in the ledger until DisposeParser releases it.
    EXPECT_EQ(app.ledger().count(aihost::ledger_kind::kStyleParser), 1);
    ASSERT_EQ(parsers.ParseStyle(parser, doomed), kNoErr);
    // Closing the document ends the style, but the parse already taken keeps its copy, so the
    // counts below still describe Bold.
    app.closeDocument(other);
    EXPECT_EQ(styles.ValidateArtStyle(doomed), 0);

    EXPECT_EQ(parsers.IsStyleParseable(parser), 1);
    EXPECT_EQ(parsers.CountPreEffects(parser), 1);
    EXPECT_EQ(parsers.CountPostEffects(parser), 0);
    EXPECT_EQ(parsers.CountPaintFields(parser), 2);
    AIParserPaintField field = nullptr;
    // Bold has two paint fields, so only indices 0 and 1 exist.
    EXPECT_EQ(parsers.GetNthPaintField(parser, 1, &field), kNoErr);
    EXPECT_EQ(parsers.GetNthPaintField(parser, 2, &field), kBadParameterErr);
    AIParserLiveEffect effect = nullptr;
    EXPECT_EQ(parsers.GetNthPostEffect(parser, 0, &effect), kBadParameterErr);
    AIParserBlendField blend = nullptr;
    EXPECT_EQ(parsers.GetStyleBlendField(parser, &blend), kNoErr);
    EXPECT_NE(blend, nullptr);
    EXPECT_EQ(parsers.StyleHasTransparency(parser, nullptr), 1);

    // A failed parse also clears the earlier result: the parser is no longer parseable and counts
    // no fields.
    ASSERT_EQ(parsers.ParseStyle(parser, doomed), kBadParameterErr) << "a dead style";
    EXPECT_EQ(parsers.IsStyleParseable(parser), 0);
    EXPECT_EQ(parsers.CountPaintFields(parser), 0);

    ASSERT_EQ(parsers.ParseStyle(parser, style("Plain")), kNoErr);
    // Plain has no fill, so the focus fill comes back null with kNoErr.
    ASSERT_EQ(parsers.GetFocusFill(parser, &field), kNoErr);
    EXPECT_EQ(field, nullptr) << "no fill";
    EXPECT_EQ(parsers.StyleHasFill(parser), 0);
    // After one dispose the parser is gone, and a second dispose is refused.
    ASSERT_EQ(parsers.DisposeParser(parser), kNoErr);
    EXPECT_EQ(parsers.DisposeParser(parser), kBadParameterErr);
}

// An art style entry holds the style: a renamed style is saved under its new name.
TEST_F(DocumentResourceSuitesTest, ArtStyleEntriesFollowTheirStyleThroughARenameAndAReopening) {
    aihost::Dictionaries& dictionaries = aihost::Dictionaries::of(app);
    // The same art style entry is stored once directly and once inside an array, both naming
    // "Bold".
    aihost::DocumentSpec spec = resourceDocument();
    aihost::EntrySpec entry;
    entry.kind = aihost::EntryKind::ArtStyle;
    entry.text = "Bold";
    spec.dictionary["look"] = entry;
    aihost::EntrySpec list;
    list.kind = aihost::EntryKind::Array;
    list.array = {entry};
    spec.dictionary["looks"] = list;
    // The fixture's document is replaced, so the rest of the test and TearDown see the new one.
    app.closeDocument(document);
    document = app.newDocument(spec);

    const AIDictionaryRef dictionary = dictionaries.documentDictionary(document);
    const aihost::HostValue& look = dictionaries.findDictionary(dictionary)->entries.at("look");
    // On load the entry holds the style's handle, not its name.
    EXPECT_EQ(look.type, kArtStyleType);
    EXPECT_EQ(look.artStyle, style("Bold"));
    ASSERT_EQ(styles.SetArtStyleName(style("Bold"), text("Heavy")), kNoErr);

    const AIDocumentHandle again = reopened();
    aihost::DocumentSpec saved = documents().spec(again);
    // Dictionaries.save writes each entry under the current name of the style it holds, so both
    // places come out as "Heavy".
    dictionaries.save(again, saved);
    EXPECT_EQ(saved.dictionary.at("look").text, "Heavy");
    EXPECT_EQ(saved.dictionary.at("looks").array.at(0).text, "Heavy");
    app.closeDocument(again);
}

class InvalidateAnnotationsTest : public ::testing::Test {
protected:
    // The test plugin's state is shared across tests, so each test resets it first.
    void SetUp() override { hosttest::testPlugin() = {}; }
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    const AIAnnotatorSuite& annotators = hosttest::suiteTable<AIAnnotatorSuite>(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion);
};

TEST_F(InvalidateAnnotationsTest, EveryActiveAnnotatorHearsOfTheWholeViewWithoutADrawer) {
    const SPPluginRef plugin = app.attachPlugin(&hosttest::HostTestPluginMain, "Tester");
    AIAnnotatorHandle first = nullptr, idle = nullptr, second = nullptr;
    ASSERT_EQ(annotators.AddAnnotator(plugin, "first", &first), kNoErr);
    ASSERT_EQ(annotators.AddAnnotator(plugin, "idle", &idle), kNoErr);
    ASSERT_EQ(annotators.AddAnnotator(plugin, "second", &second), kNoErr);
    // This annotator is made inactive, so it should receive no message.
    ASSERT_EQ(annotators.SetAnnotatorActive(idle, 0), kNoErr);

    // With no document open, the call succeeds without sending any message.
    EXPECT_EQ(app.invalidateAnnotations(), kNoErr);
    EXPECT_TRUE(hosttest::testPlugin().received.empty()) << "nothing without a document";

    std::vector<AIAnnotatorMessage> seen;
    // Copies each message and checks that it carries one update rectangle, 1024 wide, the whole
    // view.
    hosttest::testPlugin().behaviour = [&seen](const char*, const char*, void* message, SPBasicSuite*) -> SPErr {
        seen.push_back(*static_cast<AIAnnotatorMessage*>(message));
        EXPECT_EQ(seen.back().updateRectCount, 1);
        const AIRealRect whole = seen.back().updateRects[0];
        EXPECT_EQ(whole.right - whole.left, 1024);
        return kNoErr;
    };
    const AIDocumentHandle document = app.newDocument();
    EXPECT_EQ(app.invalidateAnnotations(), kNoErr);
    const auto& received = hosttest::testPlugin().received;
    // Two messages, for first and second, in the order they were added, while the inactive
    // annotator is skipped.
    ASSERT_EQ(received.size(), 2u);
    for (const auto& r : received) {
        EXPECT_EQ(r.caller, kCallerAIAnnotation);
        EXPECT_EQ(r.selector, kSelectorAIInvalAnnotation);
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].annotator, first);
    EXPECT_EQ(seen[1].annotator, second);
    for (const AIAnnotatorMessage& m : seen) {
        // An invalidation message asks for no drawing and carries no drawer, only the document's
        // view.
        EXPECT_EQ(m.draw, 0);
        EXPECT_EQ(m.drawer, nullptr);
        EXPECT_EQ(m.view, aihost::Documents::of(app).find(document)->view);
    }
    app.closeDocument(document);
}

}  // namespace
