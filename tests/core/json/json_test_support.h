// Helpers of the JSON tests: a held tree built from text, and counts of references.
#pragma once
#include <string>

#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"

namespace json_test {

using zel::json::HeldNode;
using zel::json::Node;

inline HeldNode parsed(const std::string& text) { return HeldNode(zel::json::parse(text)); }

inline std::string compact(const Node* node) { return zel::json::write(node, 0, 0); }
inline std::string pretty(const Node* node) { return zel::json::write(node, 1, 0); }

// A retained getter's result, released at once; its count as the tree holds it.
inline int countHeld(Node* retained) {
    const HeldNode held(retained);
    return held ? held->referenceCount() - 1 : 0;
}

}  // namespace json_test
