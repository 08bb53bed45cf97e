// The maker's base settings object: the plug-in's preference file, the settings of the
// periodic update check, the shell's dialogs and the lifecycle steps the plug-in object
// calls at start-up, post-start-up, pre-shutdown and shutdown.
#pragma once

#include <cstdint>
#include <string>

#include "core/http/InternetGET.h"
#include "core/menus/MenuGroup.h"
#include "core/menus/MenuItem.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/ValuePrefs.h"
#include "core/ui/Checkbox.h"
#include "core/ui/FloatingDialog.h"
#include "core/ui/Label.h"
#include "core/ui/ModalDialog.h"
#include "core/ui/TextField.h"
#include "core/ui/TextView.h"

namespace krv {

class krvBasePrefs {
public:
    krvBasePrefs();
    krvBasePrefs(const krvBasePrefs&) = delete;
    krvBasePrefs& operator=(const krvBasePrefs&) = delete;
    virtual ~krvBasePrefs();

    virtual void initDefaults();
    virtual void openPreferences();
    virtual void postStartup();
    virtual void preShutdown();
    virtual void shutdown();
    virtual void load();
    virtual void save();
    virtual void reload();
    virtual void saveNow();
    virtual void showWelcome();

    // The one-shot callbacks scheduled at start-up and the alerts dialog's OK button.
    void alertsDue();
    void autoUpdateCheckDue();
    void alertsOkClicked();

    // The update check (UpdateCheck.cpp). `asked`: the user asked for it.
    void checkForUpdate(bool asked);
    void onUpdateReply();
    void onUpdateFailed();
    void nextUpdateCheckDue();
    void onAutoCheckToggled();
    void onCheckIntervalEdited();
    void onCheckIntervalChanged();
    void onNotNowClicked();
    void downloadUpdate();

    // The preference file did not exist when it was opened at this start-up.
    bool firstRun = false;
    bool autoCheckStarted = false;
    zel::core::StringPref vCheckDuePref;
    zel::core::NumberPref vCheckFreqPref;
    zel::core::BoolPref autoVCheckPref;
    zel::core::Preferences prefs;
    // Empty until a preference file path has been formed: nothing is read or written then.
    std::string prefsPath;
    zel::core::MenuGroup menuGroup;
    zel::core::MenuItem menuItem;
    // Days between automatic update checks.
    std::int32_t checkInterval = 30;
    bool checkDue = false;
    bool autoCheck = false;
    // "Y-m-d"
    std::string checkDueDate;
    zel::core::ModalDialog updateDialog;
    std::string intervalText;
    zel::core::TextField intervalField;
    zel::core::Label statusLabel;
    zel::core::Checkbox autoCheckBox;
    std::string downloadUrl;
    std::string downloadName;
    // The version query in flight, owned; null when none runs. Only one runs at a time.
    zel::core::InternetGET* request = nullptr;
    bool manualCheck = false;
    zel::core::FloatingDialog alertsDialog;
    // The alerts dialog's text view, filled from the queue when the dialog is shown.
    zel::core::TextView alertsText;
    // The 30 seconds have passed before the alerts dialog was built: it shows once built.
    bool alertsOverdue = false;

private:
    // The one-shot callbacks bound to this object, cancelled when it goes.
    std::uint64_t alertsCallback_ = 0;
    std::uint64_t updateCheckCallback_ = 0;
};

}  // namespace krv
