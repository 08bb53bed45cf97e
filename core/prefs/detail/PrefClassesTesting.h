// Testing hook: a stand-in for the classes that makeUnboundPref does not know, so that the
// factory and the preferences object can be exercised with classes of the test's own.
#pragma once
#include <cstdint>

namespace zel::core {
class PrefData;
}

namespace zel::core::testing {

using UnboundPrefMaker = PrefData* (*)(std::int32_t prefType);

// Asked for every pref type code without a class of the framework; null ends it.
void setUnboundPrefMaker(UnboundPrefMaker maker);

}  // namespace zel::core::testing
