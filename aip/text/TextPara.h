// The shared holder of one host paragraph (the registry's rule: aip/text/TextRegistry.h).
// Host errors arrive as ATE::Exception and pass to the caller. Object results carry one
// use for the caller, or are null when the host gives no object.
#pragma once
#include <sdk/ate_wrappers.h>

#include <cstdint>
#include <string>

#include "aip/text/TextRegistry.h"
#include "core/utils/Vector.h"

namespace zel::aip {

class TextPara : public TextHolder<TextPara, ATE::IParagraph> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the paragraph (one more host reference).
    ATE::IParagraph ateParagraph() const { return ateCopy(); }

    // In UTF-16 units.
    std::int32_t length() const;
    // The text in UTF-8; each CR LF and each CR becomes `lineEnd`.
    std::string contents(const std::string& lineEnd) const;
    TextStory* story() const;
    TextRange* textRange() const;
    TextRangeSet* textRanges() const;
    // The selected text within the paragraph.
    TextRangeSet* textSelection() const;
    // One holder per word, each over an iterator that sees only that word; never null.
    utils::Vector<TextWord*>* words() const;
};

}  // namespace zel::aip
