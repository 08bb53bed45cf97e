/*
 * Pure translations between core and host values for bounds flags, transform flags, expand flags,
 * blend modes and knockout. Each function moves or renumbers bits, or maps a small set of codes
 * both ways. An unknown blend mode or knockout gives -1 toward the host and 0 back toward the
 * core.
 */
#include "core/art/detail/ArtCodes.h"

namespace zel::core {

std::int32_t coreBoundsFlagsToHost(std::int32_t flags) {
    std::int32_t host = 0;
    if (flags & 0x2) host |= 0x1;
    if (flags & 0x4) host |= 0x2;
    if (flags & 0x8) host |= 0x4;
    // Core 0x10 maps only when 0x4 is absent. For example, flags 0x14 give host 0x2 alone.
    if ((flags & 0x10) && !(flags & 0x4)) host |= 0x8;
    if (flags & 0x20) host |= 0x10;
    if (flags & 0x40) host |= 0x20;
    if (flags & 0x80) host |= 0x40;
    return host;
}

std::int32_t coreTransformFlagsToHost(std::int32_t flags) {
    std::int32_t host = flags & (0x1 | 0x2 | 0x4 | 0x20 | 0x40 | 0x80);
    if (flags & 0x8) host |= 0x400;
    if (flags & 0x10) host |= 0x8;
    return host;
}

std::int32_t coreExpandFlagsToHost(std::int32_t flags) {
    std::int32_t host = flags & 0x7F;
    if (flags & 0x80) host |= 0x4000;
    if (flags & 0x100) host |= 0x8000;
    if (flags & 0x200) host |= 0x10000;
    return host;
}

std::int32_t coreBlendModeToHost(std::int32_t mode) {
    // Core codes are multiples of ten. For example, 30 becomes host 2, while 15 or 170 give -1.
    return mode >= 10 && mode <= 160 && mode % 10 == 0 ? mode / 10 - 1 : -1;
}

std::int32_t hostBlendModeToCore(std::int32_t hostMode) {
    // The inverse mapping: host 2 gives 30, and anything outside 0 to 15 gives 0.
    return hostMode >= 0 && hostMode <= 15 ? (hostMode + 1) * 10 : 0;
}

std::int32_t coreKnockoutToHost(std::int32_t knockout) {
    switch (knockout) {
        case 10: return 0;
        case 20: return 1;
        case 100: return 2;
        default: return -1;
    }
}

std::int32_t hostKnockoutToCore(std::int32_t hostKnockout) {
    switch (hostKnockout) {
        case 0: return 10;
        case 1: return 20;
        case 2: return 100;
        default: return 0;
    }
}

}  // namespace zel::core
