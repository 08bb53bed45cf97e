// The private record behind the layer handles: one per host layer, shared by every
// handle of it and registered in the core registry under the host layer handle.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>

namespace zel::aip { class Layer; }

namespace zel::core {

struct __IntLayerData {
    virtual ~__IntLayerData();
    std::int32_t useCount = 0;
    AILayerHandle handle = nullptr;
    zel::aip::Layer* impl = nullptr;  // owned
};

}  // namespace zel::core
