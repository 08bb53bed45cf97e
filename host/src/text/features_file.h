// Character and paragraph features of a story in the document file: a list of stretches
// {"start", "end", "character", "paragraph"} of equal records, each record an object from
// the attribute's getter position (in decimal) to its value's text (features_values.h).
// Stretches without any assignment are left out; a stretch with a named style other than the
// normal one names it ("charStyle", "paraStyle"). The named styles of a document are lists
// of {"name", "features"}.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <aihost/art.h>

namespace aihost::features {

// Null when no character has any assignment.
nlohmann::json storyFeaturesJson(const StoryText& story);
// Fills the records of the story's characters; throws DocumentFileError with the place of
// anything malformed.
void readStoryFeatures(const nlohmann::json& v, const std::string& path, StoryText& story);

nlohmann::json textStylesJson(const std::vector<TextStyleSpec>& styles);
// A list without the normal style gets it first.
std::vector<TextStyleSpec> readTextStyles(const nlohmann::json& v, const std::string& path, bool paragraph);

}  // namespace aihost::features
