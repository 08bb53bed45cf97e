// The host's code carried by an error the framework let through from a host call.
#pragma once
#include <cstdint>
#include <exception>

namespace zel::core {

// The host's result code for an error of the host's SDK or of its text engine; for any
// other error, kUnknownHostError.
std::int32_t hostErrorCode(const std::exception& error);

// "!ERR": an error that carries no host code.
inline constexpr std::int32_t kUnknownHostError = 0x21455252;

}  // namespace zel::core
