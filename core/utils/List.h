// Doubly linked list with the framework's vocabulary. front, back, popFront and popBack
// require a non-empty list.
#pragma once
#include <algorithm>
#include <cstdint>
#include <list>

namespace zel::utils {

// T must be copyable; contains and removeAll also need operator== on T.
template <class T>
class List {
public:
    using Inner = std::list<T>;
    using iterator = typename Inner::iterator;
    using const_iterator = typename Inner::const_iterator;

    List() = default;
    // A copy holds its own elements, copied one by one from the source list.
    List(const List&) = default;
    List& operator=(const List&) = default;
    virtual ~List() { clear(); }

    virtual iterator begin() { return inner_.begin(); }
    virtual const_iterator begin() const { return inner_.begin(); }
    virtual iterator end() { return inner_.end(); }
    virtual const_iterator end() const { return inner_.end(); }
    virtual T& front() { return inner_.front(); }
    virtual const T& front() const { return inner_.front(); }
    virtual T& back() { return inner_.back(); }
    virtual const T& back() const { return inner_.back(); }

    virtual bool isEmpty() const { return inner_.empty(); }
    // The element count, read from std::list in constant time and returned as a 64-bit unsigned
    // value.
    virtual std::uint64_t size() const { return inner_.size(); }
    virtual void clear() { inner_.clear(); }

    virtual void pushBack(const T& value) { inner_.push_back(value); }
    virtual void popBack() { inner_.pop_back(); }
    virtual void pushFront(const T& value) { inner_.push_front(value); }
    virtual void popFront() { inner_.pop_front(); }
    // Inserts before position (end() appends) and returns an iterator to the new element; other
    // iterators stay valid.
    virtual iterator insert(iterator position, const T& value) { return inner_.insert(position, value); }
    // Erases the half-open range [first, last) and returns last; iterators to erased elements
    // become invalid.
    virtual iterator remove(iterator first, iterator last) { return inner_.erase(first, last); }
    virtual iterator remove(iterator position) { return inner_.erase(position); }
    // Erases every element equal to value; nothing happens when none matches.
    virtual void removeAll(const T& value) { inner_.remove(value); }
    // Linear scan from the front, stopping at the first match.
    virtual bool contains(const T& value) const {
        return std::find(inner_.begin(), inner_.end(), value) != inner_.end();
    }

private:
    Inner inner_;
};

}  // namespace zel::utils
