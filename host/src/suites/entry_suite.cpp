// "AI Entry Suite" 7: the typed values of dictionaries and arrays, and entries of pattern
// handles that tell the three kinds of pattern apart. Every value reader
// consumes one reference of the entry, also when the type does not match.
#include <sdk/ai_entry.h>

#include <aihost/application.h>
#include <aihost/dictionaries.h>
#include <aihost/resources.h>
#include <aihost/suite.h>
#include <aihost/uids.h>

#include "dictionary_values.h"

namespace aihost {
namespace {

namespace values = dictionary_values;

// Each function here reaches the application's dictionary store through the call's application.
Dictionaries& store(HostCall& call) { return Dictionaries::of(call.app()); }

// The consumed value when it is of the type (and the out pointer is given), else none.
std::optional<HostValue> read(HostCall& call, AIEntryRef entry, AIEntryType type, const void* out) {
    // The reference is consumed before the out pointer and the type are checked, so a null out
    // pointer also costs the caller its reference.
    std::optional<HostValue> value = values::consume(call, entry);
    if (!value || !out || value->type != type) return std::nullopt;
    return value;
}

AIErr AddRef(HostCall& call, AIEntryRef entry) {
    // Adds a reference only to an entry the store can find. Each added reference is given back by
    // Release or by one To* reader.
    if (!store(call).findEntry(entry)) return kBadParameterErr;
    store(call).reference(entry);
    return kNoErr;
}

// Fails with kBadParameterErr whenever the store's release returns false.
AIErr Release(HostCall& call, AIEntryRef entry) { return store(call).release(entry) ? kNoErr : kBadParameterErr; }

// Reads the type without consuming a reference.
AIErr GetType(HostCall& call, AIEntryRef entry, AIEntryType* type) {
    const HostEntry* e = store(call).findEntry(entry);
    if (!e || !type) return kBadParameterErr;
    *type = e->value.type;
    // Reports the stored entry type number.
    call.outNum(*type);
    return kNoErr;
}

AIErr ToBoolean(HostCall& call, AIEntryRef entry, ASBoolean* value) {
    const std::optional<HostValue> v = read(call, entry, kBooleanType, value);
    if (!v) return kBadParameterErr;
    *value = v->boolean;
    call.outNum(*value);
    return kNoErr;
}

AIErr ToInteger(HostCall& call, AIEntryRef entry, std::int32_t* value) {
    const std::optional<HostValue> v = read(call, entry, kIntegerType, value);
    if (!v) return kBadParameterErr;
    *value = v->integer;
    call.outNum(*value);
    return kNoErr;
}

AIErr ToReal(HostCall& call, AIEntryRef entry, AIReal* value) {
    const std::optional<HostValue> v = read(call, entry, kRealType, value);
    if (!v) return kBadParameterErr;
    *value = v->real;
    call.outReal(*value);
    return kNoErr;
}

// The text stays valid for the application's life (the entry may die with this call).
AIErr ToString(HostCall& call, AIEntryRef entry, const char** value) {
    const std::optional<HostValue> v = read(call, entry, kStringType, value);
    if (!v) return kBadParameterErr;
    *value = store(call).keep(v->text);
    call.outStr(v->text);
    return kNoErr;
}

AIErr ToDict(HostCall& call, AIEntryRef entry, AIDictionaryRef* value) {
    const std::optional<HostValue> v = read(call, entry, kDictType, value);
    // A dictionary value that is no longer live fails even though the entry's reference is already
    // spent.
    if (!v || !store(call).findDictionary(v->dictionary)) return kBadParameterErr;
    *value = v->dictionary;
    // The caller gets its own new reference to the dictionary, separate from the one just
    // consumed.
    store(call).reference(*value);
    call.outHandle(*value);
    return kNoErr;
}

AIErr ToArray(HostCall& call, AIEntryRef entry, AIArrayRef* value) {
    const std::optional<HostValue> v = read(call, entry, kArrayType, value);
    if (!v || !store(call).findArray(v->array)) return kBadParameterErr;
    *value = v->array;
    // As in ToDict, the caller gets a new reference to the live array.
    store(call).reference(*value);
    call.outHandle(*value);
    return kNoErr;
}

// A UIDREF of a UID-reference entry whose UID still lives.
AIErr ToUIDREF(HostCall& call, AIEntryRef entry, AIUIDREFRef* value) {
    const std::optional<HostValue> v = read(call, entry, kUIDREFType, value);
    Uids& uids = Uids::of(call.app());
    // The UID must still live. newRef then makes a fresh UIDREF for the caller.
    if (!v || !uids.find(v->uid)) return kBadParameterErr;
    *value = uids.newRef(v->uid);
    call.outHandle(*value);
    return kNoErr;
}

// The new entry refers to the UID; the UIDREF stays the caller's.
Answer<AIEntryRef> FromUIDREF(HostCall& call, AIUIDREFRef ref) {
    const HostUidRef* r = Uids::of(call.app()).findRef(ref);
    AIEntryRef entry = nullptr;
    if (r) {
        HostValue value;
        value.type = kUIDREFType;
        value.uid = r->uid;
        // The entry is tied to the document recorded with the UIDREF. A dead UIDREF gives a null
        // entry with kBadParameterErr.
        entry = store(call).newEntry(r->document, value);
    }
    call.outHandle(entry);
    return {entry, entry ? kNoErr : kBadParameterErr};
}

AIErr AsUnicodeString(HostCall& call, AIEntryRef entry, AIUnicodeStringRef value) {
    const std::optional<HostValue> v = values::consume(call, entry);
    UnicodeStrings& strings = UnicodeStrings::of(call.app());
    // Both plain and Unicode string entries are accepted because both keep their text in the same
    // field, which is decoded from UTF-8 here. The target string must already exist, and its text
    // is overwritten.
    if (!v || !strings.find(value) || (v->type != kStringType && v->type != kUnicodeStringType)) return kBadParameterErr;
    strings.setText(value, utf::decodeUtf8(v->text));
    call.outStr(v->text);
    return kNoErr;
}

// The pattern kinds the entry functions tell apart, each with its entry type.
template <PatternKind kKind>
constexpr AIEntryType kPatternEntryType = kKind == PatternKind::Pattern ? kPatternType
                                          : kKind == PatternKind::Symbol ? kSymbolPatternType
                                                                         : kBrushPatternType;

// An entry of a live pattern of the kind; null for any other handle.
template <PatternKind kKind>
Answer<AIEntryRef> fromPattern(HostCall& call, AIPatternHandle pattern) {
    // findPattern checks both that the handle is live and that it is of this kind. For example, a
    // brush pattern passed to FromPattern yields null.
    const HostPattern* found = Resources::of(call.app()).findPattern(pattern, kKind);
    AIEntryRef entry = nullptr;
    if (found) {
        HostValue value;
        value.type = kPatternEntryType<kKind>;
        value.pattern = pattern;
        // The entry belongs to the document recorded with the pattern.
        entry = store(call).newEntry(found->document, value);
    }
    call.outHandle(entry);
    return {entry, entry ? kNoErr : kBadParameterErr};
}

// The pattern of an entry of the kind whose pattern still lives.
template <PatternKind kKind>
AIErr toPattern(HostCall& call, AIEntryRef entry, AIPatternHandle* pattern) {
    const std::optional<HostValue> v = read(call, entry, kPatternEntryType<kKind>, pattern);
    // The entry type must match the kind and the pattern must still be live. The reference is
    // consumed either way.
    if (!v || !Resources::of(call.app()).findPattern(v->pattern, kKind)) return kBadParameterErr;
    *pattern = v->pattern;
    call.outHandle(*pattern);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& entrySuite() {
    using T = AIEntrySuite;
    static T table{};
    // Release, the To* readers and AsUnicodeString, which all consume an entry reference, are each
    // followed by .releases(ledger_kind::kEntry). AddRef, GetType and the From* makers are not.
    static const SuiteDef def = SuiteBuilder(table, kAIEntrySuite, kAIEntrySuiteVersion)
                                    .fn<&T::AddRef, &AddRef>("AddRef")
                                    .fn<&T::Release, &Release>("Release")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::GetType, &GetType>("GetType")
                                    .fn<&T::ToBoolean, &ToBoolean>("ToBoolean")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::ToInteger, &ToInteger>("ToInteger")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::ToReal, &ToReal>("ToReal")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::ToString, &ToString>("ToString")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::ToDict, &ToDict>("ToDict")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::ToArray, &ToArray>("ToArray")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::ToUIDREF, &ToUIDREF>("ToUIDREF")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::FromUIDREF, &FromUIDREF>("FromUIDREF")
                                    .fn<&T::ToPattern, &toPattern<PatternKind::Pattern>>("ToPattern")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::FromPattern, &fromPattern<PatternKind::Pattern>>("FromPattern")
                                    .fn<&T::ToBrushPattern, &toPattern<PatternKind::Brush>>("ToBrushPattern")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::FromSymbolPattern, &fromPattern<PatternKind::Symbol>>("FromSymbolPattern")
                                    .fn<&T::ToSymbolPattern, &toPattern<PatternKind::Symbol>>("ToSymbolPattern")
                                    .releases(ledger_kind::kEntry)
                                    .fn<&T::FromBrushPattern, &fromPattern<PatternKind::Brush>>("FromBrushPattern")
                                    .fn<&T::AsUnicodeString, &AsUnicodeString>("AsUnicodeString")
                                    .releases(ledger_kind::kEntry)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
