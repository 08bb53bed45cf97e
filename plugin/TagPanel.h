// The tag panel's widgets and its two modal dialogs: made once the host has started, gone
// at pre-shutdown. The controls keep no state of their own: every refresh rewrites them from
// `gKrvGlobals`, and the panel's actions read them back into it.
#pragma once

#include <vector>

#include "core/ui/Box.h"
#include "core/ui/Button.h"
#include "core/ui/Checkbox.h"
#include "core/ui/Label.h"
#include "core/ui/ListView.h"
#include "core/ui/ModalDialog.h"
#include "core/ui/Panel.h"
#include "core/ui/PopupEntry.h"
#include "core/ui/PopupMenu.h"
#include "core/ui/RadioButton.h"
#include "core/ui/RadioButtonGroup.h"
#include "core/ui/TextField.h"
#include "core/ui/WidgetGroup.h"

namespace tag {

class Plugin;

// The panel's two sizes, in points.
inline constexpr double kCompactWidth = 240;
inline constexpr double kCompactHeight = 60;

struct TagPanel {
    // Builds every control in its place, with its callbacks on `plugin`, and both dialogs.
    explicit TagPanel(Plugin& plugin);
    ~TagPanel();
    TagPanel(const TagPanel&) = delete;
    TagPanel& operator=(const TagPanel&) = delete;

    zel::core::Panel panel;
    // What the compact size hides.
    zel::core::WidgetGroup optionsGroup;
    double expandedWidth = 0;
    double expandedHeight = 0;

    zel::core::Button autoUpdateButton;
    zel::core::Label autoUpdateLabel;
    zel::core::Button updateButton;
    zel::core::Button expandButton;
    std::vector<zel::core::PopupEntry> presetEntries;
    zel::core::PopupMenu presetPopup;
    zel::core::Label newPresetIcon, renamePresetIcon, deletePresetIcon;
    zel::core::RadioButton createNewRadio, updateOnlyRadio;
    zel::core::Checkbox everyDocumentBox;
    zel::core::Checkbox docNameBox;
    zel::core::TextField docNameField;
    zel::core::Checkbox truncateBox;
    zel::core::TextField truncateLengthField;
    zel::core::Checkbox hideExtensionBox;
    zel::core::Checkbox docPathBox;
    zel::core::TextField docPathField;
    zel::core::Checkbox userNameBox;
    zel::core::TextField userNameField;
    zel::core::RadioButton fullNameRadio, initialsRadio, noUserNameRadio;
    zel::core::Checkbox saveDateBox;
    zel::core::TextField saveDateField;
    zel::core::Checkbox printDateBox;
    zel::core::TextField printDateField;
    zel::core::RadioButton mdyRadio, dmyRadio, customDateRadio;
    zel::core::Checkbox showTimeBox;
    zel::core::Checkbox spotNamesBox;
    zel::core::TextField spotColorsField;
    zel::core::RadioButton commaRadio, tabRadio, lineBreakRadio;
    zel::core::Checkbox spotsInColorBox;
    zel::core::Checkbox swatchesBox;
    zel::core::TextField omittedColorsField;
    zel::core::Checkbox listFontsBox;
    zel::core::TextField fontsField;
    zel::core::Checkbox fontBreaksBox;
    zel::core::Checkbox runScriptsBox;
    // Each keeps one button of its rows checked while it lives.
    zel::core::RadioButtonGroup createModeGroup, userNameGroup, dateGroup, separatorGroup;

    // The one-line text dialog of the preset names and the custom date format.
    zel::core::ModalDialog presetNameDialog;
    zel::core::Label presetNamePrompt;
    zel::core::TextField presetNameField;
    // Built, never opened.
    zel::core::ModalDialog presetManagerDialog;
    zel::core::Label presetManagerLabel;
    zel::core::ListView presetManagerList;
};

}  // namespace tag
