#include "core/json/Node.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "core/json/NodePool.h"
#include "core/utils/Strings.h"

namespace zel::json {

namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;

// Half away from zero, saturating where the result leaves the 64-bit range; NaN gives 0.
std::int64_t roundedToInteger(double x) {
    if (std::isnan(x)) return 0;
    const double rounded = x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5);
    if (rounded >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    if (rounded < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

// A container's member map or element list, from the node pool like the node itself.
template <class Container>
Container* makePooled() {
    return new (detail::allocateBlock(sizeof(Container))) Container();
}

template <class Container>
void dropPooled(Container* container) {
    container->~Container();
    detail::freeBlock(container, sizeof(Container));
}

}  // namespace

void* Node::operator new(std::size_t size) { return detail::allocateBlock(size); }

void Node::operator delete(void* block, std::size_t size) noexcept { detail::freeBlock(block, size); }

Node::Node(std::uint32_t type, const std::string& key) : type_(type), key_(key), elements_(nullptr) {
    if (type == Array) elements_ = makePooled<Elements>();
    else if (type == Object) members_ = makePooled<Members>();
}

Node::~Node() {
    if (type_ == Object) {
        for (auto& [key, child] : *members_) letGo(child);
        dropPooled(members_);
    } else if (type_ == Array) {
        while (!elements_->empty()) {
            Node* child = elements_->back();
            elements_->pop_back();
            letGo(child);
        }
        dropPooled(elements_);
    }
    parent_ = nullptr;
}

void Node::letGo(Node* child) {
    if (child == nullptr || child == this) return;
    if (child->parent_ == this) child->parent_ = nullptr;
    child->release();
}

Node* Node::create(std::uint32_t type, const std::string& key) { return new Node(type, key); }

Node* Node::createBool(const std::string& key, bool value) {
    Node* node = new Node(Bool, key);
    node->boolValue_ = value ? 1 : 0;
    return node;
}

Node* Node::createReal(const std::string& key, double value) {
    Node* node = new Node(Number, key);
    node->real_ = value;
    node->isReal_ = 1;
    return node;
}

Node* Node::createInteger(const std::string& key, std::int64_t value) {
    Node* node = new Node(Number, key);
    node->integer_ = value;
    return node;
}

Node* Node::createString(const std::string& key, const std::string& text) {
    Node* node = new Node(String, key);
    node->text_ = text;
    return node;
}

Node* Node::retainIfAny(Node* node) {
    if (node != nullptr) node->retain();
    return node;
}

void Node::release() {
    if (--count_ < 1) delete this;
}

bool Node::setKey(const std::string& key) {
    if (key == key_) return true;
    if (parent_ != nullptr && parent_->type_ == Object) {
        Members& siblings = *parent_->members_;
        if (siblings.count(key) != 0) return false;
        const auto filed = siblings.find(key_);
        if (filed != siblings.end() && filed->second == this) {
            siblings.erase(filed);
            siblings.emplace(key, this);
        }
    }
    key_ = key;
    return true;
}

Node* Node::parent() const { return retainIfAny(parent_); }

bool Node::setBool(bool value) {
    if (type_ != Bool) return false;
    boolValue_ = value ? 1 : 0;
    return true;
}

std::int64_t Node::integerValue() const {
    switch (type_) {
    case Bool: return boolValue_ != 0 ? 1 : 0;
    case Number: return isReal_ != 0 ? roundedToInteger(real_) : integer_;
    default: return 0;
    }
}

bool Node::setReal(double value) {
    if (type_ != Number) return false;
    real_ = cleanReal(value);
    isReal_ = 1;
    return true;
}

bool Node::setInteger(std::int64_t value) {
    if (type_ != Number) return false;
    integer_ = value;
    isReal_ = 0;
    return true;
}

bool Node::setString(const std::string& text) {
    if (type_ != String) return false;
    text_ = text;
    return true;
}

std::string Node::valueAsString() const {
    switch (type_) {
    case Bool: return boolValue_ != 0 ? "true" : "false";
    case Number: return isReal_ != 0 ? utils::doubleToString(real_) : utils::int64ToString(integer_);
    case String: return text_;
    default: return {};
    }
}

std::uint32_t Node::elementCount() const {
    return type_ == Array ? static_cast<std::uint32_t>(elements_->size()) : 0;
}

Node* Node::element(std::uint32_t index) const {
    if (type_ != Array || index >= elements_->size()) return nullptr;
    return retainIfAny((*elements_)[index]);
}

bool Node::acceptsChild(const Node* child, std::uint32_t containerType) const {
    if (child == nullptr || child == this || type_ != containerType || child->parent_ != nullptr) return false;
    // An ancestor holds at least one child, so a scalar or an empty container is never one.
    const bool holdsChildren = (child->type_ == Array && !child->elements_->empty()) ||
                               (child->type_ == Object && !child->members_->empty());
    if (!holdsChildren) return true;
    for (const Node* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == child) return false;
    }
    return true;
}

bool Node::appendElement(Node* child) {
    if (!acceptsChild(child, Array)) return false;
    child->retain();
    child->parent_ = this;
    elements_->push_back(child);
    return true;
}

bool Node::removeElement(std::uint32_t index) {
    if (type_ != Array || index >= elements_->size()) return false;
    Node* child = (*elements_)[index];
    elements_->erase(elements_->begin() + index);
    if (child != nullptr) {
        child->parent_ = nullptr;
        child->release();
    }
    return true;
}

Node* Node::member(const std::string& key) const {
    if (type_ != Object) return nullptr;
    const auto found = members_->find(key);
    return found == members_->end() ? nullptr : retainIfAny(found->second);
}

bool Node::addMember(Node* child) {
    if (!acceptsChild(child, Object)) return false;
    // Text written by the writer lists members in key order: a key after the last one
    // goes to the end without a search.
    auto position = members_->end();
    if (!members_->empty() && !(std::prev(position)->first < child->key_)) {
        position = members_->lower_bound(child->key_);
        if (position != members_->end() && position->first == child->key_) return false;
    }
    members_->emplace_hint(position, child->key_, child);
    child->parent_ = this;
    child->retain();
    return true;
}

bool Node::removeMember(Node* child) {
    if (child == nullptr || type_ != Object) return false;
    const auto filed = members_->find(child->key_);
    if (filed == members_->end() || filed->second != child) return false;
    members_->erase(filed);
    child->parent_ = nullptr;
    child->release();
    return true;
}

}  // namespace zel::json
