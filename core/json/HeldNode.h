// zel::json::HeldNode: owns one reference to a node (or none) and releases it when it
// goes, for the many places that take a retained node from a getter for a moment.
#pragma once
#include <utility>

#include "core/json/Node.h"

namespace zel::json {

class HeldNode {
public:
    HeldNode() = default;
    // Takes over the reference the caller holds.
    explicit HeldNode(Node* node) : node_(node) {}
    HeldNode(HeldNode&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    HeldNode& operator=(HeldNode&& other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~HeldNode() {
        if (node_ != nullptr) node_->release();
    }

    Node* get() const { return node_; }
    Node* operator->() const { return node_; }
    explicit operator bool() const { return node_ != nullptr; }
    // Hands the reference over to the caller.
    Node* take() { return std::exchange(node_, nullptr); }

private:
    Node* node_ = nullptr;
};

}  // namespace zel::json
