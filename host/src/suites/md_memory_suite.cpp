// "AI MdMemory Suite" 3: plug-ins free the memory blocks the host handed them.
#include <sdk/ai_md_memory.h>

#include <aihost/md_memory.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

AIErr MdMemoryDisposeHandle(HostCall& call, AIMdMemoryHandle handle) {
    return MdMemory::of(call.app()).dispose(handle) ? kNoErr : kBadParameterErr;
}

}  // namespace

namespace suites {
const SuiteDef& mdMemorySuite() {
    using T = AIMdMemorySuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIMdMemorySuite, kAIMdMemorySuiteVersion)
                                    .fn<&T::MdMemoryDisposeHandle, &MdMemoryDisposeHandle>("MdMemoryDisposeHandle")
                                    .releases(ledger_kind::kMdMemory)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
