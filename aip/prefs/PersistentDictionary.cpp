/*
 * Overrides the platform dictionary's own get and get-or-add so that nested dictionaries come back
 * as host-side dictionaries, built through the `typed` and `added` helpers of HostMembers.
 */
#include "aip/prefs/PersistentDictionary.h"

namespace zel::aip {

PersistentDictionary* PersistentDictionary::getDictionary(const std::string& key) const {
    return typed<PersistentDictionary>(key);
}

PersistentDictionary* PersistentDictionary::getOrAddDictionary(const std::string& key,
                                                               const plat::PersistentValues* members) {
    return added<PersistentDictionary>(key, members);
}

}  // namespace zel::aip
