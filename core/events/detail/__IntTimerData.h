// The private record behind the timer handles, shared by every copy and registered in
// the core registry under the host timer handle.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>

namespace zel::aip { class Timer; }

namespace zel::core {

struct __IntTimerData {
    virtual ~__IntTimerData();
    std::int32_t useCount = 1;
    AITimerHandle handle = nullptr;
    zel::aip::Timer* impl = nullptr;  // owned
};

}  // namespace zel::core
