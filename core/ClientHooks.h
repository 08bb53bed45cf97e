// The hooks a client of the framework defines: the entry point calls the setup hook
// once, right after it has created the plug-in object, and the teardown hook after the
// shutdown phase, before the object is deleted.
#pragma once

namespace zel::core { class Plugin; }

namespace tag {

// Creates the client and registers its lifecycle callbacks; false is reported as a plug-in error.
bool pluginSetup(zel::core::Plugin* plugin);
void pluginTeardown(zel::core::Plugin* plugin);

}  // namespace tag
