// zel::core::ArtColor: the public colour of paints (fills, strokes, gradient stops, text).
// A value: it owns one implementation colour, copied when it is built from another colour;
// assignment copies the values into the colour it owns. A colour without an
// implementation answers every question with an empty value.
#pragma once
#include <cstdint>
#include <string>

#include "core/geo/Angle.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/TransformMatrix.h"

namespace zel::aip {
class ArtColor;
}

namespace zel::core {

class Gradient;
class Pattern;

class ArtColor {
public:
    // colorType codes; 0 without an implementation or for a colour of no known kind.
    enum Type : std::int32_t {
        UnknownColorType = 0,
        NoneColorType = 1,
        GrayColorType = 2,
        RGBColorType = 4,
        CMYKColorType = 8,
        LabColorType = 16,
        HSBColorType = 32,
        SpotRGBColorType = 1024,
        SpotCMYKColorType = 2048,
        SpotLabColorType = 4096,
        PatternColorType = 0x100000,
        GradientColorType = 0x200000,
    };

    // The colour in every model at once, and the model it is in (type: 1 none, 2 gray,
    // 4 RGB, 8 CMYK, 16 Lab, 32 HSB; 0 the empty value). Lab is scaled to L / 100, a / 128
    // and b / 128.
    class Channels {
    public:
        class RGB {
        public:
            double red = 0, green = 0, blue = 0;
            virtual ~RGB();
        };
        class CMYK {
        public:
            double cyan = 0, magenta = 0, yellow = 0, black = 0;
            virtual ~CMYK();
        };
        class Lab {
        public:
            double L = 0, a = 0, b = 0;
            virtual ~Lab();
        };
        class HSB {
        public:
            Angle hue;
            double saturation = 0, brightness = 0;
            virtual ~HSB();
        };

        std::int32_t type = 0;
        double gray = 0;
        RGB rgb;
        CMYK cmyk;
        Lab lab;
        HSB hsb;
        virtual ~Channels();
    };

    // A gradient paint: the gradient handle (owned; null when empty) and its placement.
    class GradientStyle {
    public:
        Gradient* gradient = nullptr;
        ArtboardPoint origin;
        Angle angle;
        double length = 0;
        TransformMatrix matrix;
        Angle highlightAngle;
        double highlightLength = 0;

        GradientStyle();
        GradientStyle(GradientStyle&& other) noexcept;
        GradientStyle(const GradientStyle&) = delete;
        GradientStyle& operator=(const GradientStyle&) = delete;
        virtual ~GradientStyle();
    };

    // A pattern paint: the pattern handle (owned; null when empty) and its placement,
    // scales as fractions (1 is 100 per cent).
    class PatternStyle {
    public:
        Pattern* pattern = nullptr;
        double shiftDistance = 0;
        Angle shiftAngle;
        double scaleX = 0, scaleY = 0;
        Angle rotation;
        bool reflect = false;
        Angle reflectAngle;
        Angle shearAngle;
        Angle shearAxis;
        TransformMatrix transform;

        PatternStyle();
        PatternStyle(PatternStyle&& other) noexcept;
        PatternStyle(const PatternStyle&) = delete;
        PatternStyle& operator=(const PatternStyle&) = delete;
        virtual ~PatternStyle();
    };

    ArtColor();                                   // the none colour
    explicit ArtColor(const zel::aip::ArtColor& impl);  // ArtColorFromImpl: owns a copy
    ArtColor(const ArtColor& other);              // ArtColorCopy
    explicit ArtColor(double gray);               // ArtColorGray: 0 white, 1 black
    // Gray 1.0: black.
    static ArtColor defaultColor();

    virtual ~ArtColor();
    virtual std::int32_t colorType() const;
    virtual std::string spotName() const;
    virtual ArtColor asGray() const;
    virtual ArtColor asRGB() const;
    virtual ArtColor asLab() const;
    virtual ArtColor asHSB() const;
    virtual ArtColor asCMYK() const;
    virtual Channels channels() const;
    virtual GradientStyle gradientStyle() const;
    virtual PatternStyle patternStyle() const;
    // Makes the colour a spot colour of that name at the tint, keeping the two low flag
    // bits. False, and the colour as it was, for a none, spot, pattern or gradient colour,
    // for a reserved or empty name ("All", "None", "Cyan", "Magenta", "Yellow", "Black"),
    // and when the host made no custom colour.
    virtual bool makeSpot(const std::string& name, double tint, std::int16_t flags);
    virtual double spotTint() const;
    virtual std::int16_t spotFlags() const;
    virtual ArtColor& operator=(const ArtColor& other);
    virtual bool operator==(const ArtColor& other) const;
    virtual bool operator!=(const ArtColor& other) const;

    // The implementation colour this colour owns (for the other framework values).
    zel::aip::ArtColor* impl() const { return impl_; }

private:
    zel::aip::ArtColor* impl_;
};

}  // namespace zel::core
