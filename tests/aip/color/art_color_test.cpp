// Art colours over the simulated host: every model's getters with and without a document,
// packing, spot colours and the host's answers to them, type codes, equality, paint styles,
// and refused suites and failing functions.
#include <gtest/gtest.h>

#include <sdk/ai_color_conversion.h>
#include <sdk/ai_custom_color.h>

#include <cmath>
#include <functional>
#include <string>

#include <aihost/documents.h>

#include "core/color/Gradient.h"
#include "aip/color/ArtColor.h"
#include "core/color/ArtColor.h"
#include "core/detail/Bridge.h"
#include "support/fixtures/running_plugin.h"

using zel::aip::ArtColor;
using PublicColor = zel::core::ArtColor;

namespace {

// Hues and paint angles are in radians: 2π/3 is the hue used for the HSB cases below.
constexpr double kPi = 3.141592653589793;

class ArtColorTest : public RunningPlugin {
protected:
    // Faults are cleared before shutdown so injected failures do not touch teardown; the host's
    // ledger must be clean afterwards, with its report shown on failure.
    void TearDown() override {
        host.clearFaults();
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    void openDocument(double scale = 1) {
        aihost::DocumentSpec spec;
        spec.scale = scale;
        spec.customColors = {{"Spot CMYK", aihost::CustomColorKind::FourColor, {0.1, 0.2, 0.3, 0.4, }, 5},
                             {"Spot RGB", aihost::CustomColorKind::ThreeColor, {0.2, 0.4, 0.6, 0}, 0},
                             {"Spot Lab", aihost::CustomColorKind::Lab, {50, 20, -30, 0}, 0}};
        document = host.newDocument(spec);
    }

    // The host's custom colour store, searched by document and name.
    aihost::CustomColorStore& store() { return aihost::Documents::of(host).customColors(); }

    // Builds a raw custom-colour record from the named colour of the open document and a tint,
    // default 0.5, and wraps it directly.
    ArtColor spot(const char* name, double tint = 0.5) {
        AIColor record{};
        record.kind = kCustomColor;
        record.c.c = {store().named(document, name), tint};
        return ArtColor(record);
    }

    // Null while no document is open; the getters test opens and closes it between cases.
    AIDocumentHandle document = nullptr;
};

// What each getter should return: one gray level, three RGB, four CMYK and L, a, b.
struct Expected {
    double gray;
    double rgb[3];
    double cmyk[4];
    double lab[3];
};

// Within 1e-6, relative for values beyond 1 (Lab).
void expectNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::fabs(expected))) << what;
}

// One buffer serves every model; each loop checks only as many entries as that model has.
void expectGetters(const ArtColor& color, const Expected& e) {
    expectNear(color.gray(), e.gray, "gray");
    double v[4] = {0, 0, 0, 0};
    color.rgb(v[0], v[1], v[2]);
    for (int i = 0; i < 3; ++i) expectNear(v[i], e.rgb[i], "rgb");
    color.cmyk(v[0], v[1], v[2], v[3]);
    for (int i = 0; i < 4; ++i) expectNear(v[i], e.cmyk[i], "cmyk");
    color.lab(v[0], v[1], v[2]);
    for (int i = 0; i < 3; ++i) expectNear(v[i], e.lab[i], "lab");
}

// Expected values from the host's documented conversions (HOST.md) and the framework's
// own Lab and HSB formulas, computed apart from the code under test.
const Expected kGrayDoc{0.25, {0.75, 0.75, 0.75}, {0, 0, 0, 0.25}, {77.431373596191406, -1.3424047210719436e-05, 5.3696189752372447e-06}};
const Expected kCMYKDoc{0.58150005340576172, {0.5, 0.39999997615814209, 0.29999998211860657},
                        {0.10000000149011612, 0.20000000298023224, 0.30000001192092896, 0.40000000596046448},
                        {45.057376861572266, 6.4262433052062988, 18.287637710571289}};
