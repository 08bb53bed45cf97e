#include <aihost/handles.h>

#include <mutex>
#include <stdexcept>
#include <vector>

namespace aihost::handles {

namespace {

struct Kinds {
    std::mutex mutex;
    std::vector<std::string> names{""};  // kind 0 is never used
    std::vector<std::uint64_t> counters{0};
};

Kinds& kinds() {
    static Kinds k;
    return k;
}

}  // namespace

std::uint8_t kindFor(std::string_view name) {
    Kinds& k = kinds();
    std::lock_guard lock(k.mutex);
    for (std::size_t i = 1; i < k.names.size(); ++i)
        if (k.names[i] == name) return static_cast<std::uint8_t>(i);
    if (k.names.size() > 255) throw std::length_error("aihost: too many handle kinds");
    k.names.emplace_back(name);
    k.counters.push_back(0);
    return static_cast<std::uint8_t>(k.names.size() - 1);
}

std::string kindName(std::uint8_t kind) {
    Kinds& k = kinds();
    std::lock_guard lock(k.mutex);
    return kind < k.names.size() ? k.names[kind] : std::string();
}

std::uint64_t nextId(std::uint8_t kind) {
    Kinds& k = kinds();
    std::lock_guard lock(k.mutex);
    if (kind == 0 || kind >= k.counters.size()) throw std::out_of_range("aihost: unknown handle kind");
    return ++k.counters[kind];
}

std::string label(const void* handle) {
    if (!handle) return "null";
    const std::uint64_t v = value(handle);
    if (!isHandle(v)) return "ptr";
    std::string name = kindName(kindOf(v));
    if (name.empty()) name = "handle";
    return name + "#" + std::to_string(idOf(v));
}

}  // namespace aihost::handles
