/*
 * Implements the dictionary handle the same way as the array handle, by key instead of index. Each
 * handle holds one IllustratorDictionary wrapper pointer, null when empty, and every call answers
 * false for that case before reaching the wrapper. Copies share the wrapper found again from its
 * host reference, and destruction releases the handle's use. Nested arrays, dictionaries and UIDs
 * come back from the wrapper with a use that is released once the result handle holds its own.
 * Bool, integer, real and string reads go through a temporary Entry, so a missing key and a value
 * of another type both answer false.
 */
#include "core/dictionary/Dictionary.h"

#include "aip/art/Art.h"
#include "aip/art/UID.h"
#include "aip/dictionary/IllustratorArray.h"
#include "aip/dictionary/IllustratorDictionary.h"
#include "aip/dictionary/IllustratorEntry.h"
#include "core/art/Art.h"
#include "core/art/UID.h"
#include "core/detail/Bridge.h"
#include "core/dictionary/Array.h"
#include "core/dictionary/Entry.h"

namespace zel::core::ai {

namespace {

// Looks the wrapper up again by its host reference; null for an empty handle.
zel::aip::IllustratorDictionary* share(const zel::aip::IllustratorDictionary* wrapper) {
    return wrapper != nullptr ? zel::aip::IllustratorDictionary::getOrCreate(wrapper->ref()) : nullptr;
}

// A wrapper of a new dictionary, or null when the host made none.
zel::aip::IllustratorDictionary* made() {
    auto* wrapper = new zel::aip::IllustratorDictionary();
    // A wrapper whose host dictionary was not made is given back through the release function, not
    // kept.
    if (wrapper->ref() == nullptr) zel::core::releaseIllustratorDictionary(wrapper);
    return wrapper;
}

}  // namespace

Dictionary::Dictionary() : wrapper_(made()) {}
Dictionary::Dictionary(const Dictionary& other) : wrapper_(share(other.wrapper_)) {}
Dictionary Dictionary::DictionaryFromImpl(zel::aip::IllustratorDictionary* wrapper) { return Dictionary(share(wrapper)); }

Dictionary::~Dictionary() { zel::core::releaseIllustratorDictionary(wrapper_); }

Dictionary& Dictionary::operator=(const Dictionary& other) {
    if (this == &other) return *this;
    // The use of the other wrapper is taken first, so handles already sharing one wrapper cannot
    // lose it between the release and the store.
    zel::aip::IllustratorDictionary* shared = share(other.wrapper_);
    zel::core::releaseIllustratorDictionary(wrapper_);
    wrapper_ = shared;
    return *this;
}

// Pointer equality of wrappers: equal handles name the same host dictionary, and two empty handles
// compare equal.
bool Dictionary::operator==(const Dictionary& other) const { return wrapper_ == other.wrapper_; }
bool Dictionary::operator!=(const Dictionary& other) const { return !(*this == other); }
DictionaryRef Dictionary::aiDictionaryRef() const { return wrapper_ != nullptr ? wrapper_->ref() : nullptr; }

bool Dictionary::getEntry(const std::string& key, Entry& entry) const {
    // The returned entry wrapper carries a use that this method drops after the Entry handle is
    // assigned.
    zel::aip::IllustratorEntry* found = wrapper_ != nullptr ? wrapper_->entry(key) : nullptr;
    if (found == nullptr) return false;
    entry = wrapAiEntry(found);
    zel::core::releaseIllustratorEntry(found);
    return true;
}

bool Dictionary::setEntry(const std::string& key, const Entry& entry) {
    return wrapper_ != nullptr && wrapper_->setEntry(key, entry.impl());
}

bool Dictionary::remove(const std::string& key) { return wrapper_ != nullptr && wrapper_->remove(key); }

bool Dictionary::getArray(const std::string& key, Array& array) const {
    zel::aip::IllustratorArray* found = wrapper_ != nullptr ? wrapper_->array(key) : nullptr;
    if (found == nullptr) return false;
    // wrapAiArray builds the Array handle; the use that array(key) handed over is given back
    // afterwards.
    array = wrapAiArray(found);
    zel::core::releaseIllustratorArray(found);
    return true;
}

bool Dictionary::setArray(const std::string& key, const Array& array) {
    return wrapper_ != nullptr && wrapper_->setArray(key, array.impl());
}

bool Dictionary::getBool(const std::string& key, bool& value) const {
    // Reading through Entry means an absent key and a non-boolean value both leave value
    // unchanged.
    Entry entry;
    return getEntry(key, entry) && entry.boolValue(value);
}

bool Dictionary::setBool(const std::string& key, bool value) { return wrapper_ != nullptr && wrapper_->setBool(key, value); }

bool Dictionary::getDictionary(const std::string& key, Dictionary& dictionary) const {
    zel::aip::IllustratorDictionary* found = wrapper_ != nullptr ? wrapper_->dictionary(key) : nullptr;
    if (found == nullptr) return false;
    // DictionaryFromImpl takes its own use, hence the release of the use found here.
    dictionary = DictionaryFromImpl(found);
    zel::core::releaseIllustratorDictionary(found);
    return true;
}

bool Dictionary::setDictionary(const std::string& key, const Dictionary& dictionary) {
    return wrapper_ != nullptr && wrapper_->setDictionary(key, dictionary.wrapper_);
}

bool Dictionary::getInteger(const std::string& key, std::int64_t& value) const {
    Entry entry;
    return getEntry(key, entry) && entry.integerValue(value);
}

bool Dictionary::setInteger(const std::string& key, std::int64_t value) {
    return wrapper_ != nullptr && wrapper_->setInteger(key, value);
}

bool Dictionary::getReal(const std::string& key, double& value) const {
    Entry entry;
    return getEntry(key, entry) && entry.realValue(value);
}

bool Dictionary::setReal(const std::string& key, double value) { return wrapper_ != nullptr && wrapper_->setReal(key, value); }

bool Dictionary::getString(const std::string& key, std::string& value) const {
    Entry entry;
    return getEntry(key, entry) && entry.stringValue(value);
}

bool Dictionary::setString(const std::string& key, const std::string& value) {
    return wrapper_ != nullptr && wrapper_->setString(key, value);
}

bool Dictionary::getUID(const std::string& key, UID& uid) const {
    zel::aip::UID* found = wrapper_ != nullptr ? wrapper_->uid(key) : nullptr;
    if (found == nullptr) return false;
    uid = wrapUID(found);
    found->release();
    return true;
}

bool Dictionary::setUID(const std::string& key, const UID& uid) {
    // The key first: taking the UID's wrapper already asks the host for its document.
    if (wrapper_ == nullptr || uid.isEmpty() || zel::aip::IllustratorDictionary::keyRefused(key)) return false;
    // Once the key has passed, the UID's wrapper is looked up, and its use is released whatever
    // setUID answered.
    zel::aip::UID* found = zel::aip::UID::getOrCreate(uid.uidRef());
    const bool stored = wrapper_->setUID(key, found);
    if (found != nullptr) found->release();
    return stored;
}

bool Dictionary::getArt(const std::string& key, Art& art) const {
    // The art object leaves its owning pointer and passes to wrapArt by address, so no release
    // follows.
    zel::aip::Art* found = wrapper_ != nullptr ? wrapper_->artValue(key).release() : nullptr;
    if (found == nullptr) return false;
    art = wrapArt(&found);
    return true;
}

bool Dictionary::setArt(const std::string& key, const Art& art) { return wrapper_ != nullptr && wrapper_->setArt(key, art.impl()); }

// An empty handle contains no key.
bool Dictionary::containsKey(const std::string& key) const { return wrapper_ != nullptr && wrapper_->containsKey(key); }

bool Dictionary::clear() { return wrapper_ != nullptr && wrapper_->clear(); }

}  // namespace zel::core::ai
