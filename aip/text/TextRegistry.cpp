#include "aip/text/TextRegistry.h"

#include <sdk/ai_text_frame.h>

#include <iterator>

#include "aip/Suite.h"

namespace zel::aip {

namespace {

struct TextSuite {
    const char* name;
    std::int32_t version;
    void** pointer;
};

// The order in which the text-engine suites are acquired.
const TextSuite kTextSuites[] = {
#define ATE_PLAIN_SUITE(kind, version) {kATE##kind##Suite, version, reinterpret_cast<void**>(&sATE##kind)},
#define ATE_NAMED_SUITE(kind, version) ATE_PLAIN_SUITE(kind, version)
#include <sdk/ate_suite_list.h>
#undef ATE_PLAIN_SUITE
#undef ATE_NAMED_SUITE
};
static_assert(std::size(kTextSuites) == 91);

}  // namespace

void ensureTextSuites() {
    // Called for every text object: the pointers held are only looked at.
    for (const TextSuite& suite : kTextSuites)
        if (*suite.pointer == nullptr) Suite::ensure(suite.name, suite.version, suite.pointer);
}

bool ensureTextFrameAndTextSuites() {
    const bool frames = Suite::ensure(kAITextFrameSuite, kAITextFrameSuiteVersion, &sAITextFrame);
    ensureTextSuites();
    return frames;
}

}  // namespace zel::aip
