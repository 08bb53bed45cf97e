// The public handle on one paragraph of a story: its length, story, range and range sets,
// words and text. It shares the implementation's holder of the paragraph (one use per
// handle); an empty handle answers -1, null, an empty list or an empty text and calls
// nothing. Host errors arrive as ATE::Exception and pass to the caller.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ATE { class IParagraph; }
namespace zel::aip { class TextPara; }

namespace zel::core {

class TextRange;
class TextRangeSet;
class TextStory;
class TextWord;

class TextPara {
public:
    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextPara(zel::aip::TextPara* holder);
    TextPara(const TextPara&) = delete;

    virtual ~TextPara();
    virtual TextPara& operator=(const TextPara& other);
    virtual bool operator==(const TextPara& other) const;
    virtual bool operator!=(const TextPara& other) const;
    // A new host wrapper on the paragraph (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::IParagraph> ateParagraph() const;
    virtual bool isEmpty() const;
    // In UTF-16 units; -1 when empty.
    virtual std::int32_t length() const;
    virtual std::unique_ptr<TextStory> story() const;
    virtual std::unique_ptr<TextRange> textRange() const;
    virtual std::unique_ptr<TextRangeSet> textRanges() const;
    // The selected text within the paragraph.
    virtual std::unique_ptr<TextRangeSet> textSelection() const;
    virtual std::vector<std::shared_ptr<TextWord>> words() const;
    // The text in UTF-8 with each CR LF and each CR turned into `lineEnd`.
    virtual std::string contents(const std::string& lineEnd) const;

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextPara* holder() const { return holder_; }

private:
    zel::aip::TextPara* holder_ = nullptr;
};

}  // namespace zel::core
