/*
 * Owns the plug-in's preference file and the update-check settings kept in it, and steps through
 * the plug-in's lifecycle. openPreferences schedules the alerts callback (30 s) and the
 * update-check callback (90 s), finds or makes the plug-in folder, loads the file, reads the
 * settings and writes them back. postStartup builds the alerts and update dialogs, and preShutdown
 * saves before destroying them. prefsPath gates every later save and reload, so a failed start
 * leaves the file untouched.
 */
#include "plugin/krv/BasePrefs.h"

#include "core/Callback.h"
#include "core/events/ScheduledCallback.h"
#include "core/files/Files.h"
#include "core/time/Date.h"
#include "core/ui/Alerts.h"
#include "plugin/krv/AlertsDialog.h"
#include "plugin/krv/Folders.h"
#include "plugin/krv/Notices.h"
#include "plugin/krv/Text.h"
#include "plugin/krv/UpdateCheck.h"

namespace krv {

namespace {

constexpr double kAlertsDelaySeconds = 30;
constexpr double kAutoUpdateCheckDelaySeconds = 90;
constexpr std::int32_t kDefaultCheckInterval = 30;
constexpr std::int32_t kFullAccess = 0777;
const char kDateFormat[] = "Y-m-d";

std::string todayText() { return zel::core::Date::today().format(kDateFormat); }

}  // namespace

krvBasePrefs::krvBasePrefs() = default;

krvBasePrefs::~krvBasePrefs() {
    // Cancels callbacks still pending; each callback zeroes its own handle when it runs, so a used
    // one is not cancelled again.
    zel::core::cancelScheduledCallback(alertsCallback_);
    zel::core::cancelScheduledCallback(updateCheckCallback_);
    delete request;
}

void krvBasePrefs::initDefaults() {
    checkInterval = kDefaultCheckInterval;
    checkDueDate = todayText();
    // Compares today with the date just set to today, so after the defaults a check is always due.
    checkDue = zel::core::Date::today() >= zel::core::Date(checkDueDate);
    manualCheck = false;
    autoCheckStarted = false;
}

void krvBasePrefs::openPreferences() {
    updateCheckCallback_ = zel::core::scheduleCallback(
        zel::core::__Callback<krvBasePrefs>(this, &krvBasePrefs::autoUpdateCheckDue), kAutoUpdateCheckDelaySeconds);
    alertsCallback_ = zel::core::scheduleCallback(
        zel::core::__Callback<krvBasePrefs>(this, &krvBasePrefs::alertsDue), kAlertsDelaySeconds);
    firstRun = false;
    // The path is kept only once it names the file: a path that stops at a folder that is
    // missing would have the file written in the folder's place.
    std::string folder = zel::core::appDataFolderPath(kMakerFolderName, true);
    // Stops with prefsPath empty when the maker folder is not there, so nothing is read or saved
    // this session.
    if (!folderExists(folder)) return;
    folder += kPluginFolderSuffix;
    // Makes the folder only when nothing is at that path. A failed creation alerts but still goes
    // on to the check below, which reports it again.
    if (!zel::core::pathExists(folder) && !zel::core::createFolder(folder, kFullAccess)) {
        zel::core::alerts::message(
            "Plaqet: There was an error creating the preferences directory. Please report this as a bug.");
    }
    // Also fails when a file, not a folder, has the folder's name.
    if (!folderExists(folder)) {
        zel::core::alerts::message(
            "Plaqet: There was an error verifying the preferences location. Please report this as a bug.");
        return;
    }
    const std::string file = folder + "\\Preferences";
    // Taken before loading, so it tells whether the file existed at this start.
    firstRun = !zel::core::pathExists(file);
    if (!zel::core::loadPreferencesFile(file, prefs)) {
        zel::core::alerts::message(
            "Plaqet: There was an error loading the preferences file. Please report this as a bug.");
        return;
    }
    prefsPath = file;
    // The welcome text is queued, not shown, and appears with the other start-up alerts.
    if (firstRun) showWelcome();
    load();
    // Writes the settings straight back, so the values just read, and any added by the getOrAdd
    // calls, are in the file.
    saveNow();
}

void krvBasePrefs::load() {
    // Without a loaded file each setting takes its default.
    const std::string today = todayText();
    // Falls back to today when the entry cannot be read or added, so a check becomes due.
    checkDueDate = prefs.getOrAddStringPref("vCheckDue", today, vCheckDuePref) ? vCheckDuePref.value() : today;
    // Stored as a real number and rounded to a whole count of days.
    checkInterval = prefs.getOrAddNumberPref("vCheckFreq", std::int64_t{kDefaultCheckInterval}, vCheckFreqPref)
                        ? roundToInt32(vCheckFreqPref.realValue())
                        : kDefaultCheckInterval;
    // A flag that cannot be read turns automatic checks on; a stored false turns them off.
    autoCheck = !prefs.getOrAddBoolPref("autoVCheck", true, autoVCheckPref) || autoVCheckPref.value();
    // A due date that is no date reads as 1970-01-01, so the check is due.
    checkDue = zel::core::Date::today() >= zel::core::Date(checkDueDate);
}

void krvBasePrefs::save() {
    vCheckDuePref.setValue(checkDueDate);
    vCheckFreqPref.setValue(std::int64_t{checkInterval});
    autoVCheckPref.setValue(autoCheck);
    // The values always reach the preference objects, but the file is written only once its path
    // was kept.
    if (!prefsPath.empty()) prefs.save(prefsPath);
}

void krvBasePrefs::reload() {
    if (prefsPath.empty()) return;
    // With no preferences object yet, the file is loaded from scratch; otherwise it is re-read
    // into the existing one.
    if (prefs.isNull()) zel::core::loadPreferencesFile(prefsPath, prefs);
    else prefs.load(prefsPath);
}

void krvBasePrefs::saveNow() { save(); }

void krvBasePrefs::postStartup() {
    buildAlertsDialog(*this);
    buildUpdateDialog(*this);
}

void krvBasePrefs::preShutdown() {
    // Saves before the dialogs go, while the object is still whole.
    saveNow();
    updateDialog.destroy();
    alertsDialog.destroy();
}

void krvBasePrefs::shutdown() {
    // A menu item that was never made is skipped.
    if (!menuItem.isEmpty()) menuItem.destroy();
}

void krvBasePrefs::showWelcome() {
    queueAlert("Welcome to Plaqet! \n\nPlease note that the plugin's About Box has buttons for "
               "online documentation and support.");
}

void krvBasePrefs::alertsDue() {
    // Zeroed before the work, so the destructor does not cancel a callback that has already run.
    alertsCallback_ = 0;
    showQueuedAlerts(*this);
}

void krvBasePrefs::autoUpdateCheckDue() {
    updateCheckCallback_ = 0;
    startAutoUpdateCheck(*this);
}

void krvBasePrefs::alertsOkClicked() { hideAlertsDialog(*this); }

}  // namespace krv
