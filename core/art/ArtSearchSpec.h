// zel::core::ArtSearchSpec: one search for art by kind and attributes.
#pragma once
#include <cstdint>

namespace zel::core {

struct ArtSearchSpec {
    // Match modes: art with the attributes set, or with them clear.
    static constexpr std::int32_t kAttributesSet = 10;
    static constexpr std::int32_t kAttributesClear = 20;

    std::int32_t typeMask = -1;   // art type mask bits (1 group ... 0x400 legacy text), -1 every type
    std::int32_t attributes = 0;  // art search attribute flags
    std::int32_t mode = kAttributesSet;
};

}  // namespace zel::core
