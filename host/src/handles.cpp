#include <aihost/handles.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace aihost::handles {

namespace {

// Kinds are registered under the lock; their names and counters are read without it, as
// every handle made and every traced or counted handle needs them.
struct Kinds {
    std::mutex mutex;
    std::deque<std::string> storage;                               // the names, never moved
    std::array<std::atomic<const std::string*>, 256> names{};      // kind 0 is never used
    std::array<std::atomic<std::uint64_t>, 256> counters{};
    std::atomic<std::size_t> count{1};
};

Kinds& kinds() {
    static Kinds k;
    return k;
}

}  // namespace

std::uint8_t kindFor(std::string_view name) {
    Kinds& k = kinds();
    std::lock_guard lock(k.mutex);
    const std::size_t count = k.count.load();
    for (std::size_t i = 1; i < count; ++i)
        if (*k.names[i].load() == name) return static_cast<std::uint8_t>(i);
    if (count > 255) throw std::length_error("aihost: too many handle kinds");
    k.names[count].store(&k.storage.emplace_back(name));
    k.count.store(count + 1);
    return static_cast<std::uint8_t>(count);
}

std::string kindName(std::uint8_t kind) {
    const std::string* name = kinds().names[kind].load(std::memory_order_acquire);
    return name ? *name : std::string();
}

std::uint64_t nextId(std::uint8_t kind) {
    Kinds& k = kinds();
    if (kind == 0 || kind >= k.count.load()) throw std::out_of_range("aihost: unknown handle kind");
    return ++k.counters[kind];
}

std::string label(const void* handle) {
    if (!handle) return "null";
    const std::uint64_t v = value(handle);
    if (!isHandle(v)) return "ptr";
    const std::string* name = kinds().names[kindOf(v)].load(std::memory_order_acquire);
    const std::string_view kind = name ? std::string_view(*name) : std::string_view("handle");
    char id[20];
    const std::size_t idSize = static_cast<std::size_t>(std::to_chars(id, id + sizeof id, idOf(v)).ptr - id);
    // Written in place, the '#' left between: the ledger keys every reference a plug-in takes
    // by its handle's label.
    std::string out(kind.size() + 1 + idSize, '#');
    kind.copy(out.data(), kind.size());
    std::copy_n(id, idSize, out.data() + kind.size() + 1);
    return out;
}

}  // namespace aihost::handles
