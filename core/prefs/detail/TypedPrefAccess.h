// How the typed pref family reaches its members. A get makes a pref of the member that
// the container's typed get finds and shares its record when the pref is of the asked
// class. In a dictionary (or the preferences object) a get-or-add whose new value could
// not be filed under the key, because the key held a member of another kind or JSON null,
// replaces that member, so the default is kept and saved. In an array the new value goes
// in at the index; past the count nothing is inserted and the operation answers false.
// Implementation code only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "aip/prefs/PersistentArray.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/Preferences.h"
#include "core/json/HeldNode.h"
#include "core/prefs/PrefData.h"
#include "core/prefs/TypedPrefFamily.h"
#include "zel_plat/Sources/prefs/PersistentData.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

namespace zel::core::typed_access {

// Out shares the record of a pref made of `value` when it is of `prefType`. The value is
// deleted unless a pref took it.
bool share(zel::plat::PersistentData* value, std::int32_t prefType, PrefData& out);

// The stored values of the listed handles, in list order.
zel::plat::PersistentValues valuesOf(const PrefList* list);

// The dictionary kinds have other names in the preferences object.
inline zel::aip::PersistentDictionary* hostDictionary(zel::aip::Preferences& prefs, const std::string& key) {
    return prefs.getHostDictionary(key);
}
inline zel::aip::PersistentDictionary* hostDictionary(zel::aip::PersistentDictionary& dict, const std::string& key) {
    return dict.getDictionary(key);
}
inline zel::aip::PersistentDictionary* hostDictionaryOrAdded(zel::aip::Preferences& prefs, const std::string& key,
                                                             const zel::plat::PersistentValues* members) {
    return prefs.getOrAddHostDictionary(key, members);
}
inline zel::aip::PersistentDictionary* hostDictionaryOrAdded(zel::aip::PersistentDictionary& dict,
                                                             const std::string& key,
                                                             const zel::plat::PersistentValues* members) {
    return dict.getOrAddDictionary(key, members);
}

// Files `value` under the key in place of whatever else the key holds.
template <class Container>
bool fileUnderKey(Container& container, const std::string& key, zel::plat::PersistentData* value) {
    const json::HeldNode own(container.node());
    const json::HeldNode filed(own ? own->member(key) : nullptr);
    const json::HeldNode node(value->node());
    if (filed && filed.get() == node.get()) return true;
    if (filed) own->removeMember(filed.get());
    return container.add(value);
}

template <class Container, class Get>
bool get(Container* container, std::int32_t prefType, Get get, PrefData& out) {
    return container != nullptr && share(get(*container), prefType, out);
}

template <class Container, class GetOrAdd>
bool getOrAddMember(Container* container, const std::string& key, std::int32_t prefType, GetOrAdd getOrAdd,
                    PrefData& out) {
    if (container == nullptr) return false;
    zel::plat::PersistentData* value = getOrAdd(*container);
    if (value == nullptr) return false;
    fileUnderKey(*container, key, value);
    return share(value, prefType, out);
}

template <class Container, class Get, class MakeDefault>
bool getOrAddStyleMember(Container* container, const std::string& key, std::int32_t prefType, Get get,
                         MakeDefault makeDefault, PrefData& out) {
    if (container == nullptr) return false;
    if (share(get(*container), prefType, out)) return true;
    const std::unique_ptr<PrefData> made = makeDefault();
    if (made->isNull() || !fileUnderKey(*container, key, made->impl())) return false;
    out = *made;
    return true;
}

// False, and the value deleted, when it did not go into the array.
bool keepElement(zel::plat::PersistentData* value, std::int32_t prefType, PrefData& out);

template <class GetOrInsert>
bool getOrInsertElement(zel::aip::PersistentArray* array, std::int32_t prefType, GetOrInsert getOrInsert,
                        PrefData& out) {
    return array != nullptr && keepElement(getOrInsert(*array), prefType, out);
}

// An element of another kind at the index stays, and the answer is false.
bool insertStyleElement(zel::aip::PersistentArray& array, std::uint32_t index, const PrefData& made, PrefData& out);

template <class Get, class MakeDefault>
bool getOrInsertStyleElement(zel::aip::PersistentArray* array, std::uint32_t index, std::int32_t prefType, Get get,
                             MakeDefault makeDefault, PrefData& out) {
    if (array == nullptr) return false;
    if (share(get(*array), prefType, out)) return true;
    return insertStyleElement(*array, index, *makeDefault(), out);
}

}  // namespace zel::core::typed_access
