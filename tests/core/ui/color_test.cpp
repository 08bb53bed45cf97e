// Colours: the host-side conversions and in-place lightening, and the public colour's
// equality and HSL lightening and darkening.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "aip/ui/Color.h"
#include "core/ui/Color.h"

using zel::core::Color;

namespace {

// Colour channels come out of floating arithmetic and are compared within 1e-12, while alpha is
// compared exactly because the operations under test set it outright.
void expectChannels(const Color& c, double r, double g, double b, double a) {
    EXPECT_NEAR(c.red, r, 1e-12);
    EXPECT_NEAR(c.green, g, 1e-12);
    EXPECT_NEAR(c.blue, b, 1e-12);
    EXPECT_EQ(c.alpha, a);
}

}  // namespace

TEST(HostColor, ConvertsHostRecordsByTheirDepthCode) {
    // With the 16-bit depth code each channel is divided by 65535, so 32768 gives about 0.500008;
    // alpha is set to 1.
    const zel::aip::Color deep(AIRGBColor{65535, 0, 32768}, zel::aip::kRGBDepth16Bit);
    EXPECT_EQ(deep.red, 1.0);
    EXPECT_EQ(deep.green, 0.0);
    EXPECT_NEAR(deep.blue, 0.500008, 1e-6);
    EXPECT_EQ(deep.alpha, 1.0);
    // Any other depth code, here 8, divides by 255 instead, so 65535 becomes 257.
    const zel::aip::Color shallow(AIRGBColor{65535, 0, 32768}, 8);
    EXPECT_EQ(shallow.red, 257.0);  // channels stay far above 1: nothing clamps on input

    AIRGBColor out{};
    // Writing back at 16 bits multiplies by 65535 and rounds: 0.5 gives 32767.5, stored as 32768.
    zel::aip::Color(0.5, 1, 0, 1).asAIRGBColor(out, zel::aip::kRGBDepth16Bit);
    EXPECT_EQ(out.red, 32768);  // 32767.5 rounded away from zero
    EXPECT_EQ(out.green, 65535);
    // Depth code 0 scales by 255: 0.5 gives 127.5, stored as 128.
    zel::aip::Color(0.5, 1, 0, 1).asAIRGBColor(out, 0);
    EXPECT_EQ(out.red, 128);
    EXPECT_EQ(out.green, 255);
    // A channel the field cannot hold saturates instead of wrapping around.
    zel::aip::Color(2, -0.5, std::numeric_limits<double>::quiet_NaN(), 1).asAIRGBColor(out, zel::aip::kRGBDepth16Bit);
    // 2 saturates at 65535, and both -0.5 and NaN give 0.
    EXPECT_EQ(out.red, 65535);
    EXPECT_EQ(out.green, 0);
    EXPECT_EQ(out.blue, 0);

    // The alpha-first record holds alpha first, so the four values read as alpha 0.25, red 0.5,
    // green 0.75 and blue 1.
    AIAlphaFirstColor record{0.25, 0.5, 0.75, 1.0};
    zel::aip::Color fromRecord(record);
    EXPECT_EQ(fromRecord.alpha, 0.25);
    EXPECT_EQ(fromRecord.blue, 1.0);
    fromRecord.red = 0.1;
    // Writing back keeps that layout: alpha stays first and the edited red lands in its own slot.
    fromRecord.asAlphaFirst(record);
    EXPECT_EQ(record.alpha, 0.25);
    EXPECT_EQ(record.red, 0.1);
}

TEST(HostColor, ConvertsCOLORREFByteByByte) {
    // A COLORREF keeps red in the low byte and blue in the third, so 0xFF8000 reads as red 0,
    // green 128/255 and blue 1; alpha is set to 1.
    const zel::aip::Color fromRef(static_cast<COLORREF>(0xFF8000));
    EXPECT_EQ(fromRef.red, 0.0);
    EXPECT_EQ(fromRef.green, 128 / 255.0);
    EXPECT_EQ(fromRef.blue, 1.0);
    EXPECT_EQ(fromRef.alpha, 1.0);
    // 0.5 times 255 is 127.5, truncated to 0x7F; alpha is not written.
    EXPECT_EQ(zel::aip::Color(1, 0.5, 0, 0.3).asCOLORREF(), 0x7FFFu);  // truncated toward zero
    // 1.5 saturates to 0xFF, -0.2 to 0, and 0.999 times 255 is 254.7, truncated to 0xFE.
    EXPECT_EQ(zel::aip::Color(1.5, -0.2, 0.999, 1).asCOLORREF(), 0xFE00FFu);  // saturated bytes

    zel::aip::Color c(0.1, 0.2, 0.3, 0.4);
    // Setting from a COLORREF also resets alpha to 1.
    c.setCOLORREF(0x0000FF);
    EXPECT_EQ(c.red, 1.0);
    EXPECT_EQ(c.alpha, 1.0);
}

TEST(HostColor, LightenAndDarkenScaleAndClampTheChannels) {
    zel::aip::Color c(0.8, 0.4, 0, 0.5);
    // darken scales each colour channel by one minus the amount: 0.8 times 0.75 is 0.6; alpha is
    // left alone.
    c.darken(0.25);
    EXPECT_NEAR(c.red, 0.6, 1e-15);
    EXPECT_NEAR(c.green, 0.3, 1e-15);
    EXPECT_EQ(c.blue, 0.0);
    EXPECT_EQ(c.alpha, 0.5);
    zel::aip::Color d(0.8, 0.4, 0, 0.5);
    // lighten scales by one plus the amount: 0.8 times 1.5 is 1.2, clamped to 1, and 0.4 becomes
    // 0.6.
    d.lighten(0.5);
    EXPECT_EQ(d.red, 1.0);  // 1.2, clamped
    EXPECT_NEAR(d.green, 0.6, 1e-15);
    EXPECT_EQ(d.alpha, 0.5);
    // 1 times (1 - 3) is -2, clamped to 0.
    d.darken(3);
    EXPECT_EQ(d.red, 0.0);  // negative, clamped
}

