#include "plugin/Preset.h"

#include "plugin/krv/Globals.h"

namespace tag {

Preset defaultPreset() { return Preset(); }

Preset presetFromSettings(const std::string& name, const krvGlobals& settings) {
    Preset preset;
    preset.name = name;
    preset.docName = settings.docName;
    preset.docNamePrefix = settings.docNamePrefix;
    preset.docNameTruncate = settings.docNameTruncate;
    preset.docTruncateLength = settings.docTruncateLength;
    preset.docHideExtension = settings.docHideExtension;
    preset.docPath = settings.docPath;
    preset.docPathPrefix = settings.docPathPrefix;
    preset.userName = settings.userName;
    preset.userNamePrefix = settings.userNamePrefix;
    preset.userNameFormat = settings.userNameFormat;
    preset.saveDate = settings.saveDate;
    preset.saveDatePrefix = settings.saveDatePrefix;
    preset.printDate = settings.printDate;
    preset.printDatePrefix = settings.printDatePrefix;
    preset.spotColorNames = settings.spotColorNames;
    preset.spotColorPrefix = settings.spotColorPrefix;
    preset.spotSeparator = settings.spotSeparator;
    preset.spotNamesInColor = settings.spotNamesInColor;
    preset.showSwatches = settings.showSwatches;
    preset.listDocFonts = settings.listDocFonts;
    preset.fontsPrefix = settings.fontsPrefix;
    preset.breaksInFonts = settings.breaksInFonts;
    preset.dateMDY = settings.dateMDY;
    preset.showTime = settings.showTime;
    return preset;
}

}  // namespace tag
