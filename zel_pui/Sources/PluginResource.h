// The plug-in file's own resources, read by type code and id.
#pragma once
#include <cstdint>
#include <vector>

namespace zel::pui {

// Type codes are four characters, the first in the most significant byte.
constexpr std::uint32_t kPNGResourceType = 0x504E4749;  // "PNGI"

// The bytes of the resource with this type and id in the module that holds this code;
// false when there is none (type 0 and id 0 never name one).
bool readPluginResource(std::uint32_t type, std::int16_t id, std::vector<std::uint8_t>& bytes);

}  // namespace zel::pui
