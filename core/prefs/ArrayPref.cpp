/*
 * ArrayPref methods reach the aip::PersistentArray behind the handle through array(), which yields
 * null for a null pref or a non-array value. Every method then answers false or 0. Elements leave
 * as new prefs, built through handOut by makePrefFromPersistentData.
 */
#include "core/prefs/ArrayPref.h"

#include "aip/prefs/PersistentArray.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/detail/PrefFactory.h"
#include "core/prefs/detail/PrefHandleDefs.h"
#include "core/prefs/detail/TypedPrefFamilyDefs.h"

namespace zel::core {

ZEL_PREF_HANDLE_DEFS(ArrayPref)

ArrayPref::ArrayPref(const PrefList* elements, const std::string& key) {
    // After shutdown no array is created and the handle stays null.
    if (!frameworkRunning()) return;
    const plat::PersistentValues values = typed_access::valuesOf(elements);
    bindCreated(new aip::PersistentArray(&values, key));
}

aip::PersistentArray* ArrayPref::array() const { return dynamic_cast<aip::PersistentArray*>(impl()); }

std::uint32_t ArrayPref::count() const { return array() != nullptr ? array()->count() : 0; }

namespace {

// Hands `value` out as a pref in `pref`; false, `pref` unchanged, without a value.
bool handOut(plat::PersistentData* value, std::unique_ptr<PrefData>& pref) {
    if (value == nullptr) return false;
    // Any pref that `pref` held before is deleted here, and only when a value exists.
    pref.reset(makePrefFromPersistentData(value));
    delete value;  // still the wrapper when no pref took it
    return true;
}

}  // namespace

bool ArrayPref::element(std::uint32_t index, std::unique_ptr<PrefData>& pref) {
    return array() != nullptr && handOut(array()->wrapElement(index), pref);
}

bool ArrayPref::append(const PrefData& pref) {
    // A null pref is refused before the array is asked.
    return array() != nullptr && pref.impl() != nullptr && array()->append(pref.impl());
}

bool ArrayPref::removeLast(std::unique_ptr<PrefData>& pref) {
    return array() != nullptr && handOut(array()->removeLast(), pref);
}

bool ArrayPref::insert(std::uint32_t index, const PrefData& pref) {
    return array() != nullptr && pref.impl() != nullptr && array()->insert(index, pref.impl());
}

bool ArrayPref::removeAt(std::uint32_t index, std::unique_ptr<PrefData>& pref) {
    return array() != nullptr && handOut(array()->removeAt(index), pref);
}

void ArrayPref::clear() {
    if (array() != nullptr) array()->removeAll();
}

// Defines the typed get and set family, addressed by index, over the same array.
ZEL_INDEXED_TYPED_PREF_FAMILY_DEFS(ArrayPref, array())

}  // namespace zel::core
