/*
 * Shows the alert texts queued during start-up in a floating dialog with one OK button.
 * buildAlertsDialog and showQueuedAlerts, the delayed callback, can come in either order.
 * prefs.alertsOverdue records a callback that came before the dialog existed, and building then
 * shows it at once. The queue and the alertsReady switch live in gKrvGlobals and are shared with
 * queueAlert.
 */
#include "plugin/krv/AlertsDialog.h"

#include "core/Callback.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/ui/Button.h"
#include "plugin/krv/BasePrefs.h"
#include "plugin/krv/Globals.h"
#include "plugin/krv/Notices.h"
#include "plugin/krv/Text.h"

namespace krv {

namespace {

constexpr double kDialogWidth = 330;
constexpr double kMargin = 20;
constexpr std::int32_t kDefaultButtonStyle = 20;
constexpr std::int32_t kReadOnly = 0;

// Blank lines separate the alerts, so every text stays its own paragraph.
std::string queuedText() { return join(gKrvGlobals.queuedAlerts, "\n\n"); }

}  // namespace

void buildAlertsDialog(krvBasePrefs& prefs) {
    prefs.alertsDialog = zel::core::FloatingDialog("Plaqet", zel::core::Size(kDialogWidth, 192));
    prefs.alertsText = zel::core::TextView(zel::core::Rect(20, 20, 290, 120), queuedText(), kReadOnly);
    prefs.alertsDialog.addWidget(prefs.alertsText);
    const zel::core::Rect text = prefs.alertsText.frame();
    // Placed 30 units below the text view's bottom edge, read from its actual frame.
    zel::core::Button ok(zel::core::Point(230, text.origin.y + text.size.height + 30), "OK", 80);
    ok.setStyle(kDefaultButtonStyle);
    ok.setClickCallback(zel::core::__Callback<krvBasePrefs>(&prefs, &krvBasePrefs::alertsOkClicked));
    prefs.alertsDialog.addWidget(ok);
    const zel::core::Rect button = ok.frame();
    // The height is fitted afterwards, so the dialog ends 20 units below the button.
    prefs.alertsDialog.setSize(zel::core::Size(kDialogWidth, button.origin.y + button.size.height + kMargin));
    if (prefs.alertsOverdue) showQueuedAlerts(prefs);
}

void showQueuedAlerts(krvBasePrefs& prefs) {
    // An empty dialog means it has not been built yet; alertsReady stays false, so new alerts keep
    // queuing.
    if (prefs.alertsDialog.isEmpty()) {
        prefs.alertsOverdue = true;
        return;
    }
    prefs.alertsOverdue = false;
    // With nothing queued, the dialog stays hidden, and only the switch below is set.
    if (!gKrvGlobals.queuedAlerts.empty()) {
        // Texts queued after the dialog was built are shown too.
        prefs.alertsText.setText(queuedText());
        prefs.alertsDialog.show();
        gKrvGlobals.queuedAlerts.clear();
        // Called only after the dialog has shown, so the version notice counts as seen only once
        // the user had it on screen.
        recordVersionNoticeShown();
    }
    // From here on, queueAlert shows each alert at once instead of queuing it.
    gKrvGlobals.alertsReady = true;
}

void hideAlertsDialog(krvBasePrefs& prefs) { prefs.alertsDialog.hide(); }

}  // namespace krv
