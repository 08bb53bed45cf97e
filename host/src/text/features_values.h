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
#include <string_view>
#include <utility>
#include <vector>

#include <sdk/ai_colors.h>
#include <sdk/ate_feature_list.h>

#include <aihost/application.h>
#include <aihost/text_engine.h>

namespace aihost::features {

// The character attributes by their getter positions: attribute::kFillColor ...
namespace attribute {
#define AIHOST_CHAR_ATTRIBUTE(name, Name, Kind, get, set, clear) inline constexpr std::int32_t k##Name = get;
ATE_CHAR_FEATURES(AIHOST_CHAR_ATTRIBUTE)
#undef AIHOST_CHAR_ATTRIBUTE
}  // namespace attribute

enum class Kind : std::uint8_t { Real, Int, Bool, Enum, Font, Paint, Reals, TabStops, CharFeatures };

// The kind of an attribute, or none for a position that holds none.
std::optional<Kind> kindOf(bool paragraph, std::int32_t attribute);

std::string encodeReal(float value);
float decodeReal(std::string_view text);
std::string encodeInt(std::int32_t value);
std::int32_t decodeInt(const std::string& text);
// Gray, four-colour, three-colour and none paints; any other kind reads as none.
std::string encodePaint(const AIColor& color);
AIColor decodePaint(const std::string& text);
// A custom colour paint is kept by its colour's name, so that a document file holds it:
// "3 <tint> <the name's UTF-16 units in hexadecimal>".
std::string encodeCustomPaint(const std::string& name, AIReal tint);
// The name and tint of a custom colour paint's text; none for another paint.
std::optional<std::pair<std::string, AIReal>> decodeCustomPaint(const std::string& text);
// Every kind the text engine keeps: a custom colour by the name of its live colour (a
// handle of no live colour: none); read back, the name is looked up among the document's
// colours (a name it lacks: none).
std::string encodePaint(Application& app, const AIColor& color);
// Whether the text engine keeps the paint: gray, four-colour, three-colour, none, and a live
// custom colour at a tint; no pattern or gradient.
bool keepsPaint(Application& app, const AIColor& color);
AIColor decodePaint(Application& app, AIDocumentHandle document, const std::string& text);
std::string encodeReals(const std::vector<float>& values);
std::vector<float> decodeReals(const std::string& text);
std::string encodeTabStops(const std::vector<TabStopValue>& stops);
std::vector<TabStopValue> decodeTabStops(const std::string& text);
std::string encodeFeatures(const TextFeatures& features);
TextFeatures decodeFeatures(const std::string& text);

// What an unassigned attribute reads as (decision 3); none for the attributes that have no
// value until assigned (a paragraph's default character features).
std::optional<std::string> defaultValue(const Application& app, bool paragraph, std::int32_t attribute);
// The effective value of one attribute of a record: the assigned one, or the default; none
// for an attribute of the other level or one without a value.
std::optional<std::string> effectiveValue(const Application& app, const TextFeatures& local, bool paragraph,
                                          std::int32_t attribute);
// Every attribute of a record with its effective value.
TextFeatures effective(const Application& app, const TextFeatures& local, bool paragraph);

}  // namespace aihost::features
