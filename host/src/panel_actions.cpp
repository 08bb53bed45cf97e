// What a user does with the plug-ins' panels: show, hide, close, resize, the flyout menu,
// and the brightness of the user interface the panels are drawn in.
#include <stdexcept>

#include <windows.h>

#include <aihost/application.h>
#include <aihost/panels.h>
#include <aihost/utf.h>

namespace aihost {

namespace {

// Throws invalid_argument for a handle Panels does not know, so callers stop before tracing or
// changing anything.
HostPanel& livePanel(Panels& panels, AIPanelRef panel) {
    HostPanel* found = panels.find(panel);
    if (!found) throw std::invalid_argument("aihost: no panel " + handles::label(panel));
    return *found;
}

// Fails in two ways: the panel is unknown, or its flyout handle finds no menu.
HostFlyoutMenu& flyoutOf(Panels& panels, AIPanelRef panel) {
    HostFlyoutMenu* menu = panels.findMenu(livePanel(panels, panel).flyout);
    if (!menu) throw std::invalid_argument("aihost: panel " + handles::label(panel) + " has no flyout menu");
    return *menu;
}

// The trace name, built from the handle label and the quoted UTF-8 title. It throws for an unknown
// panel, like livePanel.
std::string named(Panels& panels, AIPanelRef panel) {
    return handles::label(panel) + " " + utf::quote(utf::encodeUtf8(livePanel(panels, panel).title));
}

const char* brightnessName(UIBrightness level) {
    switch (level) {
        case UIBrightness::Dark:
            return "dark";
        case UIBrightness::MediumDark:
            return "medium-dark";
        case UIBrightness::MediumLight:
            return "medium-light";
        case UIBrightness::Light:
            return "light";
    }
    // Reached only for a value outside the four enumerators.
    return "medium-dark";
}

}  // namespace

std::vector<PanelView> Application::panels() {
    Panels& panels = Panels::of(*this);
    std::vector<PanelView> out;
    for (AIPanelRef panel : panels.all()) out.push_back(panels.view(panel));
    return out;
}

// The UTF-8 title is decoded before Panels compares it.
AIPanelRef Application::findPanel(std::string_view title) {
    return Panels::of(*this).findByTitle(utf::decodeUtf8(title));
}

void Application::showPanel(AIPanelRef panel) {
    Panels& panels = Panels::of(*this);
    trace("panel show " + named(panels, panel));
    panels.setShown(panel, true);
}

void Application::hidePanel(AIPanelRef panel) {
    Panels& panels = Panels::of(*this);
    trace("panel hide " + named(panels, panel));
    panels.setShown(panel, false);
}

// Differs from hidePanel only in the traced word: both just clear the shown flag.
void Application::closePanel(AIPanelRef panel) {
    Panels& panels = Panels::of(*this);
    trace("panel close " + named(panels, panel));
    panels.setShown(panel, false);
}

bool Application::resizePanel(AIPanelRef panel, AIReal width, AIReal height) {
    Panels& panels = Panels::of(*this);
    const bool resizable = livePanel(panels, panel).resizable;
    // A refused resize is still traced, marked as refused, and its size is never applied.
    trace("panel resize " + named(panels, panel) + (resizable ? "" : " -> not resizable"));
    if (!resizable) return false;
    panels.applySize(panel, {width, height});
    return true;
}

std::vector<FlyoutItemView> Application::openFlyout(AIPanelRef panel) {
    Panels& panels = Panels::of(*this);
    // Called only for its throw, so that a panel without a flyout fails before the trace and
    // before the opening procedure runs.
    flyoutOf(panels, panel);
    trace("flyout open " + named(panels, panel));
    panels.runFlyoutOpening(panel);
    // The procedure may have changed the items, or destroyed the menu.
    std::vector<FlyoutItemView> items;
    // The panel is looked up again because the opening procedure may have destroyed it; an empty
    // list is then returned.
    HostPanel* found = panels.find(panel);
    const HostFlyoutMenu* menu = found ? panels.findMenu(found->flyout) : nullptr;
    if (!menu) return items;
    for (const HostFlyoutItem& item : menu->items)
        items.push_back({utf::encodeUtf8(item.text), item.separator, item.enabled, item.mark});
    return items;
}

bool Application::chooseFlyoutItem(AIPanelRef panel, std::int32_t item) {
    Panels& panels = Panels::of(*this);
    const HostFlyoutMenu& menu = flyoutOf(panels, panel);
    // Items are numbered from 1: with 3 items, 1 to 3 are accepted and item 3 reads index 2, while
    // 0 and 4 throw.
    if (item < 1 || std::size_t(item) > menu.items.size())
        throw std::invalid_argument("aihost: the flyout menu of panel " + handles::label(panel) + " has no item " +
                                    std::to_string(item));
    const HostFlyoutItem& chosen = menu.items[std::size_t(item) - 1];
    const bool choosable = !chosen.separator && chosen.enabled;
    trace("flyout choose " + named(panels, panel) + " " + std::to_string(item) +
          (chosen.separator ? " -> separator"
           : chosen.enabled ? ""
                            : " -> disabled"));
    // Separators and disabled items are traced with the reason and return false without running
    // anything. The procedure gets the 1-based number.
    if (choosable) panels.runFlyoutItem(panel, ASUInt32(item));
    return choosable;
}

SPErr Application::setBrightness(UIBrightness level) {
    trace(std::string("brightness ") + brightnessName(level));
    // Stored before the redraw so that frames and clients repainting read the new level when
    // choosing colours.
    settings_.brightness = level;
    for (const PanelView& panel : panels())
        if (panel.frame != nullptr)
            RedrawWindow(static_cast<HWND>(panel.frame), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    // The notifier's error is what the caller gets back.
    return fireNotifier("AI UI Brightness Changed Notifier");
}

}  // namespace aihost
