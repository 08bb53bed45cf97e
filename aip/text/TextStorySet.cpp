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
TextStory* TextStorySet::focusedStory() const { return TextStory::getOrCreate(ate.GetFocus().GetRef()); }

void TextStorySet::setFocus(const TextStory* story) {
    if (story != nullptr) ate.SetFocus(story->ateStory());
}

void TextStorySet::loseFocus() { ate.LoseFocus(); }
TextRangeSet* TextStorySet::textRanges() const { return TextRangeSet::getOrCreate(ate.GetTextRanges().GetRef()); }
TextRangeSet* TextStorySet::textSelection() const { return TextRangeSet::getOrCreate(ate.GetTextSelection().GetRef()); }
utils::Vector<TextPara*>* TextStorySet::paragraphs() const { return paragraphsOf(ate.GetParagraphsIterator()); }
utils::Vector<TextWord*>* TextStorySet::words() const { return wordsOf(ate.GetWordsIterator()); }
utils::Vector<TextRange*>* TextStorySet::runs() const { return runsOf(ate.GetTextRunsIterator()); }

TextStory* TextStorySet::storyAt(std::int32_t index) const {
    if (index < 0 || index >= size()) return nullptr;
    return TextStory::getOrCreate(ate.Item(index).GetRef());
}

void TextStorySet::suspendReflow() { ate.SuspendAllReflow(); }
void TextStorySet::resumeReflow() { ate.ResumeAllReflow(); }

}  // namespace zel::aip
