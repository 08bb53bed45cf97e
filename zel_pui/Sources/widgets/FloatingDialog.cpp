#include "zel_pui/Sources/widgets/FloatingDialog.h"

#include "aip/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"

namespace zel::pui {

void FloatingDialog::refreshAll() {
    if (!zel::aip::globalsExist()) return;
    for (FloatingDialog* dialog : uiGlobals()->floatingDialogs) repaintWithTheme(dialog->window());
}

}  // namespace zel::pui
