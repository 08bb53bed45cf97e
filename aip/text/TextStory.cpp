#include "aip/text/TextStory.h"

#include "aip/text/TextArt.h"
#include "aip/text/TextLists.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStorySet.h"
#include "aip/text/TextWord.h"

namespace zel::aip {

TextStory* TextStory::duplicate() const { return getOrCreate(ate.Duplicate().GetRef()); }
TextRange* TextStory::textRange() const { return TextRange::getOrCreate(ate.GetTextRange().GetRef()); }
TextRange* TextStory::textRangeBetween(std::int32_t start, std::int32_t end) const {
    return TextRange::getOrCreate(ate.GetTextRange(start, end).GetRef());
}
TextRangeSet* TextStory::selection() const { return TextRangeSet::getOrCreate(ate.GetTextSelection().GetRef()); }
TextStorySet* TextStory::stories() const { return TextStorySet::getOrCreate(ate.GetStories().GetRef()); }

utils::Vector<TextArt*>* TextStory::textArts() const { return textArtsOf(ate.GetTextFramesIterator()); }

TextArt* TextStory::textArtAt(std::int32_t index) const {
    if (index < 0) return nullptr;
    return textArtOfFrame(ate.GetFrame(index));
}

utils::Vector<TextPara*>* TextStory::paragraphs() const { return paragraphsOf(ate.GetParagraphsIterator()); }
utils::Vector<TextRange*>* TextStory::runs() const { return runsOf(ate.GetTextRunsIterator()); }
utils::Vector<TextWord*>* TextStory::words() const { return wordsOf(ate.GetWordsIterator()); }

bool TextStory::kern(const TextRange* range, std::int32_t& type, std::int32_t& value) const {
    if (range == nullptr) return false;
    std::int32_t hostType = 0, hostValue = 0;
    ate.GetKern(range->ateTextRange(), &hostType, &hostValue);
    type = hostType;
    value = hostValue;
    return true;
}

void TextStory::setKern(const TextRange* range, std::int32_t type) {
    if (range != nullptr) ate.SetKernForSelection(range->ateTextRange(), type);
}

bool TextStory::modelKernAtChar(std::int32_t index, std::int32_t& type, std::int32_t& value) const {
    if (!holdsChar(index)) return false;
    std::int32_t hostType = 0, hostValue = 0;
    ate.GetModelKernAtChar(index, &hostType, &hostValue);
    type = hostType;
    value = hostValue;
    return true;
}

void TextStory::setKernAtChar(std::int32_t index, std::int32_t value) {
    if (holdsChar(index)) ate.SetKernAtChar(index, value);
}

}  // namespace zel::aip
