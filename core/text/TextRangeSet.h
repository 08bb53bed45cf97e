// The public handle on one host set of text ranges, such as a selection. It shares the
// implementation's holder of the set (one use per handle); an empty handle answers every
// query with its empty value (a size of -1) and calls nothing. Host errors arrive as
// ATE::Exception and pass to the caller, after what the operation held has been given
// back. No handle may outlive the plug-in's shutdown.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ATE { class ITextRanges; }
namespace zel::aip { class TextRangeSet; }

namespace zel::core {

class TextCharFeatures;
class TextCharInspector;
class TextParaInspector;
class TextParaFeatures;
class TextRange;
class TextPara;
class TextWord;

class TextRangeSet {
public:
    // Case changes, as for a text range.
    static constexpr std::int32_t kUpperCase = 10;
    static constexpr std::int32_t kLowerCase = 20;
    static constexpr std::int32_t kTitleCase = 30;
    static constexpr std::int32_t kSentenceCase = 40;

    // Takes one use of a non-null holder; the caller keeps its own.
    explicit TextRangeSet(zel::aip::TextRangeSet* holder);
    TextRangeSet(const TextRangeSet&) = delete;

    virtual ~TextRangeSet();
    virtual TextRangeSet& operator=(const TextRangeSet& other);
    // Handles of one holder are equal; so are two empty handles.
    virtual bool operator==(const TextRangeSet& other) const;
    virtual bool operator!=(const TextRangeSet& other) const;
    // A new host wrapper on the set (one more host reference); null when empty.
    virtual std::unique_ptr<ATE::ITextRanges> ateTextRanges() const;
    virtual bool isEmpty() const;
    // The number of ranges; -1 when empty.
    virtual std::int32_t size() const;
    virtual std::unique_ptr<TextRangeSet> selection() const;
    virtual std::vector<std::shared_ptr<TextPara>> paragraphs() const;
    virtual std::vector<std::shared_ptr<TextWord>> words() const;
    virtual std::vector<std::shared_ptr<TextRange>> runs() const;
    virtual std::unique_ptr<TextCharInspector> charInspector() const;
    virtual std::unique_ptr<TextParaInspector> paraInspector() const;
    virtual void clearNamedCharStyle();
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
    // true adds the set's text to the text selection, false replaces it.
    virtual void selectAdding(bool add);
    virtual void deselect();
    // The text of every range in UTF-8, each CR LF and each CR turned into `lineEnd`.
    virtual std::string contents(const std::string& lineEnd) const;
    // kUpperCase, kLowerCase, kTitleCase or kSentenceCase; other codes do nothing.
    virtual void changeCase(std::int32_t code);
    // An empty range adds nothing.
    virtual void add(const TextRange& range);
    // Null outside 0 to size - 1.
    virtual std::unique_ptr<TextRange> item(std::int32_t index) const;
    // Nothing outside 0 to size - 1.
    virtual void remove(std::int32_t index);
    virtual void removeAll();

    // The holder, for the implementation layer; null when empty.
    zel::aip::TextRangeSet* holder() const { return holder_; }

private:
    zel::aip::TextRangeSet* holder_ = nullptr;
};

}  // namespace zel::core
