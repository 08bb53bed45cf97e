// zel::aip::Preferences: the preferences object over the "Prefs" object of the preference
// file, with the host-side typed members. `load` always gives an object: a missing file,
// or one that holds no preferences (no object with an object "Prefs"), starts from empty
// preferences, and the first save keeps such a file's bytes as "<name>.bad" (or the next
// free numbered copy, "<name>.bad.1" and on).
#pragma once
#include <string>

#include "aip/prefs/HostMembers.h"
#include "aip/prefs/PersistentDictionary.h"
#include "zel_plat/Sources/prefs/Preferences.h"

namespace zel::aip {

class Preferences : public HostMembers<plat::Preferences> {
public:
    // Owned by the caller.
    static Preferences* load(const std::string& path);

    // Takes over the references to the "Prefs" node and the root that holds it.
    using HostMembers::HostMembers;

    virtual PersistentDictionary* getHostDictionary(const std::string& key) const;
    virtual PersistentDictionary* getOrAddHostDictionary(const std::string& key, const plat::PersistentValues* members);
};

}  // namespace zel::aip
