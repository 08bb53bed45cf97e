// The tag panel shown anew from the settings: the automatic-update switch, the current
// preset, every control's value and the panel's size.
#include <cstdint>
#include <string>

#include "core/geo/Size.h"
#include "core/ui/ImageIDs.h"
#include "plugin/PanelSettings.h"
#include "plugin/TagPanel.h"
#include "plugin/TagPlugin.h"
#include "plugin/krv/Globals.h"

namespace tag {

namespace {

// The switch's pictures of a state: light 1x, 1.5x, 2x, 3x, 4x from `first`, the dark ones
// five ids later.
zel::core::ImageWithRolloverIDs switchPictures(std::uint16_t first) {
    const auto id = [first](int offset) { return static_cast<std::uint16_t>(first + offset); };
    return zel::core::ImageWithRolloverIDs(id(0), id(2), id(1), id(3), id(4), id(5), id(7), id(6), id(8), id(9));
}

void showAutoUpdateState(TagPanel& t, const krvGlobals& s) {
    const char* text = !s.tagActive ? "OFF" : s.newTextObjects ? "ON" : "Update only";
    const std::uint16_t first = !s.tagActive ? 24000 : s.newTextObjects ? 24010 : 24020;
    t.autoUpdateLabel.setText(text);
    t.autoUpdateButton.setImageIDs(switchPictures(first));
}

void showSettings(TagPanel& t, const krvGlobals& s) {
    for (const BoxSetting& row : boxSettings()) (t.*row.box).setChecked(s.*row.setting);
    for (const FieldSetting& row : labelFieldSettings()) (t.*row.field).setText(s.*row.setting);
    t.createNewRadio.setChecked(s.newTextObjects);
    t.updateOnlyRadio.setChecked(!s.newTextObjects);
    t.everyDocumentBox.setChecked(!s.useDocSettings);
    t.truncateLengthField.setText(s.docTruncateLength == 0 ? "" : std::to_string(s.docTruncateLength));
    t.fullNameRadio.setChecked(s.userNameFormat == 2);
    t.initialsRadio.setChecked(s.userNameFormat == 1);
    t.noUserNameRadio.setChecked(s.userNameFormat == 0);
    t.mdyRadio.setChecked(s.dateMDY && !s.useCustomDateFormat);
    t.dmyRadio.setChecked(!s.dateMDY && !s.useCustomDateFormat);
    t.customDateRadio.setChecked(s.useCustomDateFormat);
    // The custom format says itself whether the time shows.
    t.showTimeBox.setEnabled(!s.useCustomDateFormat);
    t.commaRadio.setChecked(s.spotSeparator == 0);
    t.tabRadio.setChecked(s.spotSeparator == 1);
    t.lineBreakRadio.setChecked(s.spotSeparator == 2);
}

void showSize(TagPanel& t, const krvGlobals& s) {
    if (s.compactPanel) {
        t.panel.setSize(zel::core::Size(kCompactWidth, kCompactHeight));
        t.expandButton.setText("Expand");
        t.optionsGroup.setVisible(false);
    } else {
        t.panel.setSize(zel::core::Size(t.expandedWidth, t.expandedHeight));
        t.expandButton.setText("Compact");
        t.optionsGroup.setVisible(true);
    }
}

}  // namespace

void Plugin::refreshPanel(bool) {
    if (!panel_) return;
    TagPanel& t = *panel_;
    showAutoUpdateState(t, gKrvGlobals);
    showCurrentPreset();
    showSettings(t, gKrvGlobals);
    showSize(t, gKrvGlobals);
}

// The first preset of the chosen name becomes the popup's entry; without one, the blank
// entry shows and the icons that act on the current preset are off.
void Plugin::showCurrentPreset() {
    TagPanel& t = *panel_;
    const std::string& name = gKrvGlobals.presetName;
    if (!name.empty()) {
        for (std::size_t i = 0; i < presets_.size(); ++i) {
            if (presets_[i].preset.name != name) continue;
            t.presetPopup.setCurrentIndex(static_cast<std::int32_t>(i));
            break;
        }
    }
    const bool current = !name.empty() && t.presetPopup.currentValue() == name;
    if (!current) t.presetPopup.selectBlankEntry();
    t.renamePresetIcon.setEnabled(current);
    t.deletePresetIcon.setEnabled(current);
}

}  // namespace tag
