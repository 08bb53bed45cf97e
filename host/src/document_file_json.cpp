// The checked reading of document-file values shared by the reader's parts: each names the
// place of the value in the file when it is not what was expected.
#include "document_file_json.h"

#include <algorithm>

#include <aihost/document_file.h>

namespace aihost::docjson {

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw DocumentFileError(where + ": " + what);
}

std::string at(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string at(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

namespace {

const char* kindOf(const json& v) {
    switch (v.type()) {
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "a text";
    case json::value_t::boolean: return "true or false";
    case json::value_t::null: return "null";
    default: return "a number";
    }
}

}  // namespace

[[noreturn]] void expected(const std::string& where, const std::string& what, const json& found) {
    fail(where.empty() ? "document" : where, "expected " + what + ", found " + kindOf(found));
}

// An object, with only the keys given.
const json& object(const json& v, const std::string& path, const std::vector<std::string_view>& keys) {
    if (!v.is_object()) expected(path, "an object", v);
    for (const auto& [key, value] : v.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) fail(at(path, key), "not a known key here");
    return v;
}

const json* optional(const json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const json& required(const json& object, const std::string& path, std::string_view key) {
    const json* v = optional(object, key);
    if (!v) fail(at(path, key), "missing");
    return *v;
}

const json& array(const json& v, const std::string& where) {
    if (!v.is_array()) expected(where, "an array", v);
    return v;
}

std::string text(const json& v, const std::string& where) {
    if (!v.is_string()) expected(where, "a text", v);
    return v.get<std::string>();
}

bool flag(const json& v, const std::string& where) {
    if (!v.is_boolean()) expected(where, "true or false", v);
    return v.get<bool>();
}

AIReal number(const json& v, const std::string& where) {
    if (!v.is_number()) expected(where, "a number", v);
    return v.get<AIReal>();
}

AIReal numberFrom(const json& v, const std::string& where, AIReal low, AIReal high, const std::string& range) {
    const AIReal n = number(v, where);
    if (!(n >= low && n <= high)) fail(where, "expected a number " + range);
    return n;
}

std::int64_t whole(const json& v, const std::string& where, std::int64_t low, std::int64_t high) {
    if (!v.is_number_integer() || v.get<std::int64_t>() < low || v.get<std::int64_t>() > high ||
        (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(high)))
        fail(where, "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return v.get<std::int64_t>();
}

AIRealPoint point(const json& v, const std::string& where) {
    const auto n = numbers<2>(v, where);
    return {n[0], n[1]};
}

Color color(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 3) fail(where, "expected an array of 3 numbers (red, green, blue)");
    Color c;
    c.red = numberFrom(v[0], at(where, 0), 0, 1, "from 0 to 1");
    c.green = numberFrom(v[1], at(where, 1), 0, 1, "from 0 to 1");
    c.blue = numberFrom(v[2], at(where, 2), 0, 1, "from 0 to 1");
    return c;
}

}  // namespace aihost::docjson
