// The combo box handle's own state beside its widget: its copies of the entries.
#pragma once
#include "core/ui/detail/EntryLists.h"
#include "core/ui/detail/__IntWidgetData.h"

namespace zel::core {

struct __IntComboData : __IntWidgetExtra {
    PopupEntries entries;
};

}  // namespace zel::core
