/*
 * Wraps host entry references in IllustratorEntry objects, one per reference, kept in the entries
 * cache and counted by uses_ like the array and dictionary wrappers. Entries come from the host
 * through getOrCreate, or are built from a UID or art through a UIDREF. Each typed read checks the
 * host type and adds one entry reference through readable before converting. Reads of
 * dictionaries, arrays and UIDs hand their results to the matching wrapper.
 */
#include "aip/dictionary/IllustratorEntry.h"

#include <sdk/ai_error.h>
#include <sdk/ai_uidref.h>
#include <sdk/ai_unicode_string_class.h>

#include "aip/art/Art.h"
#include "aip/art/UID.h"
#include "aip/dictionary/DataSuites.h"
#include "aip/dictionary/IllustratorArray.h"
#include "aip/dictionary/IllustratorDictionary.h"
#include "aip/dictionary/WrapperCache.h"
#include "aip/text/HostText.h"

namespace zel::aip {

// A new wrapper takes the reference over; a cached one just gains a use.
IllustratorEntry* IllustratorEntry::getOrCreate(AIEntryRef ref) {
    if (ref == nullptr || !globalsExist()) return nullptr;
    ensureEntrySuites();
    IllustratorEntry* wrapper = wrapper_cache::find(&PluginGlobals::entries, ref);
    if (wrapper == nullptr) {
        wrapper = new IllustratorEntry(ref);
        wrapper_cache::add(&PluginGlobals::entries, ref, wrapper);
    }
    ++wrapper->uses_;
    return wrapper;
}

IllustratorEntry* IllustratorEntry::fromUID(const UID* uid) {
    if (uid == nullptr) return nullptr;
    ensureEntrySuites();
    AIUIDREFRef uidRef = uid->newUIDRef();
    // The UIDREF made here belongs to this function, so it is given back on both the failing and
    // the succeeding path.
    if (uidRef == nullptr || sAIEntry == nullptr) {
        if (uidRef != nullptr && sAIUIDREF != nullptr) sAIUIDREF->Release(uidRef);
        return nullptr;
    }
    IllustratorEntry* entry = getOrCreate(sAIEntry->FromUIDREF(uidRef));
    if (sAIUIDREF != nullptr) sAIUIDREF->Release(uidRef);
    return entry;
}

IllustratorEntry* IllustratorEntry::fromArt(const Art* art) {
    if (art == nullptr) return nullptr;
    UID* uid = art->uid();
    IllustratorEntry* entry = fromUID(uid);
    // The UID from art->uid() carries a use that is dropped once the entry exists; a null UID
    // makes fromUID return null.
    if (uid != nullptr) uid->release();
    return entry;
}

void IllustratorEntry::release() {
    if (--uses_ > 0) return;
    if (ref_ != nullptr) {
        wrapper_cache::forget(&PluginGlobals::entries, ref_, this);
        if (documentOpen() && sAIEntry != nullptr) {
            // A value the entry holds comes back as one more reference, given back at once.
            const AIEntryType type = hostType();
            // addEntryReference runs before each conversion here, the same step readable takes
            // before every typed read.
            if (type == kDictType && addEntryReference(ref_)) {
                AIDictionaryRef value = nullptr;
                if (sAIEntry->ToDict(ref_, &value) == kNoErr && value != nullptr && sAIDictionary != nullptr)
                    sAIDictionary->Release(value);
            } else if (type == kArrayType && addEntryReference(ref_)) {
                AIArrayRef value = nullptr;
                if (sAIEntry->ToArray(ref_, &value) == kNoErr && value != nullptr && sAIArray != nullptr)
                    sAIArray->Release(value);
            } else if (type == kUIDREFType && addEntryReference(ref_)) {
                AIUIDREFRef value = nullptr;
                if (sAIEntry->ToUIDREF(ref_, &value) == kNoErr && value != nullptr && sAIUIDREF != nullptr)
                    sAIUIDREF->Release(value);
            }
            sAIEntry->Release(ref_);
        }
        // Without an open document no host reference is released, but the wrapper still leaves the
        // cache and is deleted.
        ref_ = nullptr;
    }
    delete this;
}

AIEntryType IllustratorEntry::hostType() const {
    AIEntryType type = kNoType;
    // A missing suite or a failing GetType both read as kNoType, which matches no read, so every
    // typed read then fails.
    if (sAIEntry == nullptr || sAIEntry->GetType(ref_, &type) != kNoErr) return kNoType;
    return type;
}

bool IllustratorEntry::readable(AIEntryType type) const {
    // The type must match exactly: an integer entry read as a real fails, and the reference is
    // added only after both checks pass.
    return sAIEntry != nullptr && hostType() == type && addEntryReference(ref_);
}

// These defaults cannot tell a stored false, 0 or "" from a missing or mistyped entry; the read
// forms return nullopt instead.
bool IllustratorEntry::boolValue() const { return readBool().value_or(false); }
std::int32_t IllustratorEntry::integerValue() const { return readInteger().value_or(0); }
double IllustratorEntry::realValue() const { return readReal().value_or(0); }
std::string IllustratorEntry::stringValue() const { return readString().value_or(""); }

std::optional<bool> IllustratorEntry::readBool() const {
    ASBoolean value = 0;
    if (!readable(kBooleanType) || sAIEntry->ToBoolean(ref_, &value) != kNoErr) return std::nullopt;
    return value != 0;
}

std::optional<std::int32_t> IllustratorEntry::readInteger() const {
    std::int32_t value = 0;
    if (!readable(kIntegerType) || sAIEntry->ToInteger(ref_, &value) != kNoErr) return std::nullopt;
    return value;
}

std::optional<double> IllustratorEntry::readReal() const {
    AIReal value = 0;
    if (!readable(kRealType) || sAIEntry->ToReal(ref_, &value) != kNoErr) return std::nullopt;
    return value;
}

std::optional<std::string> IllustratorEntry::readString() const {
    const AIEntryType type = hostType();
    // Plain strings come back through ToString, Unicode strings through AsUnicodeString and a
    // UTF-8 conversion; any other type gives nullopt.
    if (type == kStringType) {
        const char* text = nullptr;
        if (!readable(kStringType) || sAIEntry->ToString(ref_, &text) != kNoErr) return std::nullopt;
        return std::string(text != nullptr ? text : "");
    }
    if (type != kUnicodeStringType || !ensureUnicodeStringSuite()) return std::nullopt;
    try {
        ::ai::UnicodeString text;
        if (!readable(kUnicodeStringType) || sAIEntry->AsUnicodeString(ref_, text.ref()) != kNoErr) return std::nullopt;
        return unicodeStringToUtf8(text);
    } catch (const ::ai::Error&) {
        return std::nullopt;
    }
}

IllustratorDictionary* IllustratorEntry::dictionaryValue() const {
    AIDictionaryRef value = nullptr;
    if (sAIDictionary == nullptr || !readable(kDictType) || sAIEntry->ToDict(ref_, &value) != kNoErr) return nullptr;
    // adopt gives the dictionary reference from ToDict back when a wrapper already holds it.
    return IllustratorDictionary::adopt(value);
}

IllustratorArray* IllustratorEntry::arrayValue() const {
    AIArrayRef value = nullptr;
    if (sAIArray == nullptr || !readable(kArrayType) || sAIEntry->ToArray(ref_, &value) != kNoErr) return nullptr;
    return IllustratorArray::adopt(value);
}

UID* IllustratorEntry::uidValue() const {
    AIUIDREFRef value = nullptr;
    if (sAIUIDREF == nullptr || !readable(kUIDREFType) || sAIEntry->ToUIDREF(ref_, &value) != kNoErr || value == nullptr) return nullptr;
    UID* uid = UID::forUIDRef(value);
    // The UIDREF from ToUIDREF is given back once UID::forUIDRef has produced the UID.
    if (sAIUIDREF != nullptr) sAIUIDREF->Release(value);
    return uid;
}

std::unique_ptr<Art> IllustratorEntry::artValue() const {
    UID* uid = uidValue();
    if (uid == nullptr) return nullptr;
    std::unique_ptr<Art> art = uid->artObject();
    uid->release();
    return art;
}

}  // namespace zel::aip

namespace zel::core {

void releaseIllustratorEntry(zel::aip::IllustratorEntry*& entry) {
    // Clearing the caller's pointer makes a repeated call on it do nothing.
    if (entry != nullptr) entry->release();
    entry = nullptr;
}

}  // namespace zel::core
