// Plug-in errors go to the debugger output.
#pragma once
#include <cstdint>

namespace zel::aip {

// Writes "General plugin error: " the signed decimal code and a line feed to the debugger output.
void reportPluginError(std::int32_t code);

}  // namespace zel::aip
