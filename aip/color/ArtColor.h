// zel::aip::ArtColor: the implementation colour. A host colour record as the host's suites
// exchange it, plus a Lab or an HSB value the record cannot hold, with the conversions
// between the colour models, spot colours by name and tint, and the gradient and pattern
// paints. The handles inside the record (gradient, pattern, custom colour) are the host's:
// a colour never owns them, and a copy copies them.
#pragma once
#include <sdk/ai_colors.h>
#include <sdk/ai_custom_color.h>

#include <cstdint>
#include <string>

#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/Size.h"
#include "aip/geo/TransformMatrix.h"
#include "core/geo/math/Angle.h"

namespace zel::aip {

class Gradient;
class Pattern;

class ArtColor {
public:
    // colorType codes.
    enum Type : std::int32_t {
        NoneColorType = 0,
        GrayColorType = 1,
        RGBColorType = 2,
        CMYKColorType = 4,
        LabColorType = 8,
        HSBColorType = 16,
        SpotRGBColorType = 1024,
        SpotCMYKColorType = 2048,
        SpotLabColorType = 4096,
        PatternColorType = 0x100000,
        GradientColorType = 0x200000,
    };
    static constexpr std::int32_t kSpotColorTypes = SpotRGBColorType | SpotCMYKColorType | SpotLabColorType;

    // A gradient paint: the gradient (owned; null when the colour is no gradient) and its
    // placement, origin in artboard coordinates (scaled to the document), angles from the
    // host's degrees.
    class GradientStyle {
    public:
        Gradient* gradient = nullptr;
        ArtboardPoint origin;
        zel::geo::Angle angle;
        double length = 0;
        TransformMatrix matrix;
        zel::geo::Angle highlightAngle;
        double highlightLength = 0;

        GradientStyle();
        GradientStyle(GradientStyle&& other) noexcept;
        GradientStyle(const GradientStyle&) = delete;
        GradientStyle& operator=(const GradientStyle&) = delete;
        ~GradientStyle();
    };

    // A pattern paint: the pattern (owned; null when the colour is no pattern) and its
    // placement, scale as fractions (1 is 100 per cent), angles from the host's degrees.
    class PatternStyle {
    public:
        Pattern* pattern = nullptr;
        double shiftDistance = 0;
        zel::geo::Angle shiftAngle;
        Size scale;
        zel::geo::Angle rotation;
        bool reflect = false;
        zel::geo::Angle reflectAngle;
        zel::geo::Angle shearAngle;
        zel::geo::Angle shearAxis;
        TransformMatrix transform;

        PatternStyle();
        PatternStyle(PatternStyle&& other) noexcept;
        PatternStyle(const PatternStyle&) = delete;
        PatternStyle& operator=(const PatternStyle&) = delete;
        ~PatternStyle();
    };

    // Every constructor makes sure the colour suites are held (retrying those the host
    // refused before).
    ArtColor();                                                // ArtColor: none
    explicit ArtColor(const AIColor& host);                    // ArtColorFromHost
    ArtColor(const ArtColor& other);                           // ArtColorCopy
    explicit ArtColor(double gray);                            // ArtColorGray: 0 white, 1 black
    ArtColor(double cyan, double magenta, double yellow, double black);  // ArtColorCMYK
    static ArtColor fromRGB(double red, double green, double blue);     // ArtColorRGB
    static ArtColor fromLab(double l, double a, double b);              // ArtColorLab, host units
    static ArtColor fromHSB(double hue, double saturation, double brightness);  // ArtColorHSB, hue in radians
    // Build the none colour, or gray 1.0 (black), in caller-given storage.
    static ArtColor* makeNone(void* place);
    static ArtColor* makeDefault(void* place);

    virtual ~ArtColor();
    virtual std::int32_t colorType() const;
    // The custom colour's name for a spot colour; "" otherwise.
    virtual std::string spotName() const;
    // What the host is handed: the record, or the RGB record of a Lab or HSB colour.
    virtual AIColor hostColor() const;
    virtual double gray() const;
    virtual void rgb(double& red, double& green, double& blue) const;
    virtual void lab(double& l, double& a, double& b) const;
    virtual void hsb(double& hue, double& saturation, double& brightness) const;
    virtual void cmyk(double& cyan, double& magenta, double& yellow, double& black) const;
    virtual ArtColor asGray() const;
    virtual ArtColor asRGB() const;
    virtual ArtColor asLab() const;
    virtual ArtColor asHSB() const;
    virtual ArtColor asCMYK() const;
    virtual GradientStyle gradientStyle() const;
    virtual PatternStyle patternStyle() const;
    // Turns the colour into a spot colour of that name. False, and the colour as it was,
    // for a reserved or empty name, a colour of no model (none, pattern, gradient), or
    // when the host made no custom colour.
    virtual bool makeSpot(const std::string& name, double tint, std::int16_t flags);
    virtual std::int16_t spotFlags() const;
    virtual double spotTint() const;
    // red | green << 8 | blue << 16, each channel 0 to 255.
    virtual std::int32_t packedRGB() const;
    virtual bool equals(const ArtColor& other) const;
    virtual bool notEquals(const ArtColor& other) const;

    // Copies record, flags and values; does not touch the suites.
    ArtColor& operator=(const ArtColor& other);

private:
    // The model the getters convert from and its values: a spot colour's come from its
    // definition; Lab and HSB values are those of the colour.
    enum class Model { Empty, Gray, CMYK, RGB, Lab, HSB };
    struct Source {
        Model model = Model::Empty;
        double values[4] = {0, 0, 0, 0};
    };
    Source source() const;
    // The custom colour's definition; false when the host gives none.
    bool definition(AICustomColor& out) const;
    void clearModels();

    AIColor color_;
    bool isLab_ = false;
    double l_ = 0, a_ = 0, b_ = 0;
    bool isHSB_ = false;
    double hue_ = 0, saturation_ = 0, brightness_ = 0;
};

}  // namespace zel::aip
