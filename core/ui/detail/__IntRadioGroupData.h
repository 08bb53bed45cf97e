// The private records behind the radio group handles: a counted container registered in
// the core registry under a number of the group counter, and the record that owns the
// platform group, a handle of the default button and the ids of the members.
#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "core/ui/detail/__IntWidgetData.h"

namespace zel::pui { class RadioButtonGroup; }

namespace zel::core {

class RadioButton;
class RadioButtonGroup;

struct __IntRadioGroupData {
    __IntRadioGroupData();
    // Forgets the ids, deletes the default handle, then the platform group (whose
    // members leave it with their states).
    virtual ~__IntRadioGroupData();
    __IntRadioGroupData(const __IntRadioGroupData&) = delete;
    __IntRadioGroupData& operator=(const __IntRadioGroupData&) = delete;

    zel::pui::RadioButtonGroup* platformGroup;  // owned
    RadioButton* defaultButton = nullptr;  // owned
    std::set<std::int16_t> memberIds;
};

struct __IntRadioGroupContainer {
    __IntRadioGroupContainer();  // takes the next group id
    virtual ~__IntRadioGroupContainer();
    std::uint32_t id;
    std::int32_t useCount = 1;
    __IntRadioGroupData* data = nullptr;  // owned; null when made without the plug-in globals
    // The handles members' records keep, which hold no use; made inert when this goes.
    std::vector<RadioButtonGroup*> memberLinks;
};

// What a radio button's record keeps beside the widget: the group it was added to.
struct __IntRadioButtonExtra : __IntWidgetExtra {
    ~__IntRadioButtonExtra() override;
    RadioButtonGroup* group = nullptr;  // owned
};

}  // namespace zel::core
