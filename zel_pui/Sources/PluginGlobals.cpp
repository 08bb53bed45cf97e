/*
 * Defines the UI record's lifetime (it owns only its SVG pictures), its lookup through the core
 * globals, and the one explicit instantiation of its window lists.
 */
#include "zel_pui/Sources/PluginGlobals.h"

#include "aip/PluginGlobals.h"
#include "zel_pui/Sources/ui/SvgPicture.h"

namespace zel::pui {

PluginGlobals::PluginGlobals() = default;
PluginGlobals::~PluginGlobals() { delete svgPictures; }

PluginGlobals* uiGlobals() {
    zel::aip::PluginGlobals* root = zel::aip::PluginGlobals::existing();
    // Null both when the core globals are missing and when no UI record hangs on them.
    return root != nullptr ? root->uiRecord : nullptr;
}

}  // namespace zel::pui

namespace zel::utils {
template class List<pui::FloatingDialog*>;
template class List<pui::ModalDialog*>;
template class List<pui::BorderlessPanel*>;
template class List<pui::ControlBar*>;
template class List<pui::Panel*>;
}  // namespace zel::utils
