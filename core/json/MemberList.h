// zel::json::MemberList: the members of an object node, in plain byte order of their keys
// (bytes as unsigned values, a proper prefix first, as std::string compares), read like a
// std::map from key to node. The entries sit side by side in one array that points at
// each child's own key, so a member costs no allocation of its own and a walk over the
// members touches one array. Adding or taking out a member moves the entries after it:
// a position held across such a change is no longer valid.
#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json/NodePool.h"

namespace zel::json {

class Node;

class MemberList {
    struct Entry {
        // Made in place in the array: an entry copied in from a temporary is read back
        // whole before its halves are stored, which stalls.
        Entry(const std::string* key, Node* node) : key(key), node(node) {}

        const std::string* key;  // the child's own key
        Node* node;
    };
    using Entries = std::vector<Entry, detail::PoolAllocator<Entry>>;

public:
    // A key and its node, as a map's entry reads.
    using value_type = std::pair<const std::string&, Node*>;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = MemberList::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;
        // What `->` reaches: the entry as a pair, held by value.
        struct pointer {
            value_type entry;
            const value_type* operator->() const { return &entry; }
        };

        const_iterator() = default;
        value_type operator*() const { return {*at_->key, at_->node}; }
        pointer operator->() const { return {**this}; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(at_++); }
        const_iterator& operator--() {
            --at_;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(at_--); }
        difference_type operator-(const const_iterator& other) const { return at_ - other.at_; }
        bool operator==(const const_iterator& other) const = default;

    private:
        friend class MemberList;
        explicit const_iterator(Entries::const_iterator at) : at_(at) {}
        Entries::const_iterator at_{};
    };

    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const_iterator find(std::string_view key) const {
        const auto at = lowerBound(key);
        return at != entries_.end() && *at->key == key ? const_iterator(at) : end();
    }
    std::size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }

    // Files `node` under `*key` (which lives as long as the node is filed); false, and
    // nothing changes, when the key is taken. A key after the last one, as text the
    // writer wrote lists them, goes to the end without a search.
    bool insert(const std::string* key, Node* node) {
        if (entries_.empty() || before(*entries_.back().key, *key)) {
            entries_.emplace_back(key, node);
            return true;
        }
        const auto at = lowerBound(*key);
        if (*at->key == *key) return false;
        entries_.emplace(at, key, node);
        return true;
    }
    void erase(const_iterator position) { entries_.erase(position.at_); }
    void reserve(std::size_t count) { entries_.reserve(count); }

private:
    // Whether key `a` comes before key `b`, eight bytes at a time read as big-endian
    // numbers: keys are short, and one is compared for every member filed, where a library
    // call would cost more than the comparison.
    static bool before(std::string_view a, std::string_view b) {
        const std::size_t common = std::min(a.size(), b.size());
        std::size_t at = 0;
        for (; at + 8 <= common; at += 8) {
            const std::uint64_t left = bigEndian(a.data() + at);
            const std::uint64_t right = bigEndian(b.data() + at);
            if (left != right) return left < right;
        }
        for (; at < common; ++at) {
            if (a[at] != b[at]) return static_cast<unsigned char>(a[at]) < static_cast<unsigned char>(b[at]);
        }
        return a.size() < b.size();
    }
    static std::uint64_t bigEndian(const char* bytes) {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
        return value;
    }

    Entries::const_iterator lowerBound(std::string_view key) const {
        return std::lower_bound(entries_.begin(), entries_.end(), key,
                                [](const Entry& entry, std::string_view wanted) { return before(*entry.key, wanted); });
    }

    Entries entries_;
};

}  // namespace zel::json
