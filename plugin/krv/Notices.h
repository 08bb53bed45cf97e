// The maker's notices: the host-version check and the queue of alerts that wait for the
// host to be ready.
#pragma once

#include <string>

namespace krv {

// Sets `enabled`, or clears it when this host version is to be left alone; queues the
// notice once per host version that the plug-in was not built for.
void checkHostVersion(const std::string& pluginName);
// Held for the alerts dialog until the queue has been shown, then shown at once.
void queueAlert(std::string text);
// The queued alerts have been shown: a version notice among them is recorded as seen.
void recordVersionNoticeShown();

}  // namespace krv
