/*
 * Carries out the story operations on the host story in `ate`. Object results pass through
 * heldResult and become registry holders with one use for the caller, and list results come from
 * the shared list helpers. The kern calls check their range or character index before they call
 * the host.
 */
#include "aip/text/TextStory.h"

#include "aip/text/TextArt.h"
#include "aip/text/TextLists.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStorySet.h"
#include "aip/text/TextWord.h"

namespace zel::aip {

TextStory* TextStory::duplicate() const { return heldResult<TextStory>([&] { return ate.Duplicate(); }); }
TextRange* TextStory::textRange() const { return heldResult<TextRange>([&] { return ate.GetTextRange(); }); }
TextRange* TextStory::textRangeBetween(std::int32_t start, std::int32_t end) const {
    return heldResult<TextRange>([&] { return ate.GetTextRange(start, end); });
}
TextRangeSet* TextStory::selection() const { return heldResult<TextRangeSet>([&] { return ate.GetTextSelection(); }); }
TextStorySet* TextStory::stories() const { return heldResult<TextStorySet>([&] { return ate.GetStories(); }); }

utils::Vector<TextArt*>* TextStory::textArts() const { return textArtsOf(ate); }

TextArt* TextStory::textArtAt(std::int32_t index) const {
    // A negative index is turned away before any host call, and without the text frame suites no
    // frame is asked for.
    if (index < 0 || !textFrameSuitesHeld()) return nullptr;
    return textArtOfFrame(ate.GetFrame(index));
}

utils::Vector<TextPara*>* TextStory::paragraphs() const { return paragraphsOf(ate); }
utils::Vector<TextRange*>* TextStory::runs() const { return runsOf(ate); }
utils::Vector<TextWord*>* TextStory::words() const { return wordsOf(ate); }

bool TextStory::kern(const TextRange* range, std::int32_t& type, std::int32_t& value) const {
    if (range == nullptr) return false;
    // The host writes into locals, and the out parameters are set only after it returns, so a
    // throwing call leaves the caller's values as they were.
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
    // holdsChar asks the host for the story size on every call; index 5 of a 5-character story
    // gives false and writes nothing.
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
