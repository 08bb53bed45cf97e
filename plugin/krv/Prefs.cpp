// Placeholders: the steps below arrive with the settings; until then the plug-in runs on
// the built-in values.
#include "plugin/krv/Prefs.h"

namespace krv {

krvPrefs* gKrvPrefs = nullptr;

krvBasePrefs::krvBasePrefs() = default;
krvBasePrefs::~krvBasePrefs() = default;
void krvBasePrefs::initDefaults() {}
void krvBasePrefs::openPreferences() {}
void krvBasePrefs::postStartup() {}
void krvBasePrefs::preShutdown() {}
void krvBasePrefs::shutdown() {}
void krvBasePrefs::load() {}
void krvBasePrefs::save() {}
void krvBasePrefs::reload() {}
void krvBasePrefs::saveNow() { save(); }
void krvBasePrefs::showWelcome() {}

krvPrefs::krvPrefs() = default;
krvPrefs::~krvPrefs() = default;
void krvPrefs::initDefaults() {}
void krvPrefs::openPreferences() {}
void krvPrefs::postStartup() {}
void krvPrefs::preShutdown() {}
void krvPrefs::shutdown() {}
void krvPrefs::load() {}
void krvPrefs::save() {}
void krvPrefs::loadDocumentSettings() {}
void krvPrefs::saveDocumentSettings() {}

}  // namespace krv
