/*
 * Loads the preference root and wraps its "Prefs" member as preferences. Its host-side dictionary
 * get and get-or-add go through the `typed` and `added` helpers of HostMembers.
 */
#include "aip/prefs/Preferences.h"

#include "zel_plat/Sources/prefs/PreferenceFile.h"

namespace zel::aip {

Preferences* Preferences::load(const std::string& path) {
    json::Node* root = plat::loadPreferenceRoot(path);
    // The new object receives both the "Prefs" member and the root that holds it.
    return new Preferences(root->member("Prefs"), root);
}

PersistentDictionary* Preferences::getHostDictionary(const std::string& key) const {
    return typed<PersistentDictionary>(key);
}

PersistentDictionary* Preferences::getOrAddHostDictionary(const std::string& key,
                                                          const plat::PersistentValues* members) {
    return added<PersistentDictionary>(key, members);
}

}  // namespace zel::aip
