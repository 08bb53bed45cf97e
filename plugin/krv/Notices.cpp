/*
 * Checks the host's major version against the one the plug-in targets and queues a notice when
 * they differ. A host preference under a per-plug-in prefix decides what happens: 0 or unread
 * queues the notice once, 2 disables the plug-in, and any other value lets it run silently.
 * queueAlert holds texts until the alerts dialog sets alertsReady. recordVersionNoticeShown then
 * stores 1 under the prefix, so the notice is not queued again.
 */
#include "plugin/krv/Notices.h"

#include <cstdint>
#include <utility>

#include "core/Illustrator.h"
#include "core/prefs/HostPreferences.h"
#include "core/ui/Alerts.h"
#include "plugin/krv/Globals.h"
#include "plugin/krv/Text.h"

namespace krv {

namespace {

constexpr std::int32_t kTargetVersion = 30;
const char kLaunchedSuffix[] = "launchedThisVersion";
constexpr std::int32_t kNotShown = 0;
constexpr std::int32_t kStayInert = 2;

std::string versionNotice(const std::string& pluginName, std::int32_t hostVersion) {
    std::string text =
        "The $PluginName plugin was built for Adobe Illustrator version $targetVer; you are running version "
        "$appVer. You may remove it from the plugins folder if it fails to function properly. It is recommended "
        "that you download the correct version of this plugin at:\nhttps://www.kestrov.example/downloads/plugins.";
    text = replaceAll(text, "$PluginName", pluginName);
    text = replaceAll(text, "$targetVer", numberToText(kTargetVersion, -1));
    return replaceAll(text, "$appVer", numberToText(hostVersion, -1));
}

}  // namespace

void checkHostVersion(const std::string& pluginName) {
    // Enabled unless the stored value says to stay inert.
    gKrvGlobals.enabled = true;
    zel::core::Illustrator* host = zel::core::Illustrator::instance();
    const std::int32_t hostVersion = host->majorVersion();
    if (hostVersion != kTargetVersion) {
        // For a plug-in named "X", the prefix is "KrvX-30".
        const std::string prefix = "Krv" + pluginName + "-" + numberToText(kTargetVersion, -1);
        std::int32_t launched = kNotShown;
        const zel::core::HostPreferences* preferences = host->hostPreferences();
        // A missing preferences object or a failed read leaves the value at 0, so the notice is
        // queued.
        if (preferences != nullptr) preferences->getInteger(prefix, kLaunchedSuffix, launched);
        if (launched == kNotShown) {
            // Before the host is up an alert shows nothing: the notice waits in the queue and
            // counts as seen only once the queue has been shown.
            queueAlert(versionNotice(pluginName, hostVersion));
            gKrvGlobals.versionNoticePrefix = prefix;
        } else if (launched == kStayInert) {
            // Returns before the help colours are loaded.
            gKrvGlobals.enabled = false;
            return;
        }
    }
    gKrvGlobals.loadHelpColors();
}

void queueAlert(std::string text) {
    if (gKrvGlobals.alertsReady) zel::core::alerts::message(text);
    else gKrvGlobals.queuedAlerts.push_back(std::move(text));
}

void recordVersionNoticeShown() {
    // The prefix is set only when the notice was queued this session, so nothing is written
    // otherwise.
    if (gKrvGlobals.versionNoticePrefix.empty()) return;
    if (const zel::core::HostPreferences* preferences = zel::core::Illustrator::instance()->hostPreferences()) {
        preferences->putInteger(gKrvGlobals.versionNoticePrefix, kLaunchedSuffix, 1);
    }
    // Cleared so the record is written only once per session.
    gKrvGlobals.versionNoticePrefix.clear();
}

}  // namespace krv
