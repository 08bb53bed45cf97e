// The public folder codes and the host's folder kinds.
#pragma once
#include <cstdint>

namespace zel::aip {

// The host folder kind of a public folder code (10 to 1060 in steps of 10); -1 for any
// other code. The host kinds 42, 76, 92 and 99 have no code.
std::int32_t hostFolderKind(std::int32_t folderCode);

}  // namespace zel::aip
