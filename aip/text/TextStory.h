// The shared holder of one host story, the whole text of a chain of linked frames (the
// registry's rule: aip/text/TextRegistry.h), and the story operations the public story
// needs beyond the host calls it makes on `ate` itself. Host errors arrive as
// ATE::Exception and pass to the caller. Object results carry one use for the caller;
// lists are new vectors the caller owns.
#pragma once
#include <sdk/ate_wrappers.h>

#include <cstdint>

#include "aip/text/TextRegistry.h"
#include "core/utils/Vector.h"

namespace zel::aip {

class TextArt;

class TextStory : public TextHolder<TextStory, ATE::IStory> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the story (one more host reference).
    ATE::IStory ateStory() const { return ateCopy(); }

    TextStory* duplicate() const;
    // The whole story.
    TextRange* textRange() const;
    TextRange* textRangeBetween(std::int32_t start, std::int32_t end) const;
    TextRangeSet* selection() const;
    TextStorySet* stories() const;
    // One text art per frame of the story, in frame order, each owning a new art; the
    // caller deletes them.
    utils::Vector<TextArt*>* textArts() const;
    // A new text art over the frame at `index`, the caller's; null for a negative index or
    // a frame without art.
    TextArt* textArtAt(std::int32_t index) const;
    utils::Vector<TextPara*>* paragraphs() const;
    utils::Vector<TextRange*>* runs() const;
    utils::Vector<TextWord*>* words() const;

    // Kerning in host kern types. A null range gives false (nothing written) or sets
    // nothing; a character index outside 0 to size - 1 likewise.
    bool kern(const TextRange* range, std::int32_t& type, std::int32_t& value) const;
    void setKern(const TextRange* range, std::int32_t type);
    bool modelKernAtChar(std::int32_t index, std::int32_t& type, std::int32_t& value) const;
    void setKernAtChar(std::int32_t index, std::int32_t value);

private:
    bool holdsChar(std::int32_t index) const { return index >= 0 && index < ate.GetSize(); }
};

}  // namespace zel::aip
