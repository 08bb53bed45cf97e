// The UI layer's globals record: the middle link of the framework's globals chain.
// Its first field leads to the core block.
#pragma once

namespace zel::core { struct PluginGlobals; }

namespace zel::pui {

struct PluginGlobals {
    zel::core::PluginGlobals* core = nullptr;  // set by the intermediate plug-in layer
};

}  // namespace zel::pui
