/*
 * Forwards the public tab-stop handle's reads and writes to the implementation holder, each
 * guarded against an empty handle, which yields 0, false or an empty string. Alignment is the only
 * value translated: the holder's tab type and the public codes are mapped in both directions.
 */
#include "core/text/TextTabStop.h"

#include <sdk/ate_wrappers.h>

#include "aip/text/TextTabStop.h"
#include "core/text/detail/TextHandleUses.h"

namespace zel::core {

TextTabStop::TextTabStop(zel::aip::TextTabStop* holder) : holder_(detail::takeUse(holder)) {}
TextTabStop::~TextTabStop() { detail::giveUseBack(holder_); }

TextTabStop& TextTabStop::operator=(const TextTabStop& other) {
    detail::assignUse(holder_, other.holder_);
    return *this;
}

bool TextTabStop::operator==(const TextTabStop& other) const { return holder_ == other.holder_; }
bool TextTabStop::operator!=(const TextTabStop& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITabStop> TextTabStop::ateTabStop() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::ITabStop>(holder_->ateTabStop());
}

bool TextTabStop::isEmpty() const { return holder_ == nullptr; }

std::int32_t TextTabStop::alignment() const {
    // An empty handle returns 0 directly instead of passing through the switch.
    if (holder_ == nullptr) return 0;
    // Host types 1 to 3 map to center, right and decimal; any other value, including 0, reads as
    // kLeft.
    switch (holder_->tabType()) {
        case 1: return kCenter;
        case 2: return kRight;
        case 3: return kDecimal;
        default: return kLeft;
    }
}

void TextTabStop::setAlignment(std::int32_t code) {
    if (holder_ == nullptr) return;
    // Any code other than kCenter, kRight or kDecimal writes type 0, which alignment() reads back
    // as kLeft. For example, setAlignment(kRight) writes 2, and alignment() then returns kRight.
    holder_->setTabType(code == kCenter ? 1 : code == kRight ? 2 : code == kDecimal ? 3 : 0);
}

// 0 for an empty handle cannot be told apart from a stop at position 0 without calling isEmpty.
double TextTabStop::position() const { return holder_ != nullptr ? holder_->position() : 0; }
void TextTabStop::setPosition(double position) {
    if (holder_ != nullptr) holder_->setPosition(position);
}
bool TextTabStop::hasLeader() const { return holder_ != nullptr && holder_->hasLeader(); }
std::string TextTabStop::leader() const { return holder_ != nullptr ? holder_->leader() : std::string(); }
void TextTabStop::setLeader(const std::string& leader) {
    if (holder_ != nullptr) holder_->setLeader(leader);
}
std::string TextTabStop::decimalCharacter() const {
    return holder_ != nullptr ? holder_->decimalCharacter() : std::string();
}
void TextTabStop::setDecimalCharacter(const std::string& character) {
    if (holder_ != nullptr) holder_->setDecimalCharacter(character);
}

}  // namespace zel::core
