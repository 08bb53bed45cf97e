// Lookups in the framework's fixed tables of codes and host names, each kept in
// ascending code order so a code is found by binary search.
#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>

namespace zel::core {

template <class Row, std::size_t N, class Key>
constexpr bool sortedByKey(const Row (&rows)[N], Key Row::*key) {
    return std::is_sorted(std::begin(rows), std::end(rows), [key](const Row& a, const Row& b) { return a.*key < b.*key; });
}

// The row whose key is `wanted`, or null.
template <class Row, std::size_t N, class Key>
const Row* findByKey(const Row (&rows)[N], Key Row::*key, Key wanted) {
    const Row* found = std::lower_bound(std::begin(rows), std::end(rows), wanted,
                                        [key](const Row& row, Key k) { return row.*key < k; });
    return found != std::end(rows) && found->*key == wanted ? found : nullptr;
}

}  // namespace zel::core
