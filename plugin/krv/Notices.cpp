#include "plugin/krv/Notices.h"

#include "plugin/krv/Globals.h"

namespace krv {

// Placeholder until the notices are built: every host version is served.
void checkHostVersion(const std::string&) { gKrvGlobals.enabled = true; }

void queueAlert(std::string text) { gKrvGlobals.queuedAlerts.push_back(std::move(text)); }

}  // namespace krv
