// The key-set tests that recognise a stored JSON object as one of the value shapes: an
// object that has a member under every key of the shape, whatever the members hold (a
// JSON null member counts as present). Null or a node of another type is no shape.
#pragma once

namespace zel::json {
class Node;
}

namespace zel::aip {

bool isArtboardPointNode(const json::Node* node);
bool isArtboardRectNode(const json::Node* node);
bool isArtColorNode(const json::Node* node);
bool isColorNode(const json::Node* node);
bool isFontNode(const json::Node* node);
bool isMatrixNode(const json::Node* node);
bool isPointNode(const json::Node* node);
bool isRectNode(const json::Node* node);
bool isSizeNode(const json::Node* node);

}  // namespace zel::aip
