// The public handle on one host set of stories: the focused story, the stories' text
// ranges and selection, and all their words and runs. It shares the implementation's
// holder of the set (one use per handle); an empty handle answers every query with its
// empty value (a size of -1) and calls nothing. Host errors arrive as ATE::Exception and
// pass to the caller. No handle may outlive the plug-in's shutdown.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace ATE { class IStories; }
namespace zel::aip { class TextStorySet; }

namespace zel::core {

class TextRange;
class TextRangeSet;
class TextStory;
class TextPara;
class TextWord;

class TextStorySet {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextStorySet(zel::aip::TextStorySet* holder);
    TextStorySet(const TextStorySet&) = delete;

    virtual ~TextStorySet();
    virtual TextStorySet& operator=(const TextStorySet& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextStorySet& other) const;
    virtual bool operator!=(const TextStorySet& other) const;
    // A new host wrapper on the set (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::IStories> ateStories() const;
    virtual bool isEmpty() const;
    // The number of stories; -1 when empty.
    virtual std::int32_t size() const;
    virtual bool hasFocus() const;
    // Null when no story has the focus.
    virtual std::unique_ptr<TextStory> focus() const;
    // An empty story changes nothing.
    virtual void setFocus(const TextStory& story);
    virtual void loseFocus();
    virtual std::unique_ptr<TextRangeSet> textRanges() const;
    virtual std::unique_ptr<TextRangeSet> selection() const;
    virtual std::vector<std::shared_ptr<TextPara>> paragraphs() const;
    virtual std::vector<std::shared_ptr<TextWord>> words() const;
    virtual std::vector<std::shared_ptr<TextRange>> runs() const;
    // Null outside 0 to size - 1.
    virtual std::unique_ptr<TextStory> item(std::int32_t index) const;
    virtual void suspendAllReflow();
    virtual void resumeAllReflow();

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextStorySet* holder() const { return holder_; }

private:
    zel::aip::TextStorySet* holder_ = nullptr;
};

}  // namespace zel::core
