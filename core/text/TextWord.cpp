/*
 * The public word handle takes a registry use of its holder when built and gives it back when it
 * goes. Assignment trades its use for a share of the other holder, and equality compares holder
 * pointers, so two empty handles are equal.
 */
#include "core/text/TextWord.h"

#include <sdk/ate_wrappers.h>

#include "aip/text/TextWord.h"
#include "core/text/detail/TextHandleUses.h"

namespace zel::core {

TextWord::TextWord(zel::aip::TextWord* holder) : holder_(detail::takeUse(holder)) {}
TextWord::~TextWord() { detail::giveUseBack(holder_); }

TextWord& TextWord::operator=(const TextWord& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

bool TextWord::operator==(const TextWord& other) const { return holder_ == other.holder_; }
bool TextWord::operator!=(const TextWord& other) const { return !(*this == other); }

std::unique_ptr<ATE::IWordsIterator> TextWord::ateWordsIterator() const {
    if (holder_ == nullptr) return nullptr;
    // The caller owns the new wrapper, which is built from the holder's host iterator.
    return std::make_unique<ATE::IWordsIterator>(holder_->ateWordsIterator());
}

bool TextWord::isEmpty() const { return holder_ == nullptr; }

}  // namespace zel::core
