/*
 * Implements the group handle over a shared record: each handle points to a container registered
 * by id in the plugin globals' radio group table, and its data holds the platform group, the set
 * of member widget ids and an owned clone of the default button handle. Copies share one container
 * through the shared-record helpers, which count uses and release it. Adding a radio button hands
 * that button's record a member link, a handle that counts no use and is listed in the container
 * so the container's destructor can cut it. The member list is rebuilt on demand from the stored
 * ids by looking each up in the globals' widget table.
 */
#include "core/ui/RadioButtonGroup.h"

#include <vector>

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/RadioButton.h"
#include "core/ui/detail/WidgetFactory.h"
#include "core/ui/detail/__IntRadioGroupData.h"
#include "zel_pui/Sources/widgets/RadioButton.h"
#include "zel_pui/Sources/widgets/RadioButtonGroup.h"

namespace zel::core {

namespace {

// Pre-incremented, so the first container gets id 1; the copy constructor also consumes an id for
// the fresh container it then discards.
std::uint32_t lastRadioGroupId = 0;

using RadioGroupRecords =
    SharedRecord<__IntRadioGroupContainer, &PluginGlobals::radioGroups, &__IntRadioGroupContainer::id>;

// Null when the handle holds no platform widget or holds a widget of another type.
zel::pui::RadioButton* platformRadio(const RadioButton& radio) {
    return dynamic_cast<zel::pui::RadioButton*>(Widget::impl(&radio));
}

}  // namespace

__IntRadioGroupData::__IntRadioGroupData() : platformGroup(new zel::pui::RadioButtonGroup) {}

// The default button is a clone made by setDefaultRadioButton, so the data owns and deletes it.
__IntRadioGroupData::~__IntRadioGroupData() {
    memberIds.clear();
    delete defaultButton;
    defaultButton = nullptr;
    delete platformGroup;
    platformGroup = nullptr;
}

__IntRadioGroupContainer::__IntRadioGroupContainer() : id(++lastRadioGroupId) {}

// A member link that outlives its group is left with a null container, so later calls through it
// and its deletion find no group.
__IntRadioGroupContainer::~__IntRadioGroupContainer() {
    // Members' links to this group turn inert before it goes.
    for (RadioButtonGroup* link : memberLinks) link->container_ = nullptr;
    memberLinks.clear();
    delete data;
    data = nullptr;
}

// Without globals the fresh container gets no data and is never entered in the table, so every
// member operation below returns at its guard.
RadioButtonGroup::RadioButtonGroup() : container_(RadioGroupRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || !zel::aip::globalsExist()) return;
    container_->data = new __IntRadioGroupData;
    RadioGroupRecords::enter(*globals, container_);
}

// When the other has no container this handle keeps its own fresh, data-less one; otherwise the
// fresh one is deleted and the other's container is shared.
RadioButtonGroup::RadioButtonGroup(const RadioButtonGroup& other) : container_(RadioGroupRecords::fresh()) {
    if (other.container_ == nullptr) return;
    delete container_;
    container_ = RadioGroupRecords::share(other.container_);
}

// The copy constructor counted the link as a use; the decrement takes it back, so a group whose
// handles are all released is destroyed even while members still hold links. Listing the link lets
// the container's destructor null its pointer.
RadioButtonGroup* RadioButtonGroup::memberLink(const RadioButtonGroup& group) {
    auto* link = new RadioButtonGroup(group);
    if (link->container_ != nullptr) {
        --link->container_->useCount;
        link->container_->memberLinks.push_back(link);
    }
    return link;
}

// The container pointer is cleared before the delete, so the destructor finds no container to
// release and the use count, never raised by the link, is not lowered.
void RadioButtonGroup::dropMemberLink(RadioButtonGroup* link) {
    if (link == nullptr) return;
    if (link->container_ != nullptr) std::erase(link->container_->memberLinks, link);
    link->container_ = nullptr;
    delete link;
}

RadioButtonGroup::~RadioButtonGroup() {
    // Once the UI layer has gone, handles release no record: its platform object may
    // already be gone with the layer.
    if (zel::aip::coreGlobals() == nullptr && container_ != nullptr && container_->data != nullptr) return;
    RadioGroupRecords::release(container_);
}

RadioButtonGroup& RadioButtonGroup::operator=(const RadioButtonGroup& other) {
    RadioGroupRecords::assign(container_, other.container_);
    return *this;
}

