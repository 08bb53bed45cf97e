// The checked reading of document-file values: a value of the wrong kind or out of its
// range throws DocumentFileError naming its place (`layers[1].art[0].anchors`) and what was
// expected there.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <aihost/art.h>

#include "document_file_events.h"

namespace aihost::docjson {

using nlohmann::json;

[[noreturn]] void fail(const std::string& where, const std::string& what);

// The place of a member and of an element under `path`.
std::string at(const std::string& path, std::string_view key);
std::string at(const std::string& path, std::size_t index);

// Each reading below takes a value as nlohmann's tree holds it or as its events hold it
// (document_file_events.h), which answer alike.

template <class Value>
const char* kindOf(const Value& v) {
    if (v.is_object()) return "an object";
    if (v.is_array()) return "an array";
    if (v.is_string()) return "a text";
    if (v.is_boolean()) return "true or false";
    if (v.is_null()) return "null";
    return "a number";
}

template <class Value>
[[noreturn]] void expected(const std::string& where, const std::string& what, const Value& found) {
    fail(where.empty() ? "document" : where, "expected " + what + ", found " + kindOf(found));
}

inline const json* optional(const json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
inline const Event* optional(const Event& object, std::string_view key) { return object.find(key); }

// An object, with only the keys given.
template <class Value>
const Value& object(const Value& v, const std::string& path, const std::vector<std::string_view>& keys) {
    if (!v.is_object()) expected(path, "an object", v);
    const auto check = [&](const std::string& key) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) fail(at(path, key), "not a known key here");
    };
    if constexpr (std::is_same_v<Value, Event>)
        for (const Event& member : v) check(member.key());
    else
        for (const auto& [key, value] : v.items()) check(key);
    return v;
}

template <class Value>
const Value& required(const Value& object, const std::string& path, std::string_view key) {
    const Value* v = optional(object, key);
    if (!v) fail(at(path, key), "missing");
    return *v;
}

template <class Value>
const Value& array(const Value& v, const std::string& where) {
    if (!v.is_array()) expected(where, "an array", v);
    return v;
}

template <class Value>
std::string text(const Value& v, const std::string& where) {
    if (!v.is_string()) expected(where, "a text", v);
    return v.template get<std::string>();
}

template <class Value>
bool flag(const Value& v, const std::string& where) {
    if (!v.is_boolean()) expected(where, "true or false", v);
    return v.template get<bool>();
}

template <class Value>
AIReal number(const Value& v, const std::string& where) {
    if (!v.is_number()) expected(where, "a number", v);
    return v.template get<AIReal>();
}

template <class Value>
AIReal numberFrom(const Value& v, const std::string& where, AIReal low, AIReal high, const std::string& range) {
    const AIReal n = number(v, where);
    if (!(n >= low && n <= high)) fail(where, "expected a number " + range);
    return n;
}

template <class Value>
std::int64_t whole(const Value& v, const std::string& where, std::int64_t low, std::int64_t high) {
    if (!v.is_number_integer() || v.template get<std::int64_t>() < low || v.template get<std::int64_t>() > high ||
        (v.is_number_unsigned() && v.template get<std::uint64_t>() > static_cast<std::uint64_t>(high)))
        fail(where, "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return v.template get<std::int64_t>();
}

// A fixed number of numbers.
template <std::size_t N, class Value>
std::array<AIReal, N> numbers(const Value& v, const std::string& where) {
    if (!v.is_array() || v.size() != N) fail(where, "expected an array of " + std::to_string(N) + " numbers");
    std::array<AIReal, N> out{};
    std::size_t i = 0;
    for (const Value& n : v) {
        out[i] = number(n, at(where, i));
        ++i;
    }
    return out;
}

template <class Value>
AIRealPoint point(const Value& v, const std::string& where) {
    const auto n = numbers<2>(v, where);
    return {n[0], n[1]};
}

// An RGB colour of three numbers from 0 to 1.
Color color(const json& v, const std::string& where);

}  // namespace aihost::docjson
