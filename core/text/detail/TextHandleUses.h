// The uses a public text handle holds of its holder: taking one when it is built or
// assigned, giving it back when it goes.
#pragma once

namespace zel::core::detail {

// One more use of the holder, found again through the registry by its own host reference;
// null for null.
template <class Holder>
Holder* takeUse(Holder* holder) {
    if (holder == nullptr) return nullptr;
    const auto reference = holder->ateCopy();
    return Holder::getOrCreate(reference.GetRef());
}

template <class Holder>
void giveUseBack(Holder* holder) {
    if (holder != nullptr) holder->release();
}

// `mine` gives its use back and shares `theirs`; nothing when both are the same holder.
template <class Holder>
void assignUse(Holder*& mine, Holder* theirs) {
    if (mine == theirs) return;
    giveUseBack(mine);
    mine = theirs != nullptr ? theirs->retain() : nullptr;
}

}  // namespace zel::core::detail
