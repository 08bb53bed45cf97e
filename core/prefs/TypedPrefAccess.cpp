#include "core/prefs/detail/TypedPrefAccess.h"

#include "aip/prefs/Preferences.h"
#include "core/json/HeldNode.h"
#include "core/prefs/PrefData.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/detail/PrefFactory.h"

namespace zel::core {

namespace {

// Out shares the record of a pref made of `value` when it is of `prefType`. The value is
// deleted unless a pref took it.
bool shareIfOfType(plat::PersistentData* value, std::int32_t prefType, PrefData& out) {
    std::unique_ptr<PrefData> made(makePrefFromPersistentData(value));
    delete value;
    if (made == nullptr || made->dataType() != prefType) return false;
    out = *made;
    return true;
}

// Takes out the member filed under `key` unless it is `keep`'s node.
void removeMemberUnless(aip::Preferences& preferences, const std::string& key, const plat::PersistentData* keep) {
    const json::HeldNode prefs(preferences.node());
    const json::HeldNode filed(prefs->member(key));
    const json::HeldNode kept(keep != nullptr ? keep->node() : nullptr);
    if (filed && filed.get() != kept.get()) prefs->removeMember(filed.get());
}

}  // namespace

bool getPrefOfKind(const Preferences& preferences, std::int32_t prefType, const MemberOfKind& get, PrefData& out) {
    aip::Preferences* prefs = preferences.impl();
    return prefs != nullptr && shareIfOfType(get(*prefs), prefType, out);
}

bool getOrAddPrefOfKind(Preferences& preferences, const std::string& key, std::int32_t prefType,
                        const MemberOfKind& getOrAdd, PrefData& out) {
    aip::Preferences* prefs = preferences.impl();
    if (prefs == nullptr) return false;
    plat::PersistentData* value = getOrAdd(*prefs);
    if (value == nullptr) return false;
    const json::HeldNode node(value->node());
    const json::HeldNode parent(node ? node->parent() : nullptr);
    if (node && !parent) {
        removeMemberUnless(*prefs, key, value);
        prefs->add(value);
    }
    return shareIfOfType(value, prefType, out);
}

bool getOrAddStylePref(Preferences& preferences, const std::string& key, std::int32_t prefType,
                       const std::function<std::unique_ptr<PrefData>()>& makeDefault, PrefData& out) {
    aip::Preferences* prefs = preferences.impl();
    if (prefs == nullptr) return false;
    const auto dictionary = [&key](aip::Preferences& p) { return p.getHostDictionary(key); };
    if (getPrefOfKind(preferences, prefType, dictionary, out)) return true;
    const std::unique_ptr<PrefData> made = makeDefault();
    if (made == nullptr || made->isNull()) return false;
    removeMemberUnless(*prefs, key, nullptr);
    if (!prefs->add(made->impl())) return false;
    out = *made;
    return true;
}

}  // namespace zel::core
