#include "plugin/TagPlugin.h"

namespace tag {

// The tag features hang off these phases; the plug-in does nothing in them yet.
void Plugin::onStartup() {}
void Plugin::onPostStartup() {}
void Plugin::onPreShutdown() {}
void Plugin::onShutdown() {}
void Plugin::destroy() {}

}  // namespace tag
