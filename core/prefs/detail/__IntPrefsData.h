// The private record behind zel::core::Preferences: the "Prefs" object of one loaded
// preference file and the preferences object over it, registered in the core registry
// under the node's address.
#pragma once
#include <cstdint>

namespace zel::json { class Node; }
namespace zel::aip { class Preferences; }

namespace zel::core {

struct __IntPrefsData {
    // Deletes the preferences object (and with it its references on the tree) and
    // releases the node.
    virtual ~__IntPrefsData();
    std::int32_t useCount = 0;
    zel::json::Node* node = nullptr;               // one reference held
    zel::aip::Preferences* preferences = nullptr;  // owned
};

}  // namespace zel::core
