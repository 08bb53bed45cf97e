// Which class stands behind each pref type code. Each typed pref class joins the
// framework with one case here, building a null handle of its class for the factory to
// bind; a code without a case makes no pref.
#include "core/prefs/PrefData.h"
#include "core/prefs/detail/PrefClassesTesting.h"
#include "core/prefs/detail/PrefFactory.h"

namespace zel::core {

namespace {

testing::UnboundPrefMaker standIn = nullptr;

}  // namespace

PrefData* makeUnboundPref(std::int32_t prefType) {
    switch (prefType) {
        default: return standIn != nullptr ? standIn(prefType) : nullptr;
    }
}

void testing::setUnboundPrefMaker(UnboundPrefMaker maker) { standIn = maker; }

}  // namespace zel::core
