/*
 * Forwards each public tab-stop set operation to the shared implementation holder, and checks
 * every call for an empty handle first. Construction takes a use through the registry, and
 * destruction gives it back, so each handle counts once on its holder. Stops come out through
 * wrapHeld, which leaves the new TextTabStop with its own use. Stops go in by passing a stop's
 * holder straight to the set.
 */
#include "core/text/TextTabStopSet.h"

#include <sdk/ate_wrappers.h>

#include "aip/text/TextTabStop.h"
#include "aip/text/TextTabStopSet.h"
#include "core/text/TextTabStop.h"
#include "core/text/detail/StyleSetWalks.h"
#include "core/text/detail/TextHandleUses.h"
#include "core/text/detail/TextResults.h"

namespace zel::core {

TextTabStopSet::TextTabStopSet(zel::aip::TextTabStopSet* holder) : holder_(detail::takeUse(holder)) {}
TextTabStopSet::~TextTabStopSet() { detail::giveUseBack(holder_); }

TextTabStopSet& TextTabStopSet::operator=(const TextTabStopSet& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

bool TextTabStopSet::operator==(const TextTabStopSet& other) const { return holder_ == other.holder_; }
bool TextTabStopSet::operator!=(const TextTabStopSet& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITabStops> TextTabStopSet::ateTabStops() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::ITabStops>(holder_->ateTabStops());
}

bool TextTabStopSet::isEmpty() const { return holder_ == nullptr; }
// Answering -1 for an empty handle keeps it apart from a real set with no stops, which answers 0.
std::int32_t TextTabStopSet::size() const { return holder_ != nullptr ? holder_->size() : -1; }

std::unique_ptr<ATE::ITabStopsIterator> TextTabStopSet::iterator() const {
    // Even an empty handle gets a walk, over a fresh empty host set; null comes back only when the
    // needed suites cannot be had.
    return detail::forwardWalk<ATE::ITabStopsIterator>(holder_);
}

void TextTabStopSet::replaceOrAdd(const TextTabStop& tabStop) {
    if (holder_ != nullptr && tabStop.holder() != nullptr) holder_->replaceOrAdd(tabStop.holder());
}

std::unique_ptr<TextTabStop> TextTabStopSet::item(std::int32_t index) const {
    if (holder_ == nullptr) return nullptr;
    // tabStopAt hands up one use, and wrapHeld gives it back after the new handle has taken its
    // own, so the result ends with one use; a null stop for an index outside the set becomes null.
    return detail::wrapHeld<TextTabStop>(holder_->tabStopAt(index));
}

void TextTabStopSet::remove(std::int32_t index) {
    if (holder_ != nullptr) holder_->removeAt(index);
}
void TextTabStopSet::removeAll() {
    if (holder_ != nullptr) holder_->removeAll();
}

}  // namespace zel::core
