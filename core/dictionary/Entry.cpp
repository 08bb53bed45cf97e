/*
 * Implements the entry handle, a read-only view of one typed host value held through an
 * IllustratorEntry wrapper. A default handle is empty, with a null wrapper, and reports kUnknown
 * as its type. Each value getter first compares type() with the kind it wants, which both refuses
 * mismatches and keeps an empty handle from touching the wrapper. Scalar values come back as
 * optionals; object values come back as wrappers whose use is released after wrapping.
 */
#include "core/dictionary/Entry.h"

#include <optional>

#include "aip/art/Art.h"
#include "aip/art/UID.h"
#include "aip/dictionary/IllustratorArray.h"
#include "aip/dictionary/IllustratorDictionary.h"
#include "aip/dictionary/IllustratorEntry.h"
#include "core/art/Art.h"
#include "core/art/UID.h"
#include "core/detail/Bridge.h"
#include "core/dictionary/Array.h"
#include "core/dictionary/Dictionary.h"

namespace zel::core::ai {

namespace {

zel::aip::IllustratorEntry* share(const zel::aip::IllustratorEntry* wrapper) {
    return wrapper != nullptr ? zel::aip::IllustratorEntry::getOrCreate(wrapper->ref()) : nullptr;
}

// Folds host types onto the handle's codes. Both string kinds become kString, UID and
// UID-reference both become kUID, and any other host type becomes kUnknown.
std::int32_t typeCode(AIEntryType hostType) {
    switch (hostType) {
    case kIntegerType: return Entry::kInteger;
    case kBooleanType: return Entry::kBoolean;
    case kRealType: return Entry::kReal;
    case kStringType:
    case kUnicodeStringType: return Entry::kString;
    case kDictType: return Entry::kDictionary;
    case kArrayType: return Entry::kArray;
    case kBinaryType: return Entry::kBinary;
    case kUIDType:
    case kUIDREFType: return Entry::kUID;
    case kArtStyleType: return Entry::kArtStyle;
    default: return Entry::kUnknown;
    }
}

// A value the host failed to give leaves `value` alone and answers false.
template <class Value, class Read>
bool assignRead(const std::optional<Read>& read, Value& value) {
    if (!read) return false;
    value = *read;
    return true;
}

}  // namespace

Entry::Entry() = default;
Entry::Entry(const Entry& other) : wrapper_(share(other.wrapper_)) {}
Entry Entry::EntryFromHandle(zel::aip::IllustratorEntry* wrapper) { return Entry(share(wrapper)); }

Entry::~Entry() { zel::core::releaseIllustratorEntry(wrapper_); }

Entry& Entry::operator=(const Entry& other) {
    if (this == &other) return *this;
    zel::aip::IllustratorEntry* shared = share(other.wrapper_);
    zel::core::releaseIllustratorEntry(wrapper_);
    wrapper_ = shared;
    return *this;
}

bool Entry::operator==(const Entry& other) const { return wrapper_ == other.wrapper_; }
bool Entry::operator!=(const Entry& other) const { return !(*this == other); }
bool Entry::isEmpty() const { return wrapper_ == nullptr; }
EntryRef Entry::aiEntryRef() const { return wrapper_ != nullptr ? wrapper_->ref() : nullptr; }
// An empty handle has no host type to map and answers kUnknown.
std::int32_t Entry::type() const { return wrapper_ != nullptr ? typeCode(wrapper_->hostType()) : kUnknown; }

bool Entry::arrayValue(Array& value) const {
    // Type check first: for an empty handle type() is kUnknown, so the null wrapper_ is never
    // dereferenced.
    if (type() != kArray) return false;
    zel::aip::IllustratorArray* found = wrapper_->arrayValue();
    if (found == nullptr) return false;
    // wrapAiArray makes the handle, and the use that arrayValue handed over is released next.
    value = wrapAiArray(found);
    zel::core::releaseIllustratorArray(found);
    return true;
}

// The && stops before wrapper_ is read whenever the type differs, including the empty handle's
// kUnknown.
bool Entry::boolValue(bool& value) const { return type() == kBoolean && assignRead(wrapper_->readBool(), value); }

bool Entry::dictionaryValue(Dictionary& value) const {
    if (type() != kDictionary) return false;
    zel::aip::IllustratorDictionary* found = wrapper_->dictionaryValue();
    if (found == nullptr) return false;
    value = wrapAiDictionary(found);
    zel::core::releaseIllustratorDictionary(found);
    return true;
}

bool Entry::integerValue(std::int64_t& value) const {
    return type() == kInteger && assignRead(wrapper_->readInteger(), value);
}

bool Entry::realValue(double& value) const { return type() == kReal && assignRead(wrapper_->readReal(), value); }

bool Entry::stringValue(std::string& value) const {
    return type() == kString && assignRead(wrapper_->readString(), value);
}

// Only UID-reference entries give their UID: a host UID entry answers false.
bool Entry::uidValue(UID& value) const {
    if (type() != kUID) return false;
    zel::aip::UID* found = wrapper_->uidValue();
    if (found == nullptr) return false;
    value = wrapUID(found);
    found->release();
    return true;
}

bool Entry::artValue(Art& value) const {
    // Art is read from the same kUID entries as uidValue. The object leaves its owning pointer and
    // passes to wrapArt by address.
    if (type() != kUID) return false;
    zel::aip::Art* found = wrapper_->artValue().release();
    if (found == nullptr) return false;
    value = wrapArt(&found);
    return true;
}

}  // namespace zel::core::ai
