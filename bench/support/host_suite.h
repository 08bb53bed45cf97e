// A suite of the simulated host taken by a benchmark itself, for its bare walks.
#pragma once
#include <aihost/application.h>

#include <cstdint>
#include <cstdlib>

namespace bench {

// The suite's table; a benchmark cannot run without it, so a refusal ends the program.
template <class Suite>
const Suite* acquireSuite(aihost::Application& host, const char* name, std::int32_t version) {
    const void* table = nullptr;
    if (host.acquireSuite(name, version, &table) != kNoErr) std::abort();
    return static_cast<const Suite*>(table);
}

}  // namespace bench
