// The colour picker's field: the text a colour opens on, and the colour a typed text names.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <aihost/color_picker.h>
#include <aihost/documents.h>

namespace aihost {

namespace {

// A whole number, rounded half away from zero.
std::string whole(double value) { return std::to_string(std::lround(value)); }

// Gray 0..1 as a whole percent; the RGB form uses 0..255, so a channel of 0.5 gives 127.5, which
// rounds to 128.
std::string grayText(double gray) { return "Gray(" + whole(gray * 100) + "%)"; }

std::string rgbText(double red, double green, double blue) {
    return "RGB(" + whole(red * 255) + "," + whole(green * 255) + "," + whole(blue * 255) + ")";
}

std::string cmykText(double cyan, double magenta, double yellow, double black) {
    return "CMYK(" + whole(cyan * 100) + "%," + whole(magenta * 100) + "%," + whole(yellow * 100) + "%," +
           whole(black * 100) + "%)";
}

// A custom colour at a tint: each channel moved toward white by the tint.
std::optional<std::string> customText(Application& app, const AICustomColorStyle& style) {
    // Null when the custom colour record is gone. keep is 1 minus the clamped tint: tint 0.25 and
    // a three-colour red of 0.2 give 1 - 0.8 * 0.75 = 0.4, shown as 102.
    const HostCustomColor* custom = Documents::of(app).customColors().find(style.color);
    if (custom == nullptr) return std::nullopt;
    const auto& v = custom->spec.values;
    const double keep = 1.0 - std::clamp(style.tint, 0.0, 1.0);
    switch (custom->spec.kind) {
        case CustomColorKind::FourColor: return cmykText(v[0] * keep, v[1] * keep, v[2] * keep, v[3] * keep);
        case CustomColorKind::ThreeColor:
            return rgbText(1 - (1 - v[0]) * keep, 1 - (1 - v[1]) * keep, 1 - (1 - v[2]) * keep);
        case CustomColorKind::Lab: return std::nullopt;  // no form of the field holds Lab
    }
    return std::nullopt;
}

// Reads the text one piece at a time; every step fails once one has failed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool literal(std::string_view expected) {
        // A mismatch sets the failed state and does not advance.
        if (!ok_ || text_.substr(at_, expected.size()) != expected) return ok_ = false;
        at_ += expected.size();
        return true;
    }
    // Digits with an optional decimal point (at least one digit), clamped to 0..limit.
    double number(double limit) {
        double value = 0;
        bool digits = false;
        // The integer part stops growing at 1e9, so long digit runs cannot overflow. A sign is not
        // a digit, so "-5" fails.
        for (; ok_ && at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])); ++at_, digits = true)
            value = std::min(value * 10 + (text_[at_] - '0'), 1e9);
        if (ok_ && at_ < text_.size() && text_[at_] == '.') {
            double place = 0.1;
            for (++at_; at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])); ++at_, place /= 10)
                value += (text_[at_] - '0') * place, digits = true;
        }
        // "." alone fails, but "1." and ".5" are read. The result is capped: "300" with limit 255
        // gives 255.
        if (!digits) ok_ = false;
        return std::min(value, limit);
    }
    // The whole text was read.
    bool done() const { return ok_ && at_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace

// Unknown kinds and custom colours without a text (a missing record or Lab) fall back to
// RGB(0,0,0).
std::string pickerText(Application& app, const AIColor& color) {
    switch (color.kind) {
        case kGrayColor: return grayText(color.c.g.gray);
        case kThreeColor: return rgbText(color.c.rgb.red, color.c.rgb.green, color.c.rgb.blue);
        case kFourColor: return cmykText(color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black);
        case kCustomColor:
            if (std::optional<std::string> text = customText(app, color.c.c)) return *text;
            break;
        default: break;
    }
    return rgbText(0, 0, 0);
}

// The prefix picks the form; the steps after a failure change nothing, and only done() decides.
// Matching is case-sensitive, with no spaces: "CMYK(10%,20%,30%,40%)" gives cyan 0.1 through black
// 0.4.
std::optional<AIColor> readPickerText(std::string_view text) {
    AIColor color{};
    if (text.starts_with("Gray(")) {
        Reader r(text);
        r.literal("Gray(");
        color.kind = kGrayColor;
        color.c.g.gray = r.number(100) / 100;
        r.literal("%)");
        if (r.done()) return color;
    } else if (text.starts_with("RGB(")) {
        Reader r(text);
        r.literal("RGB(");
        color.kind = kThreeColor;
        color.c.rgb.red = r.number(255) / 255;
        r.literal(",");
        color.c.rgb.green = r.number(255) / 255;
        r.literal(",");
        color.c.rgb.blue = r.number(255) / 255;
        r.literal(")");
        if (r.done()) return color;
    } else if (text.starts_with("CMYK(")) {
        Reader r(text);
        r.literal("CMYK(");
        color.kind = kFourColor;
        // Pointers to the four channels let one loop fill them; the last separator is "%)" instead
        // of "%,".
        AIReal* values[] = {&color.c.f.cyan, &color.c.f.magenta, &color.c.f.yellow, &color.c.f.black};
        for (std::size_t i = 0; i < 4; ++i) {
            *values[i] = r.number(100) / 100;
            r.literal(i < 3 ? "%," : "%)");
        }
        if (r.done()) return color;
    }
    return std::nullopt;
}

}  // namespace aihost
