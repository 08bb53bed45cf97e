// The framework's globals chain (implementation globals -> UI record -> core block) built
// by hand, for code that needs the globals but not a host.
#pragma once
#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"

namespace zel_test {

class GlobalsChain {
public:
    GlobalsChain() {
        ui_.core = &core_;
        setComplete(true);
    }
    ~GlobalsChain() { zel::aip::PluginGlobals::destroy(); }
    GlobalsChain(const GlobalsChain&) = delete;
    GlobalsChain& operator=(const GlobalsChain&) = delete;

    zel::core::PluginGlobals& core() { return core_; }
    // Incomplete, the core block is out of reach, as after the UI layer has gone.
    void setComplete(bool complete) { zel::aip::PluginGlobals::instance()->uiRecord = complete ? &ui_ : nullptr; }

private:
    zel::pui::PluginGlobals ui_;
    zel::core::PluginGlobals core_;
};

}  // namespace zel_test
