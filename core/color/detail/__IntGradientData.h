// The private record behind the gradient handles: one per host gradient, shared by every
// handle of it and registered in the core registry under the host gradient handle.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>

namespace zel::aip { class Gradient; }

namespace zel::core {

struct __IntGradientData {
    virtual ~__IntGradientData();
    std::int32_t useCount = 0;
    AIGradientHandle handle = nullptr;
    zel::aip::Gradient* impl = nullptr;  // owned
};

}  // namespace zel::core
