/*
 * Turns a preset into its file text and back, both driven by one table of labels and member
 * pointers, so writing and reading cover the same 26 fields. parsePreset fills a default preset
 * from the lines whose labels match, takes a one-line text as a bare name and still reads the
 * former separator line.
 */
#include "plugin/PresetFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "plugin/krv/Globals.h"
#include "plugin/krv/Text.h"

namespace tag {

namespace {

const char kHeaderWord[] = "Plaqet";
constexpr double kFormatVersion = 25.11;
// The old form of the separator line: a switch between a line feed (2) and ", " (0).
const char kFormerSeparatorLabel[] = "Breaks between colors:";
// readLine maps only the exact value "true" to this; any other value gives kSeparatorComma.
constexpr std::int64_t kSeparatorLineFeed = 2;
constexpr std::int64_t kSeparatorComma = 0;

// The decimals are passed unchanged to krv::numberToText on writing; reading ignores them and
// keeps only the whole part.
struct IntegerField {
    std::int64_t Preset::*member;
    std::int16_t decimals;  // as `krv::numberToText` takes them
};
using Field = std::variant<std::string Preset::*, bool Preset::*, IntegerField>;

struct Line {
    const char* label;
    Field field;
};

// The labelled lines in the order they are written.
const Line kLines[] = {
    {"Preset name:", &Preset::name},
    {"Show doc name:", &Preset::docName},
    {"Doc name label:", &Preset::docNamePrefix},
    {"Truncate doc name:", &Preset::docNameTruncate},
    {"Doc name truncate length:", IntegerField{&Preset::docTruncateLength, 0}},
    {"Hide filename extension:", &Preset::docHideExtension},
    {"Show file path:", &Preset::docPath},
    {"File path label:", &Preset::docPathPrefix},
    {"Show user name:", &Preset::userName},
    {"User name label:", &Preset::userNamePrefix},
    {"User name format:", IntegerField{&Preset::userNameFormat, 0}},
    {"Show save date:", &Preset::saveDate},
    {"Save date label:", &Preset::saveDatePrefix},
    {"Show print date:", &Preset::printDate},
    {"Print date label:", &Preset::printDatePrefix},
    {"Date M-D-Y:", &Preset::dateMDY},
    {"Show time:", &Preset::showTime},
    {"Show spot color names:", &Preset::spotColorNames},
    {"Spot color label:", &Preset::spotColorPrefix},
    {"Separator between colors:", IntegerField{&Preset::spotSeparator, -1}},
    {"Spot names in color:", &Preset::spotNamesInColor},
    {"Show swatches:", &Preset::showSwatches},
    {"Omitted colors:", &Preset::omittedColors},
    {"List fonts:", &Preset::listDocFonts},
    {"Fonts label:", &Preset::fontsPrefix},
    {"Breaks between fonts:", &Preset::breaksInFonts},
};

std::string oneLineText(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

// Chosen by the field's alternative: text made one line, flags through krv::boolToText, integers
// widened to double for krv::numberToText.
std::string valueText(const Preset& preset, const Field& field) {
    if (const auto* text = std::get_if<std::string Preset::*>(&field)) return oneLineText(preset.**text);
    if (const auto* flag = std::get_if<bool Preset::*>(&field)) return krv::boolToText(preset.**flag);
    const auto& integer = std::get<IntegerField>(field);
    return krv::numberToText(static_cast<double>(preset.*integer.member), integer.decimals);
}

// The number cut toward zero; nothing for a text that is no number, a value that is not
// finite or a whole part outside 32 bits, so the field keeps what it had.
std::optional<std::int32_t> wholeNumber(const std::string& value) {
    double number = 0;
    if (!krv::parseNumber(value, number) || !std::isfinite(number)) return std::nullopt;
    // Example: "2.9" gives 2 and "-2.9" gives -2; "5000000000" lies outside 32 bits and gives
    // nothing.
    const double whole = std::trunc(number);
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

void readValue(Preset& preset, const Field& field, const std::string& value) {
    if (const auto* text = std::get_if<std::string Preset::*>(&field)) {
        preset.**text = value;
    } else if (const auto* flag = std::get_if<bool Preset::*>(&field)) {
        // Only the exact text "true" sets a flag; "True", "1" or an empty value clear it.
        preset.**flag = value == "true";
    } else if (const auto number = wholeNumber(value)) {
        preset.*std::get<IntegerField>(field).member = *number;
    }
}

void readLine(Preset& preset, const std::string& line) {
    // Only the first two TAB pieces count: a third is ignored, and a line with no TAB reads as a
    // label with an empty value.
    const std::vector<std::string> pieces = krv::split(line, '\t');
    const std::string label = pieces.empty() ? std::string() : pieces[0];
    const std::string value = pieces.size() > 1 ? pieces[1] : std::string();
    if (label == kFormerSeparatorLabel) {
        preset.spotSeparator = value == "true" ? kSeparatorLineFeed : kSeparatorComma;
        return;
    }
    // The header's version is not used: there is only one format.
    for (const Line& known : kLines) {
        // Lines are taken in file order, so a label that appears twice keeps the later value; the
        // header and unknown labels match nothing.
        if (label == known.label) {
            readValue(preset, known.field, value);
            return;
        }
    }
}

}  // namespace

std::string formatPreset(Preset preset) {
    // The header always ends in LF and each table line but the last gets one: 27 lines, 26 line
    // feeds.
    std::string text = withLineFeed(std::string(kHeaderWord) + '\t' + krv::numberToText(kFormatVersion, -1));
    for (std::size_t i = 0; i < std::size(kLines); ++i) {
        const std::string line = std::string(kLines[i].label) + '\t' + valueText(preset, kLines[i].field);
        text += i + 1 < std::size(kLines) ? withLineFeed(line) : line;
    }
    return text;
}

Preset parsePreset(std::string text) {
    std::vector<std::string> lines = krv::split(text, '\n');
    // Empty pieces are dropped before counting, so an empty text loops over nothing and yields the
    // default preset named "Default".
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
    if (lines.size() == 1) return presetFromSettings(lines[0], gKrvGlobals);
    Preset preset = defaultPreset();
    for (const std::string& line : lines) readLine(preset, line);
    return preset;
}

// The name is joined unchecked; savePreset checks it with isUsablePresetName before reaching here.
std::string presetFilePath(const std::string& folder, const std::string& name) {
    return folder + "\\" + name + kPresetFileExtension;
}

}  // namespace tag
