// The colour conversions the framework computes itself: Lab and RGB without a document
// (D65 white, host units for Lab), and HSB and RGB. Everything in double precision.
#pragma once

namespace zel::aip {

// Linear values outside 0 to 1 (colours outside the RGB gamut) are clamped before the
// gamma power, so every channel is a number from 0 to 1.
void labToRGB(double l, double a, double b, double& red, double& green, double& blue);
void rgbToLab(double red, double green, double blue, double& l, double& a, double& b);
// Hue in radians.
void hsbToRGB(double hue, double saturation, double brightness, double& red, double& green, double& blue);
void rgbToHSB(double red, double green, double blue, double& hue, double& saturation, double& brightness);

}  // namespace zel::aip
