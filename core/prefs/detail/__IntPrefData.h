// The private record behind the pref handles: the JSON node of one value and the
// persistent object that wraps it, shared by every handle made from one another and
// registered in the core registry under the node's address.
#pragma once
#include <cstdint>

namespace zel::json { class Node; }
namespace zel::plat { class PersistentData; }

namespace zel::core {

struct __IntPrefData {
    // Deletes the persistent object and releases the node.
    virtual ~__IntPrefData();
    std::int32_t useCount = 0;
    zel::json::Node* node = nullptr;            // one reference held
    zel::plat::PersistentData* data = nullptr;  // owned
};

}  // namespace zel::core
