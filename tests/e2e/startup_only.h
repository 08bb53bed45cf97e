// The entry point of a raw test module (no framework) that acts on start-up alone: every
// other message, and a malformed call, is answered 0.
#pragma once
#include <cstdint>
#include <cstring>

#include <sdk/sp_basic.h>
#include <sdk/sp_interface.h>

inline std::int32_t onStartupOnly(const char* caller, const char* selector, void* message,
                                  std::int32_t (*startup)(SPMessageData*)) {
    if (!caller || !selector || !message) return 0;
    if (std::strcmp(caller, kSPInterfaceCaller) != 0 || std::strcmp(selector, kSPInterfaceStartupSelector) != 0)
        return 0;
    return startup(static_cast<SPMessageData*>(message));
}
