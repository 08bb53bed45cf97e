#include "core/MessageType.h"

namespace zel::core {

// The vocabulary is not filled yet: every pair is routed as a custom message.
bool messageCodeFor(const char* caller, const char* selector, MessageType& code) { return false; }

}  // namespace zel::core
