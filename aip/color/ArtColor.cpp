// The implementation colour: construction, its type, the host record, spot colours, the
// gradient and pattern paints and equality. The models and their conversions are in
// ArtColorModels.cpp.
#include "aip/color/ArtColor.h"

#include <sdk/ai_color_conversion.h>
#include <sdk/ai_document.h>

#include <new>
#include <utility>

#include "aip/Illustrator.h"
#include "aip/art/Pattern.h"
#include "aip/color/Gradient.h"
#include "aip/Suite.h"
#include "aip/document/CurrentDocument.h"
#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"

namespace zel::aip {

namespace {

// Held by every colour; a suite the host refused is asked for again by the next colour.
void ensureColorSuites() {
    Suite::ensure(kAICustomColorSuite, kAICustomColorSuiteVersion, &sAICustomColor);
    Suite::ensure(kAIColorConversionSuite, kAIColorConversionSuiteVersion, &sAIColorConversion);
    Suite::ensure(kAIDocumentSuite, kAIDocumentSuiteVersion, &sAIDocument);
    Suite::ensure(kAIOverrideColorConversionSuite, kAIOverrideColorConversionSuiteVersion,
                  &sAIOverrideColorConversion);
}

// Every constructor except the one taking a host record starts from this value: zeroed, with kind
// none.
AIColor noneRecord() {
    AIColor color{};
    color.kind = kNoneColor;
    return color;
}

// Names are compared exactly, so "black" is not reserved but "Black" is.
bool isReservedSpotName(const std::string& name) {
    for (const char* reserved : {"All", "None", "Cyan", "Magenta", "Yellow", "Black"})
        if (name == reserved) return true;
    return false;
}

zel::geo::Angle degrees(AIReal value) { return zel::geo::Angle(value, zel::geo::Angle::Degrees); }

// The tolerance used by equals for gray and for every component: 0.5 and 0.5000004 count as equal.
bool within(double a, double b) { return zel::geo::equalWithin(a, b, 1e-6); }

}  // namespace

ArtColor::GradientStyle::GradientStyle() = default;
// The source's pointer is nulled because the destructor deletes the gradient; this way only one
// style ever owns it.
ArtColor::GradientStyle::GradientStyle(GradientStyle&& other) noexcept
    : gradient(std::exchange(other.gradient, nullptr)),
      origin(other.origin),
      angle(other.angle),
      length(other.length),
      matrix(other.matrix),
      highlightAngle(other.highlightAngle),
      highlightLength(other.highlightLength) {}
ArtColor::GradientStyle::~GradientStyle() { delete gradient; }

ArtColor::PatternStyle::PatternStyle() = default;
ArtColor::PatternStyle::PatternStyle(PatternStyle&& other) noexcept
    : pattern(std::exchange(other.pattern, nullptr)),
      shiftDistance(other.shiftDistance),
      shiftAngle(other.shiftAngle),
      scale(other.scale),
      rotation(other.rotation),
      reflect(other.reflect),
      reflectAngle(other.reflectAngle),
      shearAngle(other.shearAngle),
      shearAxis(other.shearAxis),
      transform(other.transform) {}
ArtColor::PatternStyle::~PatternStyle() { delete pattern; }

ArtColor::ArtColor() : color_(noneRecord()) { ensureColorSuites(); }

ArtColor::ArtColor(const AIColor& host) : color_(host) { ensureColorSuites(); }

// Starts from none and then assigns, so every field, model values included, comes from the other
// colour.
ArtColor::ArtColor(const ArtColor& other) : color_(noneRecord()) {
    ensureColorSuites();
    *this = other;
}

// Gray kind with the value stored as given; makeSpot later reads it as 1 minus white.
ArtColor::ArtColor(double gray) : color_(noneRecord()) {
    ensureColorSuites();
    color_.kind = kGrayColor;
    color_.c.g.gray = gray;
}

ArtColor::ArtColor(double cyan, double magenta, double yellow, double black) : color_(noneRecord()) {
    ensureColorSuites();
    color_.kind = kFourColor;
    color_.c.f = {cyan, magenta, yellow, black};
}

ArtColor ArtColor::fromRGB(double red, double green, double blue) {
    ArtColor color;
    color.color_.kind = kThreeColor;
    color.color_.c.rgb = {red, green, blue};
    return color;
}

// Lab and HSB are not host kinds. The record stays none and the flag marks the model, so colorType
// reports Lab or HSB, and hostColor converts the colour to RGB.
ArtColor ArtColor::fromLab(double l, double a, double b) {
    ArtColor color;
    color.isLab_ = true;
    color.l_ = l;
    color.a_ = a;
    color.b_ = b;
    return color;
}

ArtColor ArtColor::fromHSB(double hue, double saturation, double brightness) {
    ArtColor color;
    color.isHSB_ = true;
    color.hue_ = hue;
    color.saturation_ = saturation;
    color.brightness_ = brightness;
    return color;
}

// Constructs in storage the caller provides, which the caller must later destroy; makeDefault
// gives gray 1.0.
ArtColor* ArtColor::makeNone(void* place) { return new (place) ArtColor(); }

ArtColor* ArtColor::makeDefault(void* place) { return new (place) ArtColor(1.0); }

ArtColor::~ArtColor() = default;

// Copies the whole host record, handles included, along with both model flags and their values.
ArtColor& ArtColor::operator=(const ArtColor& other) {
    color_ = other.color_;
    isLab_ = other.isLab_;
    l_ = other.l_;
    a_ = other.a_;
    b_ = other.b_;
    isHSB_ = other.isHSB_;
    hue_ = other.hue_;
    saturation_ = other.saturation_;
    brightness_ = other.brightness_;
    return *this;
}

// Run before the record becomes a custom colour, so no stale Lab or HSB flag overrides the new
// kind in colorType.
void ArtColor::clearModels() {
    isLab_ = isHSB_ = false;
    l_ = a_ = b_ = hue_ = saturation_ = brightness_ = 0;
}

bool ArtColor::definition(AICustomColor& out) const {
    // Cleared first, so a failed read leaves a zeroed definition; true only for a custom kind
    // whose definition the host returns.
    out = AICustomColor{};
    return color_.kind == kCustomColor && sAICustomColor != nullptr &&
           sAICustomColor->GetCustomColor(color_.c.c.color, &out) == kNoErr;
}

std::int32_t ArtColor::colorType() const {
    switch (color_.kind) {
        case kGrayColor: return GrayColorType;
        case kFourColor: return CMYKColorType;
        case kThreeColor: return RGBColorType;
        case kPatternColor: return PatternColorType;
        case kGradientColor: return GradientColorType;
        // A none record with both flags set reports Lab, because Lab is checked first.
        case kNoneColor: return isLab_ ? LabColorType : isHSB_ ? HSBColorType : NoneColorType;
        case kCustomColor: {
            AICustomColor custom;
            // A custom colour whose definition cannot be read reports CMYK; makeSpot looks at the
            // kind to tell it apart from a real CMYK colour.
            if (!definition(custom)) return CMYKColorType;
            switch (custom.kind) {
                case kCustomFourColor: return SpotCMYKColorType;
                case kCustomThreeColor: return SpotRGBColorType;
                case kCustomLabColor: return SpotLabColorType;
                default: return CMYKColorType;
            }
        }
        default: return NoneColorType;
    }
}

std::string ArtColor::spotName() const {
    // A spot type is only reported after definition() has read the custom colour, which needs the
    // custom colour suite loaded. The name query below relies on that.
    if ((colorType() & kSpotColorTypes) == 0 || !ensureUnicodeStringSuite()) return "";
    try {
        ai::UnicodeString name;
        if (sAICustomColor->GetCustomColorName(color_.c.c.color, name.ref()) != kNoErr) return "";
        return unicodeStringToUtf8(name);
    } catch (const ai::Error&) {
        return "";
    }
}

// Lab and HSB colours reach the host as the record of asRGB, because the host record has no kind
// for them.
AIColor ArtColor::hostColor() const { return isLab_ || isHSB_ ? asRGB().color_ : color_; }

std::int16_t ArtColor::spotFlags() const {
    AICustomColor custom;
    return definition(custom) ? custom.flag : 0;
}

// 0 for any kind other than custom; the tint is not checked against any range.
double ArtColor::spotTint() const { return color_.kind == kCustomColor ? color_.c.c.tint : 0; }

bool ArtColor::makeSpot(const std::string& name, double tint, std::int16_t flags) {
    // Empty and reserved names are refused before the colour is examined.
    if (name.empty() || isReservedSpotName(name)) return false;
    AICustomColor custom{};
    custom.flag = flags;
    const std::int32_t type = colorType();
    switch (type) {
        case GrayColorType: {
            // Example: gray 0.25 becomes the spot RGB (0.75, 0.75, 0.75).
            const double white = 1.0 - gray();
            custom.kind = kCustomThreeColor;
            custom.c.rgb = {white, white, white};
            break;
        }
        case RGBColorType:
            custom.kind = kCustomThreeColor;
            custom.c.rgb = color_.c.rgb;
            break;
        case CMYKColorType:
            // Also the type of a custom colour whose definition cannot be read.
            if (color_.kind != kFourColor) return false;
            custom.kind = kCustomFourColor;
            custom.c.f = color_.c.f;
            break;
        // Models with no record of their own are defined through the matching conversion: rgb,
        // cmyk or lab.
        case HSBColorType:
        case SpotRGBColorType:
            custom.kind = kCustomThreeColor;
            rgb(custom.c.rgb.red, custom.c.rgb.green, custom.c.rgb.blue);
            break;
        case SpotCMYKColorType:
            custom.kind = kCustomFourColor;
            cmyk(custom.c.f.cyan, custom.c.f.magenta, custom.c.f.yellow, custom.c.f.black);
            break;
        case LabColorType:
        case SpotLabColorType:
            custom.kind = kCustomLabColor;
            lab(custom.c.lab.l, custom.c.lab.a, custom.c.lab.b);
            break;
        default: return false;
    }
    // Checked only after the definition is built; any failure from here to the handle check leaves
    // the colour unchanged.
    if (sAICustomColor == nullptr) return false;
    AICustomColorHandle handle = nullptr;
    try {
        const ai::UnicodeString hostName = utf8ToUnicodeString(name);
        // A name the conversion cannot carry throws ai::Error, which gives false with the colour
        // untouched.
        if (sAICustomColor->NewCustomColor(&custom, hostName.ref(), &handle) != kNoErr) return false;
    } catch (const ai::Error&) {
        return false;
    }
    if (handle == nullptr) return false;
    // Only a handle from the host changes the colour: models cleared, the record replaced by the
    // custom kind with that handle and tint.
    clearModels();
    color_ = AIColor{};
    color_.kind = kCustomColor;
    color_.c.c = {handle, tint};
    return true;
}

ArtColor::GradientStyle ArtColor::gradientStyle() const {
    GradientStyle style;
    // For a non-gradient colour the default style comes back, with a null gradient.
    if (colorType() != GradientColorType) return style;
    const AIGradientStyle& host = color_.c.b;
    style.origin = ArtboardPoint(host.gradientOrigin);
    Illustrator* application = Illustrator::instance();
    // The origin is scaled only when an application and a current document exist. Example: (5, 10)
    // with a scale of 2 becomes (10, 20).
    if (CurrentDocument* document = application ? application->currentDocument() : nullptr) {
        const double scale = document->documentScale();
        style.origin.x *= scale;
        style.origin.y *= scale;
    }
    style.angle = degrees(host.gradientAngle);
    style.length = host.gradientLength;
    style.matrix = TransformMatrix(host.matrix);
    style.highlightAngle = degrees(host.hiliteAngle);
    style.highlightLength = host.hiliteLength;
    // The returned style owns this Gradient and deletes it when destroyed.
    style.gradient = new Gradient(host.gradient);
    return style;
}

ArtColor::PatternStyle ArtColor::patternStyle() const {
    PatternStyle style;
    if (colorType() != PatternColorType) return style;
    const AIPatternStyle& host = color_.c.p;
    style.shiftDistance = host.shiftDist;
    style.shiftAngle = degrees(host.shiftAngle);
    // The host stores percentages: 150 becomes a factor of 1.5.
    style.scale = Size(host.scale.h / 100.0, host.scale.v / 100.0);
    style.rotation = degrees(host.rotate);
    style.reflect = host.reflect != 0;
    style.reflectAngle = degrees(host.reflectAngle);
    style.shearAngle = degrees(host.shearAngle);
    style.shearAxis = degrees(host.shearAxis);
    style.transform = TransformMatrix(host.transform);
    style.pattern = new Pattern(host.pattern);
    return style;
}

bool ArtColor::equals(const ArtColor& other) const {
    const std::int32_t type = colorType();
    // The types must match first, so RGB and spot RGB with the same values are never equal.
    if (type != other.colorType()) return false;
    double mine[4] = {0, 0, 0, 0}, theirs[4] = {0, 0, 0, 0};
    int count = 0;
    bool named = false;
    switch (type) {
        // Any two none colours are equal; pattern and gradient colours are compared by handle
        // alone, ignoring their styles.
        case NoneColorType: return true;
        case GrayColorType: return within(gray(), other.gray());
        case PatternColorType: return color_.c.p.pattern == other.color_.c.p.pattern;
        case GradientColorType: return color_.c.b.gradient == other.color_.c.b.gradient;
        case RGBColorType:
        case SpotRGBColorType:
            rgb(mine[0], mine[1], mine[2]);
            other.rgb(theirs[0], theirs[1], theirs[2]);
            count = 3;
            named = true;
            break;
        case CMYKColorType:
        case SpotCMYKColorType:
            cmyk(mine[0], mine[1], mine[2], mine[3]);
            other.cmyk(theirs[0], theirs[1], theirs[2], theirs[3]);
            count = 4;
            named = true;
            break;
        case LabColorType:
        case SpotLabColorType:
            lab(mine[0], mine[1], mine[2]);
            other.lab(theirs[0], theirs[1], theirs[2]);
            count = 3;
            named = true;
            break;
        case HSBColorType:
            hsb(mine[0], mine[1], mine[2]);
            other.hsb(theirs[0], theirs[1], theirs[2]);
            count = 3;
            break;
        default: return false;
    }
    for (int i = 0; i < count; ++i)
        if (!within(mine[i], theirs[i])) return false;
    // For RGB, CMYK and Lab the spot names must also match; a non-spot colour's name is "" on both
    // sides, so only its values decide. HSB skips the names.
    return !named || spotName() == other.spotName();
}

bool ArtColor::notEquals(const ArtColor& other) const { return !equals(other); }

}  // namespace zel::aip
