// The message dispatcher: turns each host call after start-up into a framework
// message and routes it to its handlers.
#pragma once
#include <cstdint>

#include "core/MessageType.h"

namespace zel::core {

class __IntDispatcherData {
public:
    // Dispatch results.
    static constexpr std::int32_t kHandled = 0;
    static constexpr std::int32_t kNotHandled = 10;
    static constexpr std::int32_t kBadMessage = 20;
    static constexpr std::int32_t kReentered = 30;

    static __IntDispatcherData* create();
    virtual ~__IntDispatcherData() = default;

    virtual std::int32_t dispatch(MessageType code, void* message);
    virtual std::int32_t dispatchCustom(const char* caller, const char* selector, void* message);
};

}  // namespace zel::core
