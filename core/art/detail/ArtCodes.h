// The art handle's framework codes as the host knows them. Unknown codes map as each says.
#pragma once
#include <cstdint>

namespace zel::core {

// Bit by bit: 2->1, 4->2, 8->4, 0x10->8 (only without 4), 0x20->0x10, 0x40->0x20, 0x80->0x40.
std::int32_t coreBoundsFlagsToHost(std::int32_t flags);
// 1, 2, 4, 0x20, 0x40, 0x80 unchanged; 8 -> 0x400; 0x10 -> 8.
std::int32_t coreTransformFlagsToHost(std::int32_t flags);
// 1..0x40 unchanged; 0x80 -> 0x4000, 0x100 -> 0x8000, 0x200 -> 0x10000.
std::int32_t coreExpandFlagsToHost(std::int32_t flags);
// Blend modes 10..160 <-> host 0..15; -1 for a code outside, 0 for a host value outside.
std::int32_t coreBlendModeToHost(std::int32_t mode);
std::int32_t hostBlendModeToCore(std::int32_t hostMode);
// Knockout 10, 20, 100 <-> host 0, 1, 2; -1 for a code outside, 0 for a host value outside.
std::int32_t coreKnockoutToHost(std::int32_t knockout);
std::int32_t hostKnockoutToCore(std::int32_t hostKnockout);

}  // namespace zel::core
