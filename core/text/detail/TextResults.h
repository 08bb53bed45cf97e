// How the public text handles turn what an implementation operation handed up into public
// handles: each handle takes its own use of the holder, then the use handed up is given
// back, also when building the handle throws.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "aip/text/TextRegistry.h"
#include "core/utils/Vector.h"

namespace zel::core::detail {

// A new handle over a holder handed up with one use; null for null.
template <class Handle, class Holder>
std::unique_ptr<Handle> wrapHeld(Holder* held) {
    zel::aip::TextHold<Holder> hold(held);
    if (!hold) return nullptr;
    return std::make_unique<Handle>(hold.get());
}

// Shared handles over a list handed up, in its order; null elements are left out. The list
// and every use in it are given back.
template <class Handle, class Holder>
std::vector<std::shared_ptr<Handle>> wrapHeldList(utils::Vector<Holder*>* held) {
    std::vector<std::shared_ptr<Handle>> result;
    if (held == nullptr) return result;
    std::unique_ptr<utils::Vector<Holder*>> list(held);
    // Every element is held from the start, so a throw part-way gives all of them back.
    std::vector<std::unique_ptr<zel::aip::TextHold<Holder>>> holds;
    for (Holder* holder : *list) holds.push_back(std::make_unique<zel::aip::TextHold<Holder>>(holder));
    list->clear();
    for (const auto& hold : holds)
        if (*hold) result.push_back(std::make_shared<Handle>(hold->get()));
    return result;
}

// A coded attribute of a features holder: the framework code of an assigned host value.
template <class Holder>
bool readCode(const Holder* holder, bool (Holder::*get)(std::int32_t&) const, std::int32_t& value,
              std::int32_t (*toCore)(std::int32_t)) {
    std::int32_t host = 0;
    if (holder == nullptr || !(holder->*get)(host)) return false;
    value = toCore(host);
    return true;
}

}  // namespace zel::core::detail
