/*
 * Implements the paragraph holder by forwarding to its host wrapper `ate`. Counts and text come
 * back directly, object results pass through heldResult, and words go through wordsOf, which
 * returns an empty list when the suites it needs are not held.
 */
#include "aip/text/TextPara.h"

#include <vector>

#include "aip/text/TextLists.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextUnits.h"

namespace zel::aip {

std::int32_t TextPara::length() const { return ate.GetLength(); }

std::string TextPara::contents(const std::string& lineEnd) const {
    const std::int32_t n = length();
    if (n <= 0) return {};
    // One zero slot past the n units keeps the buffer terminated. A length of zero or less has
    // already returned the empty string without calling GetContents.
    std::vector<ASUnicode> buffer(static_cast<std::size_t>(n) + 1, 0);
    const std::int32_t written = ate.GetContents(buffer.data(), n);
    return hostTextToUtf8(buffer.data(), written, lineEnd);
}

TextStory* TextPara::story() const { return heldResult<TextStory>([&] { return ate.GetStory(); }); }
TextRange* TextPara::textRange() const { return heldResult<TextRange>([&] { return ate.GetTextRange(); }); }
TextRangeSet* TextPara::textRanges() const { return heldResult<TextRangeSet>([&] { return ate.GetTextRanges(); }); }
TextRangeSet* TextPara::textSelection() const { return heldResult<TextRangeSet>([&] { return ate.GetTextSelection(); }); }

utils::Vector<TextWord*>* TextPara::words() const { return wordsOf(ate); }

}  // namespace zel::aip
