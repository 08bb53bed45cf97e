#include "core/text/TextWord.h"

#include <sdk/ate_wrappers.h>

#include "aip/text/TextWord.h"

namespace zel::core {

TextWord::TextWord(zel::aip::TextWord* holder) {
    if (holder == nullptr) return;
    const ATE::IWordsIterator words = holder->ateWordsIterator();
    holder_ = zel::aip::TextWord::getOrCreate(words.GetRef());
}

TextWord::~TextWord() {
    if (holder_ != nullptr) holder_->release();
}

TextWord& TextWord::operator=(const TextWord& other) {
    if (this == &other || holder_ == other.holder_) return *this;
    if (holder_ != nullptr) holder_->release();
    holder_ = other.holder_ != nullptr ? other.holder_->retain() : nullptr;
    return *this;
}

bool TextWord::operator==(const TextWord& other) const { return holder_ == other.holder_; }
bool TextWord::operator!=(const TextWord& other) const { return !(*this == other); }

std::unique_ptr<ATE::IWordsIterator> TextWord::ateWordsIterator() const {
    if (holder_ == nullptr) return nullptr;
    return std::make_unique<ATE::IWordsIterator>(holder_->ateWordsIterator());
}

bool TextWord::isEmpty() const { return holder_ == nullptr; }

}  // namespace zel::core
