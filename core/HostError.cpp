/*
 * Turns an exception that came out of a host call back into the host's numeric result code, or the
 * framework's fallback code.
 */
#include "core/HostError.h"

#include <sdk/ai_error.h>
#include <sdk/ate_types.h>

namespace zel::core {

std::int32_t hostErrorCode(const std::exception& error) {
    if (const auto* host = dynamic_cast<const ai::Error*>(&error)) return host->code();
    if (const auto* text = dynamic_cast<const ATE::Exception*>(&error)) return text->error;
    return kUnknownHostError;
}

}  // namespace zel::core
