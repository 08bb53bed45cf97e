// The values of character and paragraph feature attributes as the text engine keeps them: a
// feature record maps an attribute (the position of its getter in "ATE CharFeatures Suite"
// or "ATE ParaFeatures Suite") to the value's text. Reals are kept as single precision, a
// font by its full name, a paint by its colour kind and components, a real array, tab stops
// and nested character features (a paragraph's default character features) in forms of
// their own. Document files keep the records as they are. See host/HOST.md, "Text features".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ai_colors.h>

#include <aihost/application.h>
#include <aihost/text_engine.h>

namespace aihost::features {

enum class Kind : std::uint8_t { Real, Int, Bool, Enum, Font, Paint, Reals, TabStops, CharFeatures };

// The kind of an attribute, or none for a position that holds none.
std::optional<Kind> kindOf(bool paragraph, std::int32_t attribute);

std::string encodeReal(float value);
float decodeReal(const std::string& text);
std::string encodeInt(std::int32_t value);
std::int32_t decodeInt(const std::string& text);
std::string encodePaint(const AIColor& color);
AIColor decodePaint(const std::string& text);
std::string encodeReals(const std::vector<float>& values);
std::vector<float> decodeReals(const std::string& text);
std::string encodeTabStops(const std::vector<TabStopValue>& stops);
std::vector<TabStopValue> decodeTabStops(const std::string& text);
std::string encodeFeatures(const TextFeatures& features);
TextFeatures decodeFeatures(const std::string& text);

// What an unassigned attribute reads as (decision 3); none for the attributes that have no
// value until assigned (a paragraph's default character features).
std::optional<std::string> defaultValue(const Application& app, bool paragraph, std::int32_t attribute);
// Every attribute of a record with its effective value: the assigned one, or the default.
TextFeatures effective(const Application& app, const TextFeatures& local, bool paragraph);

}  // namespace aihost::features
