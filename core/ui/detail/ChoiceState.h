// The states check boxes and radio buttons show clients: -1 mixed and 1 checked stay as
// they are; any other value reads and is set as 0, unchecked.
#pragma once
#include <cstdint>

namespace zel::core {

inline std::int32_t choiceState(std::int32_t state) { return state == -1 || state == 1 ? state : 0; }

}  // namespace zel::core