const Expected kRGBDoc{0.63699996471405029, {0.20000000298023224, 0.40000000596046448, 0.60000002384185791},
                       {0.40000003576278687, 0.20000001788139343, 0, 0.39999997615814209},
                       {42.008148193359375, -0.15170681476593018, -32.846038818359375}};
const Expected kLabDoc{0.52359616756439209, {0.49635988473892212, 0.42925959825515747, 0.66681450605392456},
                       {0.17045463621616364, 0.23755493760108948, 0, 0.33318546414375305}, {50, 20, -30}};
const Expected kHSBDoc{0.3651999831199646, {0.40000000596046448, 0.80000001192092896, 0.40000000596046448},
                       {0.40000000596046448, 0, 0.40000000596046448, 0.19999998807907104},
                       {74.169021606445312, -50.247245788574219, 41.621997833251953}};
// Without a document only conversions through Lab change: the Lab values of the other models, and
// every non-Lab value of the Lab colour; the rest match the document values.
const Expected kGrayAlone{0.25, {0.75, 0.75, 0.75}, {0, 0, 0, 0.25}, {77.943943175043302, -0.0085208225507615865, 0.00049586195483009021}};
const Expected kCMYKAlone{kCMYKDoc.gray, {0.5, 0.39999997615814209, 0.29999998211860657},
                          {0.10000000149011612, 0.20000000298023224, 0.30000001192092896, 0.40000000596046448},
                          {46.138738109161281, 10.311604458698165, 21.496141708460204}};
const Expected kRGBAlone{kRGBDoc.gray, {0.20000000298023224, 0.40000000596046448, 0.60000002384185791},
                         {0.40000003576278687, 0.20000001788139343, 0, 0.39999997615814209},
                         {40.692544166504113, -6.2416667162203119, -36.932878476060949}};
const Expected kLabAlone{0.53252363204956055, {0.47511398792266846, 0.42751601338386536, 0.6532055139541626},
                         {0.17809152603149414, 0.22568950057029724, 0, 0.3467944860458374}, {50, 20, -30}};
const Expected kHSBAlone{kHSBDoc.gray, {0.40000000596046448, 0.80000001192092896, 0.40000000596046448},
                         {0.40000000596046448, 0, 0.40000000596046448, 0.19999998807907104},
                         {71.806866228511709, -73.568013873892397, 41.829874425270106}};
// A none colour reads as black in every model; gray counts ink, as kGrayDoc's gray 0.25 giving RGB
// 0.75 shows.
const Expected kEmpty{1.0, {0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0}};

}  // namespace

