/*
 * Forwards the public text range handle's calls to the held implementation range: positions and
 * movement, story and selection, the text arts, paragraphs, words and runs inside it, named styles
 * and local features, insertion and removal, and the inspectors and style sets reached from it.
 * Each call checks the holder first; an empty handle answers 0, false, an empty string, an empty
 * list or null and changes nothing. Implementation results come back as new public handles through
 * detail::wrapHeld or wrapHeldList, text arts through detail::publicTextArts. Handle arguments go
 * over as their holders, and an empty argument handle makes the call a no-op.
 */
#include "core/text/TextRange.h"

#include <sdk/ate_wrappers.h>

#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextCharInspector.h"
#include "aip/text/TextCharStyleSet.h"
#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextParaInspector.h"
#include "aip/text/TextParaStyleSet.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextWord.h"
#include "core/art/ArtKindParts.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextCharStyleSet.h"
#include "core/text/TextParaFeatures.h"
#include "core/text/TextParaInspector.h"
#include "core/text/TextParaStyleSet.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextPara.h"
#include "core/text/TextWord.h"
#include "core/text/detail/TextArtResults.h"
#include "core/text/detail/TextHandleUses.h"
#include "core/text/detail/TextResults.h"

namespace zel::core {

using detail::wrapHeldList;

// Same use pattern as the other handles: takeUse on construction, giveUseBack on destruction,
// assignUse on assignment.
TextRange::TextRange(zel::aip::TextRange* holder) : holder_(detail::takeUse(holder)) {}
TextRange::~TextRange() { detail::giveUseBack(holder_); }

TextRange& TextRange::operator=(const TextRange& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

bool TextRange::operator==(const TextRange& other) const { return holder_ == other.holder_; }
bool TextRange::operator!=(const TextRange& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITextRange> TextRange::ateTextRange() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::ITextRange>(holder_->ateTextRange());
}

bool TextRange::isEmpty() const { return holder_ == nullptr; }

// Wraps the holder's clone in a new public handle; an empty handle gives null, not another empty
// handle.
std::unique_ptr<TextRange> TextRange::clone() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRange>(holder_->clone());
}

// An empty handle reads as start 0, end 0 and size 0, the same numbers a real range from 0 to 0
// gives, so check isEmpty to tell them apart.
std::int32_t TextRange::start() const { return holder_ != nullptr ? holder_->start() : 0; }
void TextRange::setStart(std::int32_t start) {
    if (holder_ != nullptr) holder_->setStart(start);
}
std::int32_t TextRange::end() const { return holder_ != nullptr ? holder_->end() : 0; }
void TextRange::setEnd(std::int32_t end) {
    if (holder_ != nullptr) holder_->setEnd(end);
}
std::int32_t TextRange::size() const { return holder_ != nullptr ? holder_->size() : 0; }
void TextRange::setRange(std::int32_t start, std::int32_t end) {
    if (holder_ != nullptr) holder_->setRange(start, end);
}

// Maps kCollapseToStart to host value 0 and kCollapseToEnd to 1; any other code is ignored.
void TextRange::collapse(std::int32_t code) {
    if (holder_ == nullptr) return;
    if (code == kCollapseToStart) holder_->collapse(0);
    if (code == kCollapseToEnd) holder_->collapse(1);
}

std::int32_t TextRange::move(std::int32_t count) { return holder_ != nullptr ? holder_->move(count) : 0; }

std::unique_ptr<TextStory> TextRange::story() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextStory>(holder_->story());
}

// Both this range and the story must hold something; otherwise nothing changes.
void TextRange::setStory(const TextStory& story) {
    if (holder_ != nullptr && !story.isEmpty()) holder_->setStory(story.holder());
}

std::unique_ptr<TextRangeSet> TextRange::selection() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRangeSet>(holder_->selection());
}

// Text art results become public objects through detail::publicTextArts rather than wrapHeldList.
std::vector<std::shared_ptr<TextArt>> TextRange::textArts() const {
    if (holder_ == nullptr) return {};
    return detail::publicTextArts(holder_->textArts());
}

// wrapHeldList gives each held paragraph its own shared public handle; words and runs go the same
// way.
std::vector<std::shared_ptr<TextPara>> TextRange::paragraphs() const {
    if (holder_ == nullptr) return {};
    return wrapHeldList<TextPara>(holder_->paragraphs());
}

std::vector<std::shared_ptr<TextWord>> TextRange::words() const {
    if (holder_ == nullptr) return {};
    return wrapHeldList<TextWord>(holder_->words());
}

std::vector<std::shared_ptr<TextRange>> TextRange::runs() const {
    if (holder_ == nullptr) return {};
    return wrapHeldList<TextRange>(holder_->runs());
}

