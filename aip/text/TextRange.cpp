/*
 * Implements the text range holder by forwarding each operation to its host wrapper `ate`. Plain
 * values and edits go straight through; object results go through heldResult, lists through the
 * TextLists helpers, and feature reads and writes through the text_features helpers. Text crosses
 * in both directions through TextUnits: UTF-8 coming in becomes terminated UTF-16 units for the
 * host, and host units become UTF-8 with their line ends replaced.
 */
#include "aip/text/TextRange.h"

#include <algorithm>
#include <vector>

#include "aip/text/TextCharInspector.h"
#include "aip/text/TextCharStyleSet.h"
#include "aip/text/TextFeatureOps.h"
#include "aip/text/TextLists.h"
#include "aip/text/TextParaInspector.h"
#include "aip/text/TextParaStyleSet.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextUnits.h"

namespace zel::aip {

namespace {

// Reinterprets the char16_t units as the host's unicode type. c_str supplies the terminating zero,
// and the string must outlive the host call that reads the pointer.
const ASUnicode* unitsOf(const std::u16string& units) { return reinterpret_cast<const ASUnicode*>(units.c_str()); }

}  // namespace

std::int32_t TextRange::start() const { return ate.GetStart(); }
void TextRange::setStart(std::int32_t start) { ate.SetStart(start); }
std::int32_t TextRange::end() const { return ate.GetEnd(); }
void TextRange::setEnd(std::int32_t end) { ate.SetEnd(end); }
std::int32_t TextRange::size() const { return ate.GetSize(); }
void TextRange::setRange(std::int32_t start, std::int32_t end) { ate.SetRange(start, end); }
void TextRange::collapse(std::int32_t direction) { ate.Collapse(direction); }
std::int32_t TextRange::move(std::int32_t units) { return ate.Move(units); }

TextRange* TextRange::clone() const { return heldResult<TextRange>([&] { return ate.Clone(); }); }

TextStory* TextRange::story() const { return heldResult<TextStory>([&] { return ate.GetStory(); }); }

void TextRange::setStory(const TextStory* story) {
    // A null story changes nothing.
    if (story != nullptr) ate.SetStory(story->ateStory());
}

TextRangeSet* TextRange::selection() const { return heldResult<TextRangeSet>([&] { return ate.GetTextSelection(); }); }

// The list getters pass `ate` to TextLists, which checks the suites each list needs and returns an
// empty list when any is missing.
utils::Vector<TextArt*>* TextRange::textArts() const { return textArtsOf(ate); }
utils::Vector<TextPara*>* TextRange::paragraphs() const { return paragraphsOf(ate); }
utils::Vector<TextWord*>* TextRange::words() const { return wordsOf(ate); }
utils::Vector<TextRange*>* TextRange::runs() const { return runsOf(ate); }

TextCharInspector* TextRange::charInspector() const {
    return heldResult<TextCharInspector>([&] { return ate.GetCharInspector(); });
}
TextParaInspector* TextRange::paraInspector() const {
    return heldResult<TextParaInspector>([&] { return ate.GetParaInspector(); });
}
TextCharStyleSet* TextRange::namedCharStyles() const {
    return heldResult<TextCharStyleSet>([&] { return ate.GetNamedCharStyles(); });
}
TextParaStyleSet* TextRange::namedParaStyles() const {
    return heldResult<TextParaStyleSet>([&] { return ate.GetNamedParaStyles(); });
}

// The answer is the host's, passed through unchanged; the converted units stay alive in `units`
// until the host call returns.
bool TextRange::setNamedCharStyle(const std::string& name) {
    const std::u16string units = utf8ToHostText(name);
    return ate.SetNamedCharStyle(unitsOf(units));
}

bool TextRange::setNamedParaStyle(const std::string& name) {
    const std::u16string units = utf8ToHostText(name);
    return ate.SetNamedParaStyle(unitsOf(units));
}

void TextRange::clearNamedCharStyle() { ate.ClearNamedCharStyle(); }
void TextRange::clearNamedParaStyle() { ate.ClearNamedParaStyle(); }
bool TextRange::hasLocalCharFeatures() const { return ate.HasLocalCharFeatures(); }
bool TextRange::hasLocalParaFeatures() const { return ate.HasLocalParaFeatures(); }
void TextRange::clearLocalCharFeatures() { ate.ClearLocalCharFeatures(); }
void TextRange::clearLocalParaFeatures() { ate.ClearLocalParaFeatures(); }

// In the getters the bool chooses the features over the whole range (false) or only the local ones
// (true). In the setters it chooses set (false) or replace-or-add (true).
TextCharFeatures* TextRange::uniqueCharFeatures() const { return text_features::uniqueChar(ate, false); }
TextParaFeatures* TextRange::uniqueParaFeatures() const { return text_features::uniquePara(ate, false); }
TextCharFeatures* TextRange::uniqueLocalCharFeatures() const { return text_features::uniqueChar(ate, true); }
TextParaFeatures* TextRange::uniqueLocalParaFeatures() const { return text_features::uniquePara(ate, true); }
void TextRange::setLocalCharFeatures(const TextCharFeatures* f) { text_features::setChar(ate, f, false); }
void TextRange::replaceOrAddLocalCharFeatures(const TextCharFeatures* f) { text_features::setChar(ate, f, true); }
void TextRange::setLocalParaFeatures(const TextParaFeatures* f) { text_features::setPara(ate, f, false); }
void TextRange::replaceOrAddLocalParaFeatures(const TextParaFeatures* f) { text_features::setPara(ate, f, true); }

void TextRange::insertTextBefore(const std::string& text) {
    const std::u16string units = utf8ToHostText(text);
    // The units end with the zero c_str supplies and are passed with -1 as the length.
    ate.InsertBefore(unitsOf(units), -1);
}

void TextRange::insertTextAfter(const std::string& text) {
    const std::u16string units = utf8ToHostText(text);
    ate.InsertAfter(unitsOf(units), -1);
}

void TextRange::insertRangeBefore(const TextRange* other) {
    if (other == nullptr) return;
    ate.InsertBefore(other->ateTextRange());
}

void TextRange::insertRangeAfter(const TextRange* other) {
    if (other == nullptr) return;
    ate.InsertAfter(other->ateTextRange());
}

std::string TextRange::contents(const std::string& lineEnd) const {
    const std::int32_t size = ate.GetSize();
    if (size <= 0) return {};
    // The buffer holds one zero past `size`, and the host's count is clamped to 0..size before
    // conversion. With size 5, a reported 7 converts 5 units and a reported -1 converts none.
    std::vector<ASUnicode> buffer(static_cast<std::size_t>(size) + 1, 0);
    const std::int32_t written = std::clamp(ate.GetContents(buffer.data(), size), 0, size);
    return hostTextToUtf8(buffer.data(), written, lineEnd);
}

void TextRange::select(bool addToSelection) { ate.Select(addToSelection); }
void TextRange::fitHeadlines() { ate.FitHeadlines(); }
void TextRange::remove() { ate.Remove(); }

}  // namespace zel::aip
