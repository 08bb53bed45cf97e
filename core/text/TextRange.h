// The public handle on one host text range: a stretch of characters in a story of the
// host's text engine. It shares the implementation's holder of the range (one use per
// handle); an empty handle answers every query with its empty value and calls nothing.
// Host errors arrive as ATE::Exception and pass to the caller, after what the operation
// held has been given back. No handle may outlive the plug-in's shutdown.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ATE { class ITextRange; }
namespace zel::aip { class TextRange; }

namespace zel::core {

class TextArt;
class TextCharFeatures;
class TextCharInspector;
class TextCharStyleSet;
class TextParaInspector;
class TextParaStyleSet;
class TextParaFeatures;
class TextRangeSet;
class TextStory;
class TextPara;
class TextWord;

class TextRange {
public:
    // Collapse directions.
    static constexpr std::int32_t kCollapseToStart = 10;
    static constexpr std::int32_t kCollapseToEnd = 20;
    // Case changes.
    static constexpr std::int32_t kUpperCase = 10;
    static constexpr std::int32_t kLowerCase = 20;
    static constexpr std::int32_t kTitleCase = 30;
    static constexpr std::int32_t kSentenceCase = 40;

    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextRange(zel::aip::TextRange* holder);
    TextRange(const TextRange&) = delete;

    virtual ~TextRange();
    virtual TextRange& operator=(const TextRange& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextRange& other) const;
    virtual bool operator!=(const TextRange& other) const;
    // A new host wrapper on the range (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::ITextRange> ateTextRange() const;
    virtual bool isEmpty() const;
    // A new host range with the same bounds, under a handle of its own.
    virtual std::unique_ptr<TextRange> clone() const;
    virtual std::int32_t start() const;
    virtual void setStart(std::int32_t start);
    virtual std::int32_t end() const;
    virtual void setEnd(std::int32_t end);
    virtual std::int32_t size() const;
    virtual void setRange(std::int32_t start, std::int32_t end);
    // kCollapseToStart or kCollapseToEnd; other codes do nothing.
    virtual void collapse(std::int32_t code);
    virtual std::int32_t move(std::int32_t count);
    // The story the range lies in.
    virtual std::unique_ptr<TextStory> story() const;
    // Moves the range into another story, its bounds clamped to it; an empty story does nothing.
    virtual void setStory(const TextStory& story);
    // The selected text within the range.
    virtual std::unique_ptr<TextRangeSet> selection() const;
    // One text art per frame the range runs through, in frame order; each owns its art.
    virtual std::vector<std::shared_ptr<TextArt>> textArts() const;
    virtual std::vector<std::shared_ptr<TextPara>> paragraphs() const;
    virtual std::vector<std::shared_ptr<TextWord>> words() const;
    virtual std::vector<std::shared_ptr<TextRange>> runs() const;
    virtual std::unique_ptr<TextCharInspector> charInspector() const;
    virtual std::unique_ptr<TextParaInspector> paraInspector() const;
    // The named character styles of the range's document.
    virtual std::unique_ptr<TextCharStyleSet> namedCharStyles() const;
    virtual bool setNamedCharStyle(const std::string& name);
    virtual void clearNamedCharStyle();
    virtual std::unique_ptr<TextParaStyleSet> namedParaStyles() const;
    virtual bool setNamedParaStyle(const std::string& name);
    virtual void clearNamedParaStyle();
    virtual std::unique_ptr<TextCharFeatures> uniqueCharFeatures() const;
    virtual std::unique_ptr<TextParaFeatures> uniqueParaFeatures() const;
    virtual bool hasLocalCharFeatures() const;
    virtual std::unique_ptr<TextCharFeatures> uniqueLocalCharFeatures() const;
    // An empty features handle sets nothing.
    virtual void setLocalCharFeatures(const TextCharFeatures& features);
    virtual void replaceOrAddLocalCharFeatures(const TextCharFeatures& features);
    virtual void clearLocalCharFeatures();
    virtual bool hasLocalParaFeatures() const;
    virtual std::unique_ptr<TextParaFeatures> uniqueLocalParaFeatures() const;
    virtual void setLocalParaFeatures(const TextParaFeatures& features);
    virtual void replaceOrAddLocalParaFeatures(const TextParaFeatures& features);
    virtual void clearLocalParaFeatures();
    virtual void insertRangeBefore(const TextRange& other);
    virtual void insertTextBefore(const std::string& text);
    virtual void insertRangeAfter(const TextRange& other);
    virtual void insertTextAfter(const std::string& text);
    // The text in UTF-8 with each CR LF and each CR turned into `lineEnd`.
    virtual std::string contents(const std::string& lineEnd) const;
    // true adds the range to the text selection, false replaces it.
    virtual void selectAdding(bool add);
    virtual void select();
    // kUpperCase, kLowerCase, kTitleCase or kSentenceCase; other codes do nothing.
    virtual void changeCase(std::int32_t code);
    virtual void fitHeadlines();
    // Deletes the range's characters.
    virtual void remove();

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextRange* holder() const { return holder_; }

private:
    zel::aip::TextRange* holder_ = nullptr;
};

}  // namespace zel::core
