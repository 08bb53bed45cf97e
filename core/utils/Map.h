// Ordered map with unique keys and the framework's boolean vocabulary: lookups and
// removals of missing keys report false instead of throwing. Pointer values are only
// copies: the map never deletes what they point to.
#pragma once
#include <cstdint>
#include <map>
#include <utility>

namespace zel::utils {

template <class K, class V>
class Map {
public:
    using Inner = std::map<K, V>;
    using iterator = typename Inner::iterator;
    using const_iterator = typename Inner::const_iterator;
    using Entry = std::pair<K, V>;

    Map() = default;
    Map(const Map&) = default;
    Map& operator=(const Map&) = default;
    virtual ~Map() { clear(); }

    virtual iterator begin() { return inner_.begin(); }
    virtual const_iterator begin() const { return inner_.begin(); }
    virtual iterator end() { return inner_.end(); }
    virtual const_iterator end() const { return inner_.end(); }
    // Smallest and largest key; end() when empty.
    virtual iterator front() { return inner_.begin(); }
    virtual const_iterator front() const { return inner_.begin(); }
    virtual iterator back() { return inner_.empty() ? inner_.end() : std::prev(inner_.end()); }
    virtual const_iterator back() const { return inner_.empty() ? inner_.end() : std::prev(inner_.end()); }

    virtual bool isEmpty() const { return inner_.empty(); }
    virtual std::uint64_t size() const { return inner_.size(); }
    virtual void clear() { inner_.clear(); }

    virtual bool insert(const K& key, const V& value) {
        iterator ignored;
        return insert(key, value, ignored);
    }
    virtual bool insert(const K& key, const V& value, iterator& position) {
        return insert(Entry(key, value), position);
    }
    virtual bool insert(const Entry& entry) {
        iterator ignored;
        return insert(entry, ignored);
    }
    // A present key keeps its value; position then names the existing entry.
    virtual bool insert(const Entry& entry, iterator& position) {
        auto result = inner_.insert(entry);
        position = result.first;
        return result.second;
    }

    virtual bool remove(iterator position) { return remove(K(position->first)); }
    virtual bool remove(const K& key) { return inner_.erase(key) > 0; }

    // Absent key: value untouched, false.
    virtual bool find(const K& key, V& value) const {
        auto it = inner_.find(key);
        if (it == inner_.end()) return false;
        value = it->second;
        return true;
    }
    virtual bool find(const K& key, iterator& position) {
        position = inner_.find(key);
        return position != inner_.end();
    }
    virtual bool find(const K& key, const_iterator& position) const {
        position = inner_.find(key);
        return position != inner_.end();
    }
    virtual bool contains(const K& key) const {
        V ignored{};
        return find(key, ignored);
    }

private:
    Inner inner_;
};

}  // namespace zel::utils
