// The public handle on one host story: the whole text of a chain of linked text frames. It
// shares the implementation's holder of the story (one use per handle); an empty handle
// answers every query with its empty value (an index and size of -1) and calls nothing.
// Host errors arrive as ATE::Exception and pass to the caller, after what the operation
// held has been given back. No handle may outlive the plug-in's shutdown.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace ATE { class IStory; }
namespace zel::aip { class TextStory; }

namespace zel::core {

class TextArt;
class TextRange;
class TextRangeSet;
class TextStorySet;
class TextPara;
class TextWord;

class TextStory {
public:
    // Kern types.
    static constexpr std::int32_t kKernManual = 10;
    static constexpr std::int32_t kKernMetrics = 20;
    static constexpr std::int32_t kKernOptical = 30;
    static constexpr std::int32_t kKernMetricsRomanOnly = 40;

    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextStory(zel::aip::TextStory* holder);
    TextStory(const TextStory&) = delete;

    virtual ~TextStory();
    virtual TextStory& operator=(const TextStory& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextStory& other) const;
    virtual bool operator!=(const TextStory& other) const;
    // A new host wrapper on the story (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::IStory> ateStory() const;
    virtual bool isEmpty() const;
    // A new story with the same text, under a handle of its own.
    virtual std::unique_ptr<TextStory> duplicate() const;
    // The story's index in its story set; -1 when empty.
    virtual std::int32_t index() const;
    // The number of characters; -1 when empty.
    virtual std::int32_t size() const;
    virtual std::unique_ptr<TextRange> textRangeBetween(std::int32_t start, std::int32_t end) const;
    // The whole story.
    virtual std::unique_ptr<TextRange> textRange() const;
    virtual std::unique_ptr<TextRangeSet> selection() const;
    virtual std::unique_ptr<TextStorySet> stories() const;
    // One text art per frame of the story, in frame order; each owns its art.
    virtual std::vector<std::shared_ptr<TextArt>> textArts() const;
    virtual std::vector<std::shared_ptr<TextPara>> paragraphs() const;
    virtual std::vector<std::shared_ptr<TextWord>> words() const;
    virtual std::vector<std::shared_ptr<TextRange>> runs() const;
    // The frame at the index; null for a negative index or a frame without art.
    virtual std::unique_ptr<TextArt> textArtAt(std::int32_t index) const;
    // The kern type (a code above) and value of the range; false, with nothing written,
    // when either handle is empty.
    virtual bool kern(const TextRange& range, std::int32_t& type, std::int32_t& value) const;
    // Codes other than the four above set manual kerning.
    virtual void setKern(const TextRange& range, std::int32_t type);
    // The kern type and value of one character; false, with nothing written, outside
    // 0 to size - 1.
    virtual bool modelKernAtChar(std::int32_t index, std::int32_t& type, std::int32_t& value) const;
    virtual void setKernAtChar(std::int32_t index, std::int32_t value);
    virtual void suspendReflow();
    virtual void resumeReflow();

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextStory* holder() const { return holder_; }

private:
    zel::aip::TextStory* holder_ = nullptr;
};

}  // namespace zel::core
