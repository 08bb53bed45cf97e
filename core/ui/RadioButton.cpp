/*
 * Implements the radio button handle over a platform radio button, mapping the integer state
 * through choiceState in both directions. The shared record's extra, an __IntRadioButtonExtra,
 * holds a pointer to the button's RadioButtonGroup. keepGroup installs it, radioButtonGroup reads
 * it, and RadioButtonGroup::dropMemberLink gives the link up whenever the pointer is replaced or
 * the extra is destroyed.
 */
#include "core/ui/RadioButton.h"

#include "core/Callback.h"
#include "core/ui/RadioButtonGroup.h"
#include "core/ui/detail/ChoiceState.h"
#include "core/ui/detail/ImageIDRecords.h"
#include "core/ui/detail/__IntRadioGroupData.h"
#include "zel_pui/Sources/widgets/RadioButton.h"

namespace zel::core {

namespace {

zel::pui::RadioButton* platformRadio(const Widget* handle) {
    return dynamic_cast<zel::pui::RadioButton*>(Widget::impl(handle));
}

}  // namespace

__IntRadioButtonExtra::~__IntRadioButtonExtra() {
    // The group link goes with the extra, so the record's last release also ends the button's
    // membership.
    RadioButtonGroup::dropMemberLink(group);
    group = nullptr;
}

RadioButton::RadioButton() = default;

RadioButton::RadioButton(const Point& origin, const std::string& caption, double width, std::int32_t state) {
    if (!pluginGlobalsExist()) return;
    // The integer state is turned into the platform's choice state, and state() converts it back.
    adopt(new zel::pui::RadioButton(*origin.impl(), width, caption, choiceState(state)));
}

RadioButton::RadioButton(const RadioButton& other) = default;

// The group handle goes with the record's extra state, whichever handle is the last.
RadioButton::~RadioButton() = default;

Widget* RadioButton::clone() const { return cloneAs<RadioButton>(); }

Widget* RadioButton::duplicate() const {
    const zel::pui::RadioButton* source = platformRadio(this);
    if (source == nullptr) return nullptr;
    auto* handle = new RadioButton;
    // The copy is adopted by a new handle without an extra, so the duplicate belongs to no group.
    handle->adopt(zel::pui::RadioButton::RadioButtonCopy(*source));
    return handle;
}

RadioButton& RadioButton::operator=(const RadioButton& other) {
    assign(other);
    return *this;
}

std::string RadioButton::text() const {
    zel::pui::RadioButton* radio = platformRadio(this);
    return radio != nullptr ? radio->text() : std::string();
}

void RadioButton::setText(const std::string& text) {
    if (zel::pui::RadioButton* radio = platformRadio(this)) radio->setText(text);
}

std::int32_t RadioButton::state() const {
    const zel::pui::RadioButton* radio = platformRadio(this);
    // An empty handle reports state 0.
    return radio != nullptr ? choiceState(radio->state()) : 0;
}

void RadioButton::setState(std::int32_t state) {
    if (zel::pui::RadioButton* radio = platformRadio(this)) radio->setState(choiceState(state));
}

void RadioButton::setChecked(bool checked) {
    if (zel::pui::RadioButton* radio = platformRadio(this)) radio->setChecked(checked);
}

bool RadioButton::storedFlag() const {
    const zel::pui::RadioButton* radio = platformRadio(this);
    return radio != nullptr && radio->storedFlag();
}

RadioButtonGroup* RadioButton::radioButtonGroup() const {
    const __IntWidgetData* data = record();
    const auto* extra = data != nullptr ? dynamic_cast<const __IntRadioButtonExtra*>(data->extra) : nullptr;
    // A group is reported only while it is not inert; otherwise the result is null, as for a
    // button without a group.
    return extra != nullptr && extra->group != nullptr && !extra->group->inert() ? extra->group : nullptr;
}

void RadioButton::keepGroup(RadioButtonGroup* group) {
    __IntWidgetData* data = record();
    // Without a record, the link just passed in is given up at once, since nothing could hold it.
    if (data == nullptr) {
        RadioButtonGroup::dropMemberLink(group);
        return;
    }
    auto* extra = dynamic_cast<__IntRadioButtonExtra*>(data->extra);
    if (extra == nullptr) {
        // An extra of another kind is deleted and replaced, so the record keeps group state from
        // here on.
        delete data->extra;
        extra = new __IntRadioButtonExtra;
        data->extra = extra;
    }
    RadioButtonGroup* previous = extra->group;
    extra->group = group;
    // The old link is dropped only after the new group is stored, so the extra never points to a
    // group whose link was given up.
    RadioButtonGroup::dropMemberLink(previous);
}

void RadioButton::click() {
    if (zel::pui::RadioButton* radio = platformRadio(this)) radio->click();
}

Callback* RadioButton::clickCallback() const {
    const zel::pui::RadioButton* radio = platformRadio(this);
    return radio != nullptr ? radio->clickCallback() : nullptr;
}

void RadioButton::setClickCallback(const Callback& callback) {
    if (zel::pui::RadioButton* radio = platformRadio(this)) radio->setClickCallback(cloneCallback(callback));
}

ImageWithRolloverIDs RadioButton::imageIDs() const { return widgetImageIDs(platformRadio(this)); }

void RadioButton::setImageIDs(const ImageWithRolloverIDs& ids) { setWidgetImageIDs(platformRadio(this), ids); }

SVGWithRolloverIDs RadioButton::svgIDs() const { return widgetSVGIDs(platformRadio(this)); }

void RadioButton::setSVGIDs(const SVGWithRolloverIDs& ids) { setWidgetSVGIDs(platformRadio(this), ids); }

bool RadioButton::imageFlag() const { return widgetImageFlag(platformRadio(this)); }

void RadioButton::setImageFlag(bool flag) { setWidgetImageFlag(platformRadio(this), flag); }

}  // namespace zel::core
