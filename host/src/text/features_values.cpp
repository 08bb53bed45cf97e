// Feature attribute values: their kinds, text forms and defaults; see features_values.h.
#include "features_values.h"

#include <sdk/ate_feature_list.h>

#include <aihost/documents.h>
#include <aihost/utf.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <limits>
#include <string_view>

namespace aihost::features {

namespace {

const std::map<std::int32_t, Kind>& kinds(bool paragraph) {
#define AIHOST_CHAR_KIND(name, Name, K, get, set, clear) {get, Kind::K},
#define AIHOST_PARA_KIND(name, Name, K, get, set) {get, Kind::K},
    static const std::map<std::int32_t, Kind> character{ATE_CHAR_FEATURES(AIHOST_CHAR_KIND)};
    static const std::map<std::int32_t, Kind> para{ATE_PARA_FEATURES(AIHOST_PARA_KIND)};
#undef AIHOST_CHAR_KIND
#undef AIHOST_PARA_KIND
    return paragraph ? para : character;
}

// Separators of the composite forms; none of them appears in a value of its own level.
constexpr char kItem = '\x1f';    // between the values of a list
constexpr char kRecord = '\x1e';  // between the stops of a tab stop list
constexpr char kEntry = '\x1d';   // between the entries of a nested record

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

template <class T>
T parse(std::string_view text) {
    T value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string hexUnits(const std::u16string& units) {
    std::string out;
    char buffer[5];
    for (char16_t unit : units) {
        std::snprintf(buffer, sizeof buffer, "%04x", static_cast<unsigned>(unit));
        out += buffer;
    }
    return out;
}

std::u16string unitsOfHex(std::string_view hex) {
    std::u16string units;
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) {
        unsigned unit = 0;
        std::from_chars(hex.data() + i, hex.data() + i + 4, unit, 16);
        units.push_back(static_cast<char16_t>(unit));
    }
    return units;
}

// A paint's text read as a stream of the classic locale reads it: a whole number for the
// kind, then words between white space. The walk of colours reads a paint for every run, so
// the text is read in place; the results are the stream's for any text, odd ones included.
class PaintText {
public:
    explicit PaintText(std::string_view text) : text_(text) {
        readKind();
        if (!kindRead) return;
        while (wordCount < words.size()) {
            const std::string_view word = nextWord();
            if (word.empty()) return;
            words[wordCount++] = word;
        }
    }

    // The kind as the stream leaves it: kNoneColor for a text of white space only, 0 where
    // a number is due and no digit follows; out of range, no colour kind.
    std::int32_t kind = kNoneColor;
    bool kindRead = false;
    // The words after the kind, as many as a paint has components.
    std::array<std::string_view, 4> words{};
    std::size_t wordCount = 0;

    // A component: the real its word reads as, 0 where there is no word.
    AIReal value(std::size_t i) const { return i < wordCount ? decodeReal(words[i]) : 0; }

private:
    static bool space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool digit(char c) { return c >= '0' && c <= '9'; }

    void skipSpace() {
        while (at_ < text_.size() && space(text_[at_])) ++at_;
    }

    std::string_view nextWord() {
        skipSpace();
        const std::size_t start = at_;
        while (at_ < text_.size() && !space(text_[at_])) ++at_;
        return text_.substr(start, at_ - start);
    }

