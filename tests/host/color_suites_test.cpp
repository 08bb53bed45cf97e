// "AI Custom Color Suite" 8 and "AI Color Conversion Suite" 10: custom colours made once
// per name, read back, gone with their document; samples converted by the documented
// formulas; custom colours in document files.
#include <gtest/gtest.h>

#include <sdk/ai_color_conversion.h>
#include <sdk/ai_custom_color.h>

#include <filesystem>
#include <sstream>

#include <aihost/application.h>
#include <aihost/document_file.h>
#include <aihost/documents.h>
#include <aihost/resources.h>
#include <aihost/unicode_strings.h>

#include "custom_color_fixture.h"
#include "test_support.h"
#include "support/source_tree.h"

using aihost::kBadParameterErr;

namespace {

namespace fs = std::filesystem;
// A document file from the source tree that lists custom colours and a symbol instance.
const fs::path kSample = testsupport::sourceTree() / "host/samples/tagged.json";

// A three-component custom colour definition; the flag defaults to 0 when not given.
AICustomColor rgbDefinition(AIReal r, AIReal g, AIReal b, ASInt16 flag = 0) {
    AICustomColor c{};
    c.kind = kCustomThreeColor;
    c.c.rgb = {r, g, b};
    c.flag = flag;
    return c;
}

class ColorSuitesTest : public hosttest::CustomColorFixture {
protected:
    const AIColorConversionSuite& conversion =
        hosttest::suiteTable<AIColorConversionSuite>(kAIColorConversionSuite, kAIColorConversionSuiteVersion);
};

}  // namespace

TEST_F(ColorSuitesTest, OneCustomColourPerName) {
    const AICustomColor red = rgbDefinition(1, 0, 0, 2);
    AICustomColorHandle handle = nullptr;
    // With no open document, the call fails with kNoDocumentErr and leaves the output handle at
    // null.
    EXPECT_EQ(colors.NewCustomColor(&red, text("Red"), &handle), aihost::kNoDocumentErr);
    EXPECT_EQ(handle, nullptr);

    const AIDocumentHandle document = app.newDocument(aihost::DocumentSpec{});
    ASSERT_EQ(colors.NewCustomColor(&red, text("Red"), &handle), 0);
    ASSERT_NE(handle, nullptr);
    // Making a custom colour marks its document as modified.
    EXPECT_TRUE(aihost::Documents::of(app).find(document)->modified);

    AICustomColorHandle again = nullptr;
    // The same definition under an existing name returns the handle already made, not a second
    // colour.
    EXPECT_EQ(colors.NewCustomColor(&red, text("Red"), &again), 0);
    EXPECT_EQ(again, handle);
    const AICustomColor blue = rgbDefinition(0, 0, 1);
    AICustomColorHandle untouched = nullptr;
    // A different definition under a name in use is refused, and the output handle stays null.
    EXPECT_EQ(colors.NewCustomColor(&blue, text("Red"), &untouched), aihost::kNameInUseErr);
    EXPECT_EQ(untouched, nullptr);

    AICustomColor bad = red;
    // 3 is not a custom colour kind. An empty name and a null name are refused in the same way.
    bad.kind = 3;
    EXPECT_EQ(colors.NewCustomColor(&bad, text("Other"), &untouched), kBadParameterErr);
    EXPECT_EQ(colors.NewCustomColor(&red, text(""), &untouched), kBadParameterErr);
    EXPECT_EQ(colors.NewCustomColor(&red, nullptr, &untouched), kBadParameterErr);

    AICustomColor read{};
    // Reading back gives the kind, the components and the flag as they were made.
    ASSERT_EQ(colors.GetCustomColor(handle, &read), 0);
    EXPECT_EQ(read.kind, kCustomThreeColor);
    EXPECT_EQ(read.c.rgb.red, 1);
    EXPECT_EQ(read.flag, 2);
    // The name is written into an existing string reference, made here from empty text.
    const AIUnicodeStringRef name = text("");
    ASSERT_EQ(colors.GetCustomColorName(handle, name), 0);
    EXPECT_EQ(aihost::UnicodeStrings::of(app).find(name)->text, U"Red");

    // Closing the document ends its colours, so both reads of the old handle are refused.
    app.closeDocument(document);
    EXPECT_EQ(colors.GetCustomColor(handle, &read), kBadParameterErr);
    EXPECT_EQ(colors.GetCustomColorName(handle, name), kBadParameterErr);
}

