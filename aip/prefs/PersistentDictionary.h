// zel::aip::PersistentDictionary: the host-side dictionary. Its members come back typed
// (value shapes recognised by their keys, arrays as host-side arrays) and it adds a typed
// get and get-or-add for each shape and for host-side arrays. Its own dictionary get and
// get-or-add give host-side dictionaries; the array get-or-add of the platform still
// makes a platform array.
#pragma once
#include <string>

#include "aip/prefs/HostMembers.h"
#include "zel_plat/Sources/prefs/PersistentDictionary.h"

namespace zel::aip {

class PersistentDictionary : public HostMembers<plat::PersistentDictionary> {
public:
    // PersistentDictionaryFromNode (adopts the reference) and PersistentDictionaryFromMembers.
    using HostMembers::HostMembers;

    PersistentDictionary* getDictionary(const std::string& key) const override;
    PersistentDictionary* getOrAddDictionary(const std::string& key, const plat::PersistentValues* members) override;
};

}  // namespace zel::aip
