#include "plugin/PresetFolder.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "core/files/Files.h"
#include "core/ui/Alerts.h"
#include "core/utils/Strings.h"
#include "plugin/PresetFile.h"
#include "plugin/krv/Folders.h"
#include "plugin/krv/Globals.h"

namespace tag {

namespace {

constexpr std::size_t kShortestPresetFileName = 12;
constexpr std::size_t kLongestPresetName = 120;
// A preset is 27 short lines; a file far beyond that is not one, and is never read.
constexpr std::int64_t kLargestPresetFile = 1 << 20;
const char kRefusedCharacters[] = "\\/:*?\"<>|";

bool isControlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

std::string trimmed(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// The files (not folders) whose names mark them as presets; a backup copy with a further
// extension still counts.
void keepPresetFiles(const std::string& folder, std::vector<std::string>& names) {
    std::erase_if(names, [&](const std::string& name) {
        return name.size() < kShortestPresetFileName || name.find(kPresetFileExtension) == std::string::npos ||
               krv::folderExists(folder + "\\" + name);
    });
}

// Whether two names are one to the product's file system, which compares them as the
// platform does: by code unit, ignoring case.
bool sameIgnoringCase(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// A digit or a superscript one, two or three: the ports' numbers.
bool isPortNumber(std::wstring_view text) {
    if (text.size() != 1) return false;
    const wchar_t c = text[0];
    return (c >= L'0' && c <= L'9') || c == L'\u00b9' || c == L'\u00b2' || c == L'\u00b3';
}

// The platform opens a device for such a name whatever extension follows it, and drops the
// spaces before the extension.
bool isDeviceName(const std::string& name) {
    const std::wstring wide = zel::utils::utf8ToWide(name.substr(0, name.find('.')));
    const std::wstring_view stem = std::wstring_view(wide).substr(0, wide.find_last_not_of(L' ') + 1);
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL"})
        if (sameIgnoringCase(stem, device)) return true;
    if (stem.size() < 3) return false;
    const std::wstring_view prefix = stem.substr(0, 3);
    return (sameIgnoringCase(prefix, L"COM") || sameIgnoringCase(prefix, L"LPT")) && isPortNumber(stem.substr(3));
}

// The file of the preset name in the folder: the one already there whose name differs in
// case only, else a new one.
std::string presetFileIn(const std::string& folder, const std::string& name) {
    const std::wstring wanted = zel::utils::utf8ToWide(name + kPresetFileExtension);
    std::vector<std::string> names;
    if (zel::core::listFolder(folder, names)) {
        for (const std::string& each : names)
            if (sameIgnoringCase(zel::utils::utf8ToWide(each), wanted)) return folder + "\\" + each;
    }
    return presetFilePath(folder, name);
}

// Asks before a file that exists is replaced.
bool writePresetAsking(const std::string& file, const Preset& preset) {
    if (zel::core::pathExists(file) &&
        zel::core::alerts::confirm("File exists. OK to overwrite " + preset.name + "?") !=
            zel::core::alerts::DefaultResult) {
        return false;
    }
    // The writer fills a temporary file beside and renames it over the old one, so a write
    // that fails half-way leaves the old preset whole.
    return zel::core::writeFile(file, formatPreset(preset));
}

bool canSave(const Preset& preset) {
    return krv::folderExists(gKrvGlobals.presetsPath) && isUsablePresetName(preset.name);
}

}  // namespace

bool isUsablePresetName(const std::string& name) {
    const std::string bare = trimmed(name);
    if (bare.empty() || bare == "." || bare == ".." || name.size() > kLongestPresetName) return false;
    return name.find_first_of(kRefusedCharacters) == std::string::npos &&
           std::none_of(name.begin(), name.end(), isControlCharacter) && !isDeviceName(name);
}

bool loadPresets(std::vector<ListedPreset>& presets) {
    presets.clear();
    std::string& folder = gKrvGlobals.presetsPath;
    if (!krv::folderExists(folder)) {
        const std::string standard = krv::standardPresetsFolder();
        if (!krv::folderExists(standard)) return false;
        folder = standard;
    }
    std::vector<std::string> names;
    if (!zel::core::listFolder(folder, names)) return false;
    if (names.empty()) {
        savePreset(defaultPreset());
        if (!zel::core::listFolder(folder, names)) return false;
    }
    keepPresetFiles(folder, names);
    if (names.empty()) {
        savePreset(defaultPreset());
        names.push_back(defaultPreset().name + kPresetFileExtension);
    }
    for (const std::string& name : names) {
        const std::string file = folder + "\\" + name;
        if (zel::core::fileSize(file) > kLargestPresetFile) continue;
        presets.push_back({parsePreset(zel::core::readFile(file)), file});
    }
    return true;
}

bool savePreset(const Preset& preset) {
    return canSave(preset) && writePresetAsking(presetFileIn(gKrvGlobals.presetsPath, preset.name), preset);
}

bool renamePreset(const ListedPreset& listed, const Preset& renamed) {
    if (!canSave(renamed)) return false;
    const std::string file = presetFileIn(gKrvGlobals.presetsPath, renamed.name);
    if (file == listed.file) return zel::core::writeFile(file, formatPreset(renamed));
    // Only once the new file is written does the old one go, so a refused or failed save
    // loses nothing.
    if (!writePresetAsking(file, renamed)) return false;
    zel::core::moveToRecycleBin(listed.file);
    return true;
}

}  // namespace tag
