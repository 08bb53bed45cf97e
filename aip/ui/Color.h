// zel::aip::Color: an RGBA colour of four doubles, nominally from 0 to 1, with the
// conversions to and from the host's records and the Windows COLORREF. Channels are
// never clamped on input; only lighten and darken clamp.
#pragma once
#include <windows.h>
#include <sdk/ai_colors.h>

#include <cstdint>

namespace zel::aip {

// Depth code of a host RGB colour whose channels run from 0 to 65535; every other code
// means 0 to 255.
constexpr std::int32_t kRGBDepth16Bit = 20;

class Color {
public:
    double red, green, blue, alpha;

    Color();  // black, opaque
    Color(double red, double green, double blue, double alpha);
    Color(const Color& other);
    Color(const AIRGBColor& color, std::int32_t depth);  // ColorFromAIRGBColor
    explicit Color(const AIAlphaFirstColor& color);
    explicit Color(COLORREF color);

    // The named colours (a static named after the red channel could not sit beside it).
    static const Color kBlack;
    static const Color kDarkGray;
    static const Color kRed;

    virtual ~Color();
    virtual void asAIRGBColor(AIRGBColor& out, std::int32_t depth) const;
    // Each of red, green and blue scaled by (1 + f), then at most 1.
    virtual void lighten(double fraction);
    // Each of red, green and blue scaled by (1 - f), then at least 0.
    virtual void darken(double fraction);
    virtual void asAlphaFirst(AIAlphaFirstColor& out) const;
    virtual Color& operator=(const Color& other);
    virtual void setCOLORREF(COLORREF color);
    virtual void setAlphaFirst(const AIAlphaFirstColor& color);
    virtual COLORREF asCOLORREF() const;
};

}  // namespace zel::aip
