// The shared holder of one host set of stories (the registry's rule:
// aip/text/TextRegistry.h): the focused story, the stories' text ranges and selection,
// and lists of all their paragraphs, words and runs. Host errors arrive as ATE::Exception
// and pass to the caller. Object results carry one use for the caller; lists are new
// vectors the caller owns, never null.
#pragma once
#include <sdk/ate_wrappers.h>

#include <cstdint>

#include "aip/text/TextRegistry.h"
#include "core/utils/Vector.h"

namespace zel::aip {

class TextStorySet : public TextHolder<TextStorySet, ATE::IStories> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the set (one more host reference).
    ATE::IStories ateStories() const { return ateCopy(); }

    std::int32_t size() const;
    bool hasFocus() const;
    // Null when no story has the focus.
    TextStory* focusedStory() const;
    // A null story changes nothing.
    void setFocus(const TextStory* story);
    void loseFocus();
    TextRangeSet* textRanges() const;
    TextRangeSet* textSelection() const;
    utils::Vector<TextPara*>* paragraphs() const;
    utils::Vector<TextWord*>* words() const;
    utils::Vector<TextRange*>* runs() const;
    // Null for an index outside 0 to size - 1, without asking the host for an item.
    TextStory* storyAt(std::int32_t index) const;
    void suspendReflow();
    void resumeReflow();
};

}  // namespace zel::aip
