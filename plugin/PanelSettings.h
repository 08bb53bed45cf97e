// Which setting each of the tag panel's check boxes and label fields shows: one table that
// the refresh writes into the controls and the panel's actions read back.
#pragma once

#include <string>
#include <vector>

#include "plugin/TagPanel.h"
#include "plugin/krv/Globals.h"

namespace tag {

// A check box that is checked exactly while its setting is true.
struct BoxSetting {
    zel::core::Checkbox TagPanel::*box;
    bool krvGlobals::*setting;
};

// A field that shows its setting's text.
struct FieldSetting {
    zel::core::TextField TagPanel::*field;
    std::string krvGlobals::*setting;
};

const std::vector<BoxSetting>& boxSettings();
// The eight label fields, in the order the labels are read.
const std::vector<FieldSetting>& labelFieldSettings();

}  // namespace tag
