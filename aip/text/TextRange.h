// The shared holder of one host text range (the registry's rule: aip/text/TextRegistry.h)
// and every range operation the public text range offers. Host errors arrive as
// ATE::Exception from the SDK wrapper and pass to the caller; temporary wrappers give their
// references back on the way out. Object results carry one use for the caller; lists are
// new vectors the caller owns, each holder in them with one use.
#pragma once
#include <sdk/ate_wrappers.h>

#include <cstdint>
#include <string>

#include "aip/text/TextRegistry.h"
#include "core/utils/Vector.h"

namespace zel::aip {

class TextArt;

class TextRange : public TextHolder<TextRange, ATE::ITextRange> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the range (one more host reference).
    ATE::ITextRange ateTextRange() const { return ateCopy(); }

    std::int32_t start() const;
    void setStart(std::int32_t start);
    std::int32_t end() const;
    void setEnd(std::int32_t end);
    std::int32_t size() const;
    void setRange(std::int32_t start, std::int32_t end);
    // Host direction 0 (to the start) or 1 (to the end), passed through.
    void collapse(std::int32_t direction);
    // Moves the range by `units`; answers what the host moved.
    std::int32_t move(std::int32_t units);
    TextRange* clone() const;

    TextStory* story() const;
    void setStory(const TextStory* story);
    TextRangeSet* selection() const;
    // One text art per frame the range runs through, in frame order, each owning a new art.
    utils::Vector<TextArt*>* textArts() const;
    utils::Vector<TextPara*>* paragraphs() const;
    // One holder per word, each over an iterator that sees only that word.
    utils::Vector<TextWord*>* words() const;
    // One range per run of like character features.
    utils::Vector<TextRange*>* runs() const;

    TextCharInspector* charInspector() const;
    TextParaInspector* paraInspector() const;
    TextCharStyleSet* namedCharStyles() const;
    TextParaStyleSet* namedParaStyles() const;
    bool setNamedCharStyle(const std::string& name);
    bool setNamedParaStyle(const std::string& name);
    void clearNamedCharStyle();
    void clearNamedParaStyle();

    TextCharFeatures* uniqueCharFeatures() const;
    TextParaFeatures* uniqueParaFeatures() const;
    bool hasLocalCharFeatures() const;
    bool hasLocalParaFeatures() const;
    TextCharFeatures* uniqueLocalCharFeatures() const;
    TextParaFeatures* uniqueLocalParaFeatures() const;
    // Null features change nothing.
    void setLocalCharFeatures(const TextCharFeatures* features);
    void replaceOrAddLocalCharFeatures(const TextCharFeatures* features);
    void clearLocalCharFeatures();
    void setLocalParaFeatures(const TextParaFeatures* features);
    void replaceOrAddLocalParaFeatures(const TextParaFeatures* features);
    void clearLocalParaFeatures();

    // The UTF-8 text is inserted unchanged; the range grows over it.
    void insertTextBefore(const std::string& text);
    void insertTextAfter(const std::string& text);
    // A null range inserts nothing.
    void insertRangeBefore(const TextRange* other);
    void insertRangeAfter(const TextRange* other);
    // The text in UTF-8; each CR LF and each CR becomes `lineEnd`.
    std::string contents(const std::string& lineEnd) const;
    void select(bool addToSelection);
    void fitHeadlines();
    // Deletes the range's characters.
    void remove();
};

}  // namespace zel::aip
