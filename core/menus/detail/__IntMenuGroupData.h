// The private records behind the menu group handles: the counted container every handle
// of one host group shares, registered in the core registry under the host handle, and
// the group's data.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>

namespace zel::core {

struct __IntMenuGroupData {
    virtual ~__IntMenuGroupData() = default;
    AIMenuGroup group = nullptr;
    AIMenuItemHandle headerItem = nullptr;  // the item that opens the group as a submenu
};

struct __IntMenuGroupContainer {
    virtual ~__IntMenuGroupContainer();
    std::int32_t useCount = 1;
    AIMenuGroup handle = nullptr;        // the registry key; null while there is none
    __IntMenuGroupData* data = nullptr;  // owned
};

}  // namespace zel::core
