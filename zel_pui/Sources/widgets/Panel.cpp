#include "zel_pui/Sources/widgets/Panel.h"

#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"

namespace zel::pui {

void Panel::refreshAll() {
    PluginGlobals* globals = uiGlobals();
    if (globals == nullptr) return;
    for (Panel* panel : globals->panels) {
        if (panel->window() != nullptr) panel->window()->refreshWidgets();
    }
}

}  // namespace zel::pui
