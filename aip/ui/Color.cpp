/*
 * Converts Color's double channels to and from the host's RGB and alpha-first records and the
 * Windows COLORREF. Integer targets are scaled by the depth's range and saturated into their
 * field, while the alpha-first record copies the four doubles unchanged. Only COLORREF and host
 * RGB input set alpha, always to opaque.
 */
#include "aip/ui/Color.h"

#include <algorithm>

#include "core/geo/math/Numeric.h"

namespace zel::aip {

namespace {

// Depth code kRGBDepth16Bit gives 65535; every other code gives 255.
double channelScale(std::int32_t depth) { return depth == kRGBDepth16Bit ? 65535.0 : 255.0; }

// The byte at bit `shift` mapped onto 0..1: red sits at 0, green at 8, blue at 16, so 0x0000FF00
// gives green 1.0.
double byteChannel(COLORREF color, int shift) { return static_cast<double>((color >> shift) & 0xFF) / 255.0; }

// A channel too large or too small for its integer field saturates at the ends of the
// field instead of wrapping around to some unrelated value.
std::int64_t saturate(std::int64_t value, std::int64_t top) { return std::clamp<std::int64_t>(value, 0, top); }

// Scaled by 255 through truncateToInt, then saturated, so a channel of 1.5 or -0.2 becomes 255 or
// 0 instead of spilling into the neighbouring byte.
COLORREF channelByte(double channel, int shift) {
    return static_cast<COLORREF>(saturate(zel::geo::truncateToInt(channel * 255.0), 255)) << shift;
}

// Scaled by the depth's range and rounded half away from zero, e.g. 0.5 at 16-bit depth is
// 32767.5, giving 32768.
ASUInt16 channelWord(double channel, double scale) {
    return static_cast<ASUInt16>(saturate(zel::geo::roundHalfAwayFromZero(channel * scale), 0xFFFF));
}

}  // namespace

const Color Color::kBlack(0, 0, 0, 1.0);
const Color Color::kDarkGray(0.25, 0.25, 0.25, 1.0);
const Color Color::kRed(1, 0, 0, 1.0);

Color::Color() : Color(0, 0, 0, 1.0) {}
Color::Color(double r, double g, double b, double a) : red(r), green(g), blue(b), alpha(a) {}
Color::Color(const Color& other) = default;

// Each channel is divided by the depth's range; no alpha is read, so the colour is opaque.
Color::Color(const AIRGBColor& color, std::int32_t depth)
    : Color(color.red / channelScale(depth), color.green / channelScale(depth), color.blue / channelScale(depth),
            1.0) {}

Color::Color(const AIAlphaFirstColor& color) : Color(color.red, color.green, color.blue, color.alpha) {}

Color::Color(COLORREF color) : Color() { setCOLORREF(color); }

Color::~Color() = default;

// Alpha is not written.
void Color::asAIRGBColor(AIRGBColor& out, std::int32_t depth) const {
    const double scale = channelScale(depth);
    out.red = channelWord(red, scale);
    out.green = channelWord(green, scale);
    out.blue = channelWord(blue, scale);
}

void Color::lighten(double fraction) {
    red = std::min(red + red * fraction, 1.0);
    green = std::min(green + green * fraction, 1.0);
    blue = std::min(blue + blue * fraction, 1.0);
}

void Color::darken(double fraction) {
    red = std::max(red - red * fraction, 0.0);
    green = std::max(green - green * fraction, 0.0);
    blue = std::max(blue - blue * fraction, 0.0);
}

void Color::asAlphaFirst(AIAlphaFirstColor& out) const {
    out.alpha = alpha;
    out.red = red;
    out.green = green;
    out.blue = blue;
}

Color& Color::operator=(const Color& other) {
    red = other.red;
    green = other.green;
    blue = other.blue;
    alpha = other.alpha;
    return *this;
}

void Color::setCOLORREF(COLORREF color) {
    red = byteChannel(color, 0);
    green = byteChannel(color, 8);
    blue = byteChannel(color, 16);
    alpha = 1.0;
}

void Color::setAlphaFirst(const AIAlphaFirstColor& color) {
    alpha = color.alpha;
    red = color.red;
    green = color.green;
    blue = color.blue;
}

// Alpha is dropped; the three bytes are OR-ed together at bits 0, 8 and 16.
COLORREF Color::asCOLORREF() const { return channelByte(red, 0) | channelByte(green, 8) | channelByte(blue, 16); }

}  // namespace zel::aip
