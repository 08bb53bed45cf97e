#include "zel_pui/Sources/BasePlugin.h"

#include "aip/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"

namespace zel::pui {

namespace {
BasePlugin* theInstance = nullptr;
}

BasePlugin::BasePlugin(SPPluginRef pluginRef, const std::string& name) : zel::aip::BasePlugin(pluginRef, name) {
    if (theInstance == nullptr) theInstance = this;
    if (zel::aip::PluginGlobals* root = zel::aip::PluginGlobals::existing()) root->uiRecord = new PluginGlobals;
}

BasePlugin::~BasePlugin() {
    // From here on the framework's globals no longer exist; the core block stays behind.
    if (zel::aip::PluginGlobals* root = zel::aip::PluginGlobals::existing()) {
        delete root->uiRecord;
        root->uiRecord = nullptr;
    }
    if (theInstance == this) theInstance = nullptr;
}

BasePlugin* BasePlugin::instance() { return theInstance; }

}  // namespace zel::pui
