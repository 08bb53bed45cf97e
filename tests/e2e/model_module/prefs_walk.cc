// The preferences object: a file of the walk's own in the temporary folder loaded, a value
// asked for and the version set, saved, loaded afresh and read back, and the file removed.
#include <windows.h>

#include <memory>
#include <string>

#include "core/prefs/PrefData.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/detail/__IntPrefsIterData.h"
#include "core/utils/Strings.h"
#include "tests/e2e/model_module/walk.h"

namespace modelwalk {

namespace {

// A file name of this process's own: walks may run side by side.
std::wstring preferencesPath() {
    wchar_t folder[MAX_PATH] = {};
    if (GetTempPathW(MAX_PATH, folder) == 0) return std::wstring();
    return std::wstring(folder) + L"model-walk-" + std::to_wstring(GetCurrentProcessId()) + L".json";
}

}  // namespace

void walkPreferences() {
    const std::wstring widePath = preferencesPath();
    if (widePath.empty()) return note("no temporary folder");
    const std::string path = zel::utils::wideToUtf8(widePath);
    {
        zel::core::Preferences preferences;
        Line() << "prefs loaded " << preferences.load(path) << " null " << preferences.isNull();
        std::unique_ptr<zel::core::PrefData> pref;
        Line() << "prefs item absent " << !preferences.item("Model Walk", pref) << " set version "
               << preferences.setVersionNumber(3) << " " << preferences.setVersionString("3.0");
        std::unique_ptr<zel::core::__IntPrefsIterData> members(preferences.iterator());
        Line() << "prefs saved " << preferences.save(path) << " count " << preferences.saveCount();
    }
    zel::core::Preferences again;
    Line() << "prefs again " << zel::core::loadPreferencesFile(path, again) << " version " << again.versionNumber()
           << " \"" << again.versionString() << "\" count " << again.saveCount();
    DeleteFileW(widePath.c_str());
}

}  // namespace modelwalk