TEST_F(ColorSuitesTest, SamplesConvertByTheDocumentedFormulas) {
    struct Case {
        ASInt32 from;
        std::vector<float> in;
        ASInt32 to;
        ASUInt32 options;
        std::vector<double> out;
        double tolerance;
    };
    const Case cases[] = {
        {kAIRGBColorSpace, {1, 0, 0}, kAICMYKColorSpace, 0, {0, 1, 1, 0}, 0},
        {kAICMYKColorSpace, {0.2f, 0, 0, 0.1f}, kAIRGBColorSpace, 0, {0.7, 0.9, 0.9}, 1e-6},
        {kAICMYKColorSpace, {0.2f, 0.3f, 0.4f, 0.25f}, kAIRGBColorSpace, kAIConvertGrayAsCMYK, {0.75, 0.75, 0.75}, 0},
        {kAICMYKColorSpace, {0.2f, 0.3f, 0.4f, 0.25f}, kAICMYKColorSpace, kAIConvertGrayAsCMYK, {0, 0, 0, 0.25}, 0},
        {kAICMYKColorSpace, {0.2f, 0.3f, 0.4f, 0.25f}, kAICMYKColorSpace, 0, {0.2, 0.3, 0.4, 0.25}, 1e-7},
        {kAIRGBColorSpace, {1, 0, 0}, kAIMonoColorSpace, 0, {0.299}, 1e-7},
        {kAIMonoColorSpace, {0.4f}, kAIRGBColorSpace, 0, {0.4, 0.4, 0.4}, 1e-7},
        {kAIRGBColorSpace, {1, 1, 1}, kAILabColorSpace, 0, {100, 0, 0}, 1e-4},
        {kAIRGBColorSpace, {1, 0, 0}, kAILabColorSpace, 0, {53.24079513549805, 80.09246063232422, 67.20319366455078}, 1e-5},
        {kAILabColorSpace, {50, 0, 0}, kAIRGBColorSpace, 0, {0.46632662415504456, 0.46632659435272217, 0.46632659435272217}, 1e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " options " << c.options);
        // The output is filled with -1 so that a component the conversion never writes fails its
        // check.
        float out[4] = {-1, -1, -1, -1};
        ASBoolean inGamut = 0;
        // The cases pass the options by pointer. Worked numbers: CMYK (0.2, 0, 0, 0.1) gives red 1
        // - (0.2 + 0.1) = 0.7 and green 1 - 0.1 = 0.9. With kAIConvertGrayAsCMYK, the CMYK sample
        // becomes its black alone, 0.25, which is RGB 0.75 or CMYK (0, 0, 0, 0.25). Pure red to
        // mono gives red's weight, 0.299.
        ASSERT_EQ(conversion.ConvertSampleColor(c.from, c.in.data(), c.to, out, &c.options, &inGamut), 0);
        for (std::size_t i = 0; i < c.out.size(); ++i) EXPECT_NEAR(out[i], c.out[i], c.tolerance) << i;
        EXPECT_TRUE(inGamut);
    }
    const float lab[3] = {50, 127, -128};
    float out[4];
    ASBoolean inGamut = 1;
    // This Lab value lies outside RGB, yet the conversion succeeds and each component is held
    // within 0 to 1. The options pointer may be null.
    EXPECT_EQ(conversion.ConvertSampleColor(kAILabColorSpace, lab, kAIRGBColorSpace, out, nullptr, &inGamut), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(out[i] >= 0 && out[i] <= 1) << i;
    // 3 is not a known colour space, and a null input sample is refused in the same way.
    EXPECT_EQ(conversion.ConvertSampleColor(3, lab, kAIRGBColorSpace, out, nullptr, nullptr), kBadParameterErr);
    EXPECT_EQ(conversion.ConvertSampleColor(kAILabColorSpace, nullptr, kAIRGBColorSpace, out, nullptr, nullptr),
              kBadParameterErr);
}

TEST_F(ColorSuitesTest, DocumentFilesKeepCustomColours) {
    const AIDocumentHandle document = app.readDocumentFile(kSample.string());
    aihost::DocumentSpec spec = aihost::Documents::of(app).spec(document);
    aihost::Resources::of(app).save(document, spec);  // the symbol its instance names
    // The sample lists three; the registration colour was made with the document, first.
    ASSERT_EQ(spec.customColors.size(), 4u);
    EXPECT_EQ(spec.customColors[0], aihost::registrationColor());
    EXPECT_EQ(spec.customColors[1].name, "Plaqet Red");
    EXPECT_EQ(spec.customColors[1].kind, aihost::CustomColorKind::FourColor);
    EXPECT_EQ(spec.customColors[2].flags, 1);
    EXPECT_EQ(spec.customColors[3].kind, aihost::CustomColorKind::Lab);
    EXPECT_EQ(spec.customColors[3].values[2], -4);
    const std::string text = aihost::documentText(spec);
    // The round trip must keep the colours equal, and the rewritten text must match the text it
    // was read from.
    EXPECT_TRUE(aihost::parseDocumentText(text).customColors == spec.customColors);
    EXPECT_EQ(aihost::documentText(aihost::parseDocumentText(text)), text);
}

TEST_F(ColorSuitesTest, MalformedCustomColoursAreErrorsNamingTheirPlace) {
    // The prefix leaves the document object open after "customColors": and each case appends its
    // value and the closing brace. A missing key, a bad value or a repeated name must each throw
    // an error whose message names the path of the offending field.
    const std::string head = R"({"name": "d", "layers": [{"title": "L"}], "customColors": )";
    struct Case {
        const char* colors;
        const char* message;
    };
    const Case cases[] = {
        {R"({})", "customColors: expected an array, found an object"},
        {R"([{"kind": "rgb", "values": [0, 0, 0]}])", "customColors[0].name: missing"},
        {R"([{"name": "", "kind": "rgb", "values": [0, 0, 0]}])", "customColors[0].name: expected a name that is not empty"},
        {R"([{"name": "A", "kind": "hsb", "values": [0, 0, 0]}])",
         "customColors[0].kind: expected \"cmyk\", \"rgb\" or \"lab\", found \"hsb\""},
        {R"([{"name": "A", "kind": "cmyk", "values": [0, 0, 0]}])",
         "customColors[0].values: expected an array of 4 numbers (cyan, magenta, yellow, black)"},
        {R"([{"name": "A", "kind": "rgb", "values": [0, 2, 0]}])", "customColors[0].values[1]: expected a number from 0 to 1"},
        {R"([{"name": "A", "kind": "lab", "values": [50, 0, 200]}])",
         "customColors[0].values[2]: expected a number from -128 to 127"},
        {R"([{"name": "A", "kind": "rgb", "values": [0, 0, 0], "flags": 70000}])",
         "customColors[0].flags: expected a whole number from 0 to 65535"},
        {R"([{"name": "A", "kind": "rgb", "values": [0, 0, 0], "tint": 1}])", "customColors[0].tint: not a known key here"},
        {R"([{"name": "A", "kind": "rgb", "values": [0, 0, 0]}, {"name": "A", "kind": "lab", "values": [0, 0, 0]}])",
         "customColors[1].name: \"A\" names an earlier colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colors);
        try {
            aihost::parseDocumentText(head + c.colors + "}");
            // Reached only if the text was accepted, which every case here must prevent.
            ADD_FAILURE() << "read";
        } catch (const aihost::DocumentFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}
