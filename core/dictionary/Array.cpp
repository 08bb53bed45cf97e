/*
 * Implements the array handle as a thin forwarder to one IllustratorArray wrapper pointer, which
 * is null for an empty handle. Every call checks for that null first and answers false, 0 or null;
 * otherwise it hands the index and value to the wrapper. Copies and assignment take a further use
 * of the wrapper through getOrCreate on its host reference, and the destructor gives that use back
 * through releaseIllustratorArray. Getters of nested values receive a wrapper carrying its own
 * use, wrap it in a handle and then release that use. Scalar getters read through a temporary
 * Entry, so type checks live in one place.
 */
#include "core/dictionary/Array.h"

#include "aip/art/Art.h"
#include "aip/art/UID.h"
#include "aip/dictionary/IllustratorArray.h"
#include "aip/dictionary/IllustratorDictionary.h"
#include "aip/dictionary/IllustratorEntry.h"
#include "core/art/Art.h"
#include "core/art/UID.h"
#include "core/detail/Bridge.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/Entry.h"

namespace zel::core::ai {

namespace {

// Finds or makes the wrapper for the given wrapper's host reference rather than counting on the
// pointer itself; an empty handle's null stays null.
zel::aip::IllustratorArray* share(const zel::aip::IllustratorArray* wrapper) {
    return wrapper != nullptr ? zel::aip::IllustratorArray::getOrCreate(wrapper->ref()) : nullptr;
}

// A wrapper of a new array, or null when the host made none.
zel::aip::IllustratorArray* made() {
    auto* wrapper = new zel::aip::IllustratorArray();
    // A wrapper with no host array behind it is handed to the release function rather than kept.
    if (wrapper->ref() == nullptr) zel::core::releaseIllustratorArray(wrapper);
    return wrapper;
}

}  // namespace

Array::Array() : wrapper_(made()) {}
Array::Array(const Array& other) : wrapper_(share(other.wrapper_)) {}
Array Array::ArrayFromHandle(zel::aip::IllustratorArray* wrapper) { return Array(share(wrapper)); }

Array::~Array() { zel::core::releaseIllustratorArray(wrapper_); }

Array& Array::operator=(const Array& other) {
    // Self-assignment returns early. The new use is taken before the old one is released, so when
    // both handles hold the same wrapper the release cannot free what is about to be stored.
    if (this == &other) return *this;
    zel::aip::IllustratorArray* shared = share(other.wrapper_);
    zel::core::releaseIllustratorArray(wrapper_);
    wrapper_ = shared;
    return *this;
}

// Compares wrapper pointers, so two empty handles are equal, and handles of one host array are
// equal only through their shared wrapper.
bool Array::operator==(const Array& other) const { return wrapper_ == other.wrapper_; }
bool Array::operator!=(const Array& other) const { return !(*this == other); }
ArrayRef Array::aiArrayRef() const { return wrapper_ != nullptr ? wrapper_->ref() : nullptr; }

bool Array::getEntry(std::int32_t index, Entry& entry) const {
    // An empty handle yields null here without asking the host. The use entryAt returns is
    // released once the Entry handle has been assigned.
    zel::aip::IllustratorEntry* found = wrapper_ != nullptr ? wrapper_->entryAt(index) : nullptr;
    if (found == nullptr) return false;
    entry = wrapAiEntry(found);
    zel::core::releaseIllustratorEntry(found);
    return true;
}

bool Array::setEntry(std::int32_t index, const Entry& entry) {
    return wrapper_ != nullptr && wrapper_->setEntryAt(index, entry.impl());
}

bool Array::appendEntry(const Entry& entry) { return wrapper_ != nullptr && wrapper_->appendEntry(entry.impl()); }
bool Array::remove(std::int32_t index) { return wrapper_ != nullptr && wrapper_->remove(index); }
std::int32_t Array::size() const { return wrapper_ != nullptr ? wrapper_->size() : 0; }

bool Array::getArray(std::int32_t index, Array& array) const {
    zel::aip::IllustratorArray* found = wrapper_ != nullptr ? wrapper_->arrayAt(index) : nullptr;
    if (found == nullptr) return false;
    // ArrayFromHandle takes its own use of the wrapper, so the use arrayAt gave is released right
    // after.
    array = ArrayFromHandle(found);
    zel::core::releaseIllustratorArray(found);
    return true;
}

bool Array::setArray(std::int32_t index, const Array& array) {
    return wrapper_ != nullptr && wrapper_->setArrayAt(index, array.wrapper_);
}

bool Array::getDictionary(std::int32_t index, Dictionary& dictionary) const {
    zel::aip::IllustratorDictionary* found = wrapper_ != nullptr ? wrapper_->dictionaryAt(index) : nullptr;
    if (found == nullptr) return false;
    dictionary = wrapAiDictionary(found);
    zel::core::releaseIllustratorDictionary(found);
    return true;
}

bool Array::setDictionary(std::int32_t index, const Dictionary& dictionary) {
    return wrapper_ != nullptr && wrapper_->setDictionaryAt(index, dictionary.impl());
}

bool Array::getBool(std::int32_t index, bool& value) const {
    // A default Entry is empty; getEntry fills it, and boolValue answers false on another type, so
    // value is written only when both succeed.
    Entry entry;
    return getEntry(index, entry) && entry.boolValue(value);
}

bool Array::setBool(std::int32_t index, bool value) { return wrapper_ != nullptr && wrapper_->setBoolAt(index, value); }

bool Array::getInteger(std::int32_t index, std::int64_t& value) const {
    Entry entry;
    return getEntry(index, entry) && entry.integerValue(value);
}

bool Array::setInteger(std::int32_t index, std::int64_t value) {
    return wrapper_ != nullptr && wrapper_->setIntegerAt(index, value);
}

bool Array::getReal(std::int32_t index, double& value) const {
    Entry entry;
    return getEntry(index, entry) && entry.realValue(value);
}

bool Array::setReal(std::int32_t index, double value) { return wrapper_ != nullptr && wrapper_->setRealAt(index, value); }

bool Array::getString(std::int32_t index, std::string& value) const {
    Entry entry;
    return getEntry(index, entry) && entry.stringValue(value);
}

bool Array::setString(std::int32_t index, const std::string& value) {
    return wrapper_ != nullptr && wrapper_->setStringAt(index, value);
}

bool Array::getUID(std::int32_t index, UID& uid) const {
    zel::aip::UID* found = wrapper_ != nullptr ? wrapper_->uidAt(index) : nullptr;
    if (found == nullptr) return false;
    uid = wrapUID(found);
    found->release();
    return true;
}

bool Array::setUID(std::int32_t index, const UID& uid) {
    // An empty UID is refused before any host wrapper is taken. setUIDAt may receive null when
    // getOrCreate makes none, and its answer is what this method returns.
    if (wrapper_ == nullptr || uid.isEmpty()) return false;
    zel::aip::UID* found = zel::aip::UID::getOrCreate(uid.uidRef());
    const bool stored = wrapper_->setUIDAt(index, found);
    if (found != nullptr) found->release();
    return stored;
}

bool Array::getArt(std::int32_t index, Art& art) const {
    // release() takes the art object out of its owning pointer, and passing its address lets
    // wrapArt take it over, so nothing is freed here.
    zel::aip::Art* found = wrapper_ != nullptr ? wrapper_->artAt(index).release() : nullptr;
    if (found == nullptr) return false;
    art = wrapArt(&found);
    return true;
}

bool Array::setArt(std::int32_t index, const Art& art) { return wrapper_ != nullptr && wrapper_->setArtAt(index, art.impl()); }

Array Array::clone() const {
    zel::aip::IllustratorArray* copy = wrapper_ != nullptr ? wrapper_->clone() : nullptr;
    // No wrapper, or no host copy, falls back to a handle on a new empty array rather than an
    // empty handle.
    if (copy == nullptr) return Array();
    // The result shares the copy, and the use clone returned is dropped.
    Array result = ArrayFromHandle(copy);
    zel::core::releaseIllustratorArray(copy);
    return result;
}

bool Array::reorderEntries(std::int32_t first, std::int32_t second) {
    return wrapper_ != nullptr && wrapper_->reorderEntries(first, second);
}

bool Array::clear() { return wrapper_ != nullptr && wrapper_->clear(); }

}  // namespace zel::core::ai
