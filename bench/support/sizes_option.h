// The `--sizes=N[,N...]` option the benchmarks share: measure these sizes instead of their
// defaults (more sizes show where a machine's cache bends the growth).
#pragma once
#include <cstdlib>
#include <cstring>
#include <vector>

namespace bench {

// The sizes to measure; the option is taken out of the arguments left for Google Benchmark.
inline std::vector<int> takeSizes(int argc, char** argv, std::vector<int> sizes, std::vector<char*>& rest) {
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--sizes=", 8) == 0) {
            sizes.clear();
            for (const char* at = argv[i] + 8; at != nullptr; at = std::strchr(at, ',')) {
                if (*at == ',') ++at;
                sizes.push_back(std::atoi(at));
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    return sizes;
}

}  // namespace bench
