// The private record behind the artboard handles: one per artboard index, shared by
// every handle of it and registered in the core registry under the index.
#pragma once
#include <cstdint>

namespace zel::aip { class Artboard; }

namespace zel::core {

// The index of a record that stands for no artboard.
constexpr std::int32_t kNoArtboardIndex = -2;

struct __IntArtboardData {
    virtual ~__IntArtboardData();
    std::int32_t useCount = 0;
    std::int32_t index = kNoArtboardIndex;
    zel::aip::Artboard* impl = nullptr;  // owned
};

}  // namespace zel::core
