// Colour text dropped on a colour well from anywhere. What must hold, for any input: a text
// that reads gives a colour whose values lie in their models' ranges (no channel above 1,
// whatever the digits), and that colour's own text reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "zel_pui/Sources/widgets/ColorText.h"

namespace {

using zel::aip::ArtColor;

bool unit(double value) { return value >= 0 && value <= 1; }

bool inRange(const ArtColor& color) {
    double a = 0, b = 0, c = 0, d = 0;
    switch (color.colorType()) {
        case ArtColor::GrayColorType: return unit(color.gray());
        case ArtColor::RGBColorType: color.rgb(a, b, c); return unit(a) && unit(b) && unit(c);
        case ArtColor::CMYKColorType: color.cmyk(a, b, c, d); return unit(a) && unit(b) && unit(c) && unit(d);
        case ArtColor::LabColorType:
            color.lab(a, b, c);
            return a >= 0 && a <= 100 && b >= -128 && b <= 127 && c >= -128 && c <= 127;
        case ArtColor::HSBColorType:
            color.hsb(a, b, c);
            return a >= 0 && a <= 2 * 3.14159265358979323846 + 1e-9 && unit(b) && unit(c);
        case ArtColor::NoneColorType: return true;
        default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<ArtColor> color = zel::pui::readColorText(text);
    if (!color) return 0;
    FUZZ_REQUIRE(inRange(*color));
    const std::optional<std::string> written = zel::pui::colorText(*color);
    FUZZ_REQUIRE(written.has_value());
    const std::optional<ArtColor> again = zel::pui::readColorText(*written);
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(zel::pui::colorText(*again) == written);
    return 0;
}
