// How the style prefs and their field maps read and write the members of their
// dictionaries. Each style value has a codec: its pref type code, its starting value, and
// the reading and writing of its members. Writing get-or-adds each member and then sets
// it, so a new dictionary is filled and an existing one overwritten; a key held by a
// member of another kind keeps that member. Implementation code only.
#pragma once
#include <cstdint>
#include <string>

#include "aip/prefs/PersistentDictionary.h"
#include "core/prefs/PrefData.h"
#include "core/prefs/detail/PrefHandleDefs.h"

namespace zel::core {

class ArtColor;

template <class Value>
struct StyleCodec;  // code, empty(), read(dictionary, value), write(dictionary, value)

namespace style_members {

using Dictionary = zel::aip::PersistentDictionary;

void putInteger(Dictionary& dict, const std::string& key, std::int64_t value);
void putReal(Dictionary& dict, const std::string& key, double value);
void putBool(Dictionary& dict, const std::string& key, bool value);
void putString(Dictionary& dict, const std::string& key, const std::string& value);
void putArtColor(Dictionary& dict, const std::string& key, const ArtColor& value);
// Takes the member out and adds the nested pref's dictionary under the key in its place.
// Handles bound to the old member keep reading it, outside the tree.
void replaceNested(Dictionary& dict, const std::string& key, const PrefData& nested);
// The array under the key, emptied; owned by the caller, null when none can be made.
zel::aip::PersistentArray* emptiedArray(Dictionary& dict, const std::string& key);

// Each reader sets the field when the member is there with the expected kind.
void readBool(const Dictionary& dict, const std::string& key, bool& field);
void readReal(const Dictionary& dict, const std::string& key, double& field);
void readArtColor(const Dictionary& dict, const std::string& key, ArtColor& field);

// The handle's stored value as a dictionary, or null.
Dictionary* dictionaryOf(const PrefData& pref);

// A nested style read through a temporary pref over its dictionary.
template <class NestedPref, class Value>
void readNested(const Dictionary& dict, const std::string& key, Value& field) {
    zel::plat::PersistentData* nested = dict.getDictionary(key);
    if (nested == nullptr) return;
    const NestedPref pref(nested);
    if (!pref.isNull()) field = pref.value();
}

template <class Value>
Dictionary* newDictionary(const Value& value, const std::string& key) {
    auto* dict = new Dictionary(static_cast<const zel::plat::PersistentValues*>(nullptr), key);
    StyleCodec<Value>::write(*dict, value);
    return dict;
}

template <class Value>
Value read(const PrefData& pref) {
    Value value = StyleCodec<Value>::empty();
    if (const Dictionary* dict = dictionaryOf(pref)) StyleCodec<Value>::read(*dict, value);
    return value;
}

template <class Value>
bool write(const PrefData& pref, const Value& value) {
    Dictionary* dict = dictionaryOf(pref);
    if (dict == nullptr) return false;
    StyleCodec<Value>::write(*dict, value);
    return true;
}

}  // namespace style_members
}  // namespace zel::core

// The operations of a style pref class over its codec.
#define ZEL_STYLE_PREF_DEFS(Class, Value)                                                         \
    ZEL_PREF_HANDLE_DEFS(Class)                                                                   \
    Class::Class(const Value& value, const std::string& key) {                                    \
        if (frameworkRunning()) bindCreated(style_members::newDictionary(value, key));            \
    }                                                                                             \
    std::int32_t Class::dataType() const { return StyleCodec<Value>::code; }                      \
    Value Class::value() const { return style_members::read<Value>(*this); }                      \
    bool Class::setValue(const Value& value) { return style_members::write(*this, value); }

#define ZEL_NESTED_STYLE_PREF_DEFS(Class, Value) \
    ZEL_STYLE_PREF_DEFS(Class, Value)            \
    Class::Class(zel::plat::PersistentData*& persistent) { adopt(persistent); }