// False for an empty handle; otherwise the holder's answer, with the name passed through
// unchanged.
bool TextRange::setNamedCharStyle(const std::string& name) {
    return holder_ != nullptr && holder_->setNamedCharStyle(name);
}
void TextRange::clearNamedCharStyle() {
    if (holder_ != nullptr) holder_->clearNamedCharStyle();
}
bool TextRange::setNamedParaStyle(const std::string& name) {
    return holder_ != nullptr && holder_->setNamedParaStyle(name);
}
void TextRange::clearNamedParaStyle() {
    if (holder_ != nullptr) holder_->clearNamedParaStyle();
}
// An empty handle answers false here, just as a range without local features would.
bool TextRange::hasLocalCharFeatures() const { return holder_ != nullptr && holder_->hasLocalCharFeatures(); }
void TextRange::clearLocalCharFeatures() {
    if (holder_ != nullptr) holder_->clearLocalCharFeatures();
}
bool TextRange::hasLocalParaFeatures() const { return holder_ != nullptr && holder_->hasLocalParaFeatures(); }
void TextRange::clearLocalParaFeatures() {
    if (holder_ != nullptr) holder_->clearLocalParaFeatures();
}

// An empty source range is skipped; otherwise its holder is inserted through this range's holder.
void TextRange::insertRangeBefore(const TextRange& other) {
    if (holder_ != nullptr && !other.isEmpty()) holder_->insertRangeBefore(other.holder_);
}
void TextRange::insertTextBefore(const std::string& text) {
    if (holder_ != nullptr) holder_->insertTextBefore(text);
}
void TextRange::insertRangeAfter(const TextRange& other) {
    if (holder_ != nullptr && !other.isEmpty()) holder_->insertRangeAfter(other.holder_);
}
void TextRange::insertTextAfter(const std::string& text) {
    if (holder_ != nullptr) holder_->insertTextAfter(text);
}

// lineEnd goes to the holder as given; an empty handle answers an empty string.
std::string TextRange::contents(const std::string& lineEnd) const {
    return holder_ != nullptr ? holder_->contents(lineEnd) : std::string();
}

void TextRange::selectAdding(bool add) {
    if (holder_ != nullptr) holder_->select(add);
}
// Passes add as false to the holder's select.
void TextRange::select() { selectAdding(false); }

// Accepts only codes from kUpperCase to kSentenceCase that are multiples of 10, then hands the
// host code / 10 - 1: a code of 30, if in range, becomes host value 2, while 35 is dropped. The
// call goes straight to the host object through the holder's ate member, not through a holder
// method.
void TextRange::changeCase(std::int32_t code) {
    if (holder_ == nullptr || code < kUpperCase || code > kSentenceCase || code % 10 != 0) return;
    holder_->ate.ChangeCase(code / 10 - 1);
}

void TextRange::fitHeadlines() {
    if (holder_ != nullptr) holder_->fitHeadlines();
}
void TextRange::remove() {
    if (holder_ != nullptr) holder_->remove();
}

// Each call wraps a new holder inspector in a fresh handle; null when this handle is empty.
std::unique_ptr<TextCharInspector> TextRange::charInspector() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextCharInspector>(holder_->charInspector());
}

std::unique_ptr<TextParaInspector> TextRange::paraInspector() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextParaInspector>(holder_->paraInspector());
}

// Named style sets come wrapped the same way, a new handle per call.
std::unique_ptr<TextCharStyleSet> TextRange::namedCharStyles() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextCharStyleSet>(holder_->namedCharStyles());
}

std::unique_ptr<TextParaStyleSet> TextRange::namedParaStyles() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextParaStyleSet>(holder_->namedParaStyles());
}

// Each of the four feature getters forwards to the holder method of the same name and wraps what
// it returns.
std::unique_ptr<TextCharFeatures> TextRange::uniqueCharFeatures() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextCharFeatures>(holder_->uniqueCharFeatures());
}
std::unique_ptr<TextParaFeatures> TextRange::uniqueParaFeatures() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextParaFeatures>(holder_->uniqueParaFeatures());
}
std::unique_ptr<TextCharFeatures> TextRange::uniqueLocalCharFeatures() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextCharFeatures>(holder_->uniqueLocalCharFeatures());
}
std::unique_ptr<TextParaFeatures> TextRange::uniqueLocalParaFeatures() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextParaFeatures>(holder_->uniqueLocalParaFeatures());
}
// The features go over as their holder pointer; an empty features handle leaves the range as it
// is, and the three setters below keep the same rule.
void TextRange::setLocalCharFeatures(const TextCharFeatures& features) {
    if (holder_ != nullptr && !features.isEmpty()) holder_->setLocalCharFeatures(features.holder());
}
void TextRange::replaceOrAddLocalCharFeatures(const TextCharFeatures& features) {
    if (holder_ != nullptr && !features.isEmpty()) holder_->replaceOrAddLocalCharFeatures(features.holder());
}
void TextRange::setLocalParaFeatures(const TextParaFeatures& features) {
    if (holder_ != nullptr && !features.isEmpty()) holder_->setLocalParaFeatures(features.holder());
}
void TextRange::replaceOrAddLocalParaFeatures(const TextParaFeatures& features) {
    if (holder_ != nullptr && !features.isEmpty()) holder_->replaceOrAddLocalParaFeatures(features.holder());
}

}  // namespace zel::core
