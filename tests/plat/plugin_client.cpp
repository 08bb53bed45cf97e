// The framework client of the plat tests that run a plug-in in a simulated host: it
// registers no callbacks of its own.
#include "core/ClientHooks.h"

namespace tag {

bool pluginSetup(zel::core::Plugin*) { return true; }

void pluginTeardown(zel::core::Plugin*) {}

}  // namespace tag