    void readKind() {
        skipSpace();
        if (at_ == text_.size()) return;
        const bool negative = text_[at_] == '-';
        if (negative || text_[at_] == '+') ++at_;
        kind = 0;
        if (at_ == text_.size() || !digit(text_[at_])) return;
        // The digits are read to their end; past an int's range the magnitude stops growing.
        constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
        std::int64_t magnitude = 0;
        for (; at_ < text_.size() && digit(text_[at_]); ++at_)
            magnitude = std::min(magnitude * 10 + (text_[at_] - '0'), kLimit + 1);
        if (magnitude > (negative ? kLimit : kLimit - 1)) {
            kind = kNoneColor;
            return;
        }
        kind = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
        kindRead = true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// Gray, four-colour and three-colour paints; any other kind reads as none.
AIColor colorOf(const PaintText& read) {
    AIColor color{};
    color.kind = read.kind;
    switch (read.kind) {
    case kGrayColor: color.c.g.gray = read.value(0); break;
    case kFourColor: color.c.f = {read.value(0), read.value(1), read.value(2), read.value(3)}; break;
    case kThreeColor: color.c.rgb = {read.value(0), read.value(1), read.value(2)}; break;
    default: color.kind = kNoneColor; break;
    }
    return color;
}

// A custom colour's name and tint; none unless the kind is read and is custom, and a tint follows.
std::optional<std::pair<std::string, AIReal>> customOf(const PaintText& read) {
    if (!read.kindRead || read.kind != kCustomColor || read.wordCount == 0) return std::nullopt;
    const std::string_view name = read.wordCount > 1 ? read.words[1] : std::string_view();
    return std::pair{utf::utf16ToUtf8(unitsOfHex(name)), static_cast<AIReal>(decodeReal(read.words[0]))};
}

}  // namespace

std::optional<Kind> kindOf(bool paragraph, std::int32_t attribute) {
    const auto& table = kinds(paragraph);
    const auto it = table.find(attribute);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

std::string encodeReal(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
float decodeReal(std::string_view text) { return parse<float>(text); }
std::string encodeInt(std::int32_t value) { return std::to_string(value); }
std::int32_t decodeInt(const std::string& text) { return parse<std::int32_t>(text); }

// "<kind> <components>": gray one, four-colour four, three-colour three, none nothing.
std::string encodePaint(const AIColor& color) {
    std::string text = std::to_string(color.kind);
    auto add = [&](AIReal v) { text += ' ' + encodeReal(static_cast<float>(v)); };
    switch (color.kind) {
    case kGrayColor: add(color.c.g.gray); break;
    case kFourColor:
        add(color.c.f.cyan), add(color.c.f.magenta), add(color.c.f.yellow), add(color.c.f.black);
        break;
    case kThreeColor: add(color.c.rgb.red), add(color.c.rgb.green), add(color.c.rgb.blue); break;
    default: break;
    }
    return text;
}

AIColor decodePaint(const std::string& text) { return colorOf(PaintText(text)); }

std::string encodeCustomPaint(const std::string& name, AIReal tint) {
    return std::to_string(kCustomColor) + ' ' + encodeReal(static_cast<float>(tint)) + ' ' +
           hexUnits(utf::utf8ToUtf16(name));
}

std::optional<std::pair<std::string, AIReal>> decodeCustomPaint(const std::string& text) {
    return customOf(PaintText(text));
}

std::string encodePaint(Application& app, const AIColor& color) {
    if (color.kind != kCustomColor) return encodePaint(color);
    const HostCustomColor* custom = Documents::of(app).customColors().find(color.c.c.color);
    if (!custom) return encodePaint(AIColor{kNoneColor, {}});
    return encodeCustomPaint(custom->spec.name, color.c.c.tint);
}

bool keepsPaint(Application& app, const AIColor& color) {
    switch (color.kind) {
    case kGrayColor:
    case kFourColor:
    case kThreeColor:
    case kNoneColor: return true;
    case kCustomColor: return Documents::of(app).customColors().find(color.c.c.color) != nullptr;
    default: return false;
    }
}

AIColor decodePaint(Application& app, AIDocumentHandle document, const std::string& text) {
    const PaintText read(text);
    const auto custom = customOf(read);
    if (!custom) return colorOf(read);
    AIColor color{};
    color.kind = kNoneColor;
    if (const AICustomColorHandle handle = Documents::of(app).customColors().named(document, custom->first)) {
        color.kind = kCustomColor;
        color.c.c = {handle, custom->second};
    }
    return color;
}

std::string encodeReals(const std::vector<float>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? std::string(1, kItem) : "") + encodeReal(values[i]);
    return text;
}
std::vector<float> decodeReals(const std::string& text) {
    std::vector<float> values;
    for (const std::string& part : split(text, kItem)) values.push_back(decodeReal(part));
    return values;
}

// Each stop: type, position, decimal character, leader (UTF-16 units in hexadecimal).
std::string encodeTabStops(const std::vector<TabStopValue>& stops) {
    std::string text;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const TabStopValue& s = stops[i];
        if (i) text += kRecord;
        text += encodeInt(s.type) + kItem + encodeReal(s.position) + kItem + hexUnits(std::u16string(1, s.decimal)) +
                kItem + hexUnits(s.leader);
    }
    return text;
}
std::vector<TabStopValue> decodeTabStops(const std::string& text) {
    std::vector<TabStopValue> stops;
    for (const std::string& record : split(text, kRecord)) {
        auto fields = split(record, kItem);
        fields.resize(4);
        TabStopValue stop;
        stop.type = decodeInt(fields[0]);
        stop.position = decodeReal(fields[1]);
        const std::u16string decimal = unitsOfHex(fields[2]);
        stop.decimal = decimal.empty() ? u'.' : decimal[0];
        stop.leader = unitsOfHex(fields[3]);
        stops.push_back(std::move(stop));
    }
    return stops;
}

// Entries "<attribute>=<value>"; character feature values hold no entry separator.
std::string encodeFeatures(const TextFeatures& features) {
    std::string text;
    for (const auto& [attribute, value] : features.values) {
        if (!text.empty()) text += kEntry;
        text += std::to_string(attribute) + '=' + value;
    }
    return text;
}
TextFeatures decodeFeatures(const std::string& text) {
    TextFeatures features;
    for (const std::string& entry : split(text, kEntry)) {
        const std::size_t equals = entry.find('=');
        if (equals == std::string::npos) continue;
        features.values[decodeInt(entry.substr(0, equals))] = entry.substr(equals + 1);
    }
    return features;
}

std::optional<std::string> defaultValue(const Application& app, bool paragraph, std::int32_t attribute) {
    // Attributes by getter position whose default is not zero, false or empty.
    static const std::map<std::int32_t, std::string> character = [] {
        AIColor black{};
        black.kind = kGrayColor;
        black.c.g.gray = 1;
        AIColor none{};
        none.kind = kNoneColor;
        return std::map<std::int32_t, std::string>{
            {6, "12"},  {7, "1"},   {8, "1"},   {9, "1"},   {21, "1"}, {59, encodePaint(black)},
            {60, encodePaint(black)}, {61, "1"}, {241, "1"}, {242, "1"}, {63, "1"}, {247, encodePaint(none)},
            {68, "1"},  {69, "4"}};
    }();
    static const std::map<std::int32_t, std::string> para{
        {12, "6"},   {13, "2"},  {14, "2"},    {16, "36"}, {17, "1"},  {18, "0.5"}, {19, "1"},
        {20, "1.33"}, {21, "0.8"}, {25, "1"},  {26, "1"},  {27, "1"},  {29, "1.2"}, {32, "36"}};
    const std::optional<Kind> kind = kindOf(paragraph, attribute);
    if (!kind) return std::nullopt;
    if (!paragraph && attribute == 5)  // the default font: the first of the font list
        return app.settings().fonts.empty() ? std::nullopt : std::optional<std::string>(app.settings().fonts[0].name);
    const auto& table = paragraph ? para : character;
    if (const auto it = table.find(attribute); it != table.end()) return it->second;
    switch (*kind) {
    case Kind::Real:
    case Kind::Int:
    case Kind::Bool:
    case Kind::Enum: return std::string("0");
    case Kind::Reals:
    case Kind::TabStops: return std::string();
    default: return std::nullopt;
    }
}

std::optional<std::string> effectiveValue(const Application& app, const TextFeatures& local, bool paragraph,
                                          std::int32_t attribute) {
    if (!kindOf(paragraph, attribute)) return std::nullopt;
    if (const auto it = local.values.find(attribute); it != local.values.end()) return it->second;
    return defaultValue(app, paragraph, attribute);
}

TextFeatures effective(const Application& app, const TextFeatures& local, bool paragraph) {
    TextFeatures all;
    for (const auto& [attribute, kind] : kinds(paragraph))
        if (std::optional<std::string> value = effectiveValue(app, local, paragraph, attribute))
            all.values[attribute] = std::move(*value);
    return all;
}

}  // namespace aihost::features
