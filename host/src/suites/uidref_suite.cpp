// "AI UIDREF Suite" 8: UIDREFs given back, and the UID a UIDREF points at.
#include <sdk/ai_uidref.h>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/uids.h>

namespace aihost {
namespace {

AIErr Release(HostCall& call, AIUIDREFRef ref) {
    return Uids::of(call.app()).releaseRef(ref) ? kNoErr : kBadParameterErr;
}

// A new counted reference of the UID.
AIErr GetUID(HostCall& call, AIUIDREFRef ref, AIUIDRef* uid) {
    Uids& uids = Uids::of(call.app());
    const HostUidRef* r = uids.findRef(ref);
    if (!r || !uid) return kBadParameterErr;
    uids.reference(r->uid);
    *uid = r->uid;
    call.outHandle(*uid);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& uidrefSuite() {
    using T = AIUIDREFSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIUIDREFSuite, kAIUIDREFSuiteVersion)
                                    .fn<&T::Release, &Release>("Release")
                                    .releases(ledger_kind::kUidRef)
                                    .fn<&T::GetUID, &GetUID>("GetUID")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
