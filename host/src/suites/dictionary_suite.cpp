// "AI Dictionary Suite" 10: keyed entries of the document's and the art's dictionaries.
#include <sdk/ai_dictionary.h>

#include <aihost/application.h>
#include <aihost/dictionaries.h>
#include <aihost/documents.h>
#include <aihost/suite.h>
#include <aihost/utf.h>

#include "dictionary_values.h"
#include "typed_entries.h"

namespace aihost {
namespace {

namespace values = dictionary_values;

// Each function here reaches the application's dictionary store through the call's application
// instead of holding on to it.
Dictionaries& store(HostCall& call) { return Dictionaries::of(call.app()); }

// The live dictionary and the text of a known key, or null.
HostDictionary* target(HostCall& call, AIDictionaryRef dictionary, AIDictKey key, const std::string** text) {
    *text = store(call).keyText(key);
    // The key is looked up first, so an unknown key returns null without touching the dictionary.
    // Read *text only when the result is non-null. The result is null for an unknown key or for a
    // dictionary the store cannot find.
    return *text ? store(call).findDictionary(dictionary) : nullptr;
}

// Stores a value under the key, replacing an entry of any type.
AIErr put(HostCall& call, AIDictionaryRef dictionary, AIDictKey key, std::optional<HostValue> value) {
    const std::string* text = nullptr;
    HostDictionary* d = target(call, dictionary, key, &text);
    // Nothing is written when any of these fail: an empty optional, an unknown key, a dictionary
    // the store cannot find, or a value storable refuses. storable refuses a dead nested
    // dictionary or array, or one that would come to contain this very dictionary. Each of these
    // returns kBadParameterErr.
    if (!d || !value || !values::storable(store(call), dictionary, *value)) return kBadParameterErr;
    // operator[] makes the slot for a new key or overwrites the existing value in place, and the
    // value is moved out of the optional.
    d->entries[*text] = std::move(*value);
    // The owning document is marked edited only after a successful store. A refused value leaves
    // it as it was.
    store(call).edited(d->document);
    return kNoErr;
}

// A live value under the key, or null.
const HostValue* valueAt(HostCall& call, AIDictionaryRef dictionary, AIDictKey key) {
    const std::string* text = nullptr;
    HostDictionary* d = target(call, dictionary, key, &text);
    // An unknown key or a dictionary the store cannot find reads as absent, just like a missing
    // entry.
    if (!d) return nullptr;
    const auto it = d->entries.find(*text);
    // The pointer addresses the value inside the map, so it holds only until that entry is
    // replaced or erased.
    return it == d->entries.end() ? nullptr : &it->second;
}

// The typed values under a key.
using UnderKey = typed_entries::Entries<AIDictionaryRef, AIDictKey, &put, &valueAt>;

// A new dictionary belongs to the current document: 'NoDc' without one.
AIErr CreateDictionary(HostCall& call, AIDictionaryRef* dictionary) {
    if (!dictionary) return kBadParameterErr;
    const AIDocumentHandle document = Documents::of(call.app()).current();
    // When no document is current, *dictionary is left unwritten.
    if (!document) return kNoDocumentErr;
    *dictionary = store(call).newDictionary(document);
    // The new dictionary starts with one reference taken on the caller's behalf, to be given back
    // through Release.
    store(call).reference(*dictionary);
    call.outHandle(*dictionary);
    return kNoErr;
}

AIErr Release(HostCall& call, AIDictionaryRef dictionary) {
    // Fails with kBadParameterErr whenever the store's release returns false.
    return store(call).release(dictionary) ? kNoErr : kBadParameterErr;
}

AIErr Begin(HostCall& call, AIDictionaryRef dictionary, AIDictionaryIterator* iterator) {
    // The out pointer and the dictionary are both checked before an iterator is made, so a
    // dictionary the store cannot find never yields one.
    if (!iterator || !store(call).findDictionary(dictionary)) return kBadParameterErr;
    *iterator = store(call).begin(dictionary);
    call.outHandle(*iterator);
    return kNoErr;
}

// No key for an empty text or one that is not UTF-8: a document file could not hold it.
Answer<AIDictKey> Key(HostCall& call, const char* text) {
    // A null text, an empty text or malformed UTF-8 all give a null key, yet the call still
    // returns kNoErr. Callers must therefore test the key rather than the error. For example,
    // Key("") yields a null key and kNoErr.
    const AIDictKey key = text && *text && utf::isWellFormedUtf8(text) ? store(call).key(text) : nullptr;
    call.outHandle(key);
    return {key, kNoErr};
}

Answer<const char*> GetKeyString(HostCall& call, AIDictKey key) {
    // keyText is null for an unknown key. The answer is then a null string with kBadParameterErr,
    // and no string is reported.
    const std::string* text = store(call).keyText(key);
    if (text) call.outStr(*text);
    // The returned pointer is the c_str of the std::string that keyText points to, not a copy.
    return {text ? text->c_str() : nullptr, text ? kNoErr : kBadParameterErr};
}

Answer<ASBoolean> IsKnown(HostCall& call, AIDictionaryRef dictionary, AIDictKey key) {
    // Never reports an error of its own. An unknown key, a dictionary the store cannot find and an
    // absent entry all answer false.
    return ASBoolean{valueAt(call, dictionary, key) != nullptr};
}

// Deleting an absent key succeeds.
AIErr DeleteEntry(HostCall& call, AIDictionaryRef dictionary, AIDictKey key) {
    const std::string* text = nullptr;
    HostDictionary* d = target(call, dictionary, key, &text);
    if (!d) return kBadParameterErr;
    // edited runs only when erase removed something. Deleting a missing key leaves the document
    // unmarked, but an unknown key or a dictionary the store cannot find still fails.
    if (d->entries.erase(*text) > 0) store(call).edited(d->document);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& dictionarySuite() {
    using T = AIDictionarySuite;
    // The function table and the SuiteDef are function-local statics, built once on the first call
    // and then shared by every later call.
    static T table{};
    // UnderKey::add adds the typed getters and setters built from put and valueAt to this builder.
    // Release is the only function here followed by .releases(ledger_kind::kDictionary).
    static const SuiteDef def = UnderKey::add(SuiteBuilder(table, kAIDictionarySuite, kAIDictionarySuiteVersion)
                                    .fn<&T::CreateDictionary, &CreateDictionary>("CreateDictionary")
                                    .fn<&T::Release, &Release>("Release")
                                    .releases(ledger_kind::kDictionary)
                                    .fn<&T::Begin, &Begin>("Begin")
                                    .fn<&T::Key, &Key>("Key")
                                    .fn<&T::GetKeyString, &GetKeyString>("GetKeyString")
                                    .fn<&T::IsKnown, &IsKnown>("IsKnown")
                                    .fn<&T::DeleteEntry, &DeleteEntry>("DeleteEntry"))
                                    .build();
    return def;
}

const SuiteDef& dictionaryIteratorSuite() {
    using T = AIDictionaryIteratorSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIDictionaryIteratorSuite, kAIDictionaryIteratorSuiteVersion)
            .fn<&T::Release, [](HostCall& call, AIDictionaryIterator iterator) -> AIErr {
                // Fails with kBadParameterErr when releaseIterator returns false, as dictionary
                // Release does.
                return store(call).releaseIterator(iterator) ? kNoErr : kBadParameterErr;
            }>("Release")
            .releases(ledger_kind::kDictIterator)
            .fn<&T::AtEnd, [](HostCall& call, AIDictionaryIterator iterator) -> Answer<ASBoolean, 1> {
                const HostDictIterator* it = store(call).findIterator(iterator);
                // An iterator the store cannot find reads as at its end, so an AtEnd loop stops
                // instead of reporting an error.
                return ASBoolean{!it || it->atEnd};
            }>("AtEnd")
            .fn<&T::Next, [](HostCall& call, AIDictionaryIterator iterator) -> AIErr {
                HostDictIterator* it = store(call).findIterator(iterator);
                // Unlike AtEnd, Next fails on an iterator the store cannot find.
                if (!it) return kBadParameterErr;
                store(call).next(*it);
                return kNoErr;
            }>("Next")
            .fn<&T::GetKey, [](HostCall& call, AIDictionaryIterator iterator) -> Answer<AIDictKey> {
                const HostDictIterator* it = store(call).findIterator(iterator);
                // Turns the iterator's key text back into a key handle with the same store call
                // Key uses. It gives a null key with kNoErr when the iterator is unknown or at its
                // end.
                const AIDictKey key = it && !it->atEnd ? store(call).key(it->key.c_str()) : nullptr;
                call.outHandle(key);
                return {key, kNoErr};
            }>("GetKey")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
