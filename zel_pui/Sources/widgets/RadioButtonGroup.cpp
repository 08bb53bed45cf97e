/*
 * Keeps the member list and the default button that RadioButton::applyGroupRule reads. Each
 * member's group pointer is set and cleared here, together with the list.
 */
#include "zel_pui/Sources/widgets/RadioButtonGroup.h"

#include "zel_pui/Sources/widgets/RadioButton.h"

namespace zel::pui {

RadioButtonGroup::RadioButtonGroup() : members_(new utils::List<RadioButton*>) {}

RadioButtonGroup::~RadioButtonGroup() {
    for (RadioButton* member : *members_) {
        // Cleared so that a member destroyed later does not call remove on this deleted group.
        if (member != nullptr) member->setGroup(nullptr);
    }
    members_->clear();
    delete members_;
    members_ = nullptr;
}

void RadioButtonGroup::add(RadioButton* radio) {
    // A radio button belongs to at most one group.
    if (radio == nullptr || radio->group() != nullptr || contains(radio)) return;
    members_->pushBack(radio);
    radio->setGroup(this);
}

void RadioButtonGroup::remove(RadioButton* radio) {
    if (!contains(radio)) return;
    members_->removeAll(radio);
    radio->setGroup(nullptr);
    if (default_ == radio) default_ = nullptr;
}

bool RadioButtonGroup::contains(const RadioButton* radio) const {
    return radio != nullptr && members_->contains(const_cast<RadioButton*>(radio));
}

void RadioButtonGroup::setDefaultButton(RadioButton* radio) {
    if (radio == nullptr || contains(radio)) default_ = radio;
}

}  // namespace zel::pui
