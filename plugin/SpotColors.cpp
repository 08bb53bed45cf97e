/*
 * Small helpers for the spot colour list: lookups in a collection whose names and colours sit in
 * parallel vectors, separators picked by a settings code, swatch names, the omission test, a
 * fill-only style and the sort.
 */
#include "plugin/SpotColors.h"

#include <algorithm>

#include "plugin/krv/Text.h"

namespace tag {

bool SpotCollection::holds(const std::string& name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The index of the first matching name picks the colour from the parallel vector, so the two
// vectors must grow together, as `collectSpotColor` does.
const zel::core::ArtColor* SpotCollection::colorOf(const std::string& name) const {
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end()) return nullptr;
    return &colors.at(static_cast<std::size_t>(at - names.begin()));
}

// For example, 7 gives "Plaqet Swatch 07" and 12 gives "Plaqet Swatch 12".
std::string swatchName(int number) {
    return kSwatchPrefix + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

std::string namesSeparator(std::int64_t code) {
    if (code == 1) return "\t";
    if (code == 2) return "\n";
    return ", ";
}

std::string coloredNamesSeparator(std::int64_t code) {
    if (code == 0) return ", ";
    if (code == 1) return "\t";
    return "\n";
}

std::string labelEnd(std::int64_t code) {
    if (code == 1) return "\t";
    if (code == 2) return "\n";
    return "";
}

// For example, "Red, Blue" omits "Red" but not "Blue", since its second entry keeps the leading
// space.
bool isOmitted(const std::string& name, const std::string& omittedColors) {
    const std::vector<std::string> entries = krv::split(omittedColors, ',');
    return std::find(entries.begin(), entries.end(), name) != entries.end();
}

zel::core::PathStyle filledWith(const zel::core::ArtColor& color) {
    zel::core::PathStyle style;
    style.fillPaint = true;
    style.fill.color = color;
    return style;
}

// Taken by value, so the caller's vector keeps its visiting order.
std::vector<std::string> sortedNames(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tag
