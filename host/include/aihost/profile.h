// What the simulated host application says about itself (its version, user, language,
// theme, fonts and folders): the value types of the aihost::Settings that configure it.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace aihost {

// One font of the host's font list. technology and script are the host's own codes,
// reported as they are given. Fonts of one family form a typeface, whose styles are the
// family's fonts in list order. Names are UTF-8; an empty family stands for the full
// name, an empty style for "Regular", an empty PostScript name for the full name
// without spaces.
struct FontSpec {
    FontSpec(std::string name = {}, std::int32_t technology = 0, std::int32_t script = 0, std::string family = {},
             std::string style = {}, std::string postScriptName = {}, bool installed = true)
        : name(std::move(name)),
          technology(technology),
          script(script),
          family(std::move(family)),
          style(std::move(style)),
          postScriptName(std::move(postScriptName)),
          installed(installed) {}

    std::string name;  // the full name
    std::int32_t technology = 0;
    std::int32_t script = 0;
    std::string family;
    std::string style;
    std::string postScriptName;
    bool installed = true;  // the operating system has it, not only the host
};

// The names a font answers with, its defaults filled in.
std::string familyName(const FontSpec& font);
std::string styleName(const FontSpec& font);
std::string postScriptName(const FontSpec& font);

// The four brightness levels of the host's user interface, darkest first; the two darker
// ones are the dark theme.
enum class UIBrightness { Dark, MediumDark, MediumLight, Light };

// The fonts a host has when none are configured.
std::vector<FontSpec> defaultFonts();

}  // namespace aihost
