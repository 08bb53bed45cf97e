// The private record behind the pattern and symbol handles: one per host pattern handle,
// shared by every handle of it (patterns and symbols alike) and registered in the core
// registry under that handle. It owns a zel::aip::Pattern or a zel::aip::Symbol.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>

namespace zel::aip { class Pattern; }

namespace zel::core {

struct __IntPatternData {
    virtual ~__IntPatternData();
    std::int32_t useCount = 0;
    AIPatternHandle handle = nullptr;
    zel::aip::Pattern* impl = nullptr;  // owned
};

}  // namespace zel::core
