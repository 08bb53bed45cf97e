// The colour models of an implementation colour: what each getter answers for each kind
// of colour, through the host's colour conversion while a document is open and through
// the framework's own formulas for Lab without one.
#include "aip/color/ArtColor.h"

#include <sdk/ai_color_conversion.h>
#include <sdk/ai_document.h>

#include "aip/color/ColorFormulas.h"
#include "core/geo/math/Numeric.h"

namespace zel::aip {

namespace {

// Number of sample components the host uses for a space: one for mono, four for CMYK, three for
// any other (RGB, Lab). Only that many entries are copied into and out of the four-slot sample
// arrays.
int channelsOf(ASInt32 space) {
    switch (space) {
        case kAIMonoColorSpace: return 1;
        case kAICMYKColorSpace: return 4;
        default: return 3;
    }
}

// One sample converted by the host. A refused suite or a failed conversion leaves the
// result zero.
void hostConvert(ASInt32 from, const double* in, ASInt32 to, double* out, ASUInt32 options = 0) {
    // Both arrays start at zero, so unused slots, such as the fourth of an RGB sample, reach the
    // host as zero.
    AISampleComponent source[4] = {0, 0, 0, 0};
    AISampleComponent result[4] = {0, 0, 0, 0};
    for (int i = 0; i < channelsOf(from); ++i) source[i] = static_cast<AISampleComponent>(in[i]);
    ASBoolean inGamut = 0;
    if (sAIColorConversion == nullptr ||
        sAIColorConversion->ConvertSampleColor(from, source, to, result, &options, &inGamut) != kNoErr) {
        for (float& r : result) r = 0;
    }
    for (int i = 0; i < channelsOf(to); ++i) out[i] = result[i];
}

// True only when the document suite is held and the host reports a current document; the Lab
// conversions choose between the host and the framework's own formulas on this.
bool documentOpen() {
    AIDocumentHandle document = nullptr;
    if (sAIDocument == nullptr) return false;
    sAIDocument->GetDocument(&document);
    return document != nullptr;
}

// Rounds to float precision, so getters answer values as a float record would hold them even when
// the source was a double; 0.1 comes back as 0.10000000149011612.
double single(double value) { return static_cast<float>(value); }

// The gray space's sample is brightness.
double grayFromBrightness(double brightness) { return 1.0 - brightness; }

// Scales 0 to 1 to 0 to 255 by truncation, so 0.5 gives 127 and 1 gives 255. The modulo and the
// lift of negative remainders keep every result in 0 to 255, one byte of the packed value.
std::int32_t channel255(double value) {
    const std::int64_t v = zel::geo::truncateToInt(value * 255.0) % 256;
    return static_cast<std::int32_t>(v < 0 ? v + 256 : v);
}

}  // namespace

// Lab and HSB colours are stored as a none record plus flags, so the none case checks isLab_
// before isHSB_, and a plain none colour stays Empty. A spot colour reads its custom colour's
// definition. A failed definition, or a custom kind other than four-colour, three-colour or Lab,
// also leaves Empty, which each getter answers with its default.
ArtColor::Source ArtColor::source() const {
    Source s;
    auto set = [&s](Model model, double v0, double v1 = 0, double v2 = 0, double v3 = 0) {
        s.model = model;
        s.values[0] = v0;
        s.values[1] = v1;
        s.values[2] = v2;
        s.values[3] = v3;
    };
    switch (color_.kind) {
        case kGrayColor: set(Model::Gray, color_.c.g.gray); break;
        case kFourColor: set(Model::CMYK, color_.c.f.cyan, color_.c.f.magenta, color_.c.f.yellow, color_.c.f.black); break;
        case kThreeColor: set(Model::RGB, color_.c.rgb.red, color_.c.rgb.green, color_.c.rgb.blue); break;
        case kNoneColor:
            if (isLab_) set(Model::Lab, l_, a_, b_);
            else if (isHSB_) set(Model::HSB, hue_, saturation_, brightness_);
            break;
        case kCustomColor: {
            AICustomColor custom;
            if (!definition(custom)) break;
            if (custom.kind == kCustomFourColor)
                set(Model::CMYK, custom.c.f.cyan, custom.c.f.magenta, custom.c.f.yellow, custom.c.f.black);
            else if (custom.kind == kCustomThreeColor)
                set(Model::RGB, custom.c.rgb.red, custom.c.rgb.green, custom.c.rgb.blue);
            else if (custom.kind == kCustomLabColor)
                set(Model::Lab, custom.c.lab.l, custom.c.lab.a, custom.c.lab.b);
            break;
        }
        default: break;
    }
    return s;
}

// Empty (none, pattern, gradient, an unreadable spot) answers 1, black. A failed host conversion
// leaves brightness 0, which also yields gray 1.
double ArtColor::gray() const {
    const Source s = source();
    double out = 0;
    switch (s.model) {
        case Model::Gray: return single(s.values[0]);
        case Model::CMYK: hostConvert(kAICMYKColorSpace, s.values, kAIMonoColorSpace, &out); break;
        case Model::RGB: hostConvert(kAIRGBColorSpace, s.values, kAIMonoColorSpace, &out); break;
        case Model::Lab:
            // Without a document, Lab goes through the framework's Lab-to-RGB formula and then the
            // RGB path below.
            if (!documentOpen()) return asRGB().gray();
            hostConvert(kAILabColorSpace, s.values, kAIMonoColorSpace, &out);
            break;
        // HSB has no host space, so its RGB equivalent is converted instead.
        case Model::HSB: return asRGB().gray();
        case Model::Empty: return 1.0;
    }
    return single(grayFromBrightness(out));
}

void ArtColor::rgb(double& red, double& green, double& blue) const {
    const Source s = source();
    double out[3] = {0, 0, 0};
    switch (s.model) {
        case Model::Gray: {
            // Gray is handed to the host as a CMYK sample with only black set, under the
            // gray-as-CMYK option, so gray 1 becomes RGB black.
            const double sample[4] = {0, 0, 0, s.values[0]};
            hostConvert(kAICMYKColorSpace, sample, kAIRGBColorSpace, out, kAIConvertGrayAsCMYK);
            break;
        }
        case Model::CMYK: hostConvert(kAICMYKColorSpace, s.values, kAIRGBColorSpace, out); break;
        case Model::RGB: out[0] = s.values[0], out[1] = s.values[1], out[2] = s.values[2]; break;
        case Model::Lab:
            if (documentOpen()) hostConvert(kAILabColorSpace, s.values, kAIRGBColorSpace, out);
            else labToRGB(s.values[0], s.values[1], s.values[2], out[0], out[1], out[2]);
            break;
        case Model::HSB: hsbToRGB(s.values[0], s.values[1], s.values[2], out[0], out[1], out[2]); break;
        // Empty answers 0, 0, 0.
        case Model::Empty: break;
    }
    red = single(out[0]);
    green = single(out[1]);
    blue = single(out[2]);
}

void ArtColor::cmyk(double& cyan, double& magenta, double& yellow, double& black) const {
    const Source s = source();
    // Starts at pure black, so Empty answers 0, 0, 0, 1. A failed host conversion zeroes all four,
    // black included.
    double out[4] = {0, 0, 0, 1};
    switch (s.model) {
        case Model::Gray: {
            const double sample[4] = {0, 0, 0, s.values[0]};
            hostConvert(kAICMYKColorSpace, sample, kAICMYKColorSpace, out);
            break;
        }
        case Model::CMYK:
            for (int i = 0; i < 4; ++i) out[i] = s.values[i];
            break;
        case Model::RGB: hostConvert(kAIRGBColorSpace, s.values, kAICMYKColorSpace, out); break;
        case Model::Lab:
            if (documentOpen()) {
                hostConvert(kAILabColorSpace, s.values, kAICMYKColorSpace, out);
            } else {
                double r = 0, g = 0, b = 0;
                labToRGB(s.values[0], s.values[1], s.values[2], r, g, b);
                // Without a document, Lab is turned into RGB by the framework's formula, and that
                // RGB colour's own cmyk() then asks the host for the CMYK values.
                fromRGB(r, g, b).cmyk(out[0], out[1], out[2], out[3]);
            }
            break;
        case Model::HSB: asRGB().cmyk(out[0], out[1], out[2], out[3]); break;
        case Model::Empty: break;
    }
    cyan = single(out[0]);
    magenta = single(out[1]);
    yellow = single(out[2]);
    black = single(out[3]);
}

void ArtColor::lab(double& l, double& a, double& b) const {
    // Read once, so the branch choice and the rounding at the end agree.
    const bool open = documentOpen();
    const Source s = source();
    double out[3] = {0, 0, 0};
    switch (s.model) {
        case Model::Gray:
            if (open) {
                const double sample[4] = {0, 0, 0, s.values[0]};
                hostConvert(kAICMYKColorSpace, sample, kAILabColorSpace, out, kAIConvertGrayAsCMYK);
            } else {
                // Gray measures ink, so its white level feeds three equal RGB channels: gray 0.25
                // converts as RGB 0.75, 0.75, 0.75.
                const double white = 1.0 - s.values[0];
                rgbToLab(white, white, white, out[0], out[1], out[2]);
            }
            break;
        case Model::CMYK:
            if (open) hostConvert(kAICMYKColorSpace, s.values, kAILabColorSpace, out);
            else asRGB().lab(out[0], out[1], out[2]);
            break;
        case Model::RGB:
            if (open) hostConvert(kAIRGBColorSpace, s.values, kAILabColorSpace, out);
            else rgbToLab(s.values[0], s.values[1], s.values[2], out[0], out[1], out[2]);
            break;
        case Model::Lab: out[0] = s.values[0], out[1] = s.values[1], out[2] = s.values[2]; break;
        case Model::HSB: asRGB().lab(out[0], out[1], out[2]); break;
        case Model::Empty: break;
    }
    // Values are rounded to float only when a document is open and they came from a host
    // conversion or a stored Lab value. Without a document the double values stand. HSB and Empty
    // are never rounded here, and HSB values already passed through a nested lab() call.
    const bool rounded = open && s.model != Model::HSB && s.model != Model::Empty;
    l = rounded ? single(out[0]) : out[0];
    a = rounded ? single(out[1]) : out[1];
    b = rounded ? single(out[2]) : out[2];
}

void ArtColor::hsb(double& hue, double& saturation, double& brightness) const {
    // An HSB colour answers its stored values exactly. Any other colour derives HSB from rgb(), so
    // a spot colour's HSB comes from its definition.
    if (isHSB_) {
        hue = hue_;
        saturation = saturation_;
        brightness = brightness_;
        return;
    }
    double r = 0, g = 0, b = 0;
    rgb(r, g, b);
    rgbToHSB(r, g, b, hue, saturation, brightness);
}

// Each as-conversion builds a new colour of the target model from the getter's values alone.
ArtColor ArtColor::asGray() const { return ArtColor(gray()); }

ArtColor ArtColor::asRGB() const {
    double r = 0, g = 0, b = 0;
    rgb(r, g, b);
    return fromRGB(r, g, b);
}

ArtColor ArtColor::asLab() const {
    double l = 0, a = 0, b = 0;
    lab(l, a, b);
    return fromLab(l, a, b);
}

ArtColor ArtColor::asHSB() const {
    double h = 0, s = 0, b = 0;
    hsb(h, s, b);
    return fromHSB(h, s, b);
}

ArtColor ArtColor::asCMYK() const {
    double c = 0, m = 0, y = 0, k = 0;
    cmyk(c, m, y, k);
    return ArtColor(c, m, y, k);
}

std::int32_t ArtColor::packedRGB() const {
    const std::int32_t type = colorType();
    double r = 0, g = 0, b = 0;
    switch (type) {
        case NoneColorType:
        case PatternColorType:
        case GradientColorType: return 0;
        case GrayColorType: return channel255(1.0 - gray()) * 0x010101;
        case RGBColorType: r = color_.c.rgb.red, g = color_.c.rgb.green, b = color_.c.rgb.blue; break;
        default: rgb(r, g, b); break;
    }
    return channel255(r) | channel255(g) << 8 | channel255(b) << 16;
}

}  // namespace zel::aip