TEST(PublicColor, EqualityIsRelativePerChannel) {
    // Equality allows a difference relative to each channel's size: 1e-17 on 0.1 passes, 1e-4 does
    // not, and alpha is compared too.
    EXPECT_EQ(Color(0.1, 0.2, 0.3, 1), Color(0.1 + 1e-17, 0.2, 0.3, 1));
    EXPECT_NE(Color(0.1, 0.2, 0.3, 1), Color(0.1001, 0.2, 0.3, 1));
    EXPECT_NE(Color(0.1, 0.2, 0.3, 1), Color(0.1, 0.2, 0.3, 0.5));
    // A default colour equals black, and converting the host red gives the public red.
    EXPECT_EQ(Color(), Color::kBlack);
    EXPECT_EQ(Color(zel::aip::Color::kRed), Color::kRed);
}

TEST(PublicColor, FieldsAreAuthoritativeAndCopiesNeverShare) {
    Color c(0.1, 0.2, 0.3, 0.4);
    c.green = 0.9;
    // Writing a public field shows through impl(), and a copy gets its own impl object with the
    // same values.
    EXPECT_EQ(c.impl()->green, 0.9);
    Color copy(c);
    EXPECT_NE(copy.impl(), c.impl());
    EXPECT_EQ(copy.green, 0.9);
    // Self-assignment leaves the fields intact.
    copy = copy;
    EXPECT_EQ(copy.green, 0.9);
    c = Color::kRed;
    EXPECT_EQ(c.red, 1.0);
    EXPECT_EQ(c.green, 0.0);
}

TEST(PublicColor, LighterAndDarkerWorkOnLightness) {
    struct Case {
        const char* name;
        Color source;
        bool lighter;
        double amount;
        Color expected;
    };
    // Lightness moves toward 1 or 0 by the amount's share of the distance: grey 0.2 lightened by
    // 0.5 becomes 0.2 + 0.5 × 0.8 = 0.6, and red at lightness 0.5 becomes 0.75 or 0.25. The amount
    // acts as clamped to 0..1, with NaN as 0, and every result is opaque.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"grey lighter", Color(0.2, 0.2, 0.2, 1), true, 0.5, Color(0.6, 0.6, 0.6, 1)},
        {"grey darker", Color(0.6, 0.6, 0.6, 1), false, 0.5, Color(0.3, 0.3, 0.3, 1)},
        {"amount above 1 acts as 1", Color(0.3, 0.5, 0.7, 1), true, 2, Color(1, 1, 1, 1)},
        {"amount above 1 darkens to black", Color(0.3, 0.5, 0.7, 1), false, 2, Color(0, 0, 0, 1)},
        {"negative amount acts as 0", Color(0.2, 0.2, 0.2, 1), true, -1, Color(0.2, 0.2, 0.2, 1)},
        {"NaN amount acts as 0", Color(0.2, 0.2, 0.2, 1), false, nan, Color(0.2, 0.2, 0.2, 1)},
        {"red lighter", Color(1, 0, 0, 1), true, 0.5, Color(1, 0.5, 0.5, 1)},
        {"red darker", Color(1, 0, 0, 1), false, 0.5, Color(0.5, 0, 0, 1)},
        {"alpha becomes opaque", Color(0, 0, 1, 0.5), true, 0, Color(0, 0, 1, 1)},
        {"near grey keeps the red channel", Color(0.5, 0.5005, 0.4995, 0.2), true, 0, Color(0.5, 0.5, 0.5, 1)},
        {"hue kept (green-blue)", Color(0, 0.5, 0.25, 1), false, 0.5, Color(0, 0.25, 0.125, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the colour channels are taken from the expected value; alpha is checked against 1
        // in every case.
        const Color result = c.lighter ? c.source.lighter(c.amount) : c.source.darker(c.amount);
        expectChannels(result, c.expected.red, c.expected.green, c.expected.blue, 1.0);
    }
}

TEST(HslConversion, RoundTripsAndHandlesEachHueSector) {
    // One colour for each hue sector must round-trip through HSL within 1e-12, with hue kept in
    // [0, 1).
    const double colors[][3] = {{1, 0, 0}, {0.2, 0.8, 0.4}, {0.1, 0.3, 0.9}, {0.9, 0.1, 0.5}, {0.7, 0.7, 0.2}};
    for (const auto& rgb : colors) {
        double h = 0, s = 0, l = 0;
        zel::core::rgbToHsl(rgb[0], rgb[1], rgb[2], h, s, l);
        EXPECT_GE(h, 0);
        EXPECT_LT(h, 1);
        expectChannels(zel::core::hslToRgb(h, s, l), rgb[0], rgb[1], rgb[2], 1.0);
    }
    double h = 1, s = 1, l = 0;
    // A grey has no hue or saturation, so both come out 0 and lightness equals the channel value.
    zel::core::rgbToHsl(0.4, 0.4, 0.4, h, s, l);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(l, 0.4);
    zel::core::rgbToHsl(1, 0, 0.2, h, s, l);  // green below blue: the hue wraps to the top sector
    // With red as the maximum, the hue is (0 - 0.2) / 1 = -0.2 sixths, and adding 6 gives 5.8
    // sixths.
    EXPECT_NEAR(h, (6 - 0.2) / 6, 1e-15);
    // Zero saturation gives a grey at the given lightness, whatever the hue.
    expectChannels(zel::core::hslToRgb(0.3, 0, 0.7), 0.7, 0.7, 0.7, 1.0);
}
