// The floating dialog that shows the alerts queued while the host was starting, 30
// seconds after start-up.
#pragma once

namespace krv {

class krvBasePrefs;

// Builds the dialog, hidden; when the 30 seconds have already passed, shows it at once.
void buildAlertsDialog(krvBasePrefs& prefs);
// The 30-second callback: shows what is queued and from then on lets alerts through at
// once. Before the dialog is built the texts stay queued until it is.
void showQueuedAlerts(krvBasePrefs& prefs);
void hideAlertsDialog(krvBasePrefs& prefs);

}  // namespace krv
