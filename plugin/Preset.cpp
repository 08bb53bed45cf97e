/*
 * Copies a preset to and from the settings in force through one table of paired member pointers,
 * so both directions cover the same 24 fields. Fields with no row here, such as the name, the
 * omitted colours and runScripts, pass in neither direction.
 */
#include "plugin/Preset.h"

#include <variant>

#include "plugin/krv/Globals.h"

namespace tag {

namespace {

// Pairs a preset member with the settings member of the same type T; the variant lets one array
// hold flag, text and integer pairs.
template <class T>
struct SharedField {
    T Preset::*preset;
    T krvGlobals::*setting;
};
using AnyField = std::variant<SharedField<bool>, SharedField<std::string>, SharedField<std::int64_t>>;

// The fields a preset carries over from and into the settings: all but its name and the
// omitted colours, which stay the user's own.
const AnyField kSharedFields[] = {
    SharedField<bool>{&Preset::docName, &krvGlobals::docName},
    SharedField<std::string>{&Preset::docNamePrefix, &krvGlobals::docNamePrefix},
    SharedField<bool>{&Preset::docNameTruncate, &krvGlobals::docNameTruncate},
    SharedField<std::int64_t>{&Preset::docTruncateLength, &krvGlobals::docTruncateLength},
    SharedField<bool>{&Preset::docHideExtension, &krvGlobals::docHideExtension},
    SharedField<bool>{&Preset::docPath, &krvGlobals::docPath},
    SharedField<std::string>{&Preset::docPathPrefix, &krvGlobals::docPathPrefix},
    SharedField<bool>{&Preset::userName, &krvGlobals::userName},
    SharedField<std::string>{&Preset::userNamePrefix, &krvGlobals::userNamePrefix},
    SharedField<std::int64_t>{&Preset::userNameFormat, &krvGlobals::userNameFormat},
    SharedField<bool>{&Preset::saveDate, &krvGlobals::saveDate},
    SharedField<std::string>{&Preset::saveDatePrefix, &krvGlobals::saveDatePrefix},
    SharedField<bool>{&Preset::printDate, &krvGlobals::printDate},
    SharedField<std::string>{&Preset::printDatePrefix, &krvGlobals::printDatePrefix},
    SharedField<bool>{&Preset::spotColorNames, &krvGlobals::spotColorNames},
    SharedField<std::string>{&Preset::spotColorPrefix, &krvGlobals::spotColorPrefix},
    SharedField<std::int64_t>{&Preset::spotSeparator, &krvGlobals::spotSeparator},
    SharedField<bool>{&Preset::spotNamesInColor, &krvGlobals::spotNamesInColor},
    SharedField<bool>{&Preset::showSwatches, &krvGlobals::showSwatches},
    SharedField<bool>{&Preset::listDocFonts, &krvGlobals::listDocFonts},
    SharedField<std::string>{&Preset::fontsPrefix, &krvGlobals::fontsPrefix},
    SharedField<bool>{&Preset::breaksInFonts, &krvGlobals::breaksInFonts},
    SharedField<bool>{&Preset::dateMDY, &krvGlobals::dateMDY},
    SharedField<bool>{&Preset::showTime, &krvGlobals::showTime},
};

}  // namespace

Preset defaultPreset() { return Preset(); }

Preset presetFromSettings(const std::string& name, const krvGlobals& settings) {
    // Starts from the built-in values, so omittedColors keeps "DO NOT PRINT,dieline" whatever the
    // settings hold.
    Preset preset;
    preset.name = name;
    for (const AnyField& field : kSharedFields) {
        // std::visit picks the pair's alternative and the generic lambda assigns through both
        // member pointers, the types matched at compile time.
        std::visit([&](const auto& f) { preset.*f.preset = settings.*f.setting; }, field);
    }
    return preset;
}

void applyPreset(const Preset& preset, krvGlobals& settings) {
    // An empty name is stored as it is; the refresh then shows no chosen preset and turns the
    // rename and delete icons off.
    settings.presetName = preset.name;
    for (const AnyField& field : kSharedFields) {
        std::visit([&](const auto& f) { settings.*f.setting = preset.*f.preset; }, field);
    }
}

}  // namespace tag