TEST_F(ArtColorTest, GettersOfEveryKindWithAndWithoutADocument) {
    // expected refers to the shared constants above rather than copying them.
    struct Case {
        const char* name;
        bool document;
        std::function<ArtColor()> make;
        std::int32_t type;
        const Expected& expected;
    };
    // The spot cases at tint 0.5 are expected to read exactly as their definitions' process
    // values, so the tint does not scale the getters; the spot lambdas capture this to reach
    // spot().
    const Case cases[] = {
        {"gray", true, [] { return ArtColor(0.25); }, ArtColor::GrayColorType, kGrayDoc},
        {"cmyk", true, [] { return ArtColor(0.1, 0.2, 0.3, 0.4); }, ArtColor::CMYKColorType, kCMYKDoc},
        {"rgb", true, [] { return ArtColor::fromRGB(0.2, 0.4, 0.6); }, ArtColor::RGBColorType, kRGBDoc},
        {"lab", true, [] { return ArtColor::fromLab(50, 20, -30); }, ArtColor::LabColorType, kLabDoc},
        {"hsb", true, [] { return ArtColor::fromHSB(2 * kPi / 3, 0.5, 0.8); }, ArtColor::HSBColorType, kHSBDoc},
        {"spot cmyk", true, [this] { return spot("Spot CMYK"); }, ArtColor::SpotCMYKColorType, kCMYKDoc},
        {"spot rgb", true, [this] { return spot("Spot RGB"); }, ArtColor::SpotRGBColorType, kRGBDoc},
        {"spot lab", true, [this] { return spot("Spot Lab"); }, ArtColor::SpotLabColorType, kLabDoc},
        {"none", true, [] { return ArtColor(); }, ArtColor::NoneColorType, kEmpty},
        {"gray", false, [] { return ArtColor(0.25); }, ArtColor::GrayColorType, kGrayAlone},
        {"cmyk", false, [] { return ArtColor(0.1, 0.2, 0.3, 0.4); }, ArtColor::CMYKColorType, kCMYKAlone},
        {"rgb", false, [] { return ArtColor::fromRGB(0.2, 0.4, 0.6); }, ArtColor::RGBColorType, kRGBAlone},
        {"lab", false, [] { return ArtColor::fromLab(50, 20, -30); }, ArtColor::LabColorType, kLabAlone},
        {"hsb", false, [] { return ArtColor::fromHSB(2 * kPi / 3, 0.5, 0.8); }, ArtColor::HSBColorType, kHSBAlone},
        {"none", false, [] { return ArtColor(); }, ArtColor::NoneColorType, kEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.document ? " with a document" : " without a document"));
        // The document is opened once, at the first case that needs it, and stays open until the
        // first case without one.
        if (c.document && !document) openDocument();
        // Closing it here leaves every later case to run without a document.
        if (!c.document && document) {
            host.closeDocument(document);
            document = nullptr;
        }
        const ArtColor color = c.make();
        EXPECT_EQ(color.colorType(), c.type);
        expectGetters(color, c.expected);
    }
}

TEST_F(ArtColorTest, LabGrayWithoutADocumentHasEqualChannels) {
    double r = 0, g = 0, b = 0;
    // With a and b both 0 the colour is neutral, so all three channels must match; at L 50 they
    // come to about 0.4633.
    ArtColor::fromLab(50, 0, 0).rgb(r, g, b);
    EXPECT_NEAR(r, 0.4633, 1e-4);
    EXPECT_NEAR(g, r, 1e-6);
    EXPECT_NEAR(b, r, 1e-6);
}

TEST_F(ArtColorTest, LabOutsideTheGamutGivesChannelsFromZeroToOne) {
    // Corners of the Lab range that no RGB can show: every channel must be clamped to 0 through 1
    // and the packed value must fit in 24 bits.
    for (const auto& lab : {std::array<double, 3>{0, -128, 127}, {100, 127, -128}, {30, 127, 127}, {90, -128, -128}}) {
        SCOPED_TRACE(testing::Message() << lab[0] << ", " << lab[1] << ", " << lab[2]);
        const ArtColor color = ArtColor::fromLab(lab[0], lab[1], lab[2]);
        double rgb[3];
        color.rgb(rgb[0], rgb[1], rgb[2]);
        for (double c : rgb) {
            EXPECT_GE(c, 0.0);
            EXPECT_LE(c, 1.0);
        }
        const std::int32_t packed = color.packedRGB();
        EXPECT_GE(packed, 0);
        EXPECT_LE(packed, 0xFFFFFF);
    }
}

TEST_F(ArtColorTest, PackedRGB) {
    openDocument();
    // Gray 0.25 reads as RGB 0.75, 0.75 × 255 = 191 = 0xBF in each byte.
    EXPECT_EQ(ArtColor(0.25).packedRGB(), 0xBFBFBF);
    // Red goes in the low byte and blue in the high byte, as the next line confirms.
    EXPECT_EQ(ArtColor::fromRGB(1, 0, 0).packedRGB(), 0x0000FF);
    EXPECT_EQ(ArtColor::fromRGB(0, 0, 1).packedRGB(), 0xFF0000);
    EXPECT_EQ(ArtColor().packedRGB(), 0);
    EXPECT_EQ(ArtColor(0, 0, 0, 1).packedRGB(), 0);
    // Spot RGB is defined as 0.2, 0.4, 0.6: 51, 102 and 153 after scaling by 255.
    EXPECT_EQ(spot("Spot RGB").packedRGB(), 51 | 102 << 8 | 153 << 16);
    // The default colour is gray 1, full ink, which packs to black.
    const PublicColor black = PublicColor::defaultColor();
    EXPECT_EQ(black.colorType(), PublicColor::GrayColorType);
    EXPECT_EQ(black.impl()->gray(), 1.0);
    EXPECT_EQ(black.impl()->packedRGB(), 0);
}

