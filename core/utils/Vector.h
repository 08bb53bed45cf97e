// Dynamic array with the framework's vocabulary. at and operator[] check bounds and
// throw std::out_of_range; front, back and popBack require a non-empty vector.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace zel::utils {

// T must be copyable; contains also needs operator== on T.
template <class T>
class Vector {
public:
    using Inner = std::vector<T>;
    using iterator = typename Inner::iterator;
    using const_iterator = typename Inner::const_iterator;

    Vector() = default;
    Vector(const Vector&) = default;
    Vector& operator=(const Vector&) = default;
    virtual ~Vector() { clear(); }

    virtual iterator begin() { return inner_.begin(); }
    virtual const_iterator begin() const { return inner_.begin(); }
    virtual iterator end() { return inner_.end(); }
    virtual const_iterator end() const { return inner_.end(); }
    virtual T& front() { return inner_.front(); }
    virtual const T& front() const { return inner_.front(); }
    virtual T& back() { return inner_.back(); }
    virtual const T& back() const { return inner_.back(); }

    virtual bool isEmpty() const { return inner_.empty(); }
    virtual std::uint64_t size() const { return inner_.size(); }
    virtual void clear() { inner_.clear(); }

    virtual void pushBack(const T& value) { inner_.push_back(value); }
    virtual void popBack() { inner_.pop_back(); }
    virtual T& at(std::uint64_t index) { return inner_.at(index); }
    virtual const T& at(std::uint64_t index) const { return inner_.at(index); }
    // Unlike std::vector, indexing goes through at, so an index of size() or more throws
    // std::out_of_range here too.
    virtual T& operator[](std::uint64_t index) { return at(index); }
    virtual const T& operator[](std::uint64_t index) const { return at(index); }
    virtual bool contains(const T& value) const {
        return std::find(inner_.begin(), inner_.end(), value) != inner_.end();
    }
    // Inserts before position and returns an iterator to the new element; a reallocation
    // invalidates every other iterator.
    virtual iterator insert(iterator position, const T& value) { return inner_.insert(position, value); }
    // Answers false instead of throwing for an index past the end; otherwise later elements shift
    // down one place, e.g. removeAt(1) on [a, b, c] leaves [a, c] and removeAt(3) leaves it
    // unchanged.
    virtual bool removeAt(std::uint64_t index) {
        if (index >= inner_.size()) return false;
        // The index is below size() here, so the signed cast for iterator arithmetic keeps its
        // value.
        remove(inner_.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    // Returns an iterator to the element that followed the erased one, or end().
    virtual iterator remove(iterator position) { return inner_.erase(position); }

private:
    Inner inner_;
};

}  // namespace zel::utils
