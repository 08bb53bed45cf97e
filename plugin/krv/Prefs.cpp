// The tag settings in the preference file: bound by key at load, with the defaults of the
// settings table, and written back from `gKrvGlobals` at every save.
#include "plugin/krv/Prefs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/files/Files.h"
#include "core/ui/Alerts.h"
#include "plugin/krv/Folders.h"
#include "plugin/krv/Globals.h"

namespace krv {

krvPrefs* gKrvPrefs = nullptr;

namespace {

using zel::core::BoolPref;
using zel::core::NumberPref;
using zel::core::Preferences;
using zel::core::StringPref;

constexpr std::int32_t kFullAccess = 0777;

// One setting of the preference file: its key, the handle that is bound to it, the
// `gKrvGlobals` field it mirrors and, for some, a fixed default (otherwise the default is
// the field's current value).
template <class Handle, class Value>
struct Setting {
    const char* key;
    Handle krvPrefs::*handle;
    Value krvGlobals::*field;
    std::optional<Value> fixedDefault = std::nullopt;
};

// The former key of "spotSeparator", read once and removed.
struct FormerSeparatorKey {};

using AnySetting = std::variant<Setting<BoolPref, bool>, Setting<NumberPref, std::int64_t>,
                                Setting<StringPref, std::string>, FormerSeparatorKey>;

bool getOrAdd(Preferences& prefs, const char* key, bool value, BoolPref& handle) {
    return prefs.getOrAddBoolPref(key, value, handle);
}
bool getOrAdd(Preferences& prefs, const char* key, std::int64_t value, NumberPref& handle) {
    return prefs.getOrAddNumberPref(key, value, handle);
}
bool getOrAdd(Preferences& prefs, const char* key, const std::string& value, StringPref& handle) {
    return prefs.getOrAddStringPref(key, value, handle);
}

// In the order of the settings table; "presetsPath" is handled by itself after the rest.
std::vector<AnySetting> settingsTable() {
    using B = Setting<BoolPref, bool>;
    using N = Setting<NumberPref, std::int64_t>;
    using S = Setting<StringPref, std::string>;
    using P = krvPrefs;
    using G = krvGlobals;
    return {
        B{"tagActive", &P::tagActivePref, &G::tagActive},
        B{"newTextObjects", &P::newTextObjectsPref, &G::newTextObjects, true},
        S{"presetNamePrf", &P::presetNamePref, &G::presetName, "Preset: "},
        B{"docName", &P::docNamePref, &G::docName},
        S{"docNamePrefix", &P::docNamePrefixPref, &G::docNamePrefix, "Document name: "},
        B{"docNameTruncate", &P::docNameTruncatePref, &G::docNameTruncate, false},
        N{"docTruncateLength", &P::docTruncateLengthPref, &G::docTruncateLength, 8},
        B{"docHideExtension", &P::docHideExtensionPref, &G::docHideExtension, false},
        B{"docPath", &P::docPathPref, &G::docPath},
        S{"docPathPrefix", &P::docPathPrefixPref, &G::docPathPrefix, "Document path: "},
        B{"userName", &P::userNamePref, &G::userName},
        S{"userNamePrefix", &P::userNamePrefixPref, &G::userNamePrefix, "User name: "},
        N{"userNameFormat", &P::userNameFormatPref, &G::userNameFormat, 2},
        B{"saveDate", &P::saveDatePref, &G::saveDate},
        S{"saveDatePrefix", &P::saveDatePrefixPref, &G::saveDatePrefix, "Date saved: "},
        B{"printDate", &P::printDatePref, &G::printDate},
        S{"printDatePrefix", &P::printDatePrefixPref, &G::printDatePrefix, "Date printed: "},
        B{"spotColorNames", &P::spotColorNamesPref, &G::spotColorNames},
        S{"spotColorPrefix", &P::spotColorPrefixPref, &G::spotColorPrefix, "Spot colors: "},
        B{"spotNamesInColor", &P::spotNamesInColorPref, &G::spotNamesInColor},
        FormerSeparatorKey{},
        N{"spotSeparator", &P::spotSeparatorPref, &G::spotSeparator},
        B{"showSwatches", &P::showSwatchesPref, &G::showSwatches},
        S{"omittedColors", &P::omittedColorsPref, &G::omittedColors, "DO NOT PRINT,dieline"},
        B{"listDocFonts", &P::listDocFontsPref, &G::listDocFonts},
        S{"fontsPrefix", &P::fontsPrefixPref, &G::fontsPrefix, "Fonts: "},
        B{"breaksInFonts", &P::breaksInFontsPref, &G::breaksInFonts},
        B{"dateMDY", &P::dateMDYPref, &G::dateMDY},
        B{"showTime", &P::showTimePref, &G::showTime},
        B{"compactPanel", &P::compactPanelPref, &G::compactPanel},
        B{"useDocSettings", &P::useDocSettingsPref, &G::useDocSettings},
        B{"runScripts", &P::runScriptsPref, &G::runScripts},
        B{"useCustomDateFormat", &P::useCustomDateFormatPref, &G::useCustomDateFormat},
        S{"customDateFormat", &P::customDateFormatPref, &G::customDateFormat},
    };
}

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// The presets folder inside the plug-in's folder, made when missing; the plug-in's folder
// path when that folder does not exist (nothing is made then), empty without a data folder.
std::string presetsFolder() {
    std::string folder = zel::core::appDataFolderPath(kMakerFolderName, false);
    if (folder.empty()) return folder;
    folder += kPluginFolderSuffix;
    if (!folderExists(folder)) return folder;
    folder += "\\Presets";
    if (!folderExists(folder)) {
        if (!zel::core::createFolder(folder, kFullAccess)) {
            zel::core::alerts::message(
                "Plaqet: There was an error creating the presets directory. Please report this as a bug.");
        } else if (!folderExists(folder)) {
            zel::core::alerts::message(
                "Plaqet: There was an error verifying the presets folder. Please report this as a bug.");
            folder.clear();
        }
    }
    gKrvGlobals.presetsPath = folder;
    return folder;
}

}  // namespace

std::int64_t spotSeparatorOfFormerKey(bool breaksInColors) { return breaksInColors ? 2 : 0; }

krvPrefs::krvPrefs() = default;
krvPrefs::~krvPrefs() = default;

// Replaced: the tag settings take their defaults from the settings table at load.
void krvPrefs::initDefaults() {}

void krvPrefs::openPreferences() {
    krvBasePrefs::openPreferences();
    reload();
    load();
}

void krvPrefs::postStartup() {
    krvBasePrefs::postStartup();
    if (firstRun) {
        zel::core::alerts::message(
            "Please keep in mind that Plaqet is not a substitute for careful proofing. It is designed to assist in "
            "checking your work, and although we strive for the best results, we cannot guarantee that our methods "
            "can catch every possible condition within an Adobe Illustrator document.");
    }
}

void krvPrefs::preShutdown() {
    krvBasePrefs::preShutdown();
    save();
    krvBasePrefs::preShutdown();
    saveNow();
}

// Replaced: the tag plug-in keeps no menu item of the shell.
void krvPrefs::shutdown() {}

void krvPrefs::load() {
    krvBasePrefs::load();
    const std::string madeFolder = presetsFolder();
    // A setting whose key cannot be bound (no file loaded, a value of another type) takes
    // its default rather than the false, 0 or empty of an unbound handle.
    for (const AnySetting& row : settingsTable()) {
        std::visit(Overloaded{
                       [&](const FormerSeparatorKey&) {
                           if (!prefs.getBoolPref("breaksInColors", breaksInColorsPref)) return;
                           gKrvGlobals.spotSeparator = spotSeparatorOfFormerKey(breaksInColorsPref.value());
                           prefs.removeItem(breaksInColorsPref);
                       },
                       [&](const auto& setting) {
                           auto& field = gKrvGlobals.*setting.field;
                           auto& handle = this->*setting.handle;
                           const auto fallback = setting.fixedDefault.value_or(field);
                           field = getOrAdd(prefs, setting.key, fallback, handle) ? handle.value() : fallback;
                       },
                   },
                   row);
    }
    if (prefs.getOrAddStringPref("presetsPath", madeFolder, presetsPathPref)) {
        gKrvGlobals.presetsPath = presetsPathPref.value();
    }
    // A stored folder that is gone gives way to the one made above, until the next start.
    if (!folderExists(gKrvGlobals.presetsPath)) gKrvGlobals.presetsPath = madeFolder;
}

void krvPrefs::save() {
    krvBasePrefs::save();
    saveDocumentSettings();
    for (const AnySetting& row : settingsTable()) {
        std::visit(Overloaded{
                       [](const FormerSeparatorKey&) {},
                       [&](const auto& setting) { (this->*setting.handle).setValue(gKrvGlobals.*setting.field); },
                   },
                   row);
    }
    if (!prefsPath.empty()) prefs.save(prefsPath);
}

}  // namespace krv
