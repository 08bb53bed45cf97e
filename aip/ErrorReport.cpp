/*
 * Formats a plug-in error code as one debugger-output line; nothing is returned or thrown.
 */
#include "aip/ErrorReport.h"

#include <windows.h>

#include <string>

#include "core/utils/Strings.h"

namespace zel::aip {

void reportPluginError(std::int32_t code) {
    const std::string text = "General plugin error: " + utils::int64ToString(code) + "\n";
    OutputDebugStringA(text.c_str());
}

}  // namespace zel::aip
