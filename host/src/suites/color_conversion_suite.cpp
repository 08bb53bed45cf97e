// "AI Color Conversion Suite" 10: one colour sample converted between the gray, RGB, CMYK
// and Lab spaces by documented formulas (HOST.md), and "Override AI Color Conversion
// Suite" 9, offered so that its acquisition succeeds.
#include <sdk/ai_color_conversion.h>

#include <algorithm>
#include <array>
#include <cmath>

#include <aihost/application.h>
#include <aihost/suite.h>

#include "../color_samples.h"

namespace aihost {
namespace {

using Rgb = std::array<double, 3>;

// The reference white in XYZ with Y at 100. X and Z are scaled by it, so white maps to 1 on each
// axis.
constexpr double kWhite[3] = {95.047, 100.0, 108.883};
// The threshold and slope of the Lab function's straight segment near black, shared by labF and
// labFInverse.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

// Gives 0 for an unknown space, which ConvertSampleColor rejects. The count also bounds copying
// and tracing.
int channels(ASInt32 space) {
    switch (space) {
    case kAIMonoColorSpace: return 1;
    case kAIRGBColorSpace:
    case kAILabColorSpace: return 3;
    case kAICMYKColorSpace: return 4;
    default: return 0;
    }
}

// The sRGB transfer curve, from encoded values to linear light; fromLinear is its inverse.
double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double fromLinear(double l) { return l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055; }
double labF(double t) { return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0; }
// Mirrors labF by testing the cube of f against the same threshold that labF tests t with.
double labFInverse(double f) { return f * f * f > kEpsilon ? f * f * f : (116.0 * f - 16.0) / kKappa; }

// The sample as RGB; *inGamut false when a channel had to be clamped into 0 to 1.
Rgb toRgb(ASInt32 space, const AISampleComponent* in, bool grayAsCMYK, bool& inGamut) {
    Rgb rgb{};
    switch (space) {
    case kAIMonoColorSpace: rgb = {in[0], in[0], in[0]}; break;
    case kAIRGBColorSpace: rgb = {in[0], in[1], in[2]}; break;
    case kAICMYKColorSpace:
        // Each channel is 1 - min(1, colour + K). For example, C=0.2 and K=0.5 give R=0.3. With
        // grayAsCMYK, only K counts, so K=0.5 gives a gray of 0.5.
        for (int i = 0; i < 3; ++i) rgb[i] = 1.0 - std::min(1.0, (grayAsCMYK ? 0.0 : double(in[i])) + in[3]);
        break;
    case kAILabColorSpace: {
        const double fy = (in[0] + 16.0) / 116.0;
        // Lab to XYZ relative to the white, with Y on a 0 to 1 scale.
        const double x = labFInverse(fy + in[1] / 500.0) * kWhite[0] / 100.0;
        const double y = labFInverse(fy);
        const double z = labFInverse(fy - in[2] / 200.0) * kWhite[2] / 100.0;
        const double linear[3] = {3.2404542 * x - 1.5371385 * y - 0.4985314 * z,
                                  -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
                                  0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
        // The linear values are clamped before fromLinear so that pow never sees a negative base.
        for (int i = 0; i < 3; ++i) rgb[i] = fromLinear(std::clamp(linear[i], 0.0, 1.0));
        break;
    }
    default: break;
    }
    // Any channel outside 0 to 1 is clamped and clears inGamut. For example, an RGB red of 1.2
    // becomes 1 and reports out of gamut.
    for (double& c : rgb) {
        if (c < 0 || c > 1) inGamut = false;
        c = std::clamp(c, 0.0, 1.0);
    }
    return rgb;
}

void fromRgb(const Rgb& rgb, ASInt32 space, AISampleComponent* out) {
    const auto [r, g, b] = rgb;
    switch (space) {
    // Gray is a weighted sum of R, G and B, with weights that sum to 1, so white stays 1.
    case kAIMonoColorSpace: out[0] = static_cast<float>(0.299 * r + 0.587 * g + 0.114 * b); break;
    case kAIRGBColorSpace:
        for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(rgb[i]);
        break;
    case kAICMYKColorSpace: {
        // K is 1 minus the brightest channel. For example, (0.2, 0.4, 0.6) gives K=0.4, C=0.4,
        // M=0.2 and Y=0.
        const double k = 1.0 - std::max({r, g, b});
        for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(1.0 - rgb[i] - k);
        out[3] = static_cast<float>(k);
        break;
    }
    case kAILabColorSpace: {
        const double lr = toLinear(r), lg = toLinear(g), lb = toLinear(b);
        // Linear RGB to XYZ, normalised by the white. RGB (1,1,1) then gives L near 100, with a
        // and b near 0.
        const double x = (0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb) * 100.0 / kWhite[0];
        const double y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
        const double z = (0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb) * 100.0 / kWhite[2];
        out[0] = static_cast<float>(116.0 * labF(y) - 16.0);
        out[1] = static_cast<float>(500.0 * (labF(x) - labF(y)));
        out[2] = static_cast<float>(200.0 * (labF(y) - labF(z)));
        break;
    }
    default: break;
    }
}

AIErr ConvertSampleColor(HostCall& call, ASInt32 srcSpace, const AISampleComponent* srcColor, ASInt32 dstSpace,
                         AISampleComponent* dstColor, const ASUInt32* options, ASBoolean* inGamut) {
    // Both buffers must be present and both spaces known before anything is written.
    if (!srcColor || !dstColor || channels(srcSpace) == 0 || channels(dstSpace) == 0) return kBadParameterErr;
    // The gray-as-CMYK option is honoured only when the source is CMYK.
    const bool grayAsCMYK = options && (*options & kAIConvertGrayAsCMYK) && srcSpace == kAICMYKColorSpace;
    bool gamut = true;
    // When the spaces match, the values are copied as they are: no clamping, and inGamut stays
    // true. Gray-as-CMYK zeroes C, M and Y and keeps K.
    if (srcSpace == dstSpace) {
        for (int i = 0; i < channels(srcSpace); ++i) dstColor[i] = srcColor[i];
        if (grayAsCMYK) dstColor[0] = dstColor[1] = dstColor[2] = 0;
    } else {
        // Different spaces always go through RGB, which is where clamping and the gamut flag come
        // from.
        fromRgb(toRgb(srcSpace, srcColor, grayAsCMYK, gamut), dstSpace, dstColor);
    }
    if (inGamut) *inGamut = gamut;
    for (int i = 0; i < channels(dstSpace); ++i) call.outReal(dstColor[i]);
    return kNoErr;
}

void recordConvert(HostCall& call, ASInt32 srcSpace, const AISampleComponent* srcColor, ASInt32 dstSpace,
                   AISampleComponent*, const ASUInt32* options, ASBoolean*) {
    call.num(srcSpace);
    // A null source traces only the space, with no channel values.
    for (int i = 0; srcColor && i < channels(srcSpace); ++i) call.real(srcColor[i]);
    call.num(dstSpace).num(options ? *options : 0);
}

// Eight untyped slots, zeroed through static initialisation, that make up the override suite's
// table; no functions are registered into them.
struct OverrideTable {
    void* entries[8];
};

}  // namespace

// For other host code: the gamut flag is discarded, and gray-as-CMYK is never applied.
std::array<double, 3> sampleToRgb(ASInt32 space, const AISampleComponent* samples) {
    bool inGamut = true;
    return toRgb(space, samples, false, inGamut);
}

namespace suites {
const SuiteDef& colorConversionSuite() {
    using T = AIColorConversionSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIColorConversionSuite, kAIColorConversionSuiteVersion)
                                    .fn<&T::ConvertSampleColor, &ConvertSampleColor, &recordConvert>("ConvertSampleColor")
                                    .build();
    return def;
}

// Acquired by the colour model, never called: every entry is a placeholder ('!IMP').
const SuiteDef& overrideColorConversionSuite() {
    static OverrideTable table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIOverrideColorConversionSuite, kAIOverrideColorConversionSuiteVersion).build();
    return def;
}
}  // namespace suites

}  // namespace aihost
