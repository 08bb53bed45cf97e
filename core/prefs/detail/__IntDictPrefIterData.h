// An iteration over the members of a DictionaryPref: a handle sharing its record, which
// keeps the node and its member map alive, and a position in that map (none when the
// handle holds no dictionary).
#pragma once
#include "core/json/Node.h"

namespace zel::core {

class DictionaryPref;

struct __IntDictPrefIterData {
    // Deletes the handle and the position.
    virtual ~__IntDictPrefIterData();
    DictionaryPref* handle = nullptr;                              // owned
    zel::json::Node::Members::const_iterator* position = nullptr;  // owned
};

}  // namespace zel::core
