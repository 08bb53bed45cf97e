/*
 * Forwards the style-set handle's size, walk and filter calls to the held implementation set,
 * doing nothing or answering a fixed value when the handle is empty. Lifetime follows the takeUse,
 * giveUseBack and assignUse pattern, and equality is holder identity.
 */
#include "core/text/TextParaStyleSet.h"

#include <sdk/ate_wrappers.h>

#include "aip/text/TextParaStyleSet.h"
#include "core/text/TextNamedStyle.h"
#include "core/text/TextRange.h"
#include "core/text/detail/StyleSetWalks.h"
#include "core/text/detail/TextHandleUses.h"

namespace zel::core {

TextParaStyleSet::TextParaStyleSet(zel::aip::TextParaStyleSet* holder) : holder_(detail::takeUse(holder)) {}
TextParaStyleSet::~TextParaStyleSet() { detail::giveUseBack(holder_); }

TextParaStyleSet& TextParaStyleSet::operator=(const TextParaStyleSet& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

bool TextParaStyleSet::operator==(const TextParaStyleSet& other) const { return holder_ == other.holder_; }
bool TextParaStyleSet::operator!=(const TextParaStyleSet& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParaStyles> TextParaStyleSet::ateParaStyles() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::IParaStyles>(holder_->ateParaStyles());
}

bool TextParaStyleSet::isEmpty() const { return holder_ == nullptr; }
// -1 sets an empty handle apart from a set that shows no styles, which answers the holder's count.
std::int32_t TextParaStyleSet::size() const { return holder_ != nullptr ? holder_->size() : -1; }

std::unique_ptr<ATE::IParaStylesIterator> TextParaStyleSet::iterator() const {
    // The holder goes to forwardWalk even when null; the empty case is dealt with there.
    return detail::forwardWalk<ATE::IParaStylesIterator>(holder_);
}

void TextParaStyleSet::showAllInDocument() {
    if (holder_ != nullptr) holder_->showAllStyles();
}
void TextParaStyleSet::showOnlyUnreferenced() {
    if (holder_ != nullptr) holder_->showUnusedStylesOnly();
}
void TextParaStyleSet::showOnlyUsedIn(const TextRange& range) {
    if (holder_ != nullptr && range.holder() != nullptr) holder_->showStylesUsedIn(range.holder());
}
void TextParaStyleSet::putStyleAt(const TextParaStyle& style, std::int32_t index) {
    // The style goes over as the host wrapper its ateParaStyle builds, and index is forwarded to
    // moveStyle without a range check in this method.
    if (holder_ != nullptr) holder_->moveStyle(style.ateParaStyle(), index);
}

}  // namespace zel::core
