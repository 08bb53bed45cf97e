// The preset popup, its three icons and the name dialog's Cancel button. Choosing, saving,
// renaming and deleting presets come with the preset manager; until then the popup lists no
// preset and the icons do nothing.
#include "plugin/TagPanel.h"
#include "plugin/TagPlugin.h"

namespace tag {

void Plugin::reloadPresetMenu() {}
void Plugin::onPresetChosen() {}
void Plugin::onNewPreset() {}
void Plugin::onRenamePreset() {}
void Plugin::onDeletePreset() {}

// An empty name is what tells the asking action that the user cancelled.
void Plugin::onPresetNameCancelled() {
    if (panel_) panel_->presetNameField.setText("");
}

void Plugin::clearPresetManagerSelection() {
    if (panel_) panel_->presetManagerList.setSelectedIndex(-1);
}

}  // namespace tag
