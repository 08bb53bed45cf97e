// "AI UID Pool Suite" 7: offered so that plug-ins can acquire it; the system calls none of
// its functions, so every entry is a placeholder ('!IMP').
#include <sdk/ai_uid_pool.h>

#include <aihost/suite.h>

namespace aihost {
namespace {

// The host's own table: entries enough for the pool's functions, none implemented.
struct UIDPoolTable {
    void* entries[8];
};

}  // namespace

namespace suites {
const SuiteDef& uidPoolSuite() {
    static UIDPoolTable table{};
    static const SuiteDef def = SuiteBuilder(table, kAIUIDPoolSuite, kAIUIDPoolSuiteVersion).build();
    return def;
}
}  // namespace suites

}  // namespace aihost
