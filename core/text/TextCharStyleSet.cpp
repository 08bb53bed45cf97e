/*
 * Forwards each call of the public style set handle to the implementation's holder after an
 * empty-handle check. The handle takes one use of the holder on construction and gives it back on
 * destruction, and assignment moves that use to the other handle's holder. The show filters change
 * what size and iterator report afterwards.
 */
#include "core/text/TextCharStyleSet.h"

#include <sdk/ate_wrappers.h>

#include "aip/text/TextCharStyleSet.h"
#include "core/text/TextNamedStyle.h"
#include "core/text/TextRange.h"
#include "core/text/detail/StyleSetWalks.h"
#include "core/text/detail/TextHandleUses.h"

namespace zel::core {

TextCharStyleSet::TextCharStyleSet(zel::aip::TextCharStyleSet* holder) : holder_(detail::takeUse(holder)) {}
TextCharStyleSet::~TextCharStyleSet() { detail::giveUseBack(holder_); }

TextCharStyleSet& TextCharStyleSet::operator=(const TextCharStyleSet& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

bool TextCharStyleSet::operator==(const TextCharStyleSet& other) const { return holder_ == other.holder_; }
bool TextCharStyleSet::operator!=(const TextCharStyleSet& other) const { return !(*this == other); }

std::unique_ptr<ATE::ICharStyles> TextCharStyleSet::ateCharStyles() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::ICharStyles>(holder_->ateCharStyles());
}

bool TextCharStyleSet::isEmpty() const { return holder_ == nullptr; }
// -1 keeps an empty handle apart from a set that shows no styles.
std::int32_t TextCharStyleSet::size() const { return holder_ != nullptr ? holder_->size() : -1; }

std::unique_ptr<ATE::ICharStylesIterator> TextCharStyleSet::iterator() const {
    // There is no empty check here: detail::forwardWalk receives the holder even when it is null.
    return detail::forwardWalk<ATE::ICharStylesIterator>(holder_);
}

void TextCharStyleSet::showAllInDocument() {
    if (holder_ != nullptr) holder_->showAllStyles();
}
void TextCharStyleSet::showOnlyUnreferenced() {
    if (holder_ != nullptr) holder_->showUnusedStylesOnly();
}
void TextCharStyleSet::showOnlyUsedIn(const TextRange& range) {
    if (holder_ != nullptr && range.holder() != nullptr) holder_->showStylesUsedIn(range.holder());
}
void TextCharStyleSet::putStyleAt(const TextCharStyle& style, std::int32_t index) {
    // The index is not checked here, and the style's host pointer is passed as is, which is null
    // for an empty style.
    if (holder_ != nullptr) holder_->moveStyle(style.ateCharStyle(), index);
}

}  // namespace zel::core
