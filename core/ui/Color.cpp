/*
 * RGBA colour whose public channel fields are copied into an owned implementation colour each time
 * impl() is called, so copies and conversions read the current fields. Lightening and darkening
 * clamp the amount and work on the channels directly for near-greys. Otherwise they move the HSL
 * lightness and convert back, and every result is opaque.
 */
#include "core/ui/Color.h"

#include <algorithm>
#include <cmath>

#include "aip/ui/Color.h"
#include "core/geo/Point.h"

namespace zel::core {

namespace {

constexpr double kGreyTolerance = 0.001;
constexpr double kHueTolerance = 1e-14;
constexpr double kOneThird = 0.3333333333333333;
constexpr double kOneSixth = 0.16666666666666666;
constexpr double kTwoThirds = 0.6666666666666666;

// Below 0 gives 0 and above 1 gives 1; for example, -0.3 becomes 0 and 2 becomes 1.
double clampAmount(double amount) {
    if (!(amount >= 0)) return 0;  // NaN too
    return std::min(amount, 1.0);
}

}  // namespace

const Color Color::kBlack(0, 0, 0, 1.0);
const Color Color::kRed(1, 0, 0, 1.0);

Color::Color() : Color(0, 0, 0, 1.0) {}
Color::Color(double r, double g, double b, double a)
    : red(r), green(g), blue(b), alpha(a), impl_(new zel::aip::Color(r, g, b, a)) {}
// Reads through other.impl(), which first writes other's fields into its implementation, so the
// copy sees the current channels; the new colour gets its own implementation.
Color::Color(const Color& other) : Color(*other.impl()) {}
Color::Color(const zel::aip::Color& impl) : Color(impl.red, impl.green, impl.blue, impl.alpha) {}
Color::~Color() { delete impl_; }

zel::aip::Color* Color::impl() const {
    impl_->red = red;
    impl_->green = green;
    impl_->blue = blue;
    impl_->alpha = alpha;
    return impl_;
}

// Only the four fields are copied; this colour's implementation is refreshed from them on its next
// impl() call.
Color& Color::operator=(const Color& other) {
    if (this != &other) {
        red = other.red;
        green = other.green;
        blue = other.blue;
        alpha = other.alpha;
    }
    return *this;
}

bool Color::operator==(const Color& c) const {
    return relativelyEqual(red, c.red) && relativelyEqual(green, c.green) && relativelyEqual(blue, c.blue) &&
           relativelyEqual(alpha, c.alpha);
}

bool Color::operator!=(const Color& c) const { return !operator==(c); }

Color Color::lighter(double amount) const { return adjustedLightness(amount, true); }

Color Color::darker(double amount) const { return adjustedLightness(amount, false); }

Color Color::adjustedLightness(double amount, bool lighten) const {
    const double f = clampAmount(amount);
    const zel::aip::Color* c = impl();
    // Channels within 0.001 of each other count as grey and are scaled directly. For example,
    // lighter(0.5) of grey 0.2 gives 0.2 + 0.8 × 0.5 = 0.6 in each channel.
    if (std::fabs(c->red - c->green) < kGreyTolerance && std::fabs(c->green - c->blue) < kGreyTolerance) {
        const double v = lighten ? c->red + (1 - c->red) * f : (1 - f) * c->red;
        return Color(v, v, v, 1.0);
    }
    double hue = 0, saturation = 0, lightness = 0;
    rgbToHsl(c->red, c->green, c->blue, hue, saturation, lightness);
    lightness = lighten ? lightness + (1 - lightness) * f : lightness * (1 - f);
    return hslToRgb(hue, saturation, lightness);
}

void rgbToHsl(double red, double green, double blue, double& hue, double& saturation, double& lightness) {
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    lightness = (max + min) * 0.5;
    if (max == min) {
        hue = 0;
        saturation = 0;
        return;
    }
    const double delta = max - min;
    saturation = lightness > 0.5 ? delta / (2 - max - min) : delta / (max + min);
    double sector = 0;
    // The channel equal to max picks the hue sector. For red, adding 6 when green < blue keeps the
    // hue within 0..1.
    if (std::fabs(max - red) <= kHueTolerance)
        sector = (green - blue) / delta + (green < blue ? 6 : 0);
    else if (std::fabs(max - green) <= kHueTolerance)
        sector = (blue - red) / delta + 2;
    else if (std::fabs(max - blue) <= kHueTolerance)
        sector = (red - green) / delta + 4;
    hue = sector / 6;
}

// Worked example: darker(0.5) of pure red gives hue 0, saturation 1 and lightness 0.25. That makes
// q = 0.5 and p = 0, so the channels come out as 0.5, 0 and about 0.
Color hslToRgb(double hue, double saturation, double lightness) {
    if (saturation <= 0) return Color(lightness, lightness, lightness, 1.0);
    const double q = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    return Color(hueToChannel(p, q, hue + kOneThird), hueToChannel(p, q, hue), hueToChannel(p, q, hue - kOneThird),
                 1.0);
}

double hueToChannel(double p, double q, double t) {
    // Wraps t into 0..1 once, so hue ± 1/3 from hslToRgb lands in range.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < kOneSixth) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < kTwoThirds) return p + (q - p) * (kTwoThirds - t) * 6;
    return p;
}

}  // namespace zel::core
