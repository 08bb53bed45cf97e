// Paint that uses a document's custom colours, gradients and tile patterns: "AI Path Style
// Suite" both ways, what it refuses, renames and deletions of the resource, PatternIsUsed,
// document files, and a style's paints held as values of its own.
#include <gtest/gtest.h>

#include <sstream>

#include <sdk/ai_gradient.h>
#include <sdk/ai_path_style.h>
#include <sdk/ai_pattern.h>

#include <aihost/application.h>
#include <aihost/colors.h>
#include <aihost/document_file.h>
#include <aihost/documents.h>
#include <aihost/resources.h>
#include <aihost/unicode_strings.h>

#include "test_support.h"

using aihost::kBadParameterErr;

using hosttest::gray;

namespace {


// A document of one path, a custom colour "Signal", a gradient "Ramp" from white to black,
// a tile pattern "Dots" and a symbol "Star".
aihost::DocumentSpec resourceDocument() {
    // Builds the shared fixture document. Every test below looks up its resources by these names,
    // so a renamed entry here breaks each lookup.
    aihost::DocumentSpec spec;
    aihost::ArtSpec path;
    path.properties.type = aihost::ArtType::Path;
    path.properties.anchors = {{{0, 0}, {0, 0}, {0, 0}, true}, {{10, 0}, {10, 0}, {10, 0}, true}};
    // Indexes layers[0] directly, so this relies on a default DocumentSpec already having a first
    // layer.
    spec.layers[0].art = {path};
    spec.customColors = {{"Signal", aihost::CustomColorKind::ThreeColor, {1, 0, 0, 0}, 0}};
    // Two stops, at positions 0 and 100. Deleting "Ramp" later is expected to leave the colour
    // (0.5, 0.5, 0.5).
    spec.gradients = {{"Ramp", 0, {{50, 0, gray(0), 1}, {50, 100, gray(1), 1}}}};
    // Both entries tile the same path art. "Star" is of the symbol kind, which the refusal test
    // uses as something that is not a tile pattern.
    spec.patterns = {{"Dots", aihost::PatternKind::Pattern, path}, {"Star", aihost::PatternKind::Symbol, path}};
    return spec;
}

class PaintResourcesTest : public ::testing::Test {
protected:
    // Finds the path by walking from the document to its first layer, then to that layer's group,
    // then to the group's first child. It is the only art in the spec.
    void SetUp() override {
        document = app.newDocument(resourceDocument());
        aihost::Documents& documents = aihost::Documents::of(app);
        path = documents.artwork().findArt(documents.artwork().findLayer(documents.find(document)->layers[0])->group)->children[0];
    }
    // Every host handle or string a test makes must be gone by here. That is why tests destroy
    // their strings and close any second document they open.
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    // Looks up "Signal" in this document on each call, so custom(0) gives a fresh handle to
    // compare against what GetPathStyle returns.
    AIColor custom(AIReal tint) {
        AIColor c{};
        c.kind = kCustomColor;
        c.c.c = {aihost::Documents::of(app).customColors().named(document, "Signal"), tint};
        return c;
    }
    AIColor gradient() {
        AIColor c{};
        c.kind = kGradientColor;
        // The fields get distinct values so a read-back can tell which one came back. For example,
        // origin {1, 2} is checked through its v of 2, and length 50 and hilite angle 5 are
        // checked directly.
        c.c.b = {resources().gradientNamed(document, "Ramp"), {1, 2}, 30, 50, {1, 0, 0, 1, 3, 4}, 5, 0.25};
        return c;
    }
    AIColor pattern(const char* name = "Dots") {
        AIColor c{};
        c.kind = kPatternColor;
        // The values are distinct, and the test checks scale.h 50, reflect 1 and shearAxis 6. The
        // refusal test passes an unknown name such as "none" to get a null pattern handle.
        c.c.p = {resources().patternNamed(document, name), 1, 2, {50, 150}, 3, 1, 4, 5, 6, {2, 0, 0, 2, 0, 0}};
        return c;
    }
    // Fills the path with the colour; the answer of SetPathStyle.
    AIErr fill(const AIColor& color) {
        // Only the fill is painted. The stroke is set to none so that only the fill's paint is
        // under test.
        AIPathStyle style{};
        style.fillPaint = 1;
        style.fill.color = color;
        style.stroke.color.kind = kNoneColor;
        style.stroke.width = 1;
        return styles.SetPathStyle(path, &style);
    }
    // Reads the fill back through GetPathStyle. A failed call is reported by EXPECT_EQ, but the
    // zeroed colour is still returned.
    AIColor filled() {
        AIPathStyle style{};
        EXPECT_EQ(styles.GetPathStyle(path, &style, nullptr), kNoErr);
        return style.fill.color;
    }
    // Dereferences the optional fill without checking it, so call it only after a fill has
    // succeeded.
    const aihost::Paint& paint() { return *aihost::Documents::of(app).artwork().findArt(path)->properties.style.fill; }
    aihost::Resources& resources() { return aihost::Resources::of(app); }
    // The caller owns the created string and must destroy it, or the ledger check in TearDown
    // fails.
    AIUnicodeStringRef text(const char* s) { return aihost::UnicodeStrings::of(app).createUtf8(s); }

    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    AIDocumentHandle document = nullptr;
    AIArtHandle path = nullptr;
    const AIPathStyleSuite& styles = hosttest::suiteTable<AIPathStyleSuite>(kAIPathStyleSuite, kAIPathStyleSuiteVersion);
    const AIGradientSuite& gradients = hosttest::suiteTable<AIGradientSuite>(kAIGradientSuite, kAIGradientSuiteVersion);
    const AIPatternSuite& patterns = hosttest::suiteTable<AIPatternSuite>(kAIPatternSuite, kAIPatternSuiteVersion);
};

// Compares all six fields exactly. The matrices are only sent and read back, never computed, so
// exact equality is the right test.
bool sameMatrix(const AIRealMatrix& a, const AIRealMatrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// A style holds its paints as values: a copy is changed, emptied and compared on its own.
TEST(PathStylePaintTest, ACopiedStyleKeepsPaintsOfItsOwn) {
    // Trace: fill starts as {1,0,0}. The copy's fill becomes {1,1,0}, and the copy's stroke takes
    // {1,0,0} from the original before the original's fill is reset.
    aihost::PathStyle style;
    style.fill = aihost::Color{1, 0, 0};
    aihost::PathStyle copy = style;
    EXPECT_EQ(copy, style);
    copy.fill->color.green = 1;
    copy.stroke = style.fill;
    style.fill.reset();
    EXPECT_FALSE(style.fill);
    EXPECT_EQ(copy.fill, aihost::Paint(aihost::Color{1, 1, 0}));
    EXPECT_EQ(copy.stroke, aihost::Paint(aihost::Color{1, 0, 0}));
    // Assigning copies the values, so resetting the copy's stroke afterwards leaves style.stroke
    // at {1,0,0}.
    style = copy;
    copy.stroke.reset();
    EXPECT_EQ(style.stroke, aihost::Paint(aihost::Color{1, 0, 0}));
    EXPECT_NE(copy, style);
}

TEST_F(PaintResourcesTest, ResourcePaintReadsBackAsSet) {
    ASSERT_EQ(fill(custom(0.4)), kNoErr);
    // Compares handles with a fresh lookup of "Signal". The host paint stores the resource by
    // name, which the next check reads.
    EXPECT_EQ(filled().c.c.color, custom(0).c.c.color);
    EXPECT_EQ(filled().c.c.tint, 0.4);
    EXPECT_EQ(paint().resource, "Signal");

    ASSERT_EQ(fill(gradient()), kNoErr);
    const AIGradientStyle b = filled().c.b, sent = gradient().c.b;
    EXPECT_EQ(filled().kind, kGradientColor);
    EXPECT_EQ(b.gradient, sent.gradient);
    EXPECT_EQ(b.gradientOrigin.v, 2);
    EXPECT_EQ(b.gradientLength, 50);
    EXPECT_TRUE(sameMatrix(b.matrix, sent.matrix));
    EXPECT_EQ(b.hiliteAngle, 5);

    // Setting three kinds of paint in a row also marks the document as modified, which the last
    // check confirms.
    ASSERT_EQ(fill(pattern()), kNoErr);
    const AIPatternStyle p = filled().c.p, tiles = pattern().c.p;
    EXPECT_EQ(filled().kind, kPatternColor);
    EXPECT_EQ(p.pattern, tiles.pattern);
    EXPECT_EQ(p.scale.h, 50);
    EXPECT_EQ(p.reflect, 1);
    EXPECT_EQ(p.shearAxis, 6);
    EXPECT_TRUE(sameMatrix(p.transform, tiles.transform));
    EXPECT_TRUE(aihost::Documents::of(app).find(document)->modified);
}

TEST_F(PaintResourcesTest, PaintOfNoResourceOfTheArtsDocumentIsRefused) {
    // The second document is built from the same spec, so it has its own "Ramp". Its handle must
    // be refused for art of the first document.
    const AIDocumentHandle other = app.newDocument(resourceDocument());
    AIColor foreign = gradient();
    foreign.c.b.gradient = resources().gradientNamed(other, "Ramp");
    AIColor dead = custom(0);
    // A custom colour whose handle is null.
    dead.c.c.color = nullptr;
    const struct {
        const char* what;
        AIColor color;
    } cases[] = {{"no custom colour", dead},
                 {"another document's gradient", foreign},
                 {"a symbol as a tile pattern", pattern("Star")},
                 {"a null pattern", pattern("none")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The path had no fill before, so a refused call must leave the fill empty rather than
        // half-set.
        EXPECT_EQ(fill(c.color), kBadParameterErr);
        EXPECT_FALSE(aihost::Documents::of(app).artwork().findArt(path)->properties.style.fill.has_value());
    }
    // Closed so the ledger check in TearDown finds nothing outstanding.
    app.closeDocument(other);
}

TEST_F(PaintResourcesTest, PaintFollowsARenameAndKeepsItsColourWhenTheResourceGoes) {
    ASSERT_EQ(fill(gradient()), kNoErr);
    const AIGradientHandle ramp = gradient().c.b.gradient;
    AIUnicodeStringRef name = text("Fade");
    // The paint stores the gradient by name, so a rename must update it to "Fade" while the handle
    // read back stays the same.
    EXPECT_EQ(gradients.SetGradientName(ramp, name), kNoErr);
    EXPECT_EQ(paint().resource, "Fade");
    EXPECT_EQ(filled().c.b.gradient, ramp);
    EXPECT_EQ(gradients.DeleteGradient(ramp), kNoErr);
    EXPECT_EQ(paint().kind, aihost::PaintKind::Color);  // the colour halfway along the ramp
    EXPECT_EQ(paint().color, (aihost::Color{0.5, 0.5, 0.5}));

    const AIPatternHandle dots = pattern().c.p.pattern;
    // PatternIsUsed takes the address of the handle. It is false until the path is filled with
    // "Dots".
    EXPECT_FALSE(patterns.PatternIsUsed(&dots, 0));
    ASSERT_EQ(fill(pattern()), kNoErr);
    EXPECT_TRUE(patterns.PatternIsUsed(&dots, 0));
    AIUnicodeStringRef tiles = text("Tiles");
    EXPECT_EQ(patterns.SetPatternName(dots, tiles), kNoErr);
    EXPECT_EQ(filled().c.p.pattern, dots);
    // After the pattern is deleted, the fill is expected to be the same grey as after the gradient
    // was deleted.
    EXPECT_EQ(patterns.DeletePattern(dots), kNoErr);
    EXPECT_EQ(paint().color, (aihost::Color{0.5, 0.5, 0.5}));
    // Both strings were made by text(), so they are destroyed here for the ledger.
    aihost::UnicodeStrings::of(app).destroy(name);
    aihost::UnicodeStrings::of(app).destroy(tiles);
}

TEST_F(PaintResourcesTest, DocumentFilesKeepResourcePaint) {
    // Builds a spec with a custom fill, a gradient stroke and an art style "Tiled" whose one paint
    // is a pattern. It then checks that writing the spec as text and parsing it back gives equal
    // values.
    aihost::DocumentSpec spec = resourceDocument();
    aihost::Paint spot;
    spot.kind = aihost::PaintKind::Custom;
    spot.resource = "Signal";
    spot.tint = 0.3;
    aihost::Paint ramp;
    ramp.kind = aihost::PaintKind::Gradient;
    ramp.resource = "Ramp";
    ramp.gradient = {{1, 2}, 30, 50, {1, 0, 0, 1, 3, 4}, 5, 0.25};
    aihost::Paint dots;
    dots.kind = aihost::PaintKind::Pattern;
    dots.resource = "Dots";
    dots.pattern.reflect = true;
    dots.pattern.scale = {50, 150};
    spec.layers[0].art[0].properties.style.fill = spot;
    spec.layers[0].art[0].properties.style.stroke = ramp;
    spec.artStyles = {{"Tiled", {{false, dots, 0}}, {}, {}, {}, 0}};
    const aihost::DocumentSpec read = aihost::parseDocumentText(aihost::documentText(spec));
    EXPECT_EQ(read.layers[0].art[0].properties.style, spec.layers[0].art[0].properties.style);
    EXPECT_EQ(read.artStyles, spec.artStyles);
}

TEST_F(PaintResourcesTest, PaintNamingNoResourceOfTheFileIsAnErrorNamingItsPlace) {
    // A document prefix with no custom colours, no gradients and only the symbol "Star". Each
    // case's fill completes it, and "}}]}]}" closes the style, the art object, the art array, the
    // layer, the layers array and the root.
    const std::string head = R"({"name": "d", "customColors": [], "gradients": [],
        "patterns": [{"name": "Star", "kind": "symbol"}], "layers": [{"title": "L", "art": [{"type": "path",
        "anchors": [], "style": {"fill": )";
    const struct {
        const char* fill;
        const char* error;
    } cases[] = {
        {R"({"customColor": "Signal"})", "layers[0].art[0].style.fill.customColor: \"Signal\" names no custom colour"},
        {R"({"gradient": "Ramp"})", "layers[0].art[0].style.fill.gradient: \"Ramp\" names no gradient"},
        {R"({"pattern": "Star"})", "layers[0].art[0].style.fill.pattern: \"Star\" names no pattern"},
        {R"({"customColor": "Signal", "tint": 2})", "layers[0].art[0].style.fill.tint"},
        {R"({"hatch": "x"})", "layers[0].art[0].style.fill: expected a paint object"},
        {R"("red")", "layers[0].art[0].style.fill: expected [red, green, blue], null or a paint object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        try {
            aihost::parseDocumentText(head + c.fill + "}}]}]}");
            // Reached only if parsing returned instead of throwing DocumentFileError.
            ADD_FAILURE() << "accepted";
        } catch (const aihost::DocumentFileError& e) {
            // A substring match, so the message may carry more text after the expected place and
            // reason.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
