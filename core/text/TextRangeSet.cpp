/*
 * Forwards each operation of the public range-set handle to the implementation's holder, after
 * checking that the handle is not empty. Queries that yield other text objects (ranges,
 * paragraphs, words, inspectors, features) get a holder back and wrap it in a new public handle
 * through detail::wrapHeld or wrapHeldList, so each result carries its own use. Calls with only
 * plain arguments go straight to the holder's ate member. Calls that pass another handle, or whose
 * result needs conversion, go through holder methods instead. Handle arguments are checked for
 * emptiness before their holder() is handed on.
 */
#include "core/text/TextRangeSet.h"

#include <sdk/ate_wrappers.h>

#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextCharInspector.h"
#include "aip/text/TextParaFeatures.h"
#include "aip/text/TextParaInspector.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextWord.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextParaFeatures.h"
#include "core/text/TextParaInspector.h"
#include "core/text/TextRange.h"
#include "core/text/TextPara.h"
#include "core/text/TextWord.h"
#include "core/text/detail/TextHandleUses.h"
#include "core/text/detail/TextResults.h"

namespace zel::core {

namespace {

// The host's case-change type of a case code, or -1 for any other code.
std::int32_t hostCaseType(std::int32_t code) {
    // Maps the public case codes to the host's 0 to 3. For example, kTitleCase (30) gives 2, while
    // 25 or the raw host value 2 gives -1, which changeCase treats as "do nothing".
    switch (code) {
    case TextRangeSet::kUpperCase: return 0;
    case TextRangeSet::kLowerCase: return 1;
    case TextRangeSet::kTitleCase: return 2;
    case TextRangeSet::kSentenceCase: return 3;
    default: return -1;
    }
}

}  // namespace

// The handle holds one use of the holder from construction until the destructor gives it back.
// Copy construction is deleted, so each handle's use comes only through this constructor or
// through assignment.
TextRangeSet::TextRangeSet(zel::aip::TextRangeSet* holder) : holder_(detail::takeUse(holder)) {}
TextRangeSet::~TextRangeSet() { detail::giveUseBack(holder_); }

// Goes through detail::assignUse rather than copying the pointer, so the uses taken stay balanced
// with the one the destructor gives back.
TextRangeSet& TextRangeSet::operator=(const TextRangeSet& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

// Compares holder identity, not contents: handles on different holders are unequal whatever ranges
// they hold, and two empty handles are equal because both pointers are null.
bool TextRangeSet::operator==(const TextRangeSet& other) const { return holder_ == other.holder_; }
bool TextRangeSet::operator!=(const TextRangeSet& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITextRanges> TextRangeSet::ateTextRanges() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::ITextRanges>(holder_->ateTextRanges());
}

bool TextRangeSet::isEmpty() const { return holder_ == nullptr; }
// -1 marks an empty handle, which keeps it apart from a set that holds zero ranges.
std::int32_t TextRangeSet::size() const { return holder_ != nullptr ? holder_->size() : -1; }

std::unique_ptr<TextRangeSet> TextRangeSet::selection() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRangeSet>(holder_->selection());
}

// An empty handle gives an empty vector, the same result as a set with no paragraphs; call isEmpty
// to tell the two apart.
std::vector<std::shared_ptr<TextPara>> TextRangeSet::paragraphs() const {
    if (holder_ == nullptr) return {};
    return detail::wrapHeldList<TextPara>(holder_->paragraphs());
}

std::vector<std::shared_ptr<TextWord>> TextRangeSet::words() const {
    if (holder_ == nullptr) return {};
    return detail::wrapHeldList<TextWord>(holder_->words());
}

std::vector<std::shared_ptr<TextRange>> TextRangeSet::runs() const {
    if (holder_ == nullptr) return {};
    return detail::wrapHeldList<TextRange>(holder_->runs());
}

void TextRangeSet::clearNamedCharStyle() {
    if (holder_ != nullptr) holder_->ate.ClearNamedCharStyle();
}
void TextRangeSet::clearNamedParaStyle() {
    if (holder_ != nullptr) holder_->ate.ClearNamedParaStyle();
}
// && short-circuits, so an empty handle answers false without touching the host.
bool TextRangeSet::hasLocalCharFeatures() const { return holder_ != nullptr && holder_->ate.HasLocalCharFeatures(); }
bool TextRangeSet::hasLocalParaFeatures() const { return holder_ != nullptr && holder_->ate.HasLocalParaFeatures(); }
void TextRangeSet::clearLocalCharFeatures() {
    if (holder_ != nullptr) holder_->ate.ClearLocalCharFeatures();
}
void TextRangeSet::clearLocalParaFeatures() {
    if (holder_ != nullptr) holder_->ate.ClearLocalParaFeatures();
}
void TextRangeSet::selectAdding(bool add) {
    if (holder_ != nullptr) holder_->ate.Select(add);
}
void TextRangeSet::deselect() {
    if (holder_ != nullptr) holder_->ate.DeSelect();
}

// An empty handle yields an empty string, the same result as ranges with no text; lineEnd is not
// read in that case.
std::string TextRangeSet::contents(const std::string& lineEnd) const {
    return holder_ != nullptr ? holder_->contents(lineEnd) : std::string();
}

void TextRangeSet::changeCase(std::int32_t code) {
    // The code is mapped before the holder is checked, but the host is called only when the handle
    // is non-empty and the code is one of the four.
    const std::int32_t type = hostCaseType(code);
    if (holder_ != nullptr && type >= 0) holder_->ate.ChangeCase(type);
}

// The range's emptiness is checked first because its holder() is null then; only the range's
// holder is passed on, not the public handle.
void TextRangeSet::add(const TextRange& range) {
    if (holder_ != nullptr && !range.isEmpty()) holder_->add(range.holder());
}

// index reaches the holder unchecked, so what an out-of-range index gives is decided by the holder
// and wrapHeld.
std::unique_ptr<TextRange> TextRangeSet::item(std::int32_t index) const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRange>(holder_->item(index));
}

