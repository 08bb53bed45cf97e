/*
 * Asks the maker's server for the plug-in's current version, without waiting for the answer, and
 * acts on the reply. A newer version, or a manual check, shows the update dialog. Unsupported or
 * unlisted products queue an alert. A failure is reported only when the user asked. The state in
 * krvBasePrefs is shared by every step: `request` is the single query in flight, `manualCheck`
 * says whether a user is waiting, and `checkDue`, `autoCheck`, `checkInterval` and `intervalText`
 * hold the schedule. showUpdateDialog fills widgets that buildUpdateDialog must have made first.
 * Both dialog buttons read the interval, set the next due date through nextUpdateCheckDue and
 * save.
 */
#include "plugin/krv/UpdateCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "core/Illustrator.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/time/Date.h"
#include "core/time/Duration.h"
#include "core/ui/Button.h"
#include "plugin/krv/BasePrefs.h"
#include "plugin/krv/Maker.h"
#include "plugin/krv/Notices.h"
#include "plugin/krv/Text.h"
#include "plugin/krv/VersionAnswer.h"

namespace krv {

namespace {

// The product code and version are joined into the query parameter, "PQLX23".
constexpr char kProductName[] = "Plaqet";
constexpr char kProductCode[] = "PQLX";
constexpr char kProductVersion[] = "23";
constexpr double kCurrentVersion = 25.11;
constexpr char kCurrentVersionText[] = "25.1.1";
// 30 is the fallback for an unreadable field and the threshold for the recommendation alert. The
// stored interval is kept between 1 and 180 by nextUpdateCheckDue.
constexpr std::int32_t kRecommendedInterval = 30;
constexpr std::int32_t kShortestInterval = 1;
constexpr std::int32_t kLongestInterval = 180;
constexpr std::int32_t kAltKey = 2;
constexpr std::int32_t kCentred = 20;
constexpr unsigned char kDeleteByte = 127;
constexpr unsigned char kUtf8MarkLeadByte = 239;

const std::string kCheckFailed = std::string("Software update check for Plaqet plugin failed. Please check ") +
                                 kMakerSiteName + " web site for a product update, then contact " +
                                 kMakerSupportAddress + " if this problem persists.";
const std::string kUnsupported = "This version of Plaqet is not currently supported.";
const std::string kNotListed =
    std::string("The plugin Plaqet is not currently listed. Please contact ") + kMakerSupportAddress + ".";
const std::string kRecommendation = "Update checks to this version of Plaqet are recommended at least every 30 days.";

using Callback = zel::core::__Callback<krvBasePrefs>;

std::string versionQueryUrl() {
    return std::string(kMakerServer) + "/check/currentversion.php?p=" + kProductCode + kProductVersion;
}

// "Plaqet23-29x64": the product, its version, the host's major version and the bit width.
std::string downloadNameFor(const zel::core::Illustrator& host) {
    return std::string(kProductName) + kProductVersion + "-" + std::to_string(host.majorVersion()) + "x" +
           std::to_string(host.architectureBits());
}

// The interval the field holds: 30 when it holds no number; above 30 the user is told that
// 30 is recommended, and the number stays.
void readIntervalField(krvBasePrefs& prefs) {
    double days = 0;
    // An empty field or one without a number falls back to 30. "45" keeps 45 but queues the
    // recommendation, and "7.9" becomes 7.
    if (!parseNumber(prefs.intervalField.text(), days) || std::isnan(days)) days = kRecommendedInterval;
    if (days > kRecommendedInterval) queueAlert(kRecommendation);
    // Cut toward zero, held inside 32 bits.
    prefs.checkInterval = roundToInt32(std::trunc(days));
}

// The dialog is refilled from the stored state, so edits abandoned earlier are dropped. Setting
// the next due date, which saves at once, means no automatic check runs again until the interval
// has passed.
void showUpdateDialog(krvBasePrefs& prefs, const std::string& status) {
    prefs.statusLabel.setText(status);
    prefs.intervalField.setText(prefs.intervalText);
    prefs.autoCheckBox.setChecked(prefs.autoCheck);
    if (prefs.autoCheck) prefs.intervalField.focus();
    else prefs.intervalField.blur();
    prefs.updateDialog.show();
    prefs.nextUpdateCheckDue();
    prefs.checkDue = false;
    prefs.manualCheck = false;
}

// A check that failed: the user who asked is told, an automatic check stays silent.
void reportFailedCheck(krvBasePrefs& prefs, const std::string& message) {
    if (prefs.manualCheck) queueAlert(message);
    prefs.manualCheck = false;
}

}  // namespace

void startAutoUpdateCheck(krvBasePrefs& prefs) {
    // This guard makes repeated calls do nothing after the first in a run.
    if (prefs.autoCheckStarted) return;
    prefs.autoCheckStarted = true;
    // Passing false marks the check as automatic, so failures stay silent.
    if (prefs.autoCheck && prefs.checkDue) prefs.checkForUpdate(false);
}

void krvBasePrefs::checkForUpdate(bool asked) {
    // One query at a time: asking again while one runs makes the running one the user's.
    if (request != nullptr) {
        manualCheck = manualCheck || asked;
        return;
    }
    // Each callback deletes the request and clears the pointer, which frees the slot for the next
    // check.
    manualCheck = asked;
    request = zel::core::InternetGET::createAsync(versionQueryUrl(), Callback(this, &krvBasePrefs::onUpdateReply),
                                                  Callback(this, &krvBasePrefs::onUpdateFailed));
    // The request may have answered and be gone when run returns.
    if (request != nullptr) request->run();
}

void krvBasePrefs::onUpdateReply() {
    // The guard ignores a callback that arrives after the request has already been released.
    if (request == nullptr) return;
    // The body is copied before the request is deleted.
    const std::string body = request->response();
    delete request;
    request = nullptr;
    const std::optional<VersionAnswer> answer = readVersionAnswer(body);
    if (!answer) {
        reportFailedCheck(*this, kCheckFailed);
        return;
    }
    // The shown text, at most 16 bytes, goes into the message.
    if (answer->number > kCurrentVersion) {
        showUpdateDialog(*this, std::string(kProductName) + " (version " + kCurrentVersionText +
                                    ") update is available: " + answer->shown);
        return;
    }
    // A manual check whose answer is not newer reports "up to date".
    if (manualCheck && answer->number > 0) {
        showUpdateDialog(*this, "Your Plaqet plugin is up to date.");
        return;
    }
    // The due date stays, so the next start-up asks again.
    if (answer->number == -1) queueAlert(kUnsupported);
    else if (answer->number == 0) queueAlert(kNotListed);
    else reportFailedCheck(*this, kCheckFailed);
    manualCheck = false;
}

void krvBasePrefs::onUpdateFailed() {
    if (request == nullptr) return;
    // The error text is read before the request is deleted.
    const std::string message =
        "Unable to establish internet connection to check for Plaqet plugin update: " + request->errorMessage();
    delete request;
    request = nullptr;
    reportFailedCheck(*this, message);
}

void krvBasePrefs::nextUpdateCheckDue() {
    // The interval is clamped before it is used: 0 becomes 1 and 400 becomes 180. The due date is
    // stored as "Y-m-d" text and saved at once.
    checkInterval = std::clamp(checkInterval, kShortestInterval, kLongestInterval);
    checkDueDate = (zel::core::Date::today() + zel::core::Duration(checkInterval)).format("Y-m-d");
    checkDue = false;
    saveNow();
}

void buildUpdateDialog(krvBasePrefs& prefs) {
    prefs.updateDialog = zel::core::ModalDialog("Update Plaqet", zel::core::Size(320, 200));
    prefs.statusLabel = zel::core::Label(zel::core::Point(20, 20), "An update to Plaqet plugin is available.", 270);
    prefs.statusLabel.setHeight(96);
    prefs.statusLabel.setBold(false);
    prefs.updateDialog.addWidget(prefs.statusLabel);

    prefs.autoCheckBox = zel::core::Checkbox(zel::core::Point(20, 132), "Check for updates every", 165,
                                             prefs.autoCheck ? zel::core::Checkbox::CheckedState
                                                             : zel::core::Checkbox::UncheckedState);
    prefs.autoCheckBox.setClickCallback(Callback(&prefs, &krvBasePrefs::onAutoCheckToggled));
    prefs.updateDialog.addWidget(prefs.autoCheckBox);

    // This text, for example "30" for an interval of 30, is what onCheckIntervalEdited puts back
    // after a rejected key.
    prefs.intervalText = numberToText(prefs.checkInterval, 0);
    prefs.intervalField = zel::core::TextField(zel::core::Point(184, 130), prefs.intervalText, 40);
    prefs.intervalField.setJustification(kCentred);
    // The field is editable only while the automatic check is on, and onAutoCheckToggled keeps it
    // that way.
    prefs.intervalField.setEnabled(prefs.autoCheck);
    prefs.intervalField.setValueChangingCallback(Callback(&prefs, &krvBasePrefs::onCheckIntervalEdited));
    prefs.intervalField.setValueChangedCallback(Callback(&prefs, &krvBasePrefs::onCheckIntervalChanged));
    prefs.updateDialog.addWidget(prefs.intervalField);

    const zel::core::Rect field = prefs.intervalField.frame();
    // The "days" label sits 4 units right of the field's frame.
    const zel::core::Label days(zel::core::Point(field.origin.x + field.size.width + 4, 132), "days", 36);
    prefs.updateDialog.addWidget(days);

    zel::core::Button notNow(zel::core::Point(20, 164), "Not Now", 135);
    notNow.setStyle(zel::core::Button::CancelStyle);
    notNow.setClickCallback(Callback(&prefs, &krvBasePrefs::onNotNowClicked));
    prefs.updateDialog.addWidget(notNow);

    zel::core::Button getUpdate(zel::core::Point(165, 164), "Get Update", 135);
    getUpdate.setStyle(zel::core::Button::DefaultStyle);
    getUpdate.setClickCallback(Callback(&prefs, &krvBasePrefs::downloadUpdate));
    prefs.updateDialog.addWidget(getUpdate);
}

void krvBasePrefs::onAutoCheckToggled() {
    // autoCheck is already off when the confirmation alert is queued.
    autoCheck = autoCheckBox.state() == zel::core::Checkbox::CheckedState;
    intervalField.setEnabled(autoCheck);
    if (autoCheck) {
        intervalField.focus();
        return;
    }
    intervalField.blur();
    queueAlert("Are you sure you want to disable this? " + kRecommendation);
}

// Only digits stay in the field: any other key puts back the text it had.
void krvBasePrefs::onCheckIntervalEdited() {
    const std::string key = intervalField.lastKey();
    if (key.empty()) return;
    const auto first = static_cast<unsigned char>(key[0]);
    // Only the key's first byte is tested. Digits, kDeleteByte and kUtf8MarkLeadByte accept the
    // field's new text. Any other key, such as "a", puts the last accepted text back.
    if ((first >= '0' && first <= '9') || first == kDeleteByte || first == kUtf8MarkLeadByte) {
        intervalText = intervalField.text();
    } else {
        intervalField.setText(intervalText);
    }
}

void krvBasePrefs::onCheckIntervalChanged() { intervalField.blur(); }

void krvBasePrefs::onNotNowClicked() {
    // The field is read before the due date is set, so the new interval counts: "400" queues the
    // recommendation and is clamped to 180.
    readIntervalField(*this);
    nextUpdateCheckDue();
    autoCheck = autoCheckBox.state() == zel::core::Checkbox::CheckedState;
    save();
    saveNow();
    updateDialog.dismiss();
}

// The download page opens in the browser at once: the browser fetches the file itself.
void krvBasePrefs::downloadUpdate() {
    // The modifier is read before the dialog is dismissed. The beta path is used when the kAltKey
    // bit is set.
    const bool beta = (zel::core::Illustrator::modifierKeys() & kAltKey) != 0;
    readIntervalField(*this);
    nextUpdateCheckDue();
    autoCheck = autoCheckBox.state() == zel::core::Checkbox::CheckedState;
    updateDialog.dismiss();
    saveNow();
    const zel::core::Illustrator& host = *zel::core::Illustrator::instance();
    const std::string betaSuffix = beta ? "_beta" : "";
    downloadName = downloadNameFor(host);
    // With the modifier held on a 64-bit host of major version 29, the path ends in
    // "/software/plugins/win_beta/Plaqet23-29x64_beta.zip".
    downloadUrl = std::string(kMakerServer) + "/software/plugins/win" + betaSuffix + "/" + downloadName + betaSuffix +
                  ".zip";
    host.openUrl(downloadUrl);
}

}  // namespace krv
