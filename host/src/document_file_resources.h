// The resources of the host's document files besides art: gradients with their stops, and
// named art styles (see host/HOST.md, "Document files"). Patterns and symbols hold art and
// are read with it.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <aihost/art_styles.h>
#include <aihost/resource_specs.h>

namespace aihost {

// Each throws DocumentFileError naming the place under `where`; names must be unique.
std::vector<GradientSpec> readGradients(const nlohmann::json& v, const std::string& where);
std::vector<ArtStyleSpec> readArtStyles(const nlohmann::json& v, const std::string& where);
// A gray, four-colour or three-colour value: {"gray": g}, {"cmyk": [c, m, y, k]}, {"rgb": [r, g, b]}.
AIColor readProcessColor(const nlohmann::json& v, const std::string& where);

nlohmann::json gradientJson(const GradientSpec& gradient);
nlohmann::json artStyleJson(const ArtStyleSpec& style);
nlohmann::json processColorJson(const AIColor& color);

}  // namespace aihost