void TextRangeSet::remove(std::int32_t index) {
    if (holder_ != nullptr) holder_->remove(index);
}
// removeAll goes straight to the host, while remove(index) passes through a holder method.
void TextRangeSet::removeAll() {
    if (holder_ != nullptr) holder_->ate.RemoveAll();
}

std::unique_ptr<TextCharInspector> TextRangeSet::charInspector() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextCharInspector>(holder_->charInspector());
}

std::unique_ptr<TextParaInspector> TextRangeSet::paraInspector() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextParaInspector>(holder_->paraInspector());
}

std::unique_ptr<TextCharFeatures> TextRangeSet::uniqueCharFeatures() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextCharFeatures>(holder_->uniqueCharFeatures());
}
std::unique_ptr<TextParaFeatures> TextRangeSet::uniqueParaFeatures() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextParaFeatures>(holder_->uniqueParaFeatures());
}
std::unique_ptr<TextCharFeatures> TextRangeSet::uniqueLocalCharFeatures() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextCharFeatures>(holder_->uniqueLocalCharFeatures());
}
std::unique_ptr<TextParaFeatures> TextRangeSet::uniqueLocalParaFeatures() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextParaFeatures>(holder_->uniqueLocalParaFeatures());
}
// Each of the four feature setters skips the call when either handle is empty, so an empty
// features handle leaves the set's local features as they were.
void TextRangeSet::setLocalCharFeatures(const TextCharFeatures& features) {
    if (holder_ != nullptr && !features.isEmpty()) holder_->setLocalCharFeatures(features.holder());
}
void TextRangeSet::replaceOrAddLocalCharFeatures(const TextCharFeatures& features) {
    if (holder_ != nullptr && !features.isEmpty()) holder_->replaceOrAddLocalCharFeatures(features.holder());
}
void TextRangeSet::setLocalParaFeatures(const TextParaFeatures& features) {
    if (holder_ != nullptr && !features.isEmpty()) holder_->setLocalParaFeatures(features.holder());
}
void TextRangeSet::replaceOrAddLocalParaFeatures(const TextParaFeatures& features) {
    if (holder_ != nullptr && !features.isEmpty()) holder_->replaceOrAddLocalParaFeatures(features.holder());
}

}  // namespace zel::core
