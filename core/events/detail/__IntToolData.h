// The private record of a public tool: one per host tool, shared by its handles and found
// in the core registry under the host tool handle. It owns the implementation.
#pragma once
#include <cstdint>

#include "core/HostHandles.h"

namespace zel::core {

class __IntToolSubclass;

struct __IntToolData {
    virtual ~__IntToolData();

    std::int32_t useCount = 0;
    ToolHandle handle = nullptr;       // null for an empty tool
    __IntToolSubclass* impl = nullptr;  // owned
};

}  // namespace zel::core
