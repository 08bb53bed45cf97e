// A JSON value held as the parser's events (see document_file_events.h).
#include "document_file_events.h"

namespace aihost::docjson {

// Walks from the first element, each step jumping over one whole element with all it holds: index
// 2 steps twice, so the cost grows with the index and with the sizes of the elements passed.
const Event& Event::operator[](std::size_t index) const {
    Iterator at = begin();
    for (; index > 0; --index) ++at;
    return *at;
}

// The scan goes on past a match, so a key given twice answers with its last value, as the nlohmann
// tree parsed from the same text would.
const Event* Event::find(std::string_view key) const {
    const Event* found = nullptr;
    for (const Event& member : *this)
        if (member.text_ == key) found = &member.value();
    return found;
}

void Events::clear() {
    events_.clear();
    open_.clear();
}

// A key does not count toward the open array or object; only the value after it does, so an object
// of two members has size 2.
Event& Events::add(Event::Kind kind) {
    if (!open_.empty() && kind != Event::Kind::Key) ++events_[open_.back()].size_;
    Event& event = events_.emplace_back();
    event.kind_ = kind;
    return event;
}

void Events::close() {
    Event& closed = events_[open_.back()];
    open_.pop_back();
    // The span runs from the closed event to the end of the row: an object at index 3, closed when
    // 8 events are recorded, spans 5, itself and the four it holds.
    closed.span_ = events_.size() - static_cast<std::size_t>(&closed - events_.data());
}

nlohmann::json toJson(const Event& v) {
    using nlohmann::json;
    if (v.is_object()) {
        json out = json::object();
        for (const Event& member : v) out[member.key()] = toJson(member.value());
        return out;
    }
    if (v.is_array()) {
        json out = json::array();
        for (const Event& element : v) out.push_back(toJson(element));
        return out;
    }
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>();
    // Unsigned is tested before integer because is_number_integer is true for both kinds, and an
    // unsigned value above the int64 range would be lost.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number()) return v.get<AIReal>();
    return nullptr;
}

}  // namespace aihost::docjson
