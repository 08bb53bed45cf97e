// The periodic update check and its dialog.
#pragma once

namespace krv {

class krvBasePrefs;

// The automatic check, 90 seconds after start-up.
void startAutoUpdateCheck(krvBasePrefs& prefs);
void buildUpdateDialog(krvBasePrefs& prefs);

}  // namespace krv