TEST_F(ArtColorTest, HueOfPureColours) {
    // hue starts at -1 so the first check proves hsb wrote it.
    double hue = -1, s = 0, b = 0;
    ArtColor::fromRGB(1, 0, 0).hsb(hue, s, b);
    EXPECT_EQ(hue, 0);
    ArtColor::fromRGB(0, 0, 1).hsb(hue, s, b);
    // Pure blue sits at 4π/3, a hue of 240 degrees, with full saturation and brightness.
    EXPECT_NEAR(hue, 4 * kPi / 3, 1e-12);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(ArtColorTest, PublicTypesAndChannels) {
    openDocument();
    const PublicColor none;
    const PublicColor lab = zel::core::wrapArtColor(ArtColor::fromLab(50, 20, -30));
    EXPECT_EQ(none.colorType(), PublicColor::NoneColorType);
    EXPECT_EQ(lab.colorType(), PublicColor::LabColorType);
    // The host record behind a Lab colour has kind kThreeColor.
    EXPECT_EQ(lab.impl()->hostColor().kind, kThreeColor);
    EXPECT_EQ(zel::core::wrapArtColor(ArtColor::fromHSB(1, 1, 1)).colorType(), PublicColor::HSBColorType);

    AIColor pattern{};
    pattern.kind = kPatternColor;
    const PublicColor patterned = zel::core::wrapArtColor(ArtColor(pattern));
    EXPECT_EQ(patterned.colorType(), PublicColor::PatternColorType);
    // A pattern colour has no channels to report, so its channel type is 0.
    EXPECT_EQ(patterned.channels().type, 0);

    const PublicColor spotCMYK = zel::core::wrapArtColor(spot("Spot CMYK"));
    // A spot colour reports the channels of its definition, Lab normalised: L divided by 100 and a
    // by 128, so kCMYKDoc's L of 45.06 reads as 0.4506.
    const PublicColor::Channels channels = spotCMYK.channels();
    EXPECT_EQ(channels.type, PublicColor::CMYKColorType);
    EXPECT_NEAR(channels.cmyk.black, 0.4, 1e-6);
    EXPECT_NEAR(channels.lab.L, kCMYKDoc.lab[0] / 100, 1e-6);
    EXPECT_NEAR(channels.lab.a, kCMYKDoc.lab[1] / 128, 1e-6);
    EXPECT_EQ(spotCMYK.spotName(), "Spot CMYK");
    EXPECT_EQ(spotCMYK.spotTint(), 0.5);
    EXPECT_EQ(spotCMYK.spotFlags(), 1);  // 5 with the two low bits kept

    // Process colours, none included, have no spot name, tint or flags.
    for (const PublicColor& process : {none, lab, PublicColor(0.5)}) {
        EXPECT_EQ(process.spotName(), "");
        EXPECT_EQ(process.spotTint(), 0);
        EXPECT_EQ(process.spotFlags(), 0);
    }
}

TEST_F(ArtColorTest, Equality) {
    const PublicColor a = zel::core::wrapArtColor(ArtColor::fromLab(50, 20, -30));
    // A change of 1 in Lab b is enough to make the colours unequal.
    const PublicColor b = zel::core::wrapArtColor(ArtColor::fromLab(50, 20, -29));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a == zel::core::wrapArtColor(ArtColor::fromLab(50, 20, -30)));
    EXPECT_TRUE(PublicColor() == PublicColor());
    EXPECT_TRUE(PublicColor() != a);
    // A difference of 1e-7 still counts as equal while 1e-3 does not.
    EXPECT_TRUE(PublicColor(0.5) == PublicColor(0.5000001));
    EXPECT_TRUE(PublicColor(0.5) != PublicColor(0.501));
    // Assignment copies the value: the two compare equal but keep separate impls.
    PublicColor copy(0.1);
    copy = a;
    EXPECT_TRUE(copy == a);
    EXPECT_NE(copy.impl(), a.impl());
}

