/*
 * Collects host suites into two overlapping groups through ensureSuites, tests for a current
 * document, and fits numbers into what the host stores before the wrappers pass them on. The entry
 * suite sits in both groups, so either call alone acquires it.
 */
#include "aip/dictionary/DataSuites.h"

#include <sdk/ai_document.h>
#include <sdk/ai_runtime.h>
#include <sdk/ai_uid_pool.h>
#include <sdk/ai_uid_utils.h>
#include <sdk/ai_uidref.h>
#include <sdk/ai_unicode_string.h>

#include <cmath>
#include <limits>

#include "aip/SuiteList.h"

namespace zel::aip {

namespace {
constexpr double kSingleMax = 3.4028234663852886e38;
}

void ensureDataSuites() {
    ensureSuites({{kAIArraySuite, kAIArraySuiteVersion, &sAIArray},
                  {kAIDictionarySuite, kAIDictionarySuiteVersion, &sAIDictionary},
                  {kAIEntrySuite, kAIEntrySuiteVersion, &sAIEntry},
                  {kAIRuntimeSuite, kAIRuntimeSuiteVersion, &sAIRuntime},
                  {kAIDocumentSuite, kAIDocumentSuiteVersion, &sAIDocument},
                  {kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &sAIUnicodeString}});
}

void ensureEntrySuites() {
    ensureSuites({{kAIEntrySuite, kAIEntrySuiteVersion, &sAIEntry},
                  {kAIUIDPoolSuite, kAIUIDPoolSuiteVersion, &sAIUIDPool},
                  {kAIUIDSuite, kAIUIDSuiteVersion, &sAIUID},
                  {kAIUIDREFSuite, kAIUIDREFSuiteVersion, &sAIUIDREF},
                  {kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion, &sAIUIDUtils}});
}

bool documentOpen() {
    AIDocumentHandle document = nullptr;
    // The suite is tested first, so a missing document suite reads as no document and GetDocument
    // is never reached.
    return sAIDocument != nullptr && sAIDocument->GetDocument(&document) == kNoErr && document != nullptr;
}

// Infinity compares above kSingleMax and takes the bound as well; 1e39 gives kSingleMax, -1e39 its
// negation, and 1.5 passes unchanged.
double storableReal(double value) {
    if (std::isnan(value)) return 0;
    if (value > kSingleMax) return kSingleMax;
    if (value < -kSingleMax) return -kSingleMax;
    return value;
}

std::optional<std::int32_t> storableInteger(std::int64_t value) {
    // Both ends are inclusive: 2147483647 and -2147483648 pass, while 2147483648 gives nullopt.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool addEntryReference(AIEntryRef entry) { return sAIEntry != nullptr && sAIEntry->AddRef(entry) == kNoErr; }

}  // namespace zel::aip
