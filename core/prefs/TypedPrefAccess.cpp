/*
 * Turns persistent values into typed pref handles, accepting one only when the made pref's data
 * type equals the code asked for, and collects the values of a pref list.
 */
#include "core/prefs/detail/TypedPrefAccess.h"

#include "core/prefs/detail/PrefFactory.h"

namespace zel::core::typed_access {

bool share(plat::PersistentData* value, std::int32_t prefType, PrefData& out) {
    const std::unique_ptr<PrefData> made(makePrefFromPersistentData(value));
    delete value;  // still the wrapper when no pref took it
    if (made == nullptr || made->dataType() != prefType) return false;
    out = *made;
    return true;
}

plat::PersistentValues valuesOf(const PrefList* list) {
    plat::PersistentValues values;
    if (list == nullptr) return values;
    for (const auto& pref : *list) {
        if (pref != nullptr && pref->impl() != nullptr) values.pushBack(pref->impl());
    }
    return values;
}

bool keepElement(plat::PersistentData* value, std::int32_t prefType, PrefData& out) {
    if (value == nullptr) return false;
    const json::HeldNode node(value->node());
    const json::HeldNode parent(node ? node->parent() : nullptr);
    // A value whose node has no parent is deleted and refused. Every other value goes through
    // share, which deletes the wrapper and checks the type.
    if (!parent) {
        delete value;
        return false;
    }
    return share(value, prefType, out);
}

bool insertStyleElement(aip::PersistentArray& array, std::uint32_t index, const PrefData& made, PrefData& out) {
    // An existing element at index stops the insert. out is set only after the array has taken
    // made's impl.
    if (made.isNull() || index > array.count()) return false;
    const std::unique_ptr<plat::PersistentData> held(array.wrapElement(index));
    if (held != nullptr) return false;
    if (!array.insert(index, made.impl())) return false;
    out = made;
    return true;
}

}  // namespace zel::core::typed_access
