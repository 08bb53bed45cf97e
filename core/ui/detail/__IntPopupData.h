// The popup menu handle's own state beside its widget: its copies of the entries.
#pragma once
#include "core/ui/PopupMenu.h"
#include "core/ui/detail/__IntWidgetData.h"

namespace zel::core {

struct __IntPopupData : __IntWidgetExtra {
    // Frees the fonts it owns as user data, then releases the entries.
    ~__IntPopupData() override;

    // When set, each entry's user data is a Font the menu owns; a duplicate copies them.
    bool ownsFontUserData = false;
    PopupMenu::Entries entries;
};

}  // namespace zel::core
