// The panel's controls that tell what the user did with them (aihost --click, --type,
// --choose, --hold): a click, a committed text or a chosen entry notes the control's value
// and the modifier keys held.
#pragma once
#include "core/ui/Button.h"
#include "core/ui/Checkbox.h"
#include "core/ui/ComboBox.h"
#include "core/ui/Label.h"
#include "core/ui/PopupMenu.h"
#include "core/ui/RadioButton.h"
#include "core/ui/RadioButtonGroup.h"
#include "core/ui/TextField.h"

namespace widgetswalk {

struct PanelControls {
    zel::core::Label title;
    zel::core::Button apply;
    zel::core::Checkbox bold;
    zel::core::Checkbox italic;
    zel::core::RadioButton left, centre, right;
    // Keeps the radio buttons exclusive while it lives.
    zel::core::RadioButtonGroup alignment;
    zel::core::PopupMenu size;
    zel::core::ComboBox face;
    zel::core::TextField name;

    void titleClicked();
    void applyClicked();
    void styleClicked();
    void alignmentClicked();
    void sizeChosen();
    void faceChosen();
    void nameCommitted();
};

}  // namespace widgetswalk
