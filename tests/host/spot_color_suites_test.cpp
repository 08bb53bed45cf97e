// What the spot colour list asks of the host: custom colours found by name, the registration
// colour every document has, the custom colours of placed files (in document files too), the
// swatch list suite offered, and each of these under injected faults with a clean ledger.
#include <gtest/gtest.h>

#include <sdk/ai_ate_paint.h>
#include <sdk/ai_custom_color.h>
#include <sdk/ai_path_style.h>
#include <sdk/ai_placed.h>
#include <sdk/ai_swatch_list.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <aihost/document_file.h>
#include <aihost/documents.h>
#include <aihost/errors.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "art_fixture.h"
#include "custom_color_fixture.h"

namespace {

using aihost::kBadParameterErr;

class SpotColorSuitesTest : public hosttest::CustomColorFixture {
protected:
    // Precondition: s must be a live string ref, because the lookup result is dereferenced without
    // a check; the stored text is converted to UTF-8 for comparison.
    std::string textOf(AIUnicodeStringRef s) {
        return aihost::utf::encodeUtf8(aihost::UnicodeStrings::of(app).find(s)->text);
    }
    // Reads back the definition the host holds for a colour handle, so tests can compare its name,
    // kind, values and flags.
    aihost::CustomColorSpec definitionOf(AICustomColorHandle color) {
        return aihost::Documents::of(app).customColors().find(color)->spec;
    }

    // The three suite tables are fetched once, when each fixture is built, and are used by
    // reference in the tests.
    const AIPlacedSuite& placed = hosttest::suiteTable<AIPlacedSuite>(kAIPlacedSuite, kAIPlacedSuiteVersion);
    const AIPathStyleSuite& styles = hosttest::suiteTable<AIPathStyleSuite>(kAIPathStyleSuite, kAIPathStyleSuiteVersion);
    const AIATEPaintSuite& paints = hosttest::suiteTable<AIATEPaintSuite>(kAIATEPaintSuite, kAIATEPaintSuiteVersion);
};

// A visitor that does nothing; the fault test only needs a valid callback to pass.
AIErr visitNothing(AIColor*, void*, AIBoolean*) { return kNoErr; }

// Builds four spot colours, two of them differing from "Red" only by case or a trailing space, so
// lookups can be shown to match exactly. The placed art "logo" lists one colour that is in the
// document and one that is not. It comes before the path, so it is child 0 of the layer group.
aihost::DocumentSpec withSpots() {
    aihost::DocumentSpec spec;
    for (const char* name : {"Dark Red", "Red", "red ", "Spot Gold 871"}) {
        aihost::CustomColorSpec c;
        c.name = name;
        c.flags = kCustomSpotColor;
        spec.customColors.push_back(c);
    }
    aihost::ArtSpec file = hosttest::namedArt(aihost::ArtType::Placed, "logo");
    file.properties.customColors = {"Spot Gold 871", "PANTONE 186 C"};
    spec.layers[0].art = {file, hosttest::namedArt(aihost::ArtType::Path, "path")};
    return spec;
}

}  // namespace

