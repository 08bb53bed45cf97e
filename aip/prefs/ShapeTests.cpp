/*
 * Each test lists the keys of one value shape and asks `hasMembers` whether an object node holds
 * every one of them. Only presence is checked: member values and types are ignored, and extra
 * members do not matter.
 */
#include "aip/prefs/ShapeTests.h"

#include <initializer_list>

#include "core/json/HeldNode.h"
#include "core/json/Node.h"

namespace zel::aip {

namespace {

bool hasMembers(const json::Node* node, std::initializer_list<const char*> keys) {
    if (node == nullptr || node->type() != json::Object) return false;
    for (const char* key : keys) {
        // An absent member makes the held node false, and the test fails at the first missing key.
        if (!json::HeldNode(node->member(key))) return false;
    }
    return true;
}

}  // namespace

bool isArtboardPointNode(const json::Node* node) { return hasMembers(node, {"__abx", "__aby"}); }

bool isArtboardRectNode(const json::Node* node) { return hasMembers(node, {"__aborigin", "__absize"}); }

// An art-colour node must carry all nine keys, including the custom-colour fields and
// "__customName", whatever its kind.
bool isArtColorNode(const json::Node* node) {
    return hasMembers(node, {"__c1", "__c2", "__c3", "__c4", "__type", "__customFlags", "__customName",
                             "__customTint", "__customType"});
}

bool isColorNode(const json::Node* node) { return hasMembers(node, {"__r", "__g", "__b", "__o"}); }

bool isFontNode(const json::Node* node) { return hasMembers(node, {"__face", "__size"}); }

bool isMatrixNode(const json::Node* node) { return hasMembers(node, {"__a", "__b", "__c", "__d", "__tx", "__ty"}); }

bool isPointNode(const json::Node* node) { return hasMembers(node, {"__x", "__y"}); }

// The key "__size" also belongs to the font shape, which `isFontNode` tells apart by "__face".
// Plain and artboard rectangles are kept apart by their distinct origin and size keys.
bool isRectNode(const json::Node* node) { return hasMembers(node, {"__origin", "__size"}); }

bool isSizeNode(const json::Node* node) { return hasMembers(node, {"__w", "__h"}); }

}  // namespace zel::aip
