// zel::json::Node: one reference-counted JSON value (null, bool, number, string, array or
// object) that also carries its own key and a link to the container that holds it. Every
// persistent value of the framework sits on a tree of these; the text form is read and
// written by JsonText.h.
//
// Ownership: a new node has count 1, owned by its maker. A container holds one reference
// for each child; every getter that hands out a node hands it out retained. A node belongs
// to at most one container at a time: a node that has a parent must be taken out before it
// is added elsewhere, so no tree ever holds a node twice or holds itself.
#pragma once
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/MemberList.h"
#include "core/json/NodePool.h"

namespace zel::json {

namespace detail {
struct ReaderAccess;
}

// Bit values: tests may combine them into masks.
enum NodeType : std::uint32_t {
    Null = 1,
    Bool = 2,
    Number = 4,
    String = 8,
    Array = 16,
    Object = 32,
};

class Node {
public:
    // Members in plain byte order of their keys (MemberList.h). Short lists come from the
    // node pool, as the nodes do.
    using Members = MemberList;
    using Elements = std::vector<Node*, detail::PoolAllocator<Node*>>;

    // Count 1, no parent, every value zero or empty; the type code is stored as given.
    // Made here, as the makers below, so that the reader builds its nodes without a call.
    Node(std::uint32_t type, std::string key) : type_(type), key_(std::move(key)) { startValue(); }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static Node* create(std::uint32_t type, std::string key) { return new Node(type, std::move(key)); }
    static Node* createBool(std::string key, bool value) {
        Node* node = new Node(Bool, std::move(key));
        node->scalar_.boolValue = value ? 1 : 0;
        return node;
    }
    // Stored as given, NaN and infinities included (setReal cleans them).
    static Node* createReal(std::string key, double value) {
        Node* node = new Node(Number, std::move(key));
        node->scalar_.real = value;
        node->scalar_.isReal = 1;
        return node;
    }
    static Node* createInteger(std::string key, std::int64_t value) {
        Node* node = new Node(Number, std::move(key));
        node->scalar_.integer = value;
        return node;
    }
    static Node* createString(std::string key, std::string text) {
        Node* node = new Node(String, std::move(key));
        node->text_ = std::move(text);
        return node;
    }

    void retain() { ++count_; }
    static Node* retainIfAny(Node* node);
    // Destroys the node when its count drops below 1.
    void release();
    std::int32_t referenceCount() const { return count_; }

    std::uint32_t type() const { return type_; }
    std::string key() const { return key_; }
    // A member of an object is filed again under the new key; false, and nothing changes,
    // when another member of that object already has the key.
    bool setKey(const std::string& key);
    // Retained, or null for a root.
    Node* parent() const;

    bool boolValue() const { return type_ == Bool && scalar_.boolValue != 0; }
    bool setBool(bool value);
    // Bools give 1 or 0; reals are rounded half away from zero and saturate at the 64-bit
    // limits; other types give 0.
    std::int64_t integerValue() const;
    double doubleValue() const {
        switch (type_) {
        case Bool: return scalar_.boolValue != 0 ? 1.0 : 0.0;
        case Number: return scalar_.isReal != 0 ? scalar_.real : static_cast<double>(scalar_.integer);
        default: return 0.0;
        }
    }
    bool isReal() const { return type_ == Number && scalar_.isReal != 0; }
    // NaN becomes 0 and infinities the largest finite double of their sign.
    bool setReal(double value);
    bool setInteger(std::int64_t value);
    bool setString(const std::string& text);
    // A string node's text, lent.
    const std::string& text() const { return type_ == String ? text_ : emptyText(); }
    // "true"/"false", a real in six significant digits, an integer in decimal, a string's
    // text; empty for null, array and object.
    std::string valueAsString() const;

    // Lent, not retained; null when not an array.
    const Elements* elements() const { return type_ == Array ? &elements_ : nullptr; }
    std::uint32_t elementCount() const;
    // Retained; null past the end or when not an array.
    Node* element(std::uint32_t index) const;
    // Refused for null, for a child that already has a parent, for this node or one of its
    // ancestors, and on a node that is not an array.
    bool appendElement(Node* child);
    bool removeElement(std::uint32_t index);

    // Lent, not retained; null when not an object.
    const Members* members() const { return type_ == Object ? &members_ : nullptr; }
    // Retained, or null.
    Node* member(const std::string& key) const;
    // Filed under the child's own key. Refused as appendElement, and when the key is taken.
    bool addMember(Node* child);
    // True when the child was the member filed under its key and has been taken out.
    bool removeMember(Node* child);

    // The largest finite double, the bound of every cleaned real.
    static constexpr double kLargestReal = 1.7976931348623157e308;
    // NaN to 0, infinities to the largest finite double of their sign.
    static double cleanReal(double value) {
        if (value != value) return 0.0;  // NaN
        if (value > kLargestReal) return kLargestReal;
        if (value < -kLargestReal) return -kLargestReal;
        return value;
    }

protected:
    // Releases the children; a surviving child no longer names this node as its parent.
    // Nothing derives from a node, so its destruction needs no virtual call.
    ~Node();

private:
    friend struct detail::ReaderAccess;

    // Nodes come from the node pool (NodePool.h).
    static void* operator new(std::size_t size) { return detail::allocateBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { detail::freeBlock(block, size); }

    // The same with a key copied from text, for the reader.
    Node(std::uint32_t type, std::string_view key) : type_(type), key_(key) { startValue(); }

    // The empty value of the type.
    void startValue() {
        switch (type_) {
        case String: new (&text_) std::string(); break;
        case Array: new (&elements_) Elements(); break;
        case Object: new (&members_) Members(); break;
        default: break;
        }
    }

    static const std::string& emptyText();
    bool acceptsChild(const Node* child, std::uint32_t containerType) const;
    // Releases a child this node held; a surviving child becomes a root.
    void letGo(Node* child);
    // For the reader, which has built a container's children before it files them: takes
    // over `count` new roots, whose references it is handed, as the children of this empty
    // container at once, as appendElement and addMember would file them one by one (a
    // member under a key already taken is released).
    void adoptChildren(Node* const* children, std::size_t count);

    // The value of a null, bool or number node.
    struct Scalar {
        union {
            std::int64_t integer = 0;
            double real;
        };
        std::uint8_t isReal = 0;
        std::uint8_t boolValue = 0;
    };

    // Packed so that a node fits a small allocation: trees are large and walked often.
    std::int32_t count_ = 1;
    std::uint32_t type_;
    std::string key_;
    Node* parent_ = nullptr;
    // The type never changes, so the value of each type shares one place; the member in
    // use is the one of the type (the scalar for null, bool and number), and a type code
    // outside NodeType uses the scalar, which stays zero.
    union {
        std::string text_;
        Elements elements_;
        Members members_;
        Scalar scalar_ = {};
    };
};

}  // namespace zel::json