TEST_F(SpotColorSuitesTest, AColourIsFoundByItsExactName) {
    AICustomColorHandle found = nullptr;
    // Before any document is open, the lookup answers kNoDocumentErr.
    EXPECT_EQ(colors.FindCustomColor(text("Red"), &found), aihost::kNoDocumentErr);
    const AIDocumentHandle doc = app.newDocument(withSpots());
    const struct {
        const char* name;
        AIErr code;
    } cases[] = {{"Red", kNoErr},  {"red ", kNoErr}, {"Dark Red", kNoErr}, {"red", aihost::kNotFoundErr},
                 {"Re", aihost::kNotFoundErr}, {"Red ", aihost::kNotFoundErr}, {"", aihost::kNotFoundErr},
                 {"[Registration]", kNoErr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded with a marker so a failed lookup can be shown to leave the out parameter
        // unchanged.
        found = reinterpret_cast<AICustomColorHandle>(0x1);
        EXPECT_EQ(colors.FindCustomColor(text(c.name), &found), c.code);
        if (c.code == kNoErr) {
            EXPECT_EQ(definitionOf(found).name, c.name);
        } else {
            EXPECT_EQ(found, reinterpret_cast<AICustomColorHandle>(0x1)) << "the handle is left alone";
        }
    }
    EXPECT_EQ(colors.FindCustomColor(nullptr, &found), kBadParameterErr);
    EXPECT_EQ(colors.FindCustomColor(text("Red"), nullptr), kBadParameterErr);
    // The trace records each lookup with its quoted name and result code.
    EXPECT_NE(trace.str().find("FindCustomColor(\"Dark Red\") -> 0"), std::string::npos) << trace.str();
    app.closeDocument(doc);
}

TEST_F(SpotColorSuitesTest, EveryDocumentHasOneRegistrationColourKeptInItsFile) {
    AICustomColorHandle registration = nullptr;
    // Like the lookup, the registration colour needs an open document.
    EXPECT_EQ(colors.GetCurrentRegistrationColor(&registration), aihost::kNoDocumentErr);
    const AIDocumentHandle made = app.newDocument();
    ASSERT_EQ(colors.GetCurrentRegistrationColor(&registration), kNoErr);
    const aihost::CustomColorSpec definition = definitionOf(registration);
    EXPECT_EQ(definition.name, "[Registration]");
    EXPECT_EQ(definition.kind, aihost::CustomColorKind::FourColor);
    // The registration colour is a four-colour definition with every component at 1, flagged as
    // both spot and registration.
    EXPECT_EQ(definition.values, (std::array<AIReal, 4>{1, 1, 1, 1}));
    EXPECT_EQ(definition.flags, kCustomSpotColor | kCustomRegistrationColor);
    EXPECT_EQ(colors.GetCurrentRegistrationColor(nullptr), kBadParameterErr);

    // Crop marks painted with it, saved and opened again: one registration colour, still theirs.
    aihost::DocumentSpec spec = aihost::Documents::of(app).spec(made);
    aihost::Paint paint;
    paint.kind = aihost::PaintKind::Custom;
    paint.resource = "[Registration]";
    spec.layers[0].art = {hosttest::namedArt(aihost::ArtType::Path, "crop")};
    spec.layers[0].art[0].properties.style.stroke = paint;
    app.closeDocument(made);
    const std::filesystem::path file = hosttest::freshFolder("registration") / "marks.json";
    aihost::writeDocumentFile(spec, file.string());
    const std::string saved = hosttest::fileText(file);
    EXPECT_NE(saved.find("\"[Registration]\""), std::string::npos) << saved;

    const AIDocumentHandle reopened = app.openDocument(file.string());
    ASSERT_EQ(colors.GetCurrentRegistrationColor(&registration), kNoErr);
    const std::vector<aihost::CustomColorSpec> kept = aihost::Documents::of(app).customColors().read(reopened);
    // After reopening there is exactly one registration colour, not one from the file plus one the
    // host adds, and the stroke still refers to it.
    EXPECT_EQ(std::count_if(kept.begin(), kept.end(), [](const auto& c) { return c.name == "[Registration]"; }), 1);
    EXPECT_EQ(aihost::Documents::of(app).spec(reopened).layers[0].art[0].properties.style.stroke, paint);

    // A file that lists no colours, yet paints with the registration colour, opens with one.
    const aihost::DocumentSpec bare = aihost::parseDocumentText(
        R"({"name": "bare", "layers": [{"title": "L", "art": [{"type": "path", "anchors": [{"point": [0, 0]}],)"
        R"( "style": {"stroke": {"customColor": "[Registration]"}}}]}]})");
    const AIDocumentHandle opened = app.newDocument(bare);
    ASSERT_EQ(colors.GetCurrentRegistrationColor(&registration), kNoErr);
    EXPECT_EQ(definitionOf(registration).flags, kCustomSpotColor | kCustomRegistrationColor);
    app.closeDocument(opened);
    app.closeDocument(reopened);
}

TEST_F(SpotColorSuitesTest, APlacedFilesColoursAreCountedAndNamed) {
    const AIDocumentHandle doc = app.newDocument(withSpots());
    aihost::Artwork& artwork = aihost::Documents::of(app).artwork();
    // Walks from the document to its first layer, then to that layer's group, whose children are
    // the art in spec order.
    const AIArtHandle group = aihost::Documents::of(app).artwork().findLayer(
        aihost::Documents::of(app).find(doc)->layers[0])->group;
    const AIArtHandle logo = artwork.findArt(group)->children[0];
    const AIArtHandle path = artwork.findArt(group)->children[1];

    // Seeded with -1 so a call that does not write the count would show.
    ASInt32 count = -1;
    ASSERT_EQ(placed.CountPlacedCustomColors(logo, &count), kNoErr);
    EXPECT_EQ(count, 2);
    std::vector<std::string> names;
    for (ASInt32 i = 0; i < count; ++i) {
        AIUnicodeStringRef name = nullptr;
        ASSERT_EQ(placed.GetNthPlacedCustomColorName(logo, i, &name), kNoErr);
        // Each name comes back as a new string counted in the ledger, one more than the fixture's
        // own strings; destroying it in each pass keeps the count at that number on the next pass.
        EXPECT_EQ(app.ledger().count("unicode string"), static_cast<std::int64_t>(strings.size()) + 1);
        names.push_back(textOf(name));
        aihost::UnicodeStrings::of(app).destroy(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Spot Gold 871", "PANTONE 186 C"}));

    AIUnicodeStringRef untouched = nullptr;
    // With two colours, -1 and 2 are both out of range; a path is not placed art; a null count
    // pointer is refused; none of these writes a name.
    for (ASInt32 n : {-1, 2}) EXPECT_EQ(placed.GetNthPlacedCustomColorName(logo, n, &untouched), kBadParameterErr);
    EXPECT_EQ(placed.CountPlacedCustomColors(path, &count), kBadParameterErr);
    EXPECT_EQ(placed.GetNthPlacedCustomColorName(path, 0, &untouched), kBadParameterErr);
    EXPECT_EQ(placed.CountPlacedCustomColors(logo, nullptr), kBadParameterErr);
    EXPECT_EQ(untouched, nullptr);
    app.closeDocument(doc);
    // After the document closes, the logo handle is refused.
    EXPECT_EQ(placed.CountPlacedCustomColors(logo, &count), kBadParameterErr);
}

TEST_F(SpotColorSuitesTest, APlacedFilesColoursTravelInTheDocumentFile) {
    const std::string text = aihost::documentText(withSpots());
    // Checks both the key and the exact layout of the written list, including its 12-space
    // indentation.
    EXPECT_NE(text.find("\"customColors\": [\n            \"Spot Gold 871\",\n            \"PANTONE 186 C\""),
              std::string::npos)
        << text;
    EXPECT_EQ(aihost::parseDocumentText(text).layers[0].art[0].properties.customColors,
              (std::vector<std::string>{"Spot Gold 871", "PANTONE 186 C"}));
    const auto layer = [](const std::string& art) {
        return R"({"name": "d", "layers": [{"title": "L", "art": [)" + art + "]}]}";
    };
    // Placed art without a customColors key reads back with an empty list.
    EXPECT_TRUE(aihost::parseDocumentText(layer(R"({"type": "placed", "bounds": [0, 0, 1, 1]})"))
                    .layers[0].art[0].properties.customColors.empty());
    const struct {
        std::string art;
        const char* error;
    } refused[] = {
        {R"({"type": "placed", "bounds": [0, 0, 1, 1], "customColors": "Gold"})", "layers[0].art[0].customColors: expected an array"},
        {R"({"type": "placed", "bounds": [0, 0, 1, 1], "customColors": [""]})",
         "layers[0].art[0].customColors[0]: expected a colour name that is not empty"},
        {R"({"type": "placed", "bounds": [0, 0, 1, 1], "customColors": [7]})", "layers[0].art[0].customColors[0]: expected"},
        {R"({"type": "raster", "bounds": [0, 0, 1, 1], "customColors": []})", "layers[0].art[0]"},
    };
    for (const auto& c : refused) {
        try {
            aihost::parseDocumentText(layer(c.art));
            // Reaching this line means the text was accepted.
            ADD_FAILURE() << c.art << " was read";
        } catch (const aihost::DocumentFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST_F(SpotColorSuitesTest, TheSwatchListIsOfferedWithPlaceholdersOnly) {
    const void* suite = nullptr;
    ASSERT_EQ(app.acquireSuite(kAISwatchListSuite, kAISwatchListSuiteVersion, &suite), kNoErr);
    // The acquired suite is counted in the ledger like any other.
    EXPECT_EQ(app.ledger().count("suite"), 1);
    // Calls the first entry of the suite's function table; it answers kSPUnimplementedError and is
    // logged with the suite name in unimplementedCalls.
    const auto first = reinterpret_cast<SPErr (*)()>(static_cast<void* const*>(suite)[0]);
    EXPECT_EQ(first(), kSPUnimplementedError);
    ASSERT_EQ(app.unimplementedCalls().size(), 1u);
    EXPECT_EQ(app.unimplementedCalls()[0].suite, kAISwatchListSuite);
    EXPECT_EQ(app.releaseSuite(kAISwatchListSuite, kAISwatchListSuiteVersion), kNoErr);
}

TEST_F(SpotColorSuitesTest, InjectedFaultsAnswerTheirCodeAndLeaveNothingCounted) {
    const AIDocumentHandle doc = app.newDocument(withSpots());
    const AIArtHandle logo = aihost::Documents::of(app).artwork().findArt(
        aihost::Documents::of(app).artwork().findLayer(aihost::Documents::of(app).find(doc)->layers[0])->group)->children[0];
    const struct {
        const char* suite;
        const char* function;
    } functions[] = {{kAICustomColorSuite, "FindCustomColor"},
                     {kAICustomColorSuite, "GetCurrentRegistrationColor"},
                     {kAIPlacedSuite, "CountPlacedCustomColors"},
                     {kAIPlacedSuite, "GetNthPlacedCustomColorName"},
                     {kAIPathStyleSuite, "VisitColors"},
                     {kAIATEPaintSuite, "GetCharFeatures"}};
    // Each listed function now answers kInjectedFailureErr.
    for (const auto& f : functions) app.failFunction(f.suite, f.function, aihost::kInjectedFailureErr);
    AICustomColorHandle color = nullptr;
    EXPECT_EQ(colors.FindCustomColor(text("Red"), &color), aihost::kInjectedFailureErr);
    EXPECT_EQ(colors.GetCurrentRegistrationColor(&color), aihost::kInjectedFailureErr);
    // The failing calls leave their out parameters as they were: color stays null, count -1, name
    // and features null.
    EXPECT_EQ(color, nullptr);
    ASInt32 count = -1;
    EXPECT_EQ(placed.CountPlacedCustomColors(logo, &count), aihost::kInjectedFailureErr);
    EXPECT_EQ(count, -1);
    AIUnicodeStringRef name = nullptr;
    EXPECT_EQ(placed.GetNthPlacedCustomColorName(logo, 0, &name), aihost::kInjectedFailureErr);
    EXPECT_EQ(name, nullptr);
    AIBoolean altered = 0;
    // The style pointer is null and the flag argument is arbitrary, since the injected code is
    // returned whatever the arguments.
    EXPECT_EQ(styles.VisitColors(nullptr, &visitNothing, nullptr, 0x148, &altered), aihost::kInjectedFailureErr);
    AIPathStyle style{};
    ATE::CharFeaturesRef features = nullptr;
    EXPECT_EQ(paints.GetCharFeatures(&style, nullptr, &features), aihost::kInjectedFailureErr);
    EXPECT_EQ(features, nullptr);
    // The trace records the call with its art label and marks it as injected.
    EXPECT_NE(trace.str().find("GetNthPlacedCustomColorName(art#"), std::string::npos) << trace.str();
    EXPECT_NE(trace.str().find(" injected"), std::string::npos);
    // The next calls go through again.
    ASSERT_EQ(placed.GetNthPlacedCustomColorName(logo, 0, &name), kNoErr);
    // The returned string is destroyed so the ledger does not keep it.
    aihost::UnicodeStrings::of(app).destroy(name);
    app.closeDocument(doc);
}
