// The update check: the maker's server is asked which version of the plug-in is current,
// automatically 90 seconds after start-up when a check is due, or when the user asks from
// the About box (`krv::krvBasePrefs::checkForUpdate`); the update dialog shows the result.
#pragma once

namespace krv {

class krvBasePrefs;

// The automatic check, once per run of the host.
void startAutoUpdateCheck(krvBasePrefs& prefs);
// Post-start-up: the update dialog, hidden until an answer shows it.
void buildUpdateDialog(krvBasePrefs& prefs);

}  // namespace krv
