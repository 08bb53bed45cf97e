// A preset: a named set of tag settings the user can save and choose again. A plain value;
// the built-in one is named "Default".
#pragma once

#include <cstdint>
#include <string>

class krvGlobals;

namespace tag {

struct Preset {
    std::string name = "Default";
    bool docName = true;
    std::string docNamePrefix = "Document name: ";
    bool docNameTruncate = false;
    std::int64_t docTruncateLength = 8;
    bool docHideExtension = false;
    bool docPath = true;
    std::string docPathPrefix = "Document path: ";
    bool userName = true;
    std::string userNamePrefix = "User name: ";
    std::int64_t userNameFormat = 2;
    bool saveDate = true;
    std::string saveDatePrefix = "Date saved: ";
    bool printDate = true;
    std::string printDatePrefix = "Date printed: ";
    bool spotColorNames = true;
    std::string spotColorPrefix = "Spot colors: ";
    std::int64_t spotSeparator = 2;
    bool spotNamesInColor = false;
    bool showSwatches = false;
    std::string omittedColors = "DO NOT PRINT,dieline";
    bool listDocFonts = true;
    std::string fontsPrefix = "Fonts: ";
    bool breaksInFonts = true;
    bool dateMDY = true;
    bool showTime = true;

    bool operator==(const Preset& other) const = default;
};

Preset defaultPreset();

// A preset of this name holding the settings in force, but for the omitted colours, which
// keep the built-in preset's list.
Preset presetFromSettings(const std::string& name, const krvGlobals& settings);

// The preset becomes the settings in force and the chosen preset; the omitted colours stay.
void applyPreset(const Preset& preset, krvGlobals& settings);

}  // namespace tag
