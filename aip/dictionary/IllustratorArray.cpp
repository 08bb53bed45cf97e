/*
 * Wraps host array references so that each reference maps to a single IllustratorArray, found
 * through the arrays cache in PluginGlobals and counted by uses_. Lookups fetch a fresh host
 * reference and pass it to adopt, which gives the duplicate back when a wrapper already exists and
 * otherwise lets getOrCreate build one around it. Stores test the index with inside before any
 * host write, and UID and art values travel as entries built by IllustratorEntry.
 */
#include "aip/dictionary/IllustratorArray.h"

#include <sdk/ai_error.h>
#include <sdk/ai_unicode_string_class.h>

#include "aip/art/Art.h"
#include "aip/art/UID.h"
#include "aip/dictionary/DataSuites.h"
#include "aip/dictionary/IllustratorDictionary.h"
#include "aip/dictionary/IllustratorEntry.h"
#include "aip/dictionary/WrapperCache.h"
#include "aip/text/HostText.h"

namespace zel::aip {

// The creator holds the first use; when creation fails nothing is cached, yet the wrapper still
// has to be released to be freed.
IllustratorArray::IllustratorArray() : uses_(1) {
    ensureDataSuites();
    if (!globalsExist() || sAIArray == nullptr || sAIArray->CreateArray(&ref_) != kNoErr) {
        ref_ = nullptr;
        return;
    }
    wrapper_cache::add(&PluginGlobals::arrays, ref_, this);
}

IllustratorArray* IllustratorArray::getOrCreate(AIArrayRef ref) {
    if (ref == nullptr || !globalsExist()) return nullptr;
    ensureDataSuites();
    IllustratorArray* wrapper = wrapper_cache::find(&PluginGlobals::arrays, ref);
    if (wrapper == nullptr) {
        // The private constructor leaves uses_ at 0, so the increment below gives a new wrapper 1
        // use, and a cached one with 2 uses goes to 3.
        wrapper = new IllustratorArray(ref);
        wrapper_cache::add(&PluginGlobals::arrays, ref, wrapper);
    }
    ++wrapper->uses_;
    return wrapper;
}

IllustratorArray* IllustratorArray::adopt(AIArrayRef ref) {
    if (ref == nullptr) return nullptr;
    // A cached wrapper already holds this reference, so the one the caller just received is given
    // back rather than kept twice.
    if (wrapper_cache::find(&PluginGlobals::arrays, ref) != nullptr && sAIArray != nullptr) sAIArray->Release(ref);
    return getOrCreate(ref);
}

IllustratorArray* IllustratorArray::fromDictionaryKey(const IllustratorDictionary* dictionary, const std::string& key) {
    if (dictionary == nullptr || sAIDictionary == nullptr || sAIArray == nullptr) return nullptr;
    AIArrayRef ref = nullptr;
    if (sAIDictionary->GetArrayEntry(dictionary->ref(), sAIDictionary->Key(key.c_str()), &ref) != kNoErr) return nullptr;
    return adopt(ref);
}

void IllustratorArray::release() {
    // With uses_ at 2 this returns leaving 1; only the drop from 1 to 0 tears the wrapper down.
    if (--uses_ > 0) return;
    if (ref_ != nullptr) {
        // Leaving the cache before the delete keeps the cache from mapping the reference to a
        // freed wrapper.
        wrapper_cache::forget(&PluginGlobals::arrays, ref_, this);
        if (documentOpen() && sAIArray != nullptr) sAIArray->Release(ref_);
        ref_ = nullptr;
    }
    delete this;
}

IllustratorArray* IllustratorArray::arrayAt(std::int32_t index) const {
    AIArrayRef ref = nullptr;
    if (sAIArray == nullptr || sAIArray->GetArrayEntry(ref_, index, &ref) != kNoErr) return nullptr;
    return adopt(ref);
}

IllustratorArray* IllustratorArray::clone() const {
    AIArrayRef ref = nullptr;
    if (sAIArray == nullptr || sAIArray->Copy(ref_, &ref) != kNoErr) return nullptr;
    return adopt(ref);
}

IllustratorDictionary* IllustratorArray::dictionaryAt(std::int32_t index) const {
    return IllustratorDictionary::fromArrayIndex(this, index);
}

IllustratorEntry* IllustratorArray::entryAt(std::int32_t index) const {
    // Only the entry suite gives the entry the host hands out back.
    ensureEntrySuites();
    if (sAIArray == nullptr || sAIEntry == nullptr) return nullptr;
    return IllustratorEntry::getOrCreate(sAIArray->Get(ref_, index));
}

UID* IllustratorArray::uidAt(std::int32_t index) const {
    IllustratorEntry* entry = entryAt(index);
    if (entry == nullptr) return nullptr;
    // Only a UIDREF entry yields a UID; other types give null, and the entry's use is dropped
    // either way.
    UID* uid = entry->hostType() == kUIDREFType ? entry->uidValue() : nullptr;
    zel::core::releaseIllustratorEntry(entry);
    return uid;
}

std::unique_ptr<Art> IllustratorArray::artAt(std::int32_t index) const {
    UID* uid = uidAt(index);
    if (uid == nullptr) return nullptr;
    std::unique_ptr<Art> art = uid->artObject();
    uid->release();
    return art;
}

std::int32_t IllustratorArray::size() const { return sAIArray != nullptr ? sAIArray->Size(ref_) : 0; }

bool IllustratorArray::appendEntry(const IllustratorEntry* entry) {
    // The host's append consumes the reference added here.
    if (entry == nullptr || sAIArray == nullptr || !addEntryReference(entry->ref())) return false;
    return sAIArray->AppendEntry(ref_, entry->ref()) == kNoErr;
}

bool IllustratorArray::remove(std::int32_t index) {
    return sAIArray != nullptr && sAIArray->DeleteEntry(ref_, index) == kNoErr;
}

bool IllustratorArray::clear() {
    if (sAIArray == nullptr) return false;
    // Index 0 is deleted while size() keeps reporting entries, so three entries take three
    // deletes; a refused delete ends the loop with false.
    while (size() != 0)
        if (sAIArray->DeleteEntry(ref_, 0) != kNoErr) return false;
    return true;
}

bool IllustratorArray::reorderEntries(std::int32_t first, std::int32_t second) {
    const auto count = static_cast<std::uint32_t>(size());
    // Casting to unsigned turns a negative index into a huge one, so one comparison rejects both
    // cases: with count 3, -1 becomes 4294967295 and fails.
    if (first == second || static_cast<std::uint32_t>(first) >= count || static_cast<std::uint32_t>(second) >= count)
        return false;
    return sAIArray->SwapEntries(ref_, ref_, first, second) == kNoErr;
}

bool IllustratorArray::setEntryAt(std::int32_t index, const IllustratorEntry* entry) {
    // The host's store consumes the reference added here.
    if (entry == nullptr || !inside(index) || !addEntryReference(entry->ref())) return false;
    return sAIArray->Set(ref_, index, entry->ref()) == kNoErr;
}

bool IllustratorArray::setUIDAt(std::int32_t index, const UID* uid) {
    if (uid == nullptr || !inside(index)) return false;
    // fromUID may give null; setEntryAt then returns false and releaseIllustratorEntry ignores the
    // null.
    IllustratorEntry* entry = IllustratorEntry::fromUID(uid);
    const bool stored = setEntryAt(index, entry);
    zel::core::releaseIllustratorEntry(entry);
    return stored;
}

bool IllustratorArray::setArtAt(std::int32_t index, const Art* art) {
    if (art == nullptr || !inside(index)) return false;
    IllustratorEntry* entry = IllustratorEntry::fromArt(art);
    const bool stored = setEntryAt(index, entry);
    zel::core::releaseIllustratorEntry(entry);
    return stored;
}

bool IllustratorArray::setArrayAt(std::int32_t index, const IllustratorArray* array) {
    // inside calls size, which gives 0 without the array suite, so a missing suite makes inside
    // false before the host call is reached.
    return array != nullptr && inside(index) && sAIArray->SetArrayEntry(ref_, index, array->ref()) == kNoErr;
}

bool IllustratorArray::setDictionaryAt(std::int32_t index, const IllustratorDictionary* dictionary) {
    return dictionary != nullptr && inside(index) && sAIArray->SetDictEntry(ref_, index, dictionary->ref()) == kNoErr;
}

bool IllustratorArray::setBoolAt(std::int32_t index, bool value) {
    return inside(index) && sAIArray->SetBooleanEntry(ref_, index, value ? 1 : 0) == kNoErr;
}

bool IllustratorArray::setIntegerAt(std::int32_t index, std::int64_t value) {
    const std::optional<std::int32_t> stored = storableInteger(value);
    // The range check comes first: 1LL << 40 is refused before the index is even tested.
    return stored && inside(index) && sAIArray->SetIntegerEntry(ref_, index, *stored) == kNoErr;
}

bool IllustratorArray::setRealAt(std::int32_t index, double value) {
    // A NaN value is stored as 0, and 1e40 as the single-precision bound.
    return inside(index) && sAIArray->SetRealEntry(ref_, index, storableReal(value)) == kNoErr;
}

bool IllustratorArray::setStringAt(std::int32_t index, const std::string& value) {
    if (!inside(index) || !ensureUnicodeStringSuite()) return false;
    try {
        // An ::ai::Error thrown while building or storing the text is reported as a failed store.
        const ::ai::UnicodeString text = utf8ToUnicodeString(value);
        return sAIArray->SetUnicodeStringEntry(ref_, index, text.ref()) == kNoErr;
    } catch (const ::ai::Error&) {
        return false;
    }
}

}  // namespace zel::aip

namespace zel::core {

void releaseIllustratorArray(zel::aip::IllustratorArray*& array) {
    // Taking the pointer by reference lets it be cleared, so a second call on the same variable
    // does nothing.
    if (array != nullptr) array->release();
    array = nullptr;
}

}  // namespace zel::core
