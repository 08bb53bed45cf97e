#include "zel_pui/Sources/widgets/BorderlessPanel.h"

#include "zel_pui/Sources/widgets/ControlBar.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"

namespace zel::pui {

BorderlessPanel::~BorderlessPanel() {
    if (PluginGlobals* globals = uiGlobals()) globals->borderlessPanels.removeAll(this);
    delete window_;
    delete dialog_;
}

void BorderlessPanel::close() {
    if (dialog_ == nullptr) return;
    if (modal_) {
        dialog_->EndDialog(0);
    } else {
        dialog_->ShowWindow(SW_HIDE);
    }
}

void BorderlessPanel::closeAll() {
    PluginGlobals* globals = uiGlobals();
    if (globals == nullptr) return;
    for (BorderlessPanel* panel : globals->borderlessPanels) panel->close();
}

void BorderlessPanel::refreshAll() {
    PluginGlobals* globals = uiGlobals();
    if (globals == nullptr) return;
    for (BorderlessPanel* panel : globals->borderlessPanels) repaintWithTheme(panel->window_);
}

void refreshAllControlBars() {
    PluginGlobals* globals = uiGlobals();
    if (globals == nullptr) return;
    for (ControlBar* bar : globals->controlBars) {
        if (bar->window() != nullptr) bar->window()->refreshWidgets();
    }
}

}  // namespace zel::pui
