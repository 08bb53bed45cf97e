/*
 * Turns a JSON node into a persistent wrapper for the host side. Arrays become host arrays.
 * Objects are tested against each value shape in a fixed order, the first match winning, with a
 * host dictionary as the fallback. Every other node type goes to the platform's wrapNode.
 */
#include "aip/prefs/HostWrapping.h"

#include "aip/prefs/PersistentArray.h"
#include "aip/prefs/PersistentColor.h"
#include "aip/prefs/PersistentDictionary.h"
#include "aip/prefs/PersistentFont.h"
#include "aip/prefs/PersistentGeometry.h"
#include "aip/prefs/ShapeTests.h"
#include "zel_plat/Sources/prefs/PersistentWrapping.h"

namespace zel::aip {

namespace {

// Order matters when an object carries the keys of several shapes: the earlier test wins. For
// example, an object passing both the artboard-point and point tests becomes a
// PersistentArtboardPoint.
plat::PersistentData* wrapObject(json::Node* node) {
    if (isArtboardPointNode(node)) return new PersistentArtboardPoint(node);
    if (isArtboardRectNode(node)) return new PersistentArtboardRect(node);
    if (isArtColorNode(node)) return new PersistentArtColor(node);
    if (isColorNode(node)) return new PersistentColor(node);
    if (isFontNode(node)) return new PersistentFont(node);
    if (isMatrixNode(node)) return new PersistentMatrix(node);
    if (isPointNode(node)) return new PersistentPoint(node);
    if (isRectNode(node)) return new PersistentRect(node);
    if (isSizeNode(node)) return new PersistentSize(node);
    return new PersistentDictionary(node);
}

}  // namespace

plat::PersistentData* wrapHostNode(json::Node* node) {
    // A null node is answered with null before the type switch, so node->type() is never called on
    // null.
    if (node == nullptr) return nullptr;
    switch (node->type()) {
        case json::Array: return new PersistentArray(node);
        case json::Object: return wrapObject(node);
        default: return plat::detail::wrapNode(node);
    }
}

}  // namespace zel::aip
