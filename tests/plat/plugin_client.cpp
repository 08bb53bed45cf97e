// The framework client of the plat tests that run a plug-in in a simulated host: it
// registers no callbacks of its own and keeps no state.
#include "core/ClientHooks.h"
#include "support/fixtures/fresh_process.h"

namespace tag {

bool pluginSetup(zel::core::Plugin*) { return true; }

void pluginTeardown(zel::core::Plugin*) {}

}  // namespace tag

void zel_test::resetClient() {}
