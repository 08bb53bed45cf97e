/*
 * Implements the out-of-line parts of Node: destruction that lets go of children, renaming a
 * member, typed getters and setters that refuse a node of the wrong type, and filing children in
 * arrays and objects. Counts and parent links change together: filing a child retains it and sets
 * its parent, and taking it out clears the parent before the release. An object's list points at
 * each child's own key_, so that key only changes while the child is out of the list. The reader
 * builds all of a container's children first, then hands them over at once through adoptChildren.
 */
#include "core/json/Node.h"

#include <cmath>
#include <limits>
#include <new>
#include <utility>

#include "core/json/NodePool.h"
#include "core/utils/Strings.h"

namespace zel::json {

namespace {

// 2 to the power 63, exact as a double; a rounded value at or above it does not fit in int64.
constexpr double kTwoTo63 = 9223372036854775808.0;

// Half away from zero, saturating where the result leaves the 64-bit range; NaN gives 0.
std::int64_t roundedToInteger(double x) {
    if (std::isnan(x)) return 0;
    // Example: 2.5 gives floor(3.0) = 3, -2.5 gives ceil(-3.0) = -3, and 2.4 gives floor(2.9) = 2.
    const double rounded = x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5);
    if (rounded >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    // -2^63 itself fits in int64, so only values below it saturate.
    if (rounded < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

inline void Node::letGo(Node* child) {
    if (child == nullptr || child == this) return;
    if (child->parent_ == this) child->parent_ = nullptr;
    // As release does, spelled out so that the walk over a tree's children stays in one
    // function.
    if (--child->count_ < 1) delete child;
}

Node::~Node() {
    switch (type_) {
    // The union has no destructor of its own, so the member in use for the type is destroyed by
    // hand.
    case String: text_.~basic_string(); break;
    case Array:
        // The last child first, so that the pool hands the blocks out again in the order
        // the next tree takes them.
        for (auto child = elements_.rbegin(); child != elements_.rend(); ++child) letGo(*child);
        elements_.~Elements();
        break;
    case Object:
        // Members are let go in key order.
        for (const auto& [key, child] : members_) letGo(child);
        members_.~Members();
        break;
    default: break;
    }
    parent_ = nullptr;
}

const std::string& Node::emptyText() {
    static const std::string empty;
    return empty;
}

Node* Node::retainIfAny(Node* node) {
    if (node != nullptr) node->retain();
    return node;
}

void Node::release() {
    if (--count_ < 1) delete this;
}

bool Node::setKey(const std::string& key) {
    // An unchanged key returns true without refiling.
    if (key == key_) return true;
    if (parent_ == nullptr || parent_->type_ != Object) {
        key_ = key;
        return true;
    }
    Members& siblings = parent_->members_;
    // The taken-key check comes before anything is moved, so a refusal leaves the node and its
    // siblings as they were.
    if (siblings.count(key) != 0) return false;
    // Taken out under the old key and filed again under the new one: the list points at
    // this node's key, so it must not change while filed.
    const auto filed = siblings.find(key_);
    // The node is refiled only if the entry under its old key is this node itself.
    const bool isFiled = filed != siblings.end() && filed->second == this;
    if (isFiled) siblings.erase(filed);
    key_ = key;
    if (isFiled) siblings.insert(&key_, this);
    return true;
}

Node* Node::parent() const { return retainIfAny(parent_); }

bool Node::setBool(bool value) {
    if (type_ != Bool) return false;
    scalar_.boolValue = value ? 1 : 0;
    return true;
}

std::int64_t Node::integerValue() const {
    switch (type_) {
    case Bool: return scalar_.boolValue != 0 ? 1 : 0;
    case Number: return scalar_.isReal != 0 ? roundedToInteger(scalar_.real) : scalar_.integer;
    default: return 0;
    }
}

bool Node::setReal(double value) {
    if (type_ != Number) return false;
    scalar_.real = cleanReal(value);
    scalar_.isReal = 1;
    return true;
}

bool Node::setInteger(std::int64_t value) {
    if (type_ != Number) return false;
    scalar_.integer = value;
    scalar_.isReal = 0;
    return true;
}

bool Node::setString(const std::string& text) {
    if (type_ != String) return false;
    text_ = text;
    return true;
}

std::string Node::valueAsString() const {
    switch (type_) {
    case Bool: return scalar_.boolValue != 0 ? "true" : "false";
    case Number: return scalar_.isReal != 0 ? utils::doubleToString(scalar_.real) : utils::int64ToString(scalar_.integer);
    case String: return text_;
    default: return {};
    }
}

std::uint32_t Node::elementCount() const {
    return type_ == Array ? static_cast<std::uint32_t>(elements_.size()) : 0;
}

Node* Node::element(std::uint32_t index) const {
    if (type_ != Array || index >= elements_.size()) return nullptr;
    return retainIfAny(elements_[index]);
}

bool Node::acceptsChild(const Node* child, std::uint32_t containerType) const {
    // A child that already has a parent is refused, which keeps each node in at most one
    // container.
    if (child == nullptr || child == this || type_ != containerType || child->parent_ != nullptr) return false;
    // An ancestor holds at least one child, so a scalar or an empty container is never one.
    const bool holdsChildren = (child->type_ == Array && !child->elements_.empty()) ||
                               (child->type_ == Object && !child->members_.empty());
    if (!holdsChildren) return true;
    // Walks up from this node to the root; adding one of its own ancestors would make a cycle.
    for (const Node* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == child) return false;
    }
    return true;
}

bool Node::appendElement(Node* child) {
    if (!acceptsChild(child, Array)) return false;
    // The container takes its own reference; the caller's reference stays the caller's.
    child->retain();
    child->parent_ = this;
    elements_.push_back(child);
    return true;
}

void Node::adoptChildren(Node* const* children, std::size_t count) {
    if (type_ == Array) {
        // The handed references become the container's, so no retain is done here.
        elements_.assign(children, children + count);
        for (Node* child : elements_) child->parent_ = this;
        return;
    }
    members_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Node* child = children[i];
        // For a repeated key the first child stays filed; a later one, such as the second "a" in
        // "a", "a", is released.
        if (members_.insert(&child->key_, child)) child->parent_ = this;
        else child->release();
    }
}

bool Node::removeElement(std::uint32_t index) {
    if (type_ != Array || index >= elements_.size()) return false;
    Node* child = elements_[index];
    // The entry is removed first, and parent_ is cleared, so a child that survives the release
    // becomes a root.
    elements_.erase(elements_.begin() + index);
    if (child != nullptr) {
        child->parent_ = nullptr;
        child->release();
    }
    return true;
}

Node* Node::member(const std::string& key) const {
    if (type_ != Object) return nullptr;
    const auto found = members_.find(key);
    return found == members_.end() ? nullptr : retainIfAny(found->second);
}

bool Node::addMember(Node* child) {
    // insert changes nothing when the key is taken, so a refusal needs no undo.
    if (!acceptsChild(child, Object) || !members_.insert(&child->key_, child)) return false;
    child->parent_ = this;
    child->retain();
    return true;
}

bool Node::removeMember(Node* child) {
    if (child == nullptr || type_ != Object) return false;
    const auto filed = members_.find(child->key_);
    // A different node filed under the same key is not removed.
    if (filed == members_.end() || filed->second != child) return false;
    members_.erase(filed);
    child->parent_ = nullptr;
    child->release();
    return true;
}

}  // namespace zel::json
