// The public handle of a group that makes radio buttons exclusive and may name a default
// button, checked again when the last checked member is unchecked. Copies share one group.
#pragma once
#include <memory>
#include <vector>

namespace zel::core {

class RadioButton;
struct __IntRadioGroupContainer;

class RadioButtonGroup {
public:
    // Inert when made before the UI layer has built its globals.
    RadioButtonGroup();
    // Takes a group id as a new group would, then shares the other's group.
    RadioButtonGroup(const RadioButtonGroup& other);
    virtual ~RadioButtonGroup();
    virtual RadioButtonGroup& operator=(const RadioButtonGroup& other);
    // Same group; two inert groups are equal.
    virtual bool operator==(const RadioButtonGroup& other) const;
    virtual bool operator!=(const RadioButtonGroup& other) const;

    // States are not touched. A radio button another group holds stays exclusive there
    // only, though it reports this group as its own.
    virtual void addRadioButton(const RadioButton& radio);
    // Also clears the default when it is the one removed.
    virtual void removeRadioButton(const RadioButton& radio);
    virtual bool contains(const RadioButton& radio) const;
    // The members, by ascending widget id.
    virtual std::vector<std::shared_ptr<RadioButton>> radioButtons() const;
    // Still owned by the group; null when none.
    virtual RadioButton* defaultRadioButton() const;
    // The platform group takes it only when it is a member.
    virtual void setDefaultRadioButton(const RadioButton& radio);
    virtual void clearDefaultRadioButton();

private:
    friend class RadioButton;
    friend struct __IntRadioButtonExtra;
    friend struct __IntRadioGroupContainer;
    // A member's record keeps a handle of its group that holds no use, so group and
    // default button do not keep each other alive: the group's last release clears it.
    static RadioButtonGroup* memberLink(const RadioButtonGroup& group);
    // Deletes such a handle without touching the group.
    static void dropMemberLink(RadioButtonGroup* link);
    bool inert() const { return container_ == nullptr; }

    __IntRadioGroupContainer* container_;
};

}  // namespace zel::core
