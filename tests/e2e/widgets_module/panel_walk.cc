// The panel walk: a resizable panel with icons, one widget of each kind and a flyout menu
// whose entries carry marks and a choice callback. The host's procedures (shown, hidden,
// resized, flyout item chosen) note what the panel reads when they run.
#include <optional>

#include "core/Callback.h"
#include "core/geo/Size.h"
#include "core/ui/Flyout.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/ui/PopupEntry.h"
#include "tests/e2e/widgets_module/panel_controls.h"
#include "tests/e2e/widgets_module/walk.h"

namespace widgetswalk {

namespace {

using zel::core::__Callback;
using zel::core::Flyout;
using zel::core::ImageIDs;
using zel::core::Panel;
using zel::core::PopupEntry;
using zel::core::Size;

std::string sizeText(const Size& size) { return number(size.width) + " x " + number(size.height); }

}  // namespace

struct PanelWalk::Parts {
    std::optional<Panel> panel;
    Flyout flyout;
    // Made with the panel: a radio group made before the UI layer is there stays inert.
    std::optional<PanelControls> controls;

    void shown() { note("panel shown " + std::to_string(panel->visible())); }
    void hidden() { note("panel hidden " + std::to_string(panel->visible())); }
    void resized() { note("panel resized " + sizeText(panel->size())); }
    void opening() { note("flyout opening"); }
    void chosen() {
        note("flyout chose " + std::to_string(flyout.currentIndex()) + " \"" + flyout.currentID() + "\" checked " +
             std::to_string(flyout.isItemChecked(flyout.currentID())));
    }
};

PanelWalk::PanelWalk() : parts_(new Parts) {}

PanelWalk::~PanelWalk() { delete parts_; }

void PanelWalk::make() {
    // Light and dark icons at 1x, 1.5x and 2x; ids of 0 take the host's default pictures.
    parts_->panel.emplace("Widgets", Size(340, 330), true, true, ImageIDs(0, 0, 0, 0, 0, 0));
    Panel& panel = *parts_->panel;
    panel.setFirstEventCallback(__Callback<Parts>(parts_, &Parts::shown));
    panel.setSecondEventCallback(__Callback<Parts>(parts_, &Parts::hidden));
    panel.setThirdEventCallback(__Callback<Parts>(parts_, &Parts::resized));
    panel.setMinimumSize(Size(160, 100));
    panel.setMaximumSize(Size(480, 400));
    placePanelWidgets(panel, parts_->controls.emplace());

    Flyout& flyout = parts_->flyout;
    flyout.setEntries({PopupEntry("grid", "Show Grid", nullptr, true), PopupEntry("-", "-", nullptr, true),
                       PopupEntry("snap", "Snap", nullptr, true), PopupEntry("locked", "Locked", nullptr, false)});
    flyout.setItemChecked("grid", true);
    flyout.setValueChangedCallback(__Callback<Parts>(parts_, &Parts::chosen));
    panel.setFlyout(flyout);
    flyout.setOpenCallback(__Callback<Parts>(parts_, &Parts::opening));
    note("panel made " + std::to_string(panel.platformPanel() != nullptr) + " flyout attached " +
         std::to_string(flyout.panel() != nullptr));
}

void PanelWalk::walk() {
    if (!parts_->panel) return;
    Panel& panel = *parts_->panel;
    panel.show();
    note("panel visible " + std::to_string(panel.visible()) + " size " + sizeText(panel.size()));
    // The host applies a new size when its loop runs; until then the panel keeps the old one.
    // Beyond the maximum, so that the panel ends large enough to show every widget.
    panel.setSize(Size(600, 900));
    note("panel size asked " + sizeText(panel.size()));

    Flyout& flyout = parts_->flyout;
    flyout.pushEntry(PopupEntry("extra", "Extra", nullptr, true));
    flyout.setItemCheckedAt(2, true);
    note("flyout entries " + std::to_string(flyout.entries() != nullptr ? flyout.entries()->size() : 0) +
         " checked grid " + std::to_string(flyout.isItemChecked("grid")) + " snap " +
         std::to_string(flyout.isItemChecked("snap")));
    PopupEntry removed("", "", nullptr, true);
    const bool removedOne = flyout.removeEntry("extra", removed);
    note("flyout removed " + std::to_string(removedOne) + " \"" + removed.id() + "\"");
    flyout.update();
    flyout.valueChanged();
}

void PanelWalk::destroy() {
    if (!parts_->panel) return;
    parts_->panel->destroy();
    parts_->panel.reset();
    parts_->flyout = Flyout();
    parts_->controls.reset();
    note("panel destroyed");
}

}  // namespace widgetswalk
