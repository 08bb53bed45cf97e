// What the simulated host application says about itself (its version, user, language,
// theme, fonts and folders): the value types of the aihost::Settings that configure it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace aihost {

// One font of the host's font list. technology and script are the host's own codes,
// reported as they are given.
struct FontSpec {
    std::string name;  // the full name, UTF-8
    std::int32_t technology = 0;
    std::int32_t script = 0;
};

// The four brightness levels of the host's user interface, darkest first; the two darker
// ones are the dark theme.
enum class UIBrightness { Dark, MediumDark, MediumLight, Light };

// The fonts a host has when none are configured.
std::vector<FontSpec> defaultFonts();

}  // namespace aihost
