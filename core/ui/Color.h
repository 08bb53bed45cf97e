// zel::core::Color: the public RGBA colour. Its four channel fields are authoritative;
// they are written into the owned implementation colour before every operation. Adds
// tolerant equality and perceptual lightening and darkening through HSL.
#pragma once

namespace zel::aip {
class Color;
}

namespace zel::core {

class Color {
public:
    double red, green, blue, alpha;

    Color();  // black, opaque
    Color(double red, double green, double blue, double alpha);
    Color(const Color& other);
    explicit Color(const zel::aip::Color& impl);  // ColorFromImpl: a copy of it

    // The named colours (a static named after the red channel could not sit beside it).
    static const Color kBlack;
    static const Color kRed;

    virtual ~Color();
    // Lightness raised by the amount (clamped to 0..1) of the way to white; opaque.
    virtual Color lighter(double amount) const;
    // Lightness lowered by the amount (clamped to 0..1) of the way to black; opaque.
    virtual Color darker(double amount) const;
    virtual Color& operator=(const Color& other);
    virtual bool operator==(const Color& c) const;
    virtual bool operator!=(const Color& c) const;

    // Implementation accessor.
    zel::aip::Color* impl() const;

private:
    Color adjustedLightness(double amount, bool lighten) const;

    zel::aip::Color* impl_;
};

// Hue, saturation and lightness, each from 0 to 1.
void rgbToHsl(double red, double green, double blue, double& hue, double& saturation, double& lightness);
Color hslToRgb(double hue, double saturation, double lightness);  // alpha 1.0
double hueToChannel(double p, double q, double t);

}  // namespace zel::core