// The first lambda marks a container without data, so any two such groups compare equal; otherwise
// the two container ids are compared.
bool RadioButtonGroup::operator==(const RadioButtonGroup& other) const {
    return RadioGroupRecords::equal(
        container_, other.container_, [](const __IntRadioGroupContainer& c) { return c.data == nullptr; },
        [](const __IntRadioGroupContainer& a, const __IntRadioGroupContainer& b) { return a.id == b.id; });
}

bool RadioButtonGroup::operator!=(const RadioButtonGroup& other) const { return !(*this == other); }

// The link is kept before the id and the platform add; keepGroup deletes any link the button held,
// so a button reports only the latest group it was added to.
void RadioButtonGroup::addRadioButton(const RadioButton& radio) {
    if (container_ == nullptr || container_->data == nullptr || contains(radio)) return;
    zel::pui::RadioButton* platform = platformRadio(radio);
    if (platform == nullptr) return;
    const_cast<RadioButton&>(radio).keepGroup(memberLink(*this));
    container_->data->memberIds.insert(platform->id());
    container_->data->platformGroup->add(platform);
}

void RadioButtonGroup::removeRadioButton(const RadioButton& radio) {
    // The platform group goes first; the id, the default clone and the button's link are cleared
    // after it.
    if (container_ == nullptr || container_->data == nullptr || !contains(radio)) return;
    __IntRadioGroupData& data = *container_->data;
    zel::pui::RadioButton* platform = platformRadio(radio);
    data.platformGroup->remove(platform);
    data.memberIds.erase(platform->id());
    // The platform group has let go of its default with it: so does the handle.
    if (data.defaultButton != nullptr && Widget::impl(data.defaultButton) == platform) {
        delete data.defaultButton;
        data.defaultButton = nullptr;
    }
    const_cast<RadioButton&>(radio).keepGroup(nullptr);
}

// Membership is asked of the platform group, not the stored ids.
bool RadioButtonGroup::contains(const RadioButton& radio) const {
    if (container_ == nullptr || container_->data == nullptr) return false;
    return container_->data->platformGroup->contains(platformRadio(radio));
}

// The widget table lookup takes a 16-bit key, so each stored id is narrowed. Example: ids {4, 7},
// widget 7 destroyed and id 7 reused by a text field: the cast gives null, id 7 is erased and only
// 4 is listed.
std::vector<std::shared_ptr<RadioButton>> RadioButtonGroup::radioButtons() const {
    std::vector<std::shared_ptr<RadioButton>> listed;
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || container_ == nullptr || container_->data == nullptr) return listed;
    __IntRadioGroupData& data = *container_->data;
    // Widget ids are reused: an id whose widget is gone, or now belongs to a widget this
    // group does not hold, is forgotten rather than listed.
    for (auto id = data.memberIds.begin(); id != data.memberIds.end();) {
        __IntWidgetContainer* found = nullptr;
        const bool registered =
            globals->widgets.find(static_cast<std::uint16_t>(*id), found) && found != nullptr && found->data != nullptr;
        auto* platform = registered ? dynamic_cast<zel::pui::RadioButton*>(found->data->platformWidget) : nullptr;
        if (platform == nullptr || !data.platformGroup->contains(platform)) {
            id = data.memberIds.erase(id);
            continue;
        }
        // Each call makes new handles attached to the existing widget containers, not copies of
        // the widgets.
        auto handle = std::make_shared<RadioButton>();
        attachContainer(*handle, found);
        listed.push_back(std::move(handle));
        ++id;
    }
    return listed;
}

RadioButton* RadioButtonGroup::defaultRadioButton() const {
    return container_ != nullptr && container_->data != nullptr ? container_->data->defaultButton : nullptr;
}

// The old clone is deleted before the new one replaces it, so the data keeps exactly one default
// handle.
void RadioButtonGroup::setDefaultRadioButton(const RadioButton& radio) {
    if (container_ == nullptr || container_->data == nullptr) return;
    zel::pui::RadioButton* platform = platformRadio(radio);
    if (platform == nullptr) return;
    __IntRadioGroupData& data = *container_->data;
    delete data.defaultButton;
    data.defaultButton = static_cast<RadioButton*>(radio.clone());
    data.platformGroup->setDefaultButton(platform);
}

// Both the owned clone and the platform group's default are cleared.
void RadioButtonGroup::clearDefaultRadioButton() {
    if (container_ == nullptr || container_->data == nullptr) return;
    delete container_->data->defaultButton;
    container_->data->defaultButton = nullptr;
    container_->data->platformGroup->setDefaultButton(nullptr);
}

}  // namespace zel::core