TEST_F(ArtColorTest, MakeSpotRefusesReservedNamesAndColoursOfNoModel) {
    openDocument();
    // The empty name and reserved names are refused, and the colour keeps its type and gray value.
    for (const char* name : {"", "All", "None", "Cyan", "Magenta", "Yellow", "Black"}) {
        SCOPED_TRACE(name);
        PublicColor color(0.25);
        EXPECT_FALSE(color.makeSpot(name, 0, 0));
        EXPECT_EQ(color.colorType(), PublicColor::GrayColorType);
        EXPECT_EQ(color.impl()->gray(), 0.25);
    }
    AIColor pattern{};
    pattern.kind = kPatternColor;
    PublicColor patterned = zel::core::wrapArtColor(ArtColor(pattern));
    // A pattern colour has no model to define a spot from, and a colour that is already a spot
    // cannot be made one again; neither attempt creates a host colour.
    EXPECT_FALSE(patterned.makeSpot("Tile", 0, 0));
    EXPECT_EQ(patterned.colorType(), PublicColor::PatternColorType);
    PublicColor spotted = zel::core::wrapArtColor(spot("Spot RGB"));
    EXPECT_FALSE(spotted.makeSpot("Again", 0, 0));
    EXPECT_EQ(store().named(document, "Again"), nullptr);

    // Lower-case black is accepted, so the reserved names are matched by case here.
    PublicColor black(0.25);
    ASSERT_TRUE(black.makeSpot("black", 0.3, 7));
    // A gray colour becomes an RGB spot defined as 0.75, one minus its gray of 0.25, and flags 7
    // keep only their two low bits, giving 3.
    EXPECT_EQ(black.colorType(), PublicColor::SpotRGBColorType);
    EXPECT_EQ(black.spotName(), "black");
    EXPECT_EQ(black.spotTint(), 0.3);
    EXPECT_EQ(black.spotFlags(), 3);
    const aihost::HostCustomColor* made = store().find(store().named(document, "black"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->spec.kind, aihost::CustomColorKind::ThreeColor);
    EXPECT_NEAR(made->spec.values[0], 0.75, 1e-7);
    EXPECT_EQ(made->spec.flags, 3);
}

TEST_F(ArtColorTest, MakeSpotDefinesTheColourInItsOwnModel) {
    openDocument();
    struct Case {
        const char* name;
        ArtColor color;
        aihost::CustomColorKind kind;
        std::int32_t type;
        double first;
    };
    // RGB and HSB become three-colour spots, CMYK a four-colour spot and Lab a Lab spot; first is
    // the first defined value, 1 for the pure red of HSB hue 0.
    const Case cases[] = {
        {"From RGB", ArtColor::fromRGB(0.2, 0.4, 0.6), aihost::CustomColorKind::ThreeColor, ArtColor::SpotRGBColorType, 0.2},
        {"From CMYK", ArtColor(0.1, 0.2, 0.3, 0.4), aihost::CustomColorKind::FourColor, ArtColor::SpotCMYKColorType, 0.1},
        {"From Lab", ArtColor::fromLab(50, 20, -30), aihost::CustomColorKind::Lab, ArtColor::SpotLabColorType, 50},
        {"From HSB", ArtColor::fromHSB(0, 1, 1), aihost::CustomColorKind::ThreeColor, ArtColor::SpotRGBColorType, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since makeSpot changes the colour and the cases are const.
        ArtColor color = c.color;
        ASSERT_TRUE(color.makeSpot(c.name, 0, 0));
        EXPECT_EQ(color.colorType(), c.type);
        const aihost::HostCustomColor* made = store().find(store().named(document, c.name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->spec.kind, c.kind);
        EXPECT_NEAR(made->spec.values[0], c.first, 1e-6);
    }
}

// The host keeps one colour per name: the same definition gives the existing colour, another
// is refused, and a refusal or failure leaves the colour as it was.
TEST_F(ArtColorTest, MakeSpotOnlyChangesTheColourWhenTheHostMadeOne) {
    openDocument();
    PublicColor first = zel::core::wrapArtColor(ArtColor::fromRGB(0.2, 0.4, 0.6));
    PublicColor second = first;
    ASSERT_TRUE(first.makeSpot("Brand", 0, 0));
    // Asking again for Brand with the same definition gives the existing host colour, so both
    // share one custom colour handle and compare equal.
    ASSERT_TRUE(second.makeSpot("Brand", 0, 0));
    EXPECT_EQ(first.impl()->hostColor().c.c.color, second.impl()->hostColor().c.c.color);
    EXPECT_TRUE(first == second);

    PublicColor other = zel::core::wrapArtColor(ArtColor::fromRGB(0.9, 0.4, 0.6));
    EXPECT_FALSE(other.makeSpot("Brand", 0, 0));  // 'NmUs'
    EXPECT_EQ(other.colorType(), PublicColor::RGBColorType);

    // With NewCustomColor failing, makeSpot fails, the colour stays RGB and no Fresh colour
    // exists.
    host.failFunction("AI Custom Color Suite", "NewCustomColor", aihost::kInjectedFailureErr);
    EXPECT_FALSE(other.makeSpot("Fresh", 0, 0));
    EXPECT_EQ(other.colorType(), PublicColor::RGBColorType);
    EXPECT_EQ(store().named(document, "Fresh"), nullptr);

    host.closeDocument(document);
    document = nullptr;
    EXPECT_FALSE(other.makeSpot("Fresh", 0, 0));  // 'NoDc'
    EXPECT_EQ(other.colorType(), PublicColor::RGBColorType);
    // After three refused or failed attempts the colour packs exactly as an RGB colour of 0.9,
    // 0.4, 0.6.
    EXPECT_EQ(other.impl()->packedRGB(), 229 | 102 << 8 | 153 << 16);
}

// Nothing acquires the colour suites before the first colour is made.
TEST_F(ArtColorTest, RefusedSuitesAndFailedConversionsGiveEmptyResults) {
    openDocument();
    host.refuseSuite(kAICustomColorSuite, kAICustomColorSuiteVersion);
    host.refuseSuite(kAIColorConversionSuite, kAIColorConversionSuiteVersion);
    PublicColor cmyk = zel::core::wrapArtColor(ArtColor(0.1, 0.2, 0.3, 0.4));
    double r = 1, g = 1, b = 1;
    // With the conversion suite refused, a CMYK colour cannot reach RGB and reads as zeros; r, g
    // and b start at 1 to prove they were overwritten.
    cmyk.impl()->rgb(r, g, b);
    EXPECT_EQ(r + g + b, 0);
    EXPECT_FALSE(cmyk.makeSpot("Brand", 0, 0));
    EXPECT_EQ(cmyk.colorType(), PublicColor::CMYKColorType);
    // A spot record read while the custom colour suite is refused gives no name, no flags and
    // packs to 0.
    const ArtColor unreadable = spot("Spot RGB");
    EXPECT_EQ(unreadable.spotName(), "");
    EXPECT_EQ(unreadable.spotFlags(), 0);
    EXPECT_EQ(unreadable.packedRGB(), 0);

    // The next colour asks for the suites again.
    host.clearFaults();
    // Making this colour acquires all three colour suites again.
    const ArtColor gray(0.5);
    EXPECT_NE(sAICustomColor, nullptr);
    EXPECT_NE(sAIColorConversion, nullptr);
    EXPECT_NE(sAIOverrideColorConversion, nullptr);
    // The first read after ConvertSampleColor is made to fail gives zeros, and the next gives the
    // gray's RGB of 0.5, so a failed conversion leaves nothing behind in the colour.
    host.failFunction("AI Color Conversion Suite", "ConvertSampleColor", aihost::kInjectedFailureErr);
    gray.rgb(r, g, b);
    EXPECT_EQ(r + g + b, 0);
    gray.rgb(r, g, b);
    EXPECT_EQ(r, 0.5);
    // With GetCustomColorName failing, a spot colour has no name.
    host.failFunction("AI Custom Color Suite", "GetCustomColorName", aihost::kInjectedFailureErr);
    EXPECT_EQ(spot("Spot RGB").spotName(), "");
}

TEST_F(ArtColorTest, PaintStylesFromTheHostRecord) {
    // Scale 10: the gradient origin (3, 4) comes back as (30, -40), scaled with y negated, while
    // the lengths and the matrix's tx stay as given.
    openDocument(10);
    AIColor gradient{};
    gradient.kind = kGradientColor;
    gradient.c.b.gradientOrigin = {3, 4};
    gradient.c.b.gradientAngle = 90;
    gradient.c.b.gradientLength = 12;
    gradient.c.b.matrix = {1, 0, 0, 1, 5, 6};
    gradient.c.b.hiliteAngle = 180;
    gradient.c.b.hiliteLength = 2;
    const ArtColor::GradientStyle g = ArtColor(gradient).gradientStyle();
    EXPECT_EQ(g.origin.x, 30);
    EXPECT_EQ(g.origin.y, -40);
    // Angles are stored in degrees and read back in radians: 90 gives π/2 and 180 gives π.
    EXPECT_NEAR(g.angle.radians(), kPi / 2, 1e-12);
    EXPECT_EQ(g.length, 12);
    EXPECT_EQ(g.matrix.asAIRealMatrix().tx, 5);
    EXPECT_NEAR(g.highlightAngle.radians(), kPi, 1e-12);
    EXPECT_EQ(g.highlightLength, 2);

    AIColor pattern{};
    pattern.kind = kPatternColor;
    pattern.c.p.shiftDist = 7;
    // Pattern scale is in percent: 50 and 200 read as 0.5 and 2, and the rotation of 45 degrees
    // reads as π/4.
    pattern.c.p.scale = {50, 200};
    pattern.c.p.rotate = 45;
    pattern.c.p.reflect = 1;
    const ArtColor::PatternStyle p = ArtColor(pattern).patternStyle();
    EXPECT_EQ(p.shiftDistance, 7);
    EXPECT_EQ(p.scale.width, 0.5);
    EXPECT_EQ(p.scale.height, 2);
    EXPECT_NEAR(p.rotation.radians(), kPi / 4, 1e-12);
    EXPECT_TRUE(p.reflect);

    // A plain colour gives default styles: zero length, no gradient and zero shift.
    const ArtColor::GradientStyle none = ArtColor(0.5).gradientStyle();
    EXPECT_EQ(none.length, 0);
    EXPECT_EQ(none.gradient, nullptr);
    EXPECT_EQ(ArtColor(0.5).patternStyle().shiftDistance, 0);
    // A gradient record without a host gradient: the public style holds an empty handle.
    const zel::core::ArtColor::GradientStyle wrapped = zel::core::wrapArtColor(ArtColor(gradient)).gradientStyle();
    ASSERT_NE(wrapped.gradient, nullptr);
    EXPECT_TRUE(wrapped.gradient->isEmpty());
}
