/*
 * Carries out the range set operations on the host set in `ate`, turning host objects into
 * registry holders through heldResult so that each object result carries one use for the caller.
 * Index calls check bounds against size() before asking the host. contents() gathers the text of
 * every range into one UTF-8 string. The list and feature calls hand `ate` to shared helpers, and
 * the boolean they pass chooses the local or the replace-or-add form.
 */
#include "aip/text/TextRangeSet.h"

#include <vector>

#include "aip/text/TextCharInspector.h"
#include "aip/text/TextFeatureOps.h"
#include "aip/text/TextLists.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextParaInspector.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextUnits.h"
#include "aip/text/TextWord.h"

namespace zel::aip {

std::int32_t TextRangeSet::size() const { return ate.GetSize(); }

void TextRangeSet::add(const TextRange* range) {
    if (range != nullptr) ate.Add(range->ateTextRange());
}

TextRange* TextRangeSet::item(std::int32_t index) const {
    // holdsIndex calls size(), so an out-of-range index costs one host size call but never an Item
    // request.
    if (!holdsIndex(index)) return nullptr;
    return heldResult<TextRange>([&] { return ate.Item(index); });
}

void TextRangeSet::remove(std::int32_t index) {
    if (holdsIndex(index)) ate.Remove(index);
}

TextRangeSet* TextRangeSet::selection() const { return heldResult<TextRangeSet>([&] { return ate.GetTextSelection(); }); }

std::string TextRangeSet::contents(const std::string& lineEnd) const {
    // Room for every character of every range. The ranges are asked for one by one, and one
    // handed out without its suite could not be given back.
    if (!textSuitesHeld<ATE::ITextRange>()) throw ATE::Exception(ATE::kSuiteNotHeld);
    std::int32_t total = 0;
    // Each Item call hands out a range wrapper that is given back at the end of its iteration; the
    // sizes are summed, so ranges of 3 and 4 characters give a total of 7.
    for (std::int32_t i = 0, n = size(); i < n; ++i) total += ate.Item(i).GetSize();
    // A set with no ranges, or only empty ones, returns an empty string before any buffer is made.
    if (total <= 0) return {};
    // One zero unit beyond the total stays untouched, so a total of 7 gives a buffer of 8 units.
    std::vector<ASUnicode> buffer(static_cast<std::size_t>(total) + 1, 0);
    // The host reports how many units it wrote; only those are converted, with each CR LF and each
    // CR turned into lineEnd.
    const std::int32_t written = ate.GetContents(buffer.data(), total);
    return hostTextToUtf8(buffer.data(), written, lineEnd);
}

utils::Vector<TextPara*>* TextRangeSet::paragraphs() const { return paragraphsOf(ate); }
utils::Vector<TextRange*>* TextRangeSet::runs() const { return runsOf(ate); }
utils::Vector<TextWord*>* TextRangeSet::words() const { return wordsOf(ate); }

TextCharFeatures* TextRangeSet::uniqueCharFeatures() const { return text_features::uniqueChar(ate, false); }
TextParaFeatures* TextRangeSet::uniqueParaFeatures() const { return text_features::uniquePara(ate, false); }
TextCharFeatures* TextRangeSet::uniqueLocalCharFeatures() const { return text_features::uniqueChar(ate, true); }
TextParaFeatures* TextRangeSet::uniqueLocalParaFeatures() const { return text_features::uniquePara(ate, true); }
void TextRangeSet::setLocalCharFeatures(const TextCharFeatures* f) { text_features::setChar(ate, f, false); }
void TextRangeSet::replaceOrAddLocalCharFeatures(const TextCharFeatures* f) { text_features::setChar(ate, f, true); }
void TextRangeSet::setLocalParaFeatures(const TextParaFeatures* f) { text_features::setPara(ate, f, false); }
void TextRangeSet::replaceOrAddLocalParaFeatures(const TextParaFeatures* f) { text_features::setPara(ate, f, true); }

TextCharInspector* TextRangeSet::charInspector() const {
    return heldResult<TextCharInspector>([&] { return ate.GetCharInspector(); });
}
TextParaInspector* TextRangeSet::paraInspector() const {
    return heldResult<TextParaInspector>([&] { return ate.GetParaInspector(); });
}

}  // namespace zel::aip
