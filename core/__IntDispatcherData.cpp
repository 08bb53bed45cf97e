#include "core/__IntDispatcherData.h"

namespace zel::core {

__IntDispatcherData* __IntDispatcherData::create() { return new __IntDispatcherData; }

// No handlers are registered with the dispatcher yet: nothing handles a message.
std::int32_t __IntDispatcherData::dispatch(MessageType code, void* message) {
    return message == nullptr ? kBadMessage : kNotHandled;
}

std::int32_t __IntDispatcherData::dispatchCustom(const char* caller, const char* selector, void* message) {
    return message == nullptr ? kBadMessage : kNotHandled;
}

}  // namespace zel::core
