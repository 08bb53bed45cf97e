/*
 * Shows one borderless pop-up next to its opener, but only while the UI globals' registry of
 * borderless panels still lists it; a pop-up deleted elsewhere is forgotten instead of touched.
 * place makes or resizes and moves the pop-up, open then fills and shows it, and drop empties and
 * retires it. open does nothing until place has made one.
 */
#include "zel_pui/Sources/widgets/PopupOpener.h"

#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/Panel.h"

namespace zel::pui {

BorderlessPanel* PopupOpener::live() {
    PluginGlobals* globals = uiGlobals();
    if (popup_ != nullptr && (globals == nullptr || !globals->borderlessPanels.contains(popup_))) popup_ = nullptr;
    return popup_;
}

void PopupOpener::drop() {
    BorderlessPanel* popup = live();
    // Forgotten before it is retired, so a call made during the retirement finds no pop-up.
    popup_ = nullptr;
    if (popup == nullptr) return;
    popup->setContents(nullptr);
    retire(popup);
}

bool PopupOpener::closeIfOpen() {
    BorderlessPanel* popup = live();
    if (popup == nullptr || !(popup->isVisible() || popup->withinReopenGuard())) return false;
    popup->close();
    return true;
}

void PopupOpener::place(const Window& placed, const Panel& source, const zel::aip::Point& origin) {
    const zel::aip::Rect frame = source.frame();
    // A 200 by 100 source makes a 206 by 106 pop-up.
    const zel::aip::Size size(frame.size.width + kMargins, frame.size.height + kMargins);
    if (live() == nullptr) {
        popup_ = new BorderlessPanel(placed.type() == kModalDialogWindow, zel::aip::Point(0, 0), size);
    } else {
        popup_->setSize(size);
    }
    popup_->setPosition(origin);
}

void PopupOpener::open(Panel* source, BorderlessPanel* parent, Widget* focus) {
    if (live() == nullptr) return;
    popup_->setContents(source);
    // Before show: a modal pop-up's show returns only once it has closed, and may have
    // been retired by then.
    popup_->setParentPanel(parent);
    popup_->show(focus);
}

BorderlessPanel* PopupOpener::parentFor(const Window* placed) {
    if (placed == nullptr || placed->type() != kBorderlessPanelWindow) return nullptr;
    BorderlessPanel* parent = BorderlessPanel::visibleWithWindow(placed);
    if (parent != nullptr) parent->setIgnoreNextDeactivation(true);
    return parent;
}

}  // namespace zel::pui
