/*
 * Turns a story's character and paragraph looks into a JSON list of stretches and back, and does
 * the same for lists of named styles. storyFeaturesJson walks the characters once, grouping runs
 * that share one look and leaving out runs with the default look. readStoryFeatures checks each
 * stretch and gives its characters one shared look. Both directions use recordJson and readRecord
 * for attribute records. Every check on the way in goes through fail, so a malformed file throws
 * DocumentFileError naming the place, such as path[2].character.17.
 */
#include "features_file.h"

#include <algorithm>

#include <aihost/document_file.h>

#include "features_values.h"

namespace aihost::features {

namespace {

using nlohmann::json;

json recordJson(const TextFeatures& features) {
    json v = json::object();
    for (const auto& [attribute, value] : features.values) v[std::to_string(attribute)] = value;
    return v;
}

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw DocumentFileError(where + ": " + what);
}

TextFeatures readRecord(const json& v, const std::string& where, bool paragraph) {
    if (!v.is_object()) fail(where, "expected an object of attributes");
    TextFeatures features;
    for (const auto& [key, value] : v.items()) {
        std::size_t used = 0;
        int attribute = -1;
        try {
            // The whole key must be a number: "12x" stops after two characters and fails, while
            // "abc", or a number too big for int, throws and leaves used at 0. std::stoi skips
            // leading spaces and takes a sign, so " 12" and "+12" both read as 12.
            attribute = std::stoi(key, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != key.size() || !kindOf(paragraph, attribute))
            fail(where + "." + key, std::string("not a ") + (paragraph ? "paragraph" : "character") + " attribute");
        if (!value.is_string()) fail(where + "." + key, "expected the value's text");
        features.values[attribute] = value.get<std::string>();
    }
    return features;
}

std::string styleName(const json& v, const std::string& where) {
    if (!v.is_string() || v.get<std::string>().empty()) fail(where, "expected a style name");
    return v.get<std::string>();
}

std::int64_t position(const json& v, const std::string& where, std::int64_t size) {
    // Only JSON integers pass: 2.0 is a float in JSON and is rejected, as is any value below 0 or
    // above size. size itself is allowed, so a stretch may end at the story's end.
    if (!v.is_number_integer() || v.get<std::int64_t>() < 0 || v.get<std::int64_t>() > size)
        fail(where, "expected a position from 0 to " + std::to_string(size));
    return v.get<std::int64_t>();
}

}  // namespace

json storyFeaturesJson(const StoryText& story) {
    json stretches = json::array();
    const auto& chars = story.characters;
    for (std::size_t start = 0; start < chars.size();) {
        std::size_t end = start + 1;
        const TextLook& first = chars[start].look();
        // A character joins the stretch when it shares the look object of the stretch's first
        // character or when its look equals that look: looks A, A, B, A give stretches 0..2, 2..3
        // and 3..4.
        const auto same = [&](const TextCharacter& c) { return c.sharesLook(chars[start]) || c.look() == first; };
        while (end < chars.size() && same(chars[end])) ++end;
        // Stretches with the default look are not written, so reading the file back leaves those
        // characters as they are.
        if (!(first == TextLook{})) {
            json stretch = {{"start", start},
                            {"end", end},
                            {"character", recordJson(first.features)},
                            {"paragraph", recordJson(first.paragraph)}};
            if (!first.charStyle.empty()) stretch["charStyle"] = first.charStyle;
            if (!first.paraStyle.empty()) stretch["paraStyle"] = first.paraStyle;
            stretches.push_back(std::move(stretch));
        }
        start = end;
    }
    return stretches.empty() ? json() : stretches;
}

void readStoryFeatures(const json& v, const std::string& path, StoryText& story) {
    if (!v.is_array()) fail(path, "expected an array of stretches");
    const auto size = static_cast<std::int64_t>(story.characters.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string where = path + "[" + std::to_string(i) + "]";
        const json& s = v[i];
        if (!s.is_object()) fail(where, "expected a stretch");
        for (const auto& [key, value] : s.items())
            if (key != "start" && key != "end" && key != "character" && key != "paragraph" && key != "charStyle" &&
                key != "paraStyle")
                fail(where + "." + key, "not a known key here");
        if (!s.contains("start") || !s.contains("end")) fail(where, "expected \"start\" and \"end\"");
        const std::int64_t start = position(s["start"], where + ".start", size);
        const std::int64_t end = position(s["end"], where + ".end", size);
        // A start equal to the end passes and gives no character the look.
        if (end < start) fail(where + ".end", "expected an end not before the start");
        // Any part a stretch leaves out stays at the default of a fresh TextLook.
        TextLook look;
        if (s.contains("character")) look.features = readRecord(s["character"], where + ".character", false);
        if (s.contains("paragraph")) look.paragraph = readRecord(s["paragraph"], where + ".paragraph", true);
        if (s.contains("charStyle")) look.charStyle = styleName(s["charStyle"], where + ".charStyle");
        if (s.contains("paraStyle")) look.paraStyle = styleName(s["paraStyle"], where + ".paraStyle");
        // The stretch's characters share its one look.
        const TextCharacter stretch(std::move(look));
        for (std::int64_t c = start; c < end; ++c) story.characters[static_cast<std::size_t>(c)].shareLook(stretch);
    }
}

json textStylesJson(const std::vector<TextStyleSpec>& styles) {
    json list = json::array();
    for (const TextStyleSpec& style : styles) list.push_back({{"name", style.name}, {"features", recordJson(style.features)}});
    return list;
}

std::vector<TextStyleSpec> readTextStyles(const json& v, const std::string& path, bool paragraph) {
    if (!v.is_array()) fail(path, "expected an array of named styles");
    std::vector<TextStyleSpec> styles;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string where = path + "[" + std::to_string(i) + "]";
        const json& s = v[i];
        if (!s.is_object()) fail(where, "expected a named style");
        for (const auto& [key, value] : s.items())
            if (key != "name" && key != "features") fail(where + "." + key, "not a known key here");
        if (!s.contains("name")) fail(where, "expected \"name\"");
        TextStyleSpec style{styleName(s["name"], where + ".name"), {}};
        if (s.contains("features")) style.features = readRecord(s["features"], where + ".features", paragraph);
        // Each name is compared with every earlier entry, so a repeated name fails at its second
        // occurrence.
        for (const TextStyleSpec& earlier : styles)
            if (earlier.name == style.name) fail(where + ".name", "a style of that name is already listed");
        styles.push_back(std::move(style));
    }
    // Every document has the normal style; a list without it gets it first.
    const std::string normal = paragraph ? kNormalParaStyle : kNormalCharStyle;
    // A list that already names the normal style keeps it where it stands; otherwise it is added
    // at the front with no features, so ["Bold"] reads as [normal, Bold].
    if (std::none_of(styles.begin(), styles.end(), [&](const TextStyleSpec& s) { return s.name == normal; }))
        styles.insert(styles.begin(), TextStyleSpec{normal, {}});
    return styles;
}

}  // namespace aihost::features
