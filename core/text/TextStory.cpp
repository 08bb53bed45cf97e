/*
 * Forwards the public story handle's operations to the implementation's holder, answering -1,
 * null, false or an empty vector when the handle is empty. Results that are text objects come back
 * as holders and are wrapped into new public handles. Text arts go through detail::publicTextArts
 * and publicTextArt rather than the generic wrappers. Kern types cross the boundary in both
 * directions through the converters in aip/EnumConverters.h, so the holder deals in host values
 * and callers in converted codes.
 */
#include "core/text/TextStory.h"

#include <sdk/ate_wrappers.h>

#include "aip/EnumConverters.h"
#include "aip/text/TextArt.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextStorySet.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextWord.h"
#include "core/art/ArtKindParts.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStorySet.h"
#include "core/text/TextPara.h"
#include "core/text/TextWord.h"
#include "core/text/detail/TextArtResults.h"
#include "core/text/detail/TextHandleUses.h"
#include "core/text/detail/TextResults.h"

namespace zel::core {

TextStory::TextStory(zel::aip::TextStory* holder) : holder_(detail::takeUse(holder)) {}
TextStory::~TextStory() { detail::giveUseBack(holder_); }

TextStory& TextStory::operator=(const TextStory& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

bool TextStory::operator==(const TextStory& other) const { return holder_ == other.holder_; }
bool TextStory::operator!=(const TextStory& other) const { return !(*this == other); }

std::unique_ptr<ATE::IStory> TextStory::ateStory() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::IStory>(holder_->ateStory());
}

bool TextStory::isEmpty() const { return holder_ == nullptr; }

std::unique_ptr<TextStory> TextStory::duplicate() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextStory>(holder_->duplicate());
}

// -1 for an empty handle keeps the result apart from any real index or character count.
std::int32_t TextStory::index() const { return holder_ != nullptr ? holder_->ate.GetIndex() : -1; }
std::int32_t TextStory::size() const { return holder_ != nullptr ? holder_->ate.GetSize() : -1; }

std::unique_ptr<TextRange> TextStory::textRangeBetween(std::int32_t start, std::int32_t end) const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRange>(holder_->textRangeBetween(start, end));
}

std::unique_ptr<TextRange> TextStory::textRange() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRange>(holder_->textRange());
}

std::unique_ptr<TextRangeSet> TextStory::selection() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextRangeSet>(holder_->selection());
}

std::unique_ptr<TextStorySet> TextStory::stories() const {
    if (holder_ == nullptr) return nullptr;
    return detail::wrapHeld<TextStorySet>(holder_->stories());
}

// Text arts are built with publicTextArts rather than wrapHeldList; this is the only list here
// made that way.
std::vector<std::shared_ptr<TextArt>> TextStory::textArts() const {
    if (holder_ == nullptr) return {};
    return detail::publicTextArts(holder_->textArts());
}

std::vector<std::shared_ptr<TextPara>> TextStory::paragraphs() const {
    if (holder_ == nullptr) return {};
    return detail::wrapHeldList<TextPara>(holder_->paragraphs());
}

std::vector<std::shared_ptr<TextWord>> TextStory::words() const {
    if (holder_ == nullptr) return {};
    return detail::wrapHeldList<TextWord>(holder_->words());
}

std::vector<std::shared_ptr<TextRange>> TextStory::runs() const {
    if (holder_ == nullptr) return {};
    return detail::wrapHeldList<TextRange>(holder_->runs());
}

std::unique_ptr<TextArt> TextStory::textArtAt(std::int32_t index) const {
    if (holder_ == nullptr) return nullptr;
    return detail::publicTextArt(holder_->textArtAt(index));
}

// Outputs are written only after the holder reports success, so on false the caller's type and
// value keep whatever they held. The host type is converted to the public code before it is
// stored.
bool TextStory::kern(const TextRange& range, std::int32_t& type, std::int32_t& value) const {
    if (holder_ == nullptr || range.isEmpty()) return false;
    std::int32_t hostType = 0, hostValue = 0;
    if (!holder_->kern(range.holder(), hostType, hostValue)) return false;
    type = zel::aip::hostCharEnum4ToCore(hostType);
    value = hostValue;
    return true;
}

void TextStory::setKern(const TextRange& range, std::int32_t type) {
    // An empty range is skipped because its holder() would be null. The type is converted to the
    // host's kern value on the way in.
    if (holder_ != nullptr && !range.isEmpty()) holder_->setKern(range.holder(), zel::aip::coreCharEnum4ToHost(type));
}

// Follows the same pattern as kern: the index passes to the holder unchecked, and the outputs
// change only on success.
bool TextStory::modelKernAtChar(std::int32_t index, std::int32_t& type, std::int32_t& value) const {
    if (holder_ == nullptr) return false;
    std::int32_t hostType = 0, hostValue = 0;
    if (!holder_->modelKernAtChar(index, hostType, hostValue)) return false;
    type = zel::aip::hostCharEnum4ToCore(hostType);
    value = hostValue;
    return true;
}

// value goes to the holder as given, with no conversion, unlike the type in setKern.
void TextStory::setKernAtChar(std::int32_t index, std::int32_t value) {
    if (holder_ != nullptr) holder_->setKernAtChar(index, value);
}

// No count of suspends is kept here, so pairing each suspendReflow with a resumeReflow is up to
// the caller.
void TextStory::suspendReflow() {
    if (holder_ != nullptr) holder_->ate.SuspendReflow();
}
void TextStory::resumeReflow() {
    if (holder_ != nullptr) holder_->ate.ResumeReflow();
}

}  // namespace zel::core
