// Character and paragraph features of a story in the document file: a list of stretches
// {"start", "end", "character", "paragraph"} of equal records, each record an object from
// the attribute's getter position (in decimal) to its value's text (features_values.h).
// Stretches without any assignment are left out.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include <aihost/art.h>

namespace aihost::features {

// Null when no character has any assignment.
nlohmann::json storyFeaturesJson(const StoryText& story);
// Fills the records of the story's characters; throws DocumentFileError with the place of
// anything malformed.
void readStoryFeatures(const nlohmann::json& v, const std::string& path, StoryText& story);

}  // namespace aihost::features
