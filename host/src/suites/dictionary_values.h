// What the dictionary, array and entry suites share: the values they store from their
// arguments, and the entry an argument names, taken with the one reference the call consumes.
#pragma once
#include <optional>

#include <aihost/dictionaries.h>
#include <aihost/documents.h>
#include <aihost/host_call.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost::dictionary_values {

inline HostValue integer(std::int32_t n) {
    HostValue v;
    v.type = kIntegerType;
    v.integer = n;
    return v;
}

inline HostValue boolean(ASBoolean b) {
    HostValue v;
    v.type = kBooleanType;
    v.boolean = b != 0;
    return v;
}

inline HostValue real(AIReal r) {
    HostValue v;
    v.type = kRealType;
    v.real = r;
    return v;
}

inline HostValue dictionary(AIDictionaryRef d) {
    HostValue v;
    v.type = kDictType;
    v.dictionary = d;
    return v;
}

inline HostValue array(AIArrayRef a) {
    HostValue v;
    v.type = kArrayType;
    v.array = a;
    return v;
}

// The text of a live host string as a Unicode-string value; none for a dead string.
inline std::optional<HostValue> unicodeString(HostCall& call, AIUnicodeStringRef s) {
    const HostString* string = UnicodeStrings::of(call.app()).find(s);
    if (!string) return std::nullopt;
    HostValue v;
    v.type = kUnicodeStringType;
    v.text = utf::encodeUtf8(string->text);
    return v;
}

// The value of a live entry, consuming one reference of it (the entry dies with its last).
// None for a dead entry or one without a reference outstanding.
inline std::optional<HostValue> consume(HostCall& call, AIEntryRef entry) {
    Dictionaries& store = Dictionaries::of(call.app());
    const HostEntry* e = store.findEntry(entry);
    if (!e) return std::nullopt;
    HostValue value = e->value;
    if (!store.release(entry)) return std::nullopt;
    return value;
}

// Whether a value may go into the container: a dictionary or array value must be live and
// must not come to hold the container itself.
inline bool storable(Dictionaries& store, const void* container, const HostValue& value) {
    if (value.dictionary && (!store.findDictionary(value.dictionary) || store.wouldCycle(container, value.dictionary)))
        return false;
    if (value.array && (!store.findArray(value.array) || store.wouldCycle(container, value.array))) return false;
    return true;
}

}  // namespace aihost::dictionary_values
