// The plug-in's settings object: the maker's base (preference file, update-check
// settings, lifecycle steps) and the tag settings on top of it, mirrored between
// `gKrvGlobals`, the preference file and the current document's dictionary.
#pragma once

#include <cstdint>

#include "core/prefs/ValuePrefs.h"
#include "plugin/krv/BasePrefs.h"

namespace krv {

class krvPrefs : public krvBasePrefs {
public:
    krvPrefs();
    ~krvPrefs() override;

    void initDefaults() override;
    void openPreferences() override;
    void postStartup() override;
    void preShutdown() override;
    void shutdown() override;
    void load() override;
    void save() override;

    // The current document's own settings, in its dictionary.
    void loadDocumentSettings();
    void saveDocumentSettings();

    zel::core::BoolPref tagActivePref;
    zel::core::BoolPref newTextObjectsPref;
    zel::core::BoolPref docNamePref;
    zel::core::BoolPref docNameTruncatePref;
    zel::core::BoolPref docHideExtensionPref;
    zel::core::BoolPref docPathPref;
    zel::core::BoolPref userNamePref;
    zel::core::BoolPref saveDatePref;
    zel::core::BoolPref printDatePref;
    zel::core::BoolPref spotColorNamesPref;
    zel::core::BoolPref spotNamesInColorPref;
    zel::core::BoolPref breaksInColorsPref;
    zel::core::BoolPref showSwatchesPref;
    zel::core::BoolPref listDocFontsPref;
    zel::core::BoolPref breaksInFontsPref;
    zel::core::BoolPref showTimePref;
    zel::core::BoolPref dateMDYPref;
    zel::core::BoolPref compactPanelPref;
    zel::core::BoolPref useDocSettingsPref;
    zel::core::BoolPref runScriptsPref;
    zel::core::BoolPref useCustomDateFormatPref;
    zel::core::NumberPref docTruncateLengthPref;
    zel::core::NumberPref userNameFormatPref;
    zel::core::NumberPref spotSeparatorPref;
    zel::core::StringPref presetNamePref;
    zel::core::StringPref docNamePrefixPref;
    zel::core::StringPref docPathPrefixPref;
    zel::core::StringPref userNamePrefixPref;
    zel::core::StringPref saveDatePrefixPref;
    zel::core::StringPref printDatePrefixPref;
    zel::core::StringPref fontsPrefixPref;
    zel::core::StringPref spotColorPrefixPref;
    zel::core::StringPref presetsPathPref;
    zel::core::StringPref omittedColorsPref;
    zel::core::StringPref customDateFormatPref;
};

// The one settings object, made by the tag plug-in object while it is enabled.
extern krvPrefs* gKrvPrefs;

// The "spotSeparator" that the former bool "breaksInColors" stands for: a line feed for
// true, ", " for false.
std::int64_t spotSeparatorOfFormerKey(bool breaksInColors);

}  // namespace krv
