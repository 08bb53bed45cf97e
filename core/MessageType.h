// Framework codes of the host's (caller, selector) pairs.
#pragma once
#include <cstdint>

namespace zel::core {

enum MessageType : std::int32_t {
    CustomMessageType = -10,  // a pair outside the vocabulary
    InvalidMessageType = 0,
};

// The framework code of a host pair; false (code untouched) for a pair outside the vocabulary.
bool messageCodeFor(const char* caller, const char* selector, MessageType& code);

}  // namespace zel::core
