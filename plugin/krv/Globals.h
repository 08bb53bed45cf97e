// The one process-wide state object: the maker's shell keeps its share in the base, the
// tag plug-in every tag setting in the derived class. Every part of the plug-in reads and
// writes the fields directly; `krv::krvPrefs::save` makes changes lasting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/Color.h"

class krvBaseGlobals {
public:
    krvBaseGlobals();
    krvBaseGlobals(const krvBaseGlobals& other) = default;
    krvBaseGlobals& operator=(const krvBaseGlobals& other);
    virtual ~krvBaseGlobals();

    // Reads the help colour from the host's "Krv" preferences.
    void loadHelpColors();

    bool enabled = false;
    std::vector<std::string> queuedAlerts;
    bool alertsReady = false;
    zel::core::Color helpColor;
    // The host-preference prefix under which the version notice is recorded as seen once
    // the queued alerts have shown it; empty when no notice waits.
    std::string versionNoticePrefix;
};

class krvGlobals : public krvBaseGlobals {
public:
    krvGlobals();
    krvGlobals(const krvGlobals& other) = default;
    krvGlobals& operator=(const krvGlobals& other);

    bool tagActive = true;
    bool newTextObjects = true;
    bool docName = true;
    bool docNameTruncate = false;
    bool docHideExtension = false;
    bool docPath = true;
    bool userName = true;
    bool saveDate = true;
    bool printDate = true;
    bool spotColorNames = true;
    bool spotNamesInColor = false;
    bool showSwatches = false;
    bool listDocFonts = true;
    bool breaksInFonts = true;
    bool showTime = true;
    bool dateMDY = true;
    bool compactPanel = false;
    bool useDocSettings = true;
    bool runScripts = false;
    bool useCustomDateFormat = false;

    // Load always sets the truncation length before anything reads it.
    std::int64_t docTruncateLength = 8;
    std::int64_t userNameFormat = 2;
    std::int64_t spotSeparator = 2;

    std::string presetName;  // preference key "presetNamePrf"
    std::string docNamePrefix;
    std::string docPathPrefix;
    std::string userNamePrefix;
    std::string saveDatePrefix;
    std::string printDatePrefix;
    std::string fontsPrefix;
    std::string spotColorPrefix;
    std::string presetsPath;
    std::string omittedColors = "DO NOT PRINT,dieline";
    std::string customDateFormat = "l, F d, Y, g:i a";
};

// The module's one instance; the tag plug-in object resets it to the built-in values.
extern krvGlobals gKrvGlobals;
