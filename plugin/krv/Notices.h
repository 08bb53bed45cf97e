// The maker's notices: the host-version check and the queue of alerts that wait for the
// host to be ready.
#pragma once

#include <string>

namespace krv {

// Sets `enabled`, or clears it when this host version is to be left alone.
void checkHostVersion(const std::string& pluginName);
void queueAlert(std::string text);

}  // namespace krv
