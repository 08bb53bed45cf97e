// The UI plug-in layer: owns the UI globals record, the middle link of the globals chain.
#pragma once
#include "aip/BasePlugin.h"

namespace zel::pui {

class BasePlugin : public zel::aip::BasePlugin {
public:
    BasePlugin(SPPluginRef pluginRef, const std::string& name);
    ~BasePlugin() override;

    static BasePlugin* instance();
};

}  // namespace zel::pui
