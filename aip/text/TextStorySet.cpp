/*
 * Passes the story set operations to the host set in `ate`. The focused story, single stories and
 * range sets become registry holders through heldResult, each with one use for the caller.
 */
#include "aip/text/TextStorySet.h"

#include "aip/text/TextLists.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextWord.h"

namespace zel::aip {

std::int32_t TextStorySet::size() const { return ate.GetSize(); }
bool TextStorySet::hasFocus() const { return ate.HasFocus(); }
// A null host reference from GetFocus makes getOrCreate give null, which is how no focus shows.
TextStory* TextStorySet::focusedStory() const { return heldResult<TextStory>([&] { return ate.GetFocus(); }); }

void TextStorySet::setFocus(const TextStory* story) {
    if (story != nullptr) ate.SetFocus(story->ateStory());
}

void TextStorySet::loseFocus() { ate.LoseFocus(); }
TextRangeSet* TextStorySet::textRanges() const { return heldResult<TextRangeSet>([&] { return ate.GetTextRanges(); }); }
TextRangeSet* TextStorySet::textSelection() const { return heldResult<TextRangeSet>([&] { return ate.GetTextSelection(); }); }
utils::Vector<TextPara*>* TextStorySet::paragraphs() const { return paragraphsOf(ate); }
utils::Vector<TextWord*>* TextStorySet::words() const { return wordsOf(ate); }
utils::Vector<TextRange*>* TextStorySet::runs() const { return runsOf(ate); }

TextStory* TextStorySet::storyAt(std::int32_t index) const {
    // Bounds are checked against size() first, so index 3 of a three-story set gives null without
    // an Item request.
    if (index < 0 || index >= size()) return nullptr;
    return heldResult<TextStory>([&] { return ate.Item(index); });
}

void TextStorySet::suspendReflow() { ate.SuspendAllReflow(); }
void TextStorySet::resumeReflow() { ate.ResumeAllReflow(); }

}  // namespace zel::aip
