/*
 * Repaints the window of every registered modal dialog with the current theme, and does nothing
 * when the framework's globals are absent.
 */
#include "zel_pui/Sources/ui/ModalDialog.h"

#include "aip/PluginGlobals.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"

namespace zel::pui {

void ModalDialog::refreshAll() {
    if (!zel::aip::globalsExist()) return;
    for (ModalDialog* dialog : uiGlobals()->modalDialogs) repaintWithTheme(dialog->window());
}

}  // namespace zel::pui
