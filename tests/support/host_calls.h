// What the plug-ins asked of the simulated host, for tests that count calls.
#pragma once
#include <aihost/application.h>

#include <cstdint>
#include <string_view>

namespace zel_test {

// How often the plug-ins called the suite function, injected failures included.
inline std::int64_t callsOf(const aihost::Application& host, std::string_view suite, std::string_view function) {
    for (const aihost::FunctionCalls& c : host.calls())
        if (c.suite == suite && c.function == function) return c.count;
    return 0;
}

}  // namespace zel_test
