// The framework's globals chain (implementation globals -> UI record -> core block) as the
// plug-in layers build it, for tests of single services without a running plug-in.
#pragma once
#include <windows.h>

#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/SuitePointers.h"
#include "core/detail/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"

// With a host's basic suite, suites are acquired from that host and released to it
// before the basic suite is forgotten.
class FrameworkGlobals {
public:
    explicit FrameworkGlobals(SPBasicSuite* basic = nullptr) {
        sSPBasic = basic;
        zel::aip::PluginGlobals::instance()->uiRecord = &uiRecord_;
        uiRecord_.core = &core;
    }
    ~FrameworkGlobals() {
        zel::aip::Suite::releaseAll();
        sSPBasic = nullptr;
        for (auto& [name, font] : core.platformFonts) delete font;
        zel::aip::PluginGlobals::instance()->uiRecord = nullptr;
        zel::aip::PluginGlobals::destroy();
    }
    FrameworkGlobals(const FrameworkGlobals&) = delete;
    FrameworkGlobals& operator=(const FrameworkGlobals&) = delete;

    zel::core::PluginGlobals core;

private:
    zel::pui::PluginGlobals uiRecord_;
};
