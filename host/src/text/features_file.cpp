#include "features_file.h"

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

std::int64_t position(const json& v, const std::string& where, std::int64_t size) {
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
        while (end < chars.size() && chars[end].features == chars[start].features &&
               chars[end].paragraph == chars[start].paragraph)
            ++end;
        if (!chars[start].features.values.empty() || !chars[start].paragraph.values.empty())
            stretches.push_back({{"start", start},
                                 {"end", end},
                                 {"character", recordJson(chars[start].features)},
                                 {"paragraph", recordJson(chars[start].paragraph)}});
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
            if (key != "start" && key != "end" && key != "character" && key != "paragraph")
                fail(where + "." + key, "not a known key here");
        if (!s.contains("start") || !s.contains("end")) fail(where, "expected \"start\" and \"end\"");
        const std::int64_t start = position(s["start"], where + ".start", size);
        const std::int64_t end = position(s["end"], where + ".end", size);
        if (end < start) fail(where + ".end", "expected an end not before the start");
        const TextFeatures character = s.contains("character") ? readRecord(s["character"], where + ".character", false) : TextFeatures{};
        const TextFeatures paragraph = s.contains("paragraph") ? readRecord(s["paragraph"], where + ".paragraph", true) : TextFeatures{};
        for (std::int64_t c = start; c < end; ++c) {
            story.characters[static_cast<std::size_t>(c)].features = character;
            story.characters[static_cast<std::size_t>(c)].paragraph = paragraph;
        }
    }
}

}  // namespace aihost::features
