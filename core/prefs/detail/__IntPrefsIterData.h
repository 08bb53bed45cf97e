// An iteration over the members of a loaded "Prefs" object: a dictionary pref over it and
// a position in its member map, which runs bytewise by key. Both are absent while nothing
// is loaded. The pref keeps the node, and with it the map, alive.
#pragma once
#include "core/json/Node.h"

namespace zel::core {

class PrefData;

struct __IntPrefsIterData {
    // Deletes the pref and the position.
    virtual ~__IntPrefsIterData();
    PrefData* dictionaryPref = nullptr;                          // owned
    zel::json::Node::Members::const_iterator* position = nullptr;  // owned
};

}  // namespace zel::core
