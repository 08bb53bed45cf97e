/*
 * Wraps host dictionary references with the same cache-and-count scheme as the array wrapper: one
 * IllustratorDictionary per reference in the dictionaries cache, uses_ counting holders, and adopt
 * giving back the duplicate a host getter returns when a wrapper already exists. Every keyed
 * method runs keyRefused first, then turns the string into a host key with hostKey. UID and art
 * reads go through an IllustratorEntry fetched by key, while UID and art writes build an entry and
 * store it through setEntry. clear walks the keys with KeyIterator.
 */
#include "aip/dictionary/IllustratorDictionary.h"

#include <sdk/ai_art.h>
#include <sdk/ai_document.h>
#include <sdk/ai_error.h>
#include <sdk/ai_unicode_string_class.h>

#include "aip/SuiteList.h"
#include "aip/art/Art.h"
#include "aip/art/UID.h"
#include "aip/dictionary/DataSuites.h"
#include "aip/dictionary/IllustratorArray.h"
#include "aip/dictionary/IllustratorEntry.h"
#include "aip/dictionary/WrapperCache.h"
#include "aip/text/HostText.h"

namespace zel::aip {

// uses_ starts at 1 for the creator; a refused creation leaves ref_ null and the wrapper uncached,
// but it still needs a release to be freed.
IllustratorDictionary::IllustratorDictionary() : uses_(1) {
    ensureDataSuites();
    if (!globalsExist() || sAIDictionary == nullptr || sAIDictionary->CreateDictionary(&ref_) != kNoErr) {
        ref_ = nullptr;
        return;
    }
    wrapper_cache::add(&PluginGlobals::dictionaries, ref_, this);
}

IllustratorDictionary* IllustratorDictionary::getOrCreate(AIDictionaryRef ref) {
    if (ref == nullptr || !globalsExist()) return nullptr;
    ensureDataSuites();
    IllustratorDictionary* wrapper = wrapper_cache::find(&PluginGlobals::dictionaries, ref);
    if (wrapper == nullptr) {
        wrapper = new IllustratorDictionary(ref);
        wrapper_cache::add(&PluginGlobals::dictionaries, ref, wrapper);
    }
    ++wrapper->uses_;
    return wrapper;
}

IllustratorDictionary* IllustratorDictionary::adopt(AIDictionaryRef ref) {
    if (ref == nullptr) return nullptr;
    // A cached wrapper already holds a reference to this dictionary, so the extra one from the
    // host getter is given back.
    if (wrapper_cache::find(&PluginGlobals::dictionaries, ref) != nullptr && sAIDictionary != nullptr)
        sAIDictionary->Release(ref);
    return getOrCreate(ref);
}

IllustratorDictionary* IllustratorDictionary::forCurrentDocument() {
    if (!globalsExist()) return nullptr;
    ensureDataSuites();
    AIDictionaryRef ref = nullptr;
    // Without the dictionary suite the reference could never be given back: none is taken.
    if (sAIDictionary == nullptr || sAIDocument == nullptr || sAIDocument->GetDictionary(&ref) != kNoErr) return nullptr;
    return adopt(ref);
}

IllustratorDictionary* IllustratorDictionary::forArt(AIArtHandle art) {
    if (art == nullptr || !globalsExist()) return nullptr;
    ensureDataSuites();
    // The art suite is outside ensureDataSuites, so it is acquired here just for this lookup.
    ensureSuites({{kAIArtSuite, kAIArtSuiteVersion, &sAIArt}});
    AIDictionaryRef ref = nullptr;
    if (sAIDictionary == nullptr || sAIArt == nullptr || sAIArt->GetDictionary(art, &ref) != kNoErr) return nullptr;
    return adopt(ref);
}

IllustratorDictionary* IllustratorDictionary::fromArrayIndex(const IllustratorArray* array, std::int32_t index) {
    if (array == nullptr || !globalsExist() || sAIArray == nullptr || sAIDictionary == nullptr) return nullptr;
    AIDictionaryRef ref = nullptr;
    if (sAIArray->GetDictEntry(array->ref(), index, &ref) != kNoErr) return nullptr;
    return adopt(ref);
}

void IllustratorDictionary::release() {
    if (--uses_ > 0) return;
    if (ref_ != nullptr) {
        wrapper_cache::forget(&PluginGlobals::dictionaries, ref_, this);
        if (documentOpen() && sAIDictionary != nullptr) sAIDictionary->Release(ref_);
        ref_ = nullptr;
    }
    delete this;
}

// A key such as "-name" or "" is refused while "name-" is allowed; only the first character
// counts.
bool IllustratorDictionary::keyRefused(const std::string& key) { return key.empty() || key[0] == '-'; }

// sAIDictionary is called without a test, so every caller checks it first.
AIDictKey IllustratorDictionary::hostKey(const std::string& key) { return sAIDictionary->Key(key.c_str()); }

IllustratorEntry* IllustratorDictionary::entry(const std::string& key) const {
    if (keyRefused(key) || sAIDictionary == nullptr) return nullptr;
    // Only the entry suite gives the entry the host hands out back.
    ensureEntrySuites();
    if (sAIEntry == nullptr) return nullptr;
    // Get hands out the entry reference, and getOrCreate returns null when the host gives none.
    return IllustratorEntry::getOrCreate(sAIDictionary->Get(ref_, hostKey(key)));
}

IllustratorArray* IllustratorDictionary::array(const std::string& key) const {
    // The key is tested here because fromDictionaryKey passes it to the host unchecked.
    if (keyRefused(key) || sAIDictionary == nullptr) return nullptr;
    return IllustratorArray::fromDictionaryKey(this, key);
}

IllustratorDictionary* IllustratorDictionary::dictionary(const std::string& key) const {
    if (keyRefused(key) || sAIDictionary == nullptr) return nullptr;
    AIDictionaryRef ref = nullptr;
    if (sAIDictionary->GetDictEntry(ref_, hostKey(key), &ref) != kNoErr) return nullptr;
    // When the host returns a reference that is already wrapped, adopt hands out that wrapper with
    // one more use.
    return adopt(ref);
}

UID* IllustratorDictionary::uid(const std::string& key) const {
    IllustratorEntry* found = entry(key);
    if (found == nullptr) return nullptr;
    // Only a UIDREF entry yields a UID; the entry's use is dropped whatever type it holds.
    UID* uid = found->hostType() == kUIDREFType ? found->uidValue() : nullptr;
    zel::core::releaseIllustratorEntry(found);
    return uid;
}

std::unique_ptr<Art> IllustratorDictionary::artValue(const std::string& key) const {
    UID* found = uid(key);
    if (found == nullptr) return nullptr;
    std::unique_ptr<Art> art = found->artObject();
    found->release();
    return art;
}

bool IllustratorDictionary::remove(const std::string& key) {
    return !keyRefused(key) && sAIDictionary != nullptr && sAIDictionary->DeleteEntry(ref_, hostKey(key)) == kNoErr;
}

bool IllustratorDictionary::containsKey(const std::string& key) const {
    // IsKnown answers nonzero for a present key; a refused key is reported absent without asking.
    return !keyRefused(key) && sAIDictionary != nullptr && sAIDictionary->IsKnown(ref_, hostKey(key)) != 0;
}

bool IllustratorDictionary::setEntry(const std::string& key, const IllustratorEntry* entry) {
    if (keyRefused(key) || entry == nullptr || sAIDictionary == nullptr) return false;
    // The host's store consumes the reference added here.
    if (!addEntryReference(entry->ref())) return false;
    return sAIDictionary->Set(ref_, hostKey(key), entry->ref()) == kNoErr;
}

bool IllustratorDictionary::setArray(const std::string& key, const IllustratorArray* array) {
    if (keyRefused(key) || array == nullptr || sAIDictionary == nullptr) return false;
    return sAIDictionary->SetArrayEntry(ref_, hostKey(key), array->ref()) == kNoErr;
}

bool IllustratorDictionary::setDictionary(const std::string& key, const IllustratorDictionary* dictionary) {
    if (keyRefused(key) || dictionary == nullptr || sAIDictionary == nullptr) return false;
    return sAIDictionary->SetDictEntry(ref_, hostKey(key), dictionary->ref()) == kNoErr;
}

bool IllustratorDictionary::setBool(const std::string& key, bool value) {
    if (keyRefused(key) || sAIDictionary == nullptr) return false;
    return sAIDictionary->SetBooleanEntry(ref_, hostKey(key), value ? 1 : 0) == kNoErr;
}

bool IllustratorDictionary::setInteger(const std::string& key, std::int64_t value) {
    // storableInteger runs before the key test, and an out-of-range value such as 3000000000 fails
    // just like a refused key.
    const std::optional<std::int32_t> stored = storableInteger(value);
    if (keyRefused(key) || !stored || sAIDictionary == nullptr) return false;
    return sAIDictionary->SetIntegerEntry(ref_, hostKey(key), *stored) == kNoErr;
}

bool IllustratorDictionary::setReal(const std::string& key, double value) {
    if (keyRefused(key) || sAIDictionary == nullptr) return false;
    return sAIDictionary->SetRealEntry(ref_, hostKey(key), storableReal(value)) == kNoErr;
}

bool IllustratorDictionary::setString(const std::string& key, const std::string& value) {
    if (keyRefused(key) || sAIDictionary == nullptr || !ensureUnicodeStringSuite()) return false;
    try {
        // An ::ai::Error thrown while building or storing the text becomes a false return.
        const ::ai::UnicodeString text = utf8ToUnicodeString(value);
        return sAIDictionary->SetUnicodeStringEntry(ref_, hostKey(key), text.ref()) == kNoErr;
    } catch (const ::ai::Error&) {
        return false;
    }
}

bool IllustratorDictionary::setUID(const std::string& key, const UID* uid) {
    // The suite check happens in setEntry, which also refuses the null entry that fromUID gives
    // when no UIDREF can be made.
    if (keyRefused(key) || uid == nullptr) return false;
    IllustratorEntry* entry = IllustratorEntry::fromUID(uid);
    const bool stored = setEntry(key, entry);
    zel::core::releaseIllustratorEntry(entry);
    return stored;
}

bool IllustratorDictionary::setArt(const std::string& key, const Art* art) {
    if (keyRefused(key) || art == nullptr) return false;
    IllustratorEntry* entry = IllustratorEntry::fromArt(art);
    const bool stored = setEntry(key, entry);
    zel::core::releaseIllustratorEntry(entry);
    return stored;
}

bool IllustratorDictionary::clear() {
    if (sAIDictionary == nullptr) return false;
    KeyIterator keys(*this);
    while (!keys.atEnd()) {
        const std::string key = keys.key();
        // Past the key before it goes, so the iterator never stands on a deleted entry.
        keys.next();
        // A key the host reports as null text arrives as "", which keyRefused rejects, so the
        // whole clear answers false with the earlier keys already deleted.
        if (keyRefused(key) || sAIDictionary->DeleteEntry(ref_, hostKey(key)) != kNoErr) return false;
    }
    return true;
}

IllustratorDictionary::KeyIterator::KeyIterator(const IllustratorDictionary& dictionary) {
    // The iterator suite is not in ensureDataSuites, so it is acquired here; any failure leaves
    // iterator_ null, which atEnd treats as finished.
    ensureSuites({{kAIDictionaryIteratorSuite, kAIDictionaryIteratorSuiteVersion, &sAIDictionaryIterator}});
    if (sAIDictionary == nullptr || sAIDictionaryIterator == nullptr ||
        sAIDictionary->Begin(dictionary.ref(), &iterator_) != kNoErr)
        iterator_ = nullptr;
    skipHidden();
}

IllustratorDictionary::KeyIterator::~KeyIterator() {
    // Like the wrappers, the iterator is given back only while a document is open.
    if (iterator_ != nullptr && documentOpen()) sAIDictionaryIterator->Release(iterator_);
}

bool IllustratorDictionary::KeyIterator::atEnd() const {
    // A null iterator counts as the end, so key and next never call the iterator suite through it.
    return iterator_ == nullptr || sAIDictionaryIterator->AtEnd(iterator_) != 0;
}

std::string IllustratorDictionary::KeyIterator::key() const {
    if (atEnd()) return "";
    // GetKey gives the host key and GetKeyString gives its text; a null text becomes "".
    const char* text = sAIDictionary->GetKeyString(sAIDictionaryIterator->GetKey(iterator_));
    return text != nullptr ? text : "";
}

void IllustratorDictionary::KeyIterator::next() {
    if (atEnd()) return;
    if (sAIDictionaryIterator->Next(iterator_) != kNoErr) {
        // An iterator the host cannot move ends here.
        sAIDictionaryIterator->Release(iterator_);
        iterator_ = nullptr;
        return;
    }
    // After each step the hidden keys are passed too, so next never stops on a "-" key.
    skipHidden();
}

void IllustratorDictionary::KeyIterator::skipHidden() {
    // With keys "-a", "-b", "c" the loop steps twice and stops on "c"; an empty key also stops it,
    // since only "-" keys are skipped.
    while (!atEnd()) {
        const std::string current = key();
        if (current.empty() || current[0] != '-') return;
        if (sAIDictionaryIterator->Next(iterator_) != kNoErr) {
            // A failed step releases the iterator at once and nulls it, so the destructor does not
            // release it again.
            sAIDictionaryIterator->Release(iterator_);
            iterator_ = nullptr;
            return;
        }
    }
}

}  // namespace zel::aip

namespace zel::core {

void releaseIllustratorDictionary(zel::aip::IllustratorDictionary*& dictionary) {
    // The reference parameter is cleared after the release, so repeating the call on the same
    // pointer does nothing.
    if (dictionary != nullptr) dictionary->release();
    dictionary = nullptr;
}

}  // namespace zel::core
