// The private records behind the menu item handles: the counted container every handle
// of one host item shares, registered in the core registry under the host handle, and
// the item's data.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>

#include "core/Callback.h"

namespace zel::core {

struct __IntMenuItemData {
    virtual ~__IntMenuItemData();
    AIMenuItemHandle handle = nullptr;
    Callback* callback = nullptr;  // owned clone
};

struct __IntMenuItemContainer {
    virtual ~__IntMenuItemContainer();
    std::int32_t useCount = 1;
    AIMenuItemHandle handle = nullptr;  // the registry key; null while the item has none
    __IntMenuItemData* data = nullptr;  // owned
};

}  // namespace zel::core
