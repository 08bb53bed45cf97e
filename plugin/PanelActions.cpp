// What the tag panel's controls and its menu item do: each action turns the controls into
// settings of `gKrvGlobals`, writes the preference file where it should and, for most, forgets
// the current preset and shows the panel anew.
#include <string>

#include "core/ui/Alerts.h"
#include "plugin/PanelSettings.h"
#include "plugin/TagPanel.h"
#include "plugin/TagPlugin.h"
#include "plugin/krv/Globals.h"
#include "plugin/krv/Prefs.h"
#include "plugin/krv/Text.h"

namespace tag {

namespace {

constexpr double kShortestTruncation = 1;
constexpr double kLongestTruncation = 128;

bool isChecked(const zel::core::Checkbox& box) { return box.state() == zel::core::Checkbox::CheckedState; }
bool isChecked(const zel::core::RadioButton& radio) {
    return radio.state() == zel::core::RadioButton::CheckedState;
}

// The number in the truncate-length field ("," reads as "."); 0 and not valid when the field
// is empty or does not begin with a number.
struct TruncateLength {
    double number = 0;
    bool valid = false;

    explicit TruncateLength(const zel::core::TextField& field) { valid = krv::parseNumber(field.text(), number); }

    bool usable() const { return valid && number >= kShortestTruncation && number <= kLongestTruncation; }
    // Also a refused number is kept; the tag texts truncate only for lengths above 0.
    std::int64_t stored() const { return krv::truncateToInt32(number); }
};

void readLabels(const TagPanel& t, krvGlobals& s) {
    for (const FieldSetting& row : labelFieldSettings()) s.*row.setting = (t.*row.field).text();
}

void readOptions(TagPanel& t, krvGlobals& s) {
    for (const BoxSetting& row : boxSettings()) s.*row.setting = isChecked(t.*row.box);
    s.useDocSettings = !isChecked(t.everyDocumentBox);
    const TruncateLength length(t.truncateLengthField);
    if (!length.usable()) t.truncateLengthField.setText("");
    s.docTruncateLength = length.stored();
    s.userNameFormat = isChecked(t.fullNameRadio) ? 2 : isChecked(t.initialsRadio) ? 1 : 0;
    s.spotSeparator = isChecked(t.commaRadio) ? 0 : isChecked(t.tabRadio) ? 1 : 2;
    s.dateMDY = isChecked(t.mdyRadio);
    readLabels(t, s);
}

}  // namespace

void Plugin::saveSettings() {
    if (krv::gKrvPrefs != nullptr) krv::gKrvPrefs->save();
}

void Plugin::forgetPreset() {
    gKrvGlobals.presetName.clear();
    if (panel_) panel_->presetPopup.selectBlankEntry();
}

void Plugin::onPanelMenuUpdate() { panelMenuItem_.setChecked(panel_ && panel_->panel.visible()); }

void Plugin::onPanelMenuItem() {
    if (panel_) panel_->panel.setVisible(!panel_->panel.visible());
}

void Plugin::onAutoUpdateToggled() {
    if (!panel_) return;
    gKrvGlobals.tagActive = !gKrvGlobals.tagActive;
    saveSettings();
    refreshPanel(gKrvGlobals.presetName.empty());
    panel_->autoUpdateButton.blur();
}

void Plugin::onCreateModeChanged() {
    if (!panel_) return;
    gKrvGlobals.newTextObjects = isChecked(panel_->createNewRadio);
    saveSettings();
    refreshPanel(gKrvGlobals.presetName.empty());
    panel_->createNewRadio.blur();
    panel_->updateOnlyRadio.blur();
}

void Plugin::onExpandClicked() {
    if (!panel_) return;
    gKrvGlobals.compactPanel = !gKrvGlobals.compactPanel;
    saveSettings();
    panel_->expandButton.blur();
    refreshPanel(gKrvGlobals.presetName.empty());
}

// Neither saved nor shown anew while the user types: the commit that ends the edit saves.
void Plugin::onLabelEdited() {
    if (!panel_) return;
    readLabels(*panel_, gKrvGlobals);
    forgetPreset();
}

void Plugin::onTruncateLengthEdited() {
    if (!panel_) return;
    zel::core::TextField& field = panel_->truncateLengthField;
    // Tab and Enter fire this event again as they commit the edit. An empty field then
    // holds nothing new: the edit that emptied it was checked already (a refused text is
    // emptied), or there was none. The commit neither repeats the message nor stores.
    const std::string key = field.lastKey();
    if ((key == "\t" || key == "\n") && field.text().empty()) return;
    const TruncateLength length(field);
    if (!length.usable()) {
        if (isChecked(panel_->truncateBox)) {
            zel::core::alerts::message("The value for truncating the document name must be a number between 1 and 128");
            field.setText("");
            field.focus();
        } else {
            field.setText("");
        }
    }
    gKrvGlobals.docTruncateLength = length.stored();
    // The preset is forgotten before the save, so the file never names a preset whose
    // settings it no longer holds.
    forgetPreset();
    saveSettings();
}

void Plugin::onOptionChanged() {
    if (!panel_) return;
    readOptions(*panel_, gKrvGlobals);
    forgetPreset();
    saveSettings();
    refreshPanel(gKrvGlobals.presetName.empty());
}

// The preference file keeps the old format until the next save.
void Plugin::onCustomDateFormat() {
    if (!panel_) return;
    TagPanel& t = *panel_;
    t.customDateRadio.blur();
    t.presetNamePrompt.setText("Please enter the custom date format:");
    t.presetNameField.setText(gKrvGlobals.customDateFormat);
    t.presetNameDialog.setTitle("Custom date and time");
    t.presetNameDialog.show();
    const std::string format = t.presetNameField.text();
    gKrvGlobals.useCustomDateFormat = !format.empty();
    if (!format.empty()) gKrvGlobals.customDateFormat = format;
    forgetPreset();
    refreshPanel(gKrvGlobals.presetName.empty());
}

}  // namespace tag
