/*
 * Forwards the public story-set handle's operations to the implementation holder, with an empty
 * handle answering -1, false, null or an empty vector. Single story and range-set results are
 * wrapped in new public handles through detail::wrapHeld, and lists through wrapHeldList. Several
 * public names map to differently named holder methods: focus to focusedStory, selection to
 * textSelection, and item to storyAt.
 */
#include "core/text/TextStorySet.h"

#include <sdk/ate_wrappers.h>

#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextStorySet.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextWord.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextPara.h"
#include "core/text/TextWord.h"
#include "core/text/detail/TextHandleUses.h"
#include "core/text/detail/TextResults.h"

namespace zel::core {

TextStorySet::TextStorySet(zel::aip::TextStorySet* holder) : holder_(detail::takeUse(holder)) {}
TextStorySet::~TextStorySet() { detail::giveUseBack(holder_); }

TextStorySet& TextStorySet::operator=(const TextStorySet& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

bool TextStorySet::operator==(const TextStorySet& other) const { return holder_ == other.holder_; }
bool TextStorySet::operator!=(const TextStorySet& other) const { return !(*this == other); }

std::unique_ptr<ATE::IStories> TextStorySet::ateStories() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::IStories>(holder_->ateStories());
}

bool TextStorySet::isEmpty() const { return holder_ == nullptr; }
std::int32_t TextStorySet::size() const { return holder_ != nullptr ? holder_->size() : -1; }
// && short-circuits, so an empty handle reports no focus without asking the holder.
bool TextStorySet::hasFocus() const { return holder_ != nullptr && holder_->hasFocus(); }

std::unique_ptr<TextStory> TextStorySet::focus() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextStory>(holder_->focusedStory());
}

// An empty story is skipped because its holder() is null; the set receives the story's holder, not
// the public handle.
void TextStorySet::setFocus(const TextStory& story) {
    if (holder_ != nullptr && !story.isEmpty()) holder_->setFocus(story.holder());
}

void TextStorySet::loseFocus() {
    if (holder_ != nullptr) holder_->loseFocus();
}

std::unique_ptr<TextRangeSet> TextStorySet::textRanges() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRangeSet>(holder_->textRanges());
}

// selection reads the holder's textSelection, while textRanges reads textRanges; each call gives a
// new range-set handle.
std::unique_ptr<TextRangeSet> TextStorySet::selection() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRangeSet>(holder_->textSelection());
}

std::vector<std::shared_ptr<TextPara>> TextStorySet::paragraphs() const {
    if (holder_ == nullptr) return {};
    return detail::wrapHeldList<TextPara>(holder_->paragraphs());
}

std::vector<std::shared_ptr<TextWord>> TextStorySet::words() const {
    if (holder_ == nullptr) return {};
    return detail::wrapHeldList<TextWord>(holder_->words());
}

std::vector<std::shared_ptr<TextRange>> TextStorySet::runs() const {
    if (holder_ == nullptr) return {};
    return detail::wrapHeldList<TextRange>(holder_->runs());
}

std::unique_ptr<TextStory> TextStorySet::item(std::int32_t index) const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextStory>(holder_->storyAt(index));
}

// Reflow goes through holder methods here, unlike TextStory, which calls the host's SuspendReflow
// directly. No suspend count is kept at this level either.
void TextStorySet::suspendAllReflow() {
    if (holder_ != nullptr) holder_->suspendReflow();
}
void TextStorySet::resumeAllReflow() {
    if (holder_ != nullptr) holder_->resumeReflow();
}

}  // namespace zel::core
