// The spot colour list's own values: what one refresh collects from the colour walk, the
// separators the settings choose and the names of the swatch squares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/art/PathStyle.h"
#include "core/color/ArtColor.h"

namespace tag {

inline constexpr const char* kSwatchPrefix = "Plaqet Swatch ";
// Swatch numbers run from 1 to this; names past it get no swatch.
inline constexpr int kMaxSwatches = 100;
// The one flag word a listed custom colour has: spot, and nothing else.
inline constexpr std::int16_t kSpotFlag = 0x1;

// What one refresh met: each listed name once, in visiting order, with the colour exactly
// as the walk met it (tint included).
struct SpotCollection {
    std::vector<std::string> names;
    std::vector<zel::core::ArtColor> colors;

    bool holds(const std::string& name) const;
    // The colour met under that name; null when none was.
    const zel::core::ArtColor* colorOf(const std::string& name) const;
};

// "Plaqet Swatch 01" ... "Plaqet Swatch 09", then "Plaqet Swatch 10" ... plainly.
std::string swatchName(int number);

// Between names in one text: 0 ", ", 1 a tab, 2 a line feed, anything else ", ".
std::string namesSeparator(std::int64_t code);
// Between names each written in its own colour: 0 ", ", 1 a tab, anything else a line feed.
std::string coloredNamesSeparator(std::int64_t code);
// After a non-empty label: a tab for 1, a line feed for 2, nothing otherwise.
std::string labelEnd(std::int64_t code);

// Whether one entry of the comma-separated list is exactly the name (no trimming, same case).
bool isOmitted(const std::string& name, const std::string& omittedColors);
// Filled with the colour, no stroke.
zel::core::PathStyle filledWith(const zel::core::ArtColor& color);
// Bytewise ascending.
std::vector<std::string> sortedNames(std::vector<std::string> names);

}  // namespace tag
