// "AI Array Suite" 6: ordered entries; an index outside the array is a bad parameter.
#include <sdk/ai_array.h>

#include <utility>

#include <aihost/application.h>
#include <aihost/dictionaries.h>
#include <aihost/documents.h>
#include <aihost/suite.h>

#include "dictionary_values.h"
#include "typed_entries.h"

namespace aihost {
namespace {

namespace values = dictionary_values;

Dictionaries& store(HostCall& call) { return Dictionaries::of(call.app()); }

// The live value at the index, or null.
HostValue* valueAt(HostCall& call, AIArrayRef array, std::int32_t index) {
    // A negative index, or an index equal to or past the size, gives null; with three entries,
    // index 3 gives null.
    HostArray* a = store(call).findArray(array);
    if (!a || index < 0 || static_cast<std::size_t>(index) >= a->entries.size()) return nullptr;
    return &a->entries[static_cast<std::size_t>(index)];
}

// Replaces the entry at the index with a value.
AIErr put(HostCall& call, AIArrayRef array, std::int32_t index, std::optional<HostValue> value) {
    HostValue* at = valueAt(call, array, index);
    // The value must be present and accepted by values::storable for this array before it replaces
    // the old entry.
    if (!at || !value || !values::storable(store(call), array, *value)) return kBadParameterErr;
    *at = std::move(*value);
    // Marks the array's owning document as edited after each replacement.
    store(call).edited(store(call).findArray(array)->document);
    return kNoErr;
}

// The typed values at an index.
using AtIndex = typed_entries::Entries<AIArrayRef, std::int32_t, &put, &valueAt>;

// A new array belongs to the current document: 'NoDc' without one.
AIErr CreateArray(HostCall& call, AIArrayRef* array) {
    if (!array) return kBadParameterErr;
    const AIDocumentHandle document = Documents::of(call.app()).current();
    // Without a current document no array is made and the out pointer is left unset.
    if (!document) return kNoDocumentErr;
    *array = store(call).newArray(document);
    // The new array starts with one reference, which the caller gives back through Release.
    store(call).reference(*array);
    call.outHandle(*array);
    return kNoErr;
}

// An unknown or already released array is a bad parameter.
AIErr Release(HostCall& call, AIArrayRef array) { return store(call).release(array) ? kNoErr : kBadParameterErr; }

// The copy holds the same values; arrays and dictionaries in it are shared, as stored.
AIErr Copy(HostCall& call, AIArrayRef array, AIArrayRef* copy) {
    const HostArray* a = store(call).findArray(array);
    if (!a || !copy) return kBadParameterErr;
    // The values are copied out before newArray, and the new array is looked up again afterwards,
    // so no pointer into the store is held across the insertion.
    const std::vector<HostValue> entries = a->entries;
    *copy = store(call).newArray(a->document);
    store(call).findArray(*copy)->entries = entries;
    store(call).reference(*copy);
    call.outHandle(*copy);
    return kNoErr;
}

Answer<std::int32_t> Size(HostCall& call, AIArrayRef array) {
    const HostArray* a = store(call).findArray(array);
    // An unknown array reports size 0 rather than an error.
    return static_cast<std::int32_t>(a ? a->entries.size() : 0);
}

AIErr DeleteEntry(HostCall& call, AIArrayRef array, std::int32_t index) {
    // valueAt checks both the array and the index, so the findArray result below is non-null and
    // the erase position lies inside entries.
    if (!valueAt(call, array, index)) return kBadParameterErr;
    HostArray& a = *store(call).findArray(array);
    a.entries.erase(a.entries.begin() + index);
    store(call).edited(a.document);
    return kNoErr;
}

// The two arrays may be the same or different, and values move between them.
AIErr SwapEntries(HostCall& call, AIArrayRef array1, AIArrayRef array2, std::int32_t i, std::int32_t j) {
    HostValue* first = valueAt(call, array1, i);
    HostValue* second = valueAt(call, array2, j);
    if (!first || !second) return kBadParameterErr;
    std::swap(*first, *second);
    // Only array1's document is marked as edited.
    store(call).edited(store(call).findArray(array1)->document);
    return kNoErr;
}

// Consumes one reference of the entry, also when it refuses the append.
AIErr AppendEntry(HostCall& call, AIArrayRef array, AIEntryRef entry) {
    // The entry is consumed before any check, so its reference is gone even when the append is
    // refused.
    std::optional<HostValue> value = values::consume(call, entry);
    HostArray* a = store(call).findArray(array);
    if (!a || !value || !values::storable(store(call), array, *value)) return kBadParameterErr;
    a->entries.push_back(std::move(*value));
    store(call).edited(a->document);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& arraySuite() {
    using T = AIArraySuite;
    static T table{};
    // AtIndex::add wraps the builder after SwapEntries, so the typed per-index functions are
    // registered between SwapEntries and AppendEntry.
    static const SuiteDef def = AtIndex::add(SuiteBuilder(table, kAIArraySuite, kAIArraySuiteVersion)
                                    .fn<&T::CreateArray, &CreateArray>("CreateArray")
                                    .fn<&T::Release, &Release>("Release")
                                    .releases(ledger_kind::kArray)
                                    .fn<&T::Copy, &Copy>("Copy")
                                    .fn<&T::Size, &Size>("Size")
                                    .fn<&T::DeleteEntry, &DeleteEntry>("DeleteEntry")
                                    .fn<&T::SwapEntries, &SwapEntries>("SwapEntries"))
                                    .fn<&T::AppendEntry, &AppendEntry>("AppendEntry")
                                    .releases(ledger_kind::kEntry)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
