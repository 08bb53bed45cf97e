// Opaque host handles. Every object the host hands to a plug-in (plug-in handles,
// access references, Unicode strings, documents, notifiers, menu items ...) is
// named by a handle value that is never a valid address and never reused in the
// process: the top 16 bits are 0xA15E, the next 8 bits the kind of object, the low
// 40 bits an id from a process-wide counter per kind, starting at 1. A handle of a
// destroyed object, of another kind or of no object at all is simply not found, so a
// suite function answers it with an error instead of crashing.
#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

namespace aihost {

namespace handles {

constexpr std::uint64_t kMarker = 0xA15EULL << 48;
constexpr std::uint64_t kMarkerMask = 0xFFFFULL << 48;
constexpr std::uint64_t kIdMask = (1ULL << 40) - 1;

// The kind byte registered for a name (the same name gives the same kind); at most 255 kinds.
std::uint8_t kindFor(std::string_view name);
// The name of a kind, or "" when it is not registered.
std::string kindName(std::uint8_t kind);
// The next unused id of a kind (process-wide, never reused).
std::uint64_t nextId(std::uint8_t kind);

constexpr std::uint64_t encode(std::uint8_t kind, std::uint64_t id) {
    return kMarker | (static_cast<std::uint64_t>(kind) << 40) | (id & kIdMask);
}
constexpr bool isHandle(std::uint64_t value) { return (value & kMarkerMask) == kMarker && (value & kIdMask) != 0; }
constexpr std::uint8_t kindOf(std::uint64_t value) { return static_cast<std::uint8_t>((value >> 40) & 0xFF); }
constexpr std::uint64_t idOf(std::uint64_t value) { return value & kIdMask; }

inline std::uint64_t value(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

// How the trace names a pointer argument: "null", "<kind>#<id>" for a host handle
// (dead or alive), otherwise "ptr" (an address of the plug-in's own memory).
std::string label(const void* handle);

}  // namespace handles

// The live objects of a handle table in the order of creation, as (id, object) pairs: a
// std::map to walk and erase from, which keeps the table's index of handles in step.
template <class T>
class LiveObjects {
public:
    using Map = std::map<std::uint64_t, T>;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    iterator begin() { return map_.begin(); }
    iterator end() { return map_.end(); }
    const_iterator begin() const { return map_.begin(); }
    const_iterator end() const { return map_.end(); }
    auto rbegin() { return map_.rbegin(); }
    auto rend() { return map_.rend(); }
    auto rbegin() const { return map_.rbegin(); }
    auto rend() const { return map_.rend(); }
    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }

    iterator erase(const_iterator at) {
        unindex(at->first);
        return map_.erase(at);
    }
    iterator erase(iterator at) { return erase(const_iterator(at)); }
    std::size_t erase(std::uint64_t id) {
        unindex(id);
        return map_.erase(id);
    }
    // Erases every (id, object) the predicate holds for; answers how many.
    template <class Predicate>
    friend std::size_t erase_if(LiveObjects& live, Predicate predicate) {
        std::size_t erased = 0;
        for (auto it = live.begin(); it != live.end();) {
            if (predicate(*it)) {
                it = live.erase(it);
                ++erased;
            } else {
                ++it;
            }
        }
        return erased;
    }

private:
    template <class>
    friend class HandleTable;

    T& emplace(std::uint64_t id, T object) {
        T& placed = map_.emplace(id, std::move(object)).first->second;
        if (slots_.empty()) base_ = id;
        if (id < base_) {
            slots_.insert(slots_.begin(), base_ - id, nullptr);
            base_ = id;
            head_ = 0;
        }
        if (id - base_ >= slots_.size()) slots_.resize(id - base_ + 1, nullptr);
        slots_[id - base_] = &placed;
        head_ = std::min<std::size_t>(head_, id - base_);
        return placed;
    }
    T* find(std::uint64_t id) const {
        return id >= base_ && id - base_ < slots_.size() ? slots_[id - base_] : nullptr;
    }
    void unindex(std::uint64_t id) {
        if (find(id) == nullptr) return;
        slots_[id - base_] = nullptr;
        while (head_ < slots_.size() && slots_[head_] == nullptr) ++head_;
        // The slots below the oldest live object go once they are half the index.
        if (head_ == slots_.size()) {
            slots_.clear();
            head_ = 0;
        } else if (head_ * 2 >= slots_.size()) {
            slots_.erase(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(head_));
            base_ += head_;
            head_ = 0;
        }
    }

    Map map_;
    // Every suite call looks its handles up. Ids of a table only grow, so a slot per id from
    // the oldest live one finds an object in constant time where the map would walk its tree.
    std::vector<T*> slots_;
    std::uint64_t base_ = 0;  // the id of slots_[0]
    std::size_t head_ = 0;    // the slots before it are empty
};

// The live objects of one kind, by handle.
template <class T>
class HandleTable {
public:
    explicit HandleTable(std::string_view kindName) : kind_(handles::kindFor(kindName)) {}
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // Adds an object under a new handle, returned as H (any pointer type).
    template <class H = void*>
    H add(T object) {
        const std::uint64_t id = handles::nextId(kind_);
        live_.emplace(id, std::move(object));
        return reinterpret_cast<H>(static_cast<std::uintptr_t>(handles::encode(kind_, id)));
    }
    // The live object of a handle of this kind, or null.
    T* find(const void* handle) {
        const std::uint64_t v = handles::value(handle);
        if (!handles::isHandle(v) || handles::kindOf(v) != kind_) return nullptr;
        return live_.find(handles::idOf(v));
    }
    const T* find(const void* handle) const { return const_cast<HandleTable*>(this)->find(handle); }
    bool contains(const void* handle) const { return find(handle) != nullptr; }
    // Destroys the object of a live handle; false when the handle names no live object.
    bool remove(const void* handle) {
        const std::uint64_t v = handles::value(handle);
        if (!handles::isHandle(v) || handles::kindOf(v) != kind_) return false;
        return live_.erase(handles::idOf(v)) == 1;
    }
    std::size_t size() const { return live_.size(); }
    std::uint8_t kind() const { return kind_; }
    template <class H = void*>
    H handleOf(std::uint64_t id) const {
        return reinterpret_cast<H>(static_cast<std::uintptr_t>(handles::encode(kind_, id)));
    }
    // Live objects in the order of creation: (id, object).
    const LiveObjects<T>& live() const { return live_; }
    LiveObjects<T>& live() { return live_; }

private:
    std::uint8_t kind_;
    LiveObjects<T> live_;
};

}  // namespace aihost
