// What the dictionary and array suites share: the calls that read or store a typed value at
// a place of a container (a key of a dictionary, an index of an array). Put stores a value
// there (refusing a missing or unstorable one with kBadParameterErr); ValueAt finds the live
// value there, or null.
#pragma once
#include <optional>

#include <aihost/dictionaries.h>
#include <aihost/host_call.h>
#include <aihost/suite.h>

#include "dictionary_values.h"

namespace aihost::typed_entries {

inline HostDictionary* find(Dictionaries& store, AIDictionaryRef dictionary) {
    return store.findDictionary(dictionary);
}
inline HostArray* find(Dictionaries& store, AIArrayRef array) { return store.findArray(array); }

template <class Container, class Position, auto Put, auto ValueAt>
class Entries {
    static Dictionaries& store(HostCall& call) { return Dictionaries::of(call.app()); }

    // A new entry of the value at the place, or null.
    static Answer<AIEntryRef> Get(HostCall& call, Container container, Position at) {
        const HostValue* value = ValueAt(call, container, at);
        const AIEntryRef entry = value ? store(call).newEntry(find(store(call), container)->document, *value) : nullptr;
        call.outHandle(entry);
        return {entry, kNoErr};
    }

    // Consumes one reference of the entry, also when it refuses the store.
    static AIErr Set(HostCall& call, Container container, Position at, AIEntryRef entry) {
        return Put(call, container, at, dictionary_values::consume(call, entry));
    }

    // Stores a value made of the argument.
    template <class Argument, auto Make>
    static AIErr SetValue(HostCall& call, Container container, Position at, Argument value) {
        return Put(call, container, at, Make(value));
    }
    static AIErr SetUnicodeString(HostCall& call, Container container, Position at, AIUnicodeStringRef value) {
        return Put(call, container, at, dictionary_values::unicodeString(call, value));
    }

    // A dictionary or array value, with one more reference handed out.
    template <class Ref, AIEntryType Type, Ref HostValue::*Member>
    static AIErr GetContainer(HostCall& call, Container container, Position at, Ref* value) {
        const HostValue* v = ValueAt(call, container, at);
        if (!value || !v || v->type != Type) return kBadParameterErr;
        *value = v->*Member;
        store(call).reference(*value);
        call.outHandle(*value);
        return kNoErr;
    }
    // Stores a live dictionary or array.
    template <class Ref, auto Make>
    static AIErr SetContainer(HostCall& call, Container container, Position at, Ref value) {
        if (!find(store(call), value)) return kBadParameterErr;
        return Put(call, container, at, Make(value));
    }

public:
    // Get, Set and the typed setters and getters, in the order both suites list them.
    template <class Table>
    static SuiteBuilder<Table>& add(SuiteBuilder<Table>& builder) {
        namespace values = dictionary_values;
        return builder.template fn<&Table::Get, &Get>("Get")
            .template fn<&Table::Set, &Set>("Set")
            .releases(ledger_kind::kEntry)
            .template fn<&Table::SetBooleanEntry, &SetValue<ASBoolean, &values::boolean>>("SetBooleanEntry")
            .template fn<&Table::SetIntegerEntry, &SetValue<std::int32_t, &values::integer>>("SetIntegerEntry")
            .template fn<&Table::SetRealEntry, &SetValue<AIReal, &values::real>>("SetRealEntry")
            .template fn<&Table::GetDictEntry, &GetContainer<AIDictionaryRef, kDictType, &HostValue::dictionary>>(
                "GetDictEntry")
            .template fn<&Table::SetDictEntry, &SetContainer<AIDictionaryRef, &values::dictionary>>("SetDictEntry")
            .template fn<&Table::GetArrayEntry, &GetContainer<AIArrayRef, kArrayType, &HostValue::array>>(
                "GetArrayEntry")
            .template fn<&Table::SetArrayEntry, &SetContainer<AIArrayRef, &values::array>>("SetArrayEntry")
            .template fn<&Table::SetUnicodeStringEntry, &SetUnicodeString>("SetUnicodeStringEntry");
    }
};

}  // namespace aihost::typed_entries
