// The resources of the host's document files besides art: gradients with their stops, and
// named art styles (see host/HOST.md, "Document files"), and the paint that uses custom
// colours, gradients and patterns. Patterns and symbols hold art and are read with it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <aihost/application.h>
#include <aihost/art_styles.h>
#include <aihost/resource_specs.h>

namespace aihost {

// Each throws DocumentFileError naming the place under `where`; names must be unique.
std::vector<GradientSpec> readGradients(const nlohmann::json& v, const std::string& where);
std::vector<ArtStyleSpec> readArtStyles(const nlohmann::json& v, const std::string& where);
// A gray, four-colour or three-colour value: {"gray": g}, {"cmyk": [c, m, y, k]}, {"rgb": [r, g, b]}.
AIColor readProcessColor(const nlohmann::json& v, const std::string& where);

// A fill or stroke: [r, g, b], null for none, or an object naming a resource:
// {"customColor": name, "tint": t}, {"gradient": name, "origin": ...},
// {"pattern": name, "shiftDistance": ...} (placement values optional).
OptionalPaint readPaint(const nlohmann::json& v, const std::string& where);
nlohmann::json paintJson(const OptionalPaint& paint);
// Throws DocumentFileError when a paint names a resource the document lacks (a pattern of
// the tile kind, for a pattern paint).
void checkPaint(const Paint& paint, const std::string& where, const DocumentSpec& document);

nlohmann::json gradientJson(const GradientSpec& gradient);
nlohmann::json artStyleJson(const ArtStyleSpec& style);
nlohmann::json processColorJson(const AIColor& color);

}  // namespace aihost
