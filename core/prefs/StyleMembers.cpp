/*
 * Writes and reads single typed members of a preference dictionary by key for the style codecs. A
 * write silently does nothing when no member of that kind can be had. A read assigns the field
 * only when it finds the expected kind, so the field otherwise keeps its starting value.
 */
#include "core/prefs/detail/StyleMembers.h"

#include <memory>

#include "aip/color/ArtColor.h"
#include "aip/prefs/PersistentColor.h"
#include "core/color/ArtColor.h"
#include "core/detail/Bridge.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

namespace zel::core::style_members {

// getOrAdd may return a member that already exists with an older value, so the value is set again.
// The returned wrapper is owned and deleted here.
void putInteger(Dictionary& dict, const std::string& key, std::int64_t value) {
    const std::unique_ptr<plat::PersistentNumber> member(dict.getOrAddInteger(key, value));
    if (member) member->setInteger(value);
}

void putReal(Dictionary& dict, const std::string& key, double value) {
    const std::unique_ptr<plat::PersistentNumber> member(dict.getOrAddReal(key, value));
    if (member) member->setReal(value);
}

void putBool(Dictionary& dict, const std::string& key, bool value) {
    const std::unique_ptr<plat::PersistentBool> member(dict.getOrAddBool(key, value));
    if (member) member->setValue(value);
}

void putString(Dictionary& dict, const std::string& key, const std::string& value) {
    const std::unique_ptr<plat::PersistentString> member(dict.getOrAddString(key, value));
    if (member) member->setValue(value);
}

void putArtColor(Dictionary& dict, const std::string& key, const ArtColor& value) {
    // An art colour without an impl writes nothing, and an existing member keeps its previous
    // colour.
    if (value.impl() == nullptr) return;
    const std::unique_ptr<aip::PersistentArtColor> member(dict.getOrAddArtColor(key, *value.impl()));
    if (member) member->setValue(*value.impl());
}

void replaceNested(Dictionary& dict, const std::string& key, const PrefData& nested) {
    // Deleting the removed member is a no-op when the key was absent. A null nested pref just
    // leaves the key removed.
    delete dict.remove(key);
    if (nested.impl() != nullptr) dict.add(nested.impl());
}

aip::PersistentArray* emptiedArray(Dictionary& dict, const std::string& key) {
    aip::PersistentArray* array = dict.getOrAddHostArray(key, nullptr);
    // Returns a caller-owned array, cleared so that the caller's appends are its only elements, or
    // null when none can be had.
    if (array != nullptr) array->removeAll();
    return array;
}

void readBool(const Dictionary& dict, const std::string& key, bool& field) {
    const std::unique_ptr<plat::PersistentBool> member(dict.getBool(key));
    if (member) field = member->value();
}

void readReal(const Dictionary& dict, const std::string& key, double& field) {
    const std::unique_ptr<plat::PersistentNumber> member(dict.getNumber(key));
    if (member) field = member->realValue();
}

void readArtColor(const Dictionary& dict, const std::string& key, ArtColor& field) {
    const std::unique_ptr<aip::PersistentArtColor> member(dict.getArtColor(key));
    if (member) field = wrapArtColor(member->value());
}

// Null both for a pref with no impl and for one that is not a dictionary.
Dictionary* dictionaryOf(const PrefData& pref) { return dynamic_cast<Dictionary*>(pref.impl()); }

}  // namespace zel::core::style_members
