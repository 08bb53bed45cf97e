#include "zel_pui/Sources/PluginGlobals.h"

#include "aip/PluginGlobals.h"

namespace zel::pui {

PluginGlobals* uiGlobals() {
    zel::aip::PluginGlobals* root = zel::aip::PluginGlobals::existing();
    return root != nullptr ? root->uiRecord : nullptr;
}

}  // namespace zel::pui
