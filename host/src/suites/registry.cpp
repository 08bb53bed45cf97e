/*
 * Builds the host's table of suites from suite_list.h, expanding it twice: once to declare each
 * suite's definition function and once to collect those definitions into one list. Lookups walk
 * that list in order. Suites are matched by exact name, and either with an exact version or with
 * any version. Each suite function builds its own static definition, so the first call to
 * allSuites also builds every suite.
 */
#include <aihost/suite.h>

namespace aihost {

namespace suites {
#define AIHOST_SUITE(function) const SuiteDef& function();
#include "suite_list.h"
#undef AIHOST_SUITE
}  // namespace suites

// A linear scan that returns the first function of this name, or null when the suite has none.
const SuiteFunction* SuiteDef::function(std::string_view name) const {
    for (const auto& f : functions)
        if (name == f.name) return &f;
    return nullptr;
}

// The static vector is filled once, on first use, by calling each suite function in list order.
const std::vector<const SuiteDef*>& allSuites() {
    static const std::vector<const SuiteDef*> all = {
#define AIHOST_SUITE(function) &suites::function(),
#include "suite_list.h"
#undef AIHOST_SUITE
    };
    return all;
}

// Name and version must both match; a known name with another version gives null.
const SuiteDef* findSuite(std::string_view name, std::int32_t version) {
    for (const SuiteDef* def : allSuites())
        if (name == def->name && def->version == version) return def;
    return nullptr;
}

bool suiteNameKnown(std::string_view name) {
    for (const SuiteDef* def : allSuites())
        if (name == def->name) return true;
    return false;
}

// Looks in every definition with that suite name, in list order, so a function absent from one
// version can still be found in another.
const SuiteFunction* findFunction(std::string_view suite, std::string_view function) {
    for (const SuiteDef* def : allSuites())
        if (suite == def->name)
            if (const SuiteFunction* f = def->function(function)) return f;
    return nullptr;
}

}  // namespace aihost
