// The preset popup, its three icons and the name dialog: choosing a preset applies it, and
// New, Rename and Delete change the preset files and list the folder again.
#include <algorithm>
#include <string>
#include <vector>

#include "core/files/Files.h"
#include "plugin/PresetFile.h"
#include "plugin/PresetFolder.h"
#include "plugin/TagPanel.h"
#include "plugin/TagPlugin.h"
#include "plugin/krv/Globals.h"
#include "plugin/krv/Text.h"

namespace tag {

namespace {

// The first preset of the name becomes the popup's current entry; the blank entry shows
// when none has it.
void showPresetEntry(zel::core::PopupMenu& popup, const std::vector<ListedPreset>& presets, const std::string& name) {
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (presets[i].preset.name != name) continue;
        popup.removeBlankEntry();
        popup.setCurrentIndex(static_cast<std::int32_t>(i));
        return;
    }
    popup.selectBlankEntry();
}

}  // namespace

void Plugin::reloadPresetMenu() {
    if (!panel_) return;
    TagPanel& t = *panel_;
    t.presetPopup.clearEntries();
    t.presetEntries.clear();
    loadPresets(presets_);
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        t.presetEntries.emplace_back(krv::numberToText(static_cast<double>(i), 0), presets_[i].preset.name, nullptr,
                                     true);
    }
    // The panel's refresh makes the chosen preset's entry current.
    t.presetPopup.setEntries(t.presetEntries);
    t.presetPopup.update();
}

std::int32_t Plugin::currentPresetIndex() const {
    const zel::core::PopupMenu& popup = panel_->presetPopup;
    const zel::core::PopupMenu::Entries* entries = popup.entries();
    const std::int32_t index = popup.currentIndex();
    const auto count = static_cast<std::int32_t>(std::min(entries ? entries->size() : 0, presets_.size()));
    return index >= 0 && index < count ? index : -1;
}

void Plugin::onPresetChosen() {
    if (!panel_) return;
    zel::core::PopupMenu& popup = panel_->presetPopup;
    popup.blur();
    const zel::core::PopupMenu::Entries* entries = popup.entries();
    const std::int32_t current = popup.currentIndex();
    if (entries == nullptr || current < 0 || static_cast<std::size_t>(current) >= entries->size()) {
        popup.selectBlankEntry();
        popup.blur();
        return;
    }
    const std::string id = popup.currentID();
    if (id.empty()) return;
    double number = 0;
    krv::parseNumber(id, number);
    const std::int32_t index = krv::truncateToInt32(number);
    if (index < 0 || static_cast<std::size_t>(index) >= presets_.size()) return;
    applyPreset(presets_[index].preset, gKrvGlobals);
    // Once the blank entry is gone it shifts nothing.
    if (popup.setCurrentIndex(index)) {
        popup.removeBlankEntry();
        popup.setCurrentIndex(index);
    }
    refreshPanel(false);
    saveSettings();
}

std::string Plugin::askPresetName(const std::string& prompt, const std::string& name) {
    TagPanel& t = *panel_;
    t.presetNamePrompt.setText(prompt);
    t.presetNameField.setText(name);
    t.presetNameDialog.setTitle("Create a preset");
    t.presetNameDialog.show();
    return t.presetNameField.text();
}

// The new preset holds the settings in force; the chosen preset and the settings stay.
void Plugin::onNewPreset() {
    if (!panel_) return;
    const std::string name = askPresetName("Name for Plaqet preset:", "");
    if (name.empty()) return;
    savePreset(presetFromSettings(name, gKrvGlobals));
    reloadPresetMenu();
    showPresetEntry(panel_->presetPopup, presets_, name);
}

// The popup then shows the preset under its new name, or under its old one when the new
// file was not written. The chosen preset follows its new name, so neither the panel nor
// the preference file names a preset that is gone.
void Plugin::onRenamePreset() {
    if (!panel_) return;
    const std::int32_t index = currentPresetIndex();
    if (index < 0) return;
    const ListedPreset listed = presets_[index];
    const std::string name = askPresetName("New name for preset \"" + listed.preset.name + "\"", listed.preset.name);
    if (name.empty()) return;
    Preset renamed = listed.preset;
    renamed.name = name;
    renamed = parsePreset(formatPreset(renamed));
    const bool saved = renamePreset(listed, renamed);
    if (saved && gKrvGlobals.presetName == listed.preset.name) {
        gKrvGlobals.presetName = renamed.name;
        saveSettings();
    }
    reloadPresetMenu();
    showPresetEntry(panel_->presetPopup, presets_, saved ? renamed.name : listed.preset.name);
}

// Asks nothing: the file can be restored from the recycle bin. The popup then shows the
// chosen preset, or its blank entry when that was the one deleted.
void Plugin::onDeletePreset() {
    if (!panel_) return;
    const std::int32_t index = currentPresetIndex();
    if (index < 0) return;
    zel::core::moveToRecycleBin(presets_[index].file);
    reloadPresetMenu();
    showCurrentPreset();
}

// An empty name is what tells the asking action that the user cancelled.
void Plugin::onPresetNameCancelled() {
    if (panel_) panel_->presetNameField.setText("");
}

void Plugin::clearPresetManagerSelection() {
    if (panel_) panel_->presetManagerList.setSelectedIndex(-1);
}

}  // namespace tag
