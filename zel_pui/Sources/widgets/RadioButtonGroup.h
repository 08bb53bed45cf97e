// Makes radio buttons exclusive: the members (not owned, in the order added) and an
// optional default button that is checked again when the last checked member is unchecked.
// The rule itself runs in RadioButton::applyGroupRule.
#pragma once
#include "core/utils/List.h"

namespace zel::pui {

class RadioButton;

class RadioButtonGroup {
public:
    RadioButtonGroup();
    // The members leave the group with their states as they are.
    virtual ~RadioButtonGroup();
    RadioButtonGroup(const RadioButtonGroup&) = delete;
    RadioButtonGroup& operator=(const RadioButtonGroup&) = delete;

    // Nothing for null or a radio button in a group already; states are not touched.
    virtual void add(RadioButton* radio);
    // Also clears the default button when it is the one removed, so no group points at a
    // radio button that has left it (a destroyed radio button removes itself).
    virtual void remove(RadioButton* radio);
    virtual bool contains(const RadioButton* radio) const;
    virtual utils::List<RadioButton*>& members() { return *members_; }
    virtual RadioButton* defaultButton() const { return default_; }
    // Null or a member; any other radio button is ignored.
    virtual void setDefaultButton(RadioButton* radio);

private:
    utils::List<RadioButton*>* members_;  // owned list; the radio buttons are not
    RadioButton* default_ = nullptr;
};

}  // namespace zel::pui
