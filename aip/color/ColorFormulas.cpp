/*
 * Computes the Lab and HSB conversions in double precision without the host. Lab to RGB maps Lab
 * through the inverse of the piecewise Lab function to XYZ scaled by the white point, then applies
 * a linear matrix and a gamma power per channel. RGB to Lab raises channels to the gamma, applies
 * its own matrix to XYZ and then the forward Lab function. HSB and RGB use the six-sector hue
 * model, with hue in radians through the Angle type.
 */
#include "aip/color/ColorFormulas.h"

#include <algorithm>
#include <cmath>

#include "core/geo/math/Angle.h"

namespace zel::aip {

namespace {

constexpr double kWhiteX = 95.047;
constexpr double kWhiteZ = 108.883;
constexpr double kGamma = 2.19921875;
constexpr double kEpsilon = 0.008856;

// Above kEpsilon the cube is used and below it the linear segment, the same split labForward makes
// on its input.
double labInverse(double f) {
    const double cube = f * f * f;
    return cube > kEpsilon ? cube : (f - 16.0 / 116.0) / 7.787;
}

double labForward(double t) { return t > kEpsilon ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }

// Out-of-gamut colours give linear values below 0 or above 1; a negative one would make
// the power NaN.
double gammaEncoded(double linear) { return std::pow(std::clamp(linear, 0.0, 1.0), 1.0 / kGamma); }

}  // namespace

// Worked: L 100, a 0, b 0 gives fx = fy = fz = 1, so x = 0.95047, y = 1, z = 1.08883, and the red
// row sums to about 1.0000, white.
void labToRGB(double l, double a, double b, double& red, double& green, double& blue) {
    const double fy = (l + 16.0) / 116.0;
    const double fx = a / 500.0 + fy;
    const double fz = fy - b / 200.0;
    const double x = labInverse(fx) * kWhiteX / 100.0;
    const double y = labInverse(fy);
    const double z = labInverse(fz) * kWhiteZ / 100.0;
    red = gammaEncoded(2.04137 * x - 0.56495 * y - 0.34469 * z);
    green = gammaEncoded(-0.96927 * x + 1.87601 * y + 0.04156 * z);
    blue = gammaEncoded(0.01345 * x - 0.11839 * y + 1.01541 * z);
}

void rgbToLab(double red, double green, double blue, double& l, double& a, double& b) {
    const double r = std::pow(red, kGamma);
    const double g = std::pow(green, kGamma);
    const double bl = std::pow(blue, kGamma);
    const double x = 100.0 * (0.57667 * r + 0.18555 * g + 0.18819 * bl) / kWhiteX;
    const double y = 100.0 * (0.29738 * r + 0.62735 * g + 0.07527 * bl) / 100.0;
    const double z = 100.0 * (0.02703 * r + 0.07069 * g + 0.9911 * bl) / kWhiteZ;
    l = 116.0 * labForward(y) - 16.0;
    a = 500.0 * (labForward(x) - labForward(y));
    b = 200.0 * (labForward(y) - labForward(z));
}

// Worked: hue π/2, saturation 1, brightness 1 gives h = 1.5, sector 1, chroma 1 and x = 1 × (1 −
// |1.5 − 1 + 1 − 1|) = 0.5, so red 0.5, green 1, blue 0. A saturation of zero or below gives a
// gray at the brightness.
void hsbToRGB(double hue, double saturation, double brightness, double& red, double& green, double& blue) {
    if (saturation <= 0) {
        red = green = blue = brightness;
        return;
    }
    const double h = zel::geo::Angle(hue, zel::geo::Angle::Radians).normalized().degrees() / 60.0;
    const int sector = static_cast<int>(h);
    const double chroma = brightness * saturation;
    // Across even sectors x rises from 0 towards chroma with the fraction of h; across odd sectors
    // it falls.
    const double x = chroma * (1.0 - std::fabs(h - sector + (sector % 2) - 1.0));
    double r = 0, g = 0, b = 0;
    switch (sector) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        // The default covers sector 5 and any other value.
        default: r = chroma, b = x; break;
    }
    const double m = brightness - chroma;
    red = r + m;
    green = g + m;
    blue = b + m;
}

// When all channels are equal, delta is 0 and hue and saturation are 0; this also keeps a zero max
// out of the division. Worked: 1, 0.5, 0 gives brightness 1, saturation 1, sector 0.5, hue 30°,
// returned as about 0.5236 radians.
void rgbToHSB(double red, double green, double blue, double& hue, double& saturation, double& brightness) {
    const double max = std::max({red, green, blue});
    const double min = std::min({red, green, blue});
    const double delta = max - min;
    brightness = max;
    if (delta <= 0) {
        hue = 0;
        saturation = 0;
        return;
    }
    saturation = delta / max;
    double sector;
    if (red >= max) sector = (green - blue) / delta;
    else if (green >= max) sector = (blue - red) / delta + 2.0;
    else sector = (red - green) / delta + 4.0;
    hue = zel::geo::Angle(sector * 60.0, zel::geo::Angle::Degrees).normalized().radians();
}

}  // namespace zel::aip
