/*
 * Turns colours into the text forms colour wells drag, and reads those forms back. colorText
 * switches on the colour model and scales each component to a whole number in that form's units.
 * readColorText picks a form by its prefix and parses it with readForm, which walks a Reader
 * through the opening text, each number and its closing text. It then divides the numbers back
 * into the model's units. Reader keeps a position and a success flag; once one step fails, every
 * later step does nothing, so only the final ok() needs checking.
 */
#include "zel_pui/Sources/widgets/ColorText.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/geo/math/Numeric.h"

namespace zel::pui {

namespace {

using zel::aip::ArtColor;

// HSB hue is converted between radians and degrees with this.
constexpr double kPi = 3.14159265358979323846;
// Caps a digit run so that long runs of digits cannot overflow the accumulator.
constexpr std::int64_t kLongestRun = 999999;
// Lab's a and b are written with this added, so that they are never negative.
constexpr double kLabOffset = 128;
constexpr std::string_view kDegree = "\xC2\xB0";

// Example: 0.5 * 255 = 127.5 writes "128".
std::string whole(double value) { return std::to_string(zel::geo::roundHalfAwayFromZero(value)); }

// Rounded, then held within 0..limit.
std::string clamped(double value, double limit) {
    // Example: a Lab a of -140 plus 128 is -12, which writes "0".
    return std::to_string(std::clamp<std::int64_t>(zel::geo::roundHalfAwayFromZero(value), 0,
                                                   static_cast<std::int64_t>(limit)));
}

// Reads a form one piece at a time; every step fails once one has failed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    void literal(std::string_view expected) {
        // A remainder shorter than expected compares unequal and fails rather than matching part
        // of the text.
        if (ok_ && text_.substr(at_, expected.size()) == expected) at_ += expected.size();
        else ok_ = false;
    }
    // A run of digits, perhaps empty, held at kLongestRun, then clamped to limit.
    double number(std::int64_t limit) {
        // Zero digits do not fail; e.g. "RGB(,0,0)" reads 0 for red. With limit 255, "300" returns
        // 255.
        std::int64_t value = 0;
        for (; ok_ && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; ++at_)
            value = std::min(value * 10 + (text_[at_] - '0'), kLongestRun);
        return static_cast<double>(std::min(value, limit));
    }
    bool ok() const { return ok_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The numbers of a form: each after its opening text and before its closing text.
template <std::size_t N>
std::optional<std::array<double, N>> readForm(std::string_view text, std::string_view opening,
                                              const std::array<std::string_view, N>& closings,
                                              const std::array<std::int64_t, N>& limits) {
    // Text after the last closing is never checked, so trailing characters are accepted.
    Reader reader(text);
    reader.literal(opening);
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = reader.number(limits[i]);
        reader.literal(closings[i]);
    }
    if (!reader.ok()) return std::nullopt;
    return values;
}

}  // namespace

std::optional<std::string> colorText(const ArtColor& color) {
    switch (color.colorType()) {
        // Example: gray 0.5 writes "Gray(50%)".
        case ArtColor::GrayColorType: return "Gray(" + whole(color.gray() * 100) + "%)";
        case ArtColor::RGBColorType:
        case ArtColor::SpotRGBColorType: {
            double r = 0, g = 0, b = 0;
            color.rgb(r, g, b);
            return "RGB(" + whole(r * 255) + "," + whole(g * 255) + "," + whole(b * 255) + ")";
        }
        case ArtColor::CMYKColorType:
        case ArtColor::SpotCMYKColorType: {
            double c = 0, m = 0, y = 0, k = 0;
            color.cmyk(c, m, y, k);
            return "CMYK(" + whole(c * 100) + "%," + whole(m * 100) + "%," + whole(y * 100) + "%," + whole(k * 100) +
                   "%)";
        }
        case ArtColor::LabColorType:
        case ArtColor::SpotLabColorType: {
            double l = 0, a = 0, b = 0;
            color.lab(l, a, b);
            return "Lab(" + clamped(l, 100) + "," + clamped(a + kLabOffset, 255) + "," + clamped(b + kLabOffset, 255) +
                   ")";
        }
        case ArtColor::HSBColorType: {
            double h = 0, s = 0, b = 0;
            color.hsb(h, s, b);
            // Example: a hue of pi/2 radians writes "90°".
            return "HSB(" + whole(h * 180 / kPi) + std::string(kDegree) + "," + whole(s * 100) + "%," +
                   whole(b * 100) + "%)";
        }
        case ArtColor::NoneColorType: return std::string("None");
        // Any model not listed, such as pattern or gradient, gives no text.
        default: return std::nullopt;
    }
}

std::optional<ArtColor> readColorText(std::string_view text) {
    using Three = std::array<std::string_view, 3>;
    using Limits3 = std::array<std::int64_t, 3>;
    // The prefix only chooses the form; text like "RGBX" passes the prefix, fails the form and
    // ends in nullopt below.
    if (text.starts_with("RGB")) {
        if (auto v = readForm<3>(text, "RGB(", Three{",", ",", ")"}, Limits3{255, 255, 255}))
            return ArtColor::fromRGB((*v)[0] / 255, (*v)[1] / 255, (*v)[2] / 255);
    } else if (text.starts_with("Lab")) {
        if (auto v = readForm<3>(text, "Lab(", Three{",", ",", ")"}, Limits3{100, 255, 255}))
            return ArtColor::fromLab((*v)[0], (*v)[1] - kLabOffset, (*v)[2] - kLabOffset);
    } else if (text.starts_with("HSB")) {
        const std::string degree = std::string(kDegree) + ",";
        // The hue's closing is the degree sign followed by a comma, so a hue without its degree
        // sign fails.
        if (auto v = readForm<3>(text, "HSB(", Three{degree, "%,", "%)"}, Limits3{360, 100, 100}))
            return ArtColor::fromHSB((*v)[0] * kPi / 180, (*v)[1] / 100, (*v)[2] / 100);
    } else if (text.starts_with("Gray")) {
        // A lone value builds the gray colour, and four values build CMYK, each divided back from
        // per cents.
        if (auto v = readForm<1>(text, "Gray(", {"%)"}, {100})) return ArtColor((*v)[0] / 100);
    } else if (text.starts_with("CMYK")) {
        if (auto v = readForm<4>(text, "CMYK(", {"%,", "%,", "%,", "%)"}, {100, 100, 100, 100}))
            return ArtColor((*v)[0] / 100, (*v)[1] / 100, (*v)[2] / 100, (*v)[3] / 100);
    } else if (text.starts_with("None")) {
        // None is matched by its prefix alone, without the reader, so any text may follow it.
        return ArtColor();
    }
    return std::nullopt;
}

}  // namespace zel::pui
