/*
 * Tries to acquire each requested suite in order.
 */
#include "aip/SuiteList.h"

#include "aip/Suite.h"

namespace zel::aip {

void ensureSuites(std::initializer_list<SuiteRequest> suites) {
    // The result is ignored, so a refused suite leaves its pointer null and the loop goes on.
    for (const SuiteRequest& suite : suites) Suite::ensure(suite.name, suite.version, suite.pointer);
}

}  // namespace zel::aip
