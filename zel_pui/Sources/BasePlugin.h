// The UI plug-in layer: owns the UI globals record (the middle link of the globals
// chain), re-themes the open windows when the host's UI brightness changes, closes
// pop-up panels when a tool is selected or deselected, and adds the UI clean-up to the
// lifecycle phases.
#pragma once
#include "aip/BasePlugin.h"

namespace zel::pui {

class BasePlugin : public zel::aip::BasePlugin {
public:
    BasePlugin(SPPluginRef pluginRef, const std::string& name);
    ~BasePlugin() override;

    static BasePlugin* instance();

    std::uint32_t startup() override;
    std::uint32_t postStartup() override;
    std::uint32_t preShutdown() override;
    std::uint32_t shutdown() override;
    void toolSelect() override;
    void toolDeselect() override;

    // Run by the host's "AI UI Brightness Changed Notifier".
    virtual void uiBrightnessChanged();

protected:
    // The intermediate layer is the UI layer's instance too.
    static void setInstance(BasePlugin* plugin);
};

}  // namespace zel::pui
