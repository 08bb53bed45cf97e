/*
 * Forwards each call of the public paragraph handle to the implementation's holder after an
 * empty-handle check. It wraps the holder's results (story, range, range sets and words) in new
 * public handles through detail::wrapHeld and wrapHeldList. The handle keeps one use of the holder
 * from construction to destruction, and assignment moves that use to the other handle's holder.
 */
#include "core/text/TextPara.h"

#include <sdk/ate_wrappers.h>

#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextWord.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextWord.h"
#include "core/text/detail/TextHandleUses.h"
#include "core/text/detail/TextResults.h"

namespace zel::core {

TextPara::TextPara(zel::aip::TextPara* holder) : holder_(detail::takeUse(holder)) {}
TextPara::~TextPara() { detail::giveUseBack(holder_); }

TextPara& TextPara::operator=(const TextPara& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

// Equal only when both handles use the same holder object; two empty handles are equal.
bool TextPara::operator==(const TextPara& other) const { return holder_ == other.holder_; }
bool TextPara::operator!=(const TextPara& other) const { return !(*this == other); }

std::unique_ptr<ATE::IParagraph> TextPara::ateParagraph() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::IParagraph>(holder_->ateParagraph());
}

bool TextPara::isEmpty() const { return holder_ == nullptr; }
// -1 tells an empty handle apart from a paragraph of length 0.
std::int32_t TextPara::length() const { return holder_ != nullptr ? holder_->length() : -1; }

std::unique_ptr<TextStory> TextPara::story() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextStory>(holder_->story());
}
std::unique_ptr<TextRange> TextPara::textRange() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRange>(holder_->textRange());
}
std::unique_ptr<TextRangeSet> TextPara::textRanges() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRangeSet>(holder_->textRanges());
}
std::unique_ptr<TextRangeSet> TextPara::textSelection() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRangeSet>(holder_->textSelection());
}

std::vector<std::shared_ptr<TextWord>> TextPara::words() const {
    if (holder_ == nullptr) return {};
    // Each word from the holder becomes its own shared public handle.
    return detail::wrapHeldList<TextWord>(holder_->words());
}

std::string TextPara::contents(const std::string& lineEnd) const {
    // lineEnd goes to the holder unchanged; an empty handle yields an empty string, not an error.
    return holder_ != nullptr ? holder_->contents(lineEnd) : std::string();
}

}  // namespace zel::core
