/*
 * The base wrapper for every persistent value: one json::Node and a type tag fixed at
 * construction. The destructor releases the node, and key and setKey both accept a null node.
 */
#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::plat {

PersistentData::PersistentData(json::Node* node, PersistentDataType type) : node_(node), type_(type) {}

// The wrapper holds one reference to the node and gives it back here; a null node is skipped.
PersistentData::~PersistentData() {
    if (node_ != nullptr) node_->release();
}

PersistentDataType PersistentData::type() const { return type_; }

// With no node, the key is empty.
std::string PersistentData::key() const { return node_ != nullptr ? node_->key() : std::string(); }

// With no node, setKey fails and returns false.
bool PersistentData::setKey(const std::string& key) { return node_ != nullptr && node_->setKey(key); }

json::Node* PersistentData::node() const { return json::Node::retainIfAny(node_); }

}  // namespace zel::plat
