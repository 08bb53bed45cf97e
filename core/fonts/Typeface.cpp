/*
 * Implements the typeface handle: every instance allocates its own key record, copies take only
 * the key, and equality compares keys. Queries forward the key to the host wrappers and answer -1,
 * null or an empty string when the key is null.
 */
#include "core/fonts/Typeface.h"

#include "aip/fonts/Font.h"
#include "aip/fonts/Typeface.h"
#include "core/fonts/Font.h"
#include "core/fonts/detail/__IntTypefaceData.h"

namespace zel::core {

Typeface::Typeface() : data_(new __IntTypefaceData) {}

// Reads through typefaceKey, so a source without a record gives a null key.
Typeface::Typeface(const Typeface& other) : data_(new __IntTypefaceData) { data_->key = other.typefaceKey(); }

Typeface::~Typeface() {
    delete data_;
    data_ = nullptr;
}

Typeface& Typeface::operator=(const Typeface& other) {
    if (data_ != nullptr) data_->key = other.typefaceKey();
    return *this;
}

void Typeface::setTypefaceKey(TypefaceKey key) {
    if (data_ != nullptr) data_->key = key;
}

bool Typeface::isEmpty() const { return typefaceKey() == nullptr; }
TypefaceKey Typeface::typefaceKey() const { return data_ != nullptr ? data_->key : nullptr; }

bool Typeface::operator==(const Typeface& other) const {
    // When either side lacks a record, two handles are equal only if both lack one.
    if (data_ == nullptr || other.data_ == nullptr) return data_ == other.data_;
    return data_->key == other.data_->key;
}

bool Typeface::operator!=(const Typeface& other) const { return !(*this == other); }

std::int32_t Typeface::styleCount() const { return isEmpty() ? -1 : zel::aip::typefaceStyleCount(typefaceKey()); }

std::unique_ptr<Font> Typeface::fontAtIndex(std::int32_t style) const {
    if (isEmpty()) return nullptr;
    // retainOrCreate returns a referenced record; the local reference is released once the Font
    // has been built from it.
    zel::aip::Font* record = zel::aip::Font::retainOrCreate(zel::aip::typefaceStyleFont(typefaceKey(), style));
    if (record == nullptr) return nullptr;
    auto font = std::make_unique<Font>(record);
    zel::aip::Font::release(record);
    return font;
}

std::string Typeface::name() const { return isEmpty() ? std::string() : zel::aip::typefaceName(typefaceKey()); }

}  // namespace zel::core
