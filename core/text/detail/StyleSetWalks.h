// The forward walk the style sets and tab-stop sets hand out: over the set a handle holds,
// or, for an empty handle, over a new empty host set, held for the walk's making only. Null
// when the suites of the set's kind, of the walk or of its items cannot be had.
#pragma once
#include <memory>
#include <utility>

#include "aip/text/TextRegistry.h"

namespace zel::core::detail {

template <class Iterator, class Holder>
std::unique_ptr<Iterator> forwardWalk(Holder* holder) {
    constexpr ASInt32 kForward = 1;
    using Item = decltype(std::declval<const Iterator&>().Item());  // given back through its own suite
    if (!zel::aip::textSuitesHeld<typename Holder::AteType, Iterator, Item>()) return nullptr;
    if (holder != nullptr) return std::make_unique<Iterator>(holder->ateCopy(), kForward);
    const auto fresh = Holder::AteType::Initialize();
    zel::aip::TextHold<Holder> empty(Holder::getOrCreate(fresh.GetRef()));
    if (!empty) return std::make_unique<Iterator>(fresh, kForward);
    return std::make_unique<Iterator>(empty.get()->ateCopy(), kForward);
}

}  // namespace zel::core::detail
