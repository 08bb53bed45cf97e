/*
 * Maps a looked-up node to the wrapper class for its JSON type, for the containers' wrapMember.
 */
#include "zel_plat/Sources/prefs/PersistentWrapping.h"

#include "zel_plat/Sources/prefs/PersistentArray.h"
#include "zel_plat/Sources/prefs/PersistentDictionary.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

namespace zel::plat::detail {

PersistentData* wrapNode(json::Node* node) {
    if (node == nullptr) return nullptr;
    switch (node->type()) {
    case json::Bool: return new PersistentBool(node);
    case json::Number: return new PersistentNumber(node);
    case json::String: return new PersistentString(node);
    case json::Array: return new PersistentArray(node);
    case json::Object: return new PersistentDictionary(node);
    // The reference is released here because no wrapper takes it over.
    default: node->release(); return nullptr;
    }
}

}  // namespace zel::plat::detail
