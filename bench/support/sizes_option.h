// The `--sizes=N` option the benchmarks share: measure one size instead of their defaults.
#pragma once
#include <cstdlib>
#include <cstring>
#include <vector>

namespace bench {

// The sizes to measure; the option is taken out of the arguments left for Google Benchmark.
inline std::vector<int> takeSizes(int argc, char** argv, std::vector<int> sizes, std::vector<char*>& rest) {
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--sizes=", 8) == 0) {
            sizes = {std::atoi(argv[i] + 8)};
        } else {
            rest.push_back(argv[i]);
        }
    }
    return sizes;
}

}  // namespace bench
