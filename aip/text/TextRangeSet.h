// The shared holder of one host set of text ranges (the registry's rule:
// aip/text/TextRegistry.h) and the set operations the public range set needs beyond the
// host calls it makes on `ate` itself. Host errors arrive as ATE::Exception and pass to the
// caller. Object results carry one use for the caller; lists are new vectors the caller
// owns, each holder in them with one use.
#pragma once
#include <sdk/ate_wrappers.h>

#include <cstdint>
#include <string>

#include "aip/text/TextRegistry.h"
#include "core/utils/Vector.h"

namespace zel::aip {

class TextRangeSet : public TextHolder<TextRangeSet, ATE::ITextRanges> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the set (one more host reference).
    ATE::ITextRanges ateTextRanges() const { return ateCopy(); }

    std::int32_t size() const;
    // A null range adds nothing.
    void add(const TextRange* range);
    // Null for an index outside 0 to size - 1, without asking the host for an item.
    TextRange* item(std::int32_t index) const;
    // Nothing for an index outside 0 to size - 1.
    void remove(std::int32_t index);
    TextRangeSet* selection() const;
    // The text of every range in UTF-8; each CR LF and each CR becomes `lineEnd`.
    std::string contents(const std::string& lineEnd) const;
    utils::Vector<TextPara*>* paragraphs() const;
    utils::Vector<TextRange*>* runs() const;
    // One holder per word, each over an iterator that sees only that word.
    utils::Vector<TextWord*>* words() const;

    TextCharInspector* charInspector() const;
    TextParaInspector* paraInspector() const;
    TextCharFeatures* uniqueCharFeatures() const;
    TextParaFeatures* uniqueParaFeatures() const;
    TextCharFeatures* uniqueLocalCharFeatures() const;
    TextParaFeatures* uniqueLocalParaFeatures() const;
    // Null features change nothing.
    void setLocalCharFeatures(const TextCharFeatures* features);
    void replaceOrAddLocalCharFeatures(const TextCharFeatures* features);
    void setLocalParaFeatures(const TextParaFeatures* features);
    void replaceOrAddLocalParaFeatures(const TextParaFeatures* features);

private:
    bool holdsIndex(std::int32_t index) const { return index >= 0 && index < size(); }
};

}  // namespace zel::aip
