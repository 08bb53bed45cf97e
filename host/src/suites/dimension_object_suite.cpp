// "AI Dimension Object Suite" 1: documents hold no dimension objects.
#include <sdk/ai_dimension_object.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/suite.h>

#include "../art_edit.h"

namespace aihost {
namespace {

AIErr IsDimensionObject(HostCall& call, AIArtHandle art, AIBoolean* isDimension) {
    // The art must exist in the application's artwork and the out pointer must be given. After
    // that, the answer is always false for any art.
    if (!art_edit::find(call.app(), art) || !isDimension) return kBadParameterErr;
    *isDimension = 0;
    // The number reported is the same 0 written through the pointer.
    call.outNum(0);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& dimensionObjectSuite() {
    using T = AIDimensionObjectSuite;
    static T table{};
    // A one-function suite, built once and shared.
    static const SuiteDef def = SuiteBuilder(table, kAIDimensionObjectSuite, kAIDimensionObjectSuiteVersion)
                                    .fn<&T::IsDimensionObject, &IsDimensionObject>("IsDimensionObject")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
