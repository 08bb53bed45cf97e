// Ordered set with the framework's boolean vocabulary.
#pragma once
#include <cstdint>
#include <set>

namespace zel::utils {

// Elements are ordered and kept unique by operator< on T, as std::set does by default.
template <class T>
class Set {
public:
    using Inner = std::set<T>;
    using iterator = typename Inner::iterator;
    using const_iterator = typename Inner::const_iterator;

    Set() = default;
    Set(const Set&) = default;
    Set& operator=(const Set&) = default;
    virtual ~Set() { clear(); }

    virtual iterator begin() { return inner_.begin(); }
    virtual const_iterator begin() const { return inner_.begin(); }
    virtual iterator end() { return inner_.end(); }
    virtual const_iterator end() const { return inner_.end(); }
    virtual iterator front() { return inner_.begin(); }
    virtual const_iterator front() const { return inner_.begin(); }
    // Iterator to the largest element, or end() on an empty set so callers can test for it.
    virtual iterator back() { return inner_.empty() ? inner_.end() : std::prev(inner_.end()); }
    virtual const_iterator back() const { return inner_.empty() ? inner_.end() : std::prev(inner_.end()); }

    virtual bool isEmpty() const { return inner_.empty(); }
    virtual std::uint64_t size() const { return inner_.size(); }
    virtual void clear() { inner_.clear(); }

    // False when an equal element is already there; the set then keeps the existing one.
    virtual bool insert(const T& value) {
        iterator ignored;
        return insert(value, ignored);
    }
    // position names the new element, or the equal one already present.
    virtual bool insert(const T& value, iterator& position) {
        auto result = inner_.insert(value);
        position = result.first;
        return result.second;
    }
    // position must name an element; its value is copied before erasing so the key does not refer
    // into the node being removed.
    virtual bool remove(iterator position) { return remove(T(*position)); }
    // True only when an element was erased; a missing value leaves the set unchanged.
    virtual bool remove(const T& value) { return inner_.erase(value) > 0; }
    virtual bool find(const T& value) const {
        const_iterator ignored;
        return find(value, ignored);
    }
    // position becomes end() when the value is absent.
    virtual bool find(const T& value, iterator& position) {
        position = inner_.find(value);
        return position != inner_.end();
    }
    virtual bool find(const T& value, const_iterator& position) const {
        position = inner_.find(value);
        return position != inner_.end();
    }
    virtual bool contains(const T& value) const { return find(value); }

private:
    Inner inner_;
};

}  // namespace zel::utils
