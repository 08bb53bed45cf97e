// The checked reading of document-file values: a value of the wrong kind or out of its
// range throws DocumentFileError naming its place (`layers[1].art[0].anchors`) and what was
// expected there.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <aihost/art.h>

namespace aihost::docjson {

using nlohmann::json;

[[noreturn]] void fail(const std::string& where, const std::string& what);
[[noreturn]] void expected(const std::string& where, const std::string& what, const json& found);

// The place of a member and of an element under `path`.
std::string at(const std::string& path, std::string_view key);
std::string at(const std::string& path, std::size_t index);

// An object, with only the keys given.
const json& object(const json& v, const std::string& path, const std::vector<std::string_view>& keys);
const json* optional(const json& object, std::string_view key);
const json& required(const json& object, const std::string& path, std::string_view key);
const json& array(const json& v, const std::string& where);
std::string text(const json& v, const std::string& where);
bool flag(const json& v, const std::string& where);
AIReal number(const json& v, const std::string& where);
AIReal numberFrom(const json& v, const std::string& where, AIReal low, AIReal high, const std::string& range);
std::int64_t whole(const json& v, const std::string& where, std::int64_t low, std::int64_t high);
AIRealPoint point(const json& v, const std::string& where);
// An RGB colour of three numbers from 0 to 1.
Color color(const json& v, const std::string& where);

// A fixed number of numbers.
template <std::size_t N>
std::array<AIReal, N> numbers(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != N) fail(where, "expected an array of " + std::to_string(N) + " numbers");
    std::array<AIReal, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = number(v[i], at(where, i));
    return out;
}

}  // namespace aihost::docjson
