#include "aip/text/TextRange.h"

#include <sdk/ai_text_frame.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "aip/art/Art.h"
#include "aip/text/HostText.h"
#include "aip/text/TextArt.h"
#include "aip/text/TextWord.h"
#include "core/utils/Strings.h"

namespace zel::aip {

namespace {

// The UTF-8 text as zero-terminated UTF-16 units, through a host string.
std::u16string hostUnits(const std::string& text) { return utf8ToUnicodeString(text).utf_16(); }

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

TextRange* TextRange::clone() const {
    const ATE::ITextRange copy = ate.Clone();
    return copy.GetRef() == nullptr ? nullptr : getOrCreate(copy.GetRef());
}

utils::Vector<TextArt*>* TextRange::textArts() const {
    auto arts = std::make_unique<utils::Vector<TextArt*>>();
    // The text arts made so far are deleted when a host call throws.
    std::vector<std::unique_ptr<TextArt>> made;
    ATE::ITextFramesIterator frames = ate.GetTextFramesIterator();
    if (frames.GetRef() == nullptr) return arts.release();
    while (frames.IsNotDone()) {
        const ATE::ITextFrame frame = frames.Item();
        frames.Next();
        if (frame.GetRef() == nullptr || sAITextFrame == nullptr) continue;
        AIArtHandle art = nullptr;
        if (sAITextFrame->GetAITextFrame(frame.GetRef(), &art) != kNoErr || art == nullptr) continue;
        made.push_back(std::make_unique<TextArt>(new Art(art), true));
    }
    for (auto& textArt : made) arts->pushBack(textArt.release());
    return arts.release();
}

utils::Vector<TextWord*>* TextRange::words() const {
    TextHolderList<TextWord> words;
    ATE::IWordsIterator iterator = ate.GetWordsIterator();
    if (iterator.GetRef() == nullptr) return words.take();
    while (iterator.IsNotDone()) {
        const ATE::ITextRange word = iterator.Item();
        iterator.Next();
        if (word.GetRef() == nullptr) continue;
        ATE::ITextRanges alone = ATE::ITextRanges::Initialize();
        if (alone.GetRef() == nullptr) continue;
        alone.Add(word);
        const ATE::IWordsIterator wordOnly(alone, 1);
        if (wordOnly.GetRef() != nullptr) words.append(TextWord::getOrCreate(wordOnly.GetRef()));
    }
    return words.take();
}

utils::Vector<TextRange*>* TextRange::runs() const {
    TextHolderList<TextRange> runs;
    ATE::ITextRunsIterator iterator = ate.GetTextRunsIterator();
    if (iterator.GetRef() == nullptr) return runs.take();
    while (iterator.IsNotDone()) {
        const ATE::ITextRange run = iterator.Item();
        iterator.Next();
        if (run.GetRef() != nullptr) runs.append(getOrCreate(run.GetRef()));
    }
    return runs.take();
}

bool TextRange::setNamedCharStyle(const std::string& name) {
    const std::u16string units = hostUnits(name);
    return ate.SetNamedCharStyle(unitsOf(units));
}

bool TextRange::setNamedParaStyle(const std::string& name) {
    const std::u16string units = hostUnits(name);
    return ate.SetNamedParaStyle(unitsOf(units));
}

void TextRange::clearNamedCharStyle() { ate.ClearNamedCharStyle(); }
void TextRange::clearNamedParaStyle() { ate.ClearNamedParaStyle(); }
bool TextRange::hasLocalCharFeatures() const { return ate.HasLocalCharFeatures(); }
bool TextRange::hasLocalParaFeatures() const { return ate.HasLocalParaFeatures(); }
void TextRange::clearLocalCharFeatures() { ate.ClearLocalCharFeatures(); }
void TextRange::clearLocalParaFeatures() { ate.ClearLocalParaFeatures(); }

void TextRange::insertTextBefore(const std::string& text) {
    const std::u16string units = hostUnits(text);
    ate.InsertBefore(unitsOf(units), -1);
}

void TextRange::insertTextAfter(const std::string& text) {
    const std::u16string units = hostUnits(text);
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
    std::vector<ASUnicode> buffer(static_cast<std::size_t>(size) + 1, 0);
    const std::int32_t written = std::clamp(ate.GetContents(buffer.data(), size), 0, size);
    buffer[static_cast<std::size_t>(written)] = 0;
    requireUnicodeStringSuite();
    const std::string text = unicodeStringToUtf8(ai::UnicodeString(buffer.data(), -1));
    return utils::replaceAll(utils::replaceAll(text, "\r\n", "\r"), "\r", lineEnd);
}

void TextRange::select(bool addToSelection) { ate.Select(addToSelection); }
void TextRange::fitHeadlines() { ate.FitHeadlines(); }
void TextRange::remove() { ate.Remove(); }

}  // namespace zel::aip
