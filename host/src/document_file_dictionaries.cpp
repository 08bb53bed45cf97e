// Reading and writing the dictionaries of document files.
#include "document_file_dictionaries.h"

#include <cstdio>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>

#include <aihost/document_file.h>

namespace aihost {

namespace {

using nlohmann::json;

// The file's name for each entry kind; readEntry looks kinds up by name and entryJson looks names
// up by kind.
constexpr std::pair<EntryKind, std::string_view> kKindNames[] = {
    {EntryKind::Integer, "integer"}, {EntryKind::Boolean, "boolean"},
    {EntryKind::Real, "real"},       {EntryKind::String, "string"},
    {EntryKind::Dictionary, "dictionary"}, {EntryKind::Array, "array"},
    {EntryKind::Binary, "binary"},   {EntryKind::Uid, "uid"},
    {EntryKind::UidRef, "uidref"},   {EntryKind::UnicodeString, "unicode string"},
    {EntryKind::ArtStyle, "art style"},
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw DocumentFileError(where + ": " + what);
}

// Two lowercase digits per byte, so a byte of value 10 becomes "0a".
std::string hexText(std::string_view bytes) {
    std::string out;
    char buffer[3];
    for (const char byte : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x", static_cast<unsigned>(static_cast<unsigned char>(byte)));
        out += buffer;
    }
    return out;
}

// The bytes of an even number of hexadecimal digits; none when the text is not that.
std::optional<std::string> hexBytes(const json& v) {
    if (!v.is_string()) return std::nullopt;
    const std::string hex = v.get<std::string>();
    // Accepts either case and answers -1 for any character that is not a hexadecimal digit.
    const auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For example, "4F" gives 4 * 16 + 15 = 79.
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

EntrySpec readEntry(const json& v, const std::string& where) {
    // An entry must have exactly the members "type" and "value"; any extra member is refused.
    if (!v.is_object() || v.size() != 2 || !v.contains("type") || !v.contains("value"))
        fail(where, "expected an entry {\"type\": ..., \"value\": ...}");
    const json& type = v["type"];
    const json& value = v["value"];
    EntrySpec entry;
    bool known = false;
    for (const auto& [kind, name] : kKindNames)
        if (type.is_string() && type.get<std::string>() == name) {
            entry.kind = kind;
            known = true;
        }
    if (!known)
        fail(where + ".type", "expected an entry type (integer, boolean, real, string, unicode string, dictionary, "
                              "array, binary, uid, uidref, art style)");
    const std::string at = where + ".value";
    switch (entry.kind) {
    case EntryKind::Integer:
        // The unsigned test catches values too big for int64: 18446744073709551615 reads as -1
        // through get<int64_t> and would otherwise pass.
        if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max() ||
            (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()))
            fail(at, "expected a whole number from -2147483648 to 2147483647");
        entry.integer = static_cast<std::int32_t>(value.get<std::int64_t>());
        break;
    case EntryKind::Boolean:
        if (!value.is_boolean()) fail(at, "expected true or false");
        entry.boolean = value.get<bool>();
        break;
    case EntryKind::Real:
        // Any number is accepted, whole numbers included.
        if (!value.is_number()) fail(at, "expected a number");
        entry.real = value.get<AIReal>();
        break;
    case EntryKind::String:
    case EntryKind::UnicodeString:
        if (!value.is_string()) fail(at, "expected a text");
        entry.text = value.get<std::string>();
        break;
    case EntryKind::ArtStyle:
        // An empty name is refused because styles are found only by name.
        if (!value.is_string() || value.get<std::string>().empty()) fail(at, "expected the name of an art style");
        entry.text = value.get<std::string>();
        break;
    case EntryKind::Binary: {
        const std::optional<std::string> bytes = hexBytes(value);
        if (!bytes) fail(at, "expected an even number of hexadecimal digits");
        entry.text = *bytes;
        break;
    }
    case EntryKind::Uid:
    case EntryKind::UidRef: {
        const std::optional<std::string> bytes = hexBytes(value);
        // A uuid is 16 bytes, the only length accepted.
        if (!bytes || bytes->size() != 16) fail(at, "expected the 32 hexadecimal digits of an art's uuid");
        std::copy(bytes->begin(), bytes->end(), entry.art.begin());
        break;
    }
    case EntryKind::Dictionary: entry.dictionary = readDictionary(value, at); break;
    case EntryKind::Array:
        if (!value.is_array()) fail(at, "expected an array of entries");
        // Each item's error path names its index, as in "where.value[2]".
        for (std::size_t i = 0; i < value.size(); ++i) entry.array.push_back(readEntry(value[i], at + "[" + std::to_string(i) + "]"));
        break;
    }
    return entry;
}

json entryJson(const EntrySpec& entry) {
    // The switch covers every kind, so the value is always set.
    json value;
    switch (entry.kind) {
    case EntryKind::Integer: value = entry.integer; break;
    case EntryKind::Boolean: value = entry.boolean; break;
    case EntryKind::Real: value = entry.real; break;
    case EntryKind::String:
    case EntryKind::UnicodeString:
    case EntryKind::ArtStyle: value = entry.text; break;
    case EntryKind::Binary: value = hexText(entry.text); break;
    case EntryKind::Uid:
    case EntryKind::UidRef:
        value = hexText(std::string_view(reinterpret_cast<const char*>(entry.art.data()), entry.art.size()));
        break;
    case EntryKind::Dictionary: value = dictionaryJson(entry.dictionary); break;
    case EntryKind::Array:
        value = json::array();
        for (const EntrySpec& item : entry.array) value.push_back(entryJson(item));
        break;
    }
    std::string_view name;
    for (const auto& [kind, n] : kKindNames)
        if (kind == entry.kind) name = n;
    // Each entry is written as an object with its type name and its value.
    return {{"type", name}, {"value", value}};
}

}  // namespace

DictionarySpec readDictionary(const json& v, const std::string& where) {
    if (!v.is_object()) fail(where, "expected an object of entries");
    DictionarySpec dictionary;
    for (const auto& [key, entry] : v.items()) {
        // Error paths join keys with dots, so an empty key is refused.
        if (key.empty()) fail(where, "expected keys that are not empty");
        dictionary.emplace(key, readEntry(entry, where + "." + key));
    }
    return dictionary;
}

void eachArtStyleEntry(const DictionarySpec& dictionary, const std::string& where,
                       const std::function<void(const EntrySpec&, const std::string&)>& visit) {
    // Descends through nested dictionaries and arrays. Other kinds leave both empty, so walking
    // them costs nothing.
    const std::function<void(const EntrySpec&, const std::string&)> walk = [&](const EntrySpec& entry,
                                                                               const std::string& at) {
        // The path points at the entry's value, as in "where.key.value" or
        // "where.key.value.inner.value".
        if (entry.kind == EntryKind::ArtStyle) visit(entry, at + ".value");
        for (const auto& [key, inner] : entry.dictionary) walk(inner, at + ".value." + key);
        for (std::size_t i = 0; i < entry.array.size(); ++i) walk(entry.array[i], at + ".value[" + std::to_string(i) + "]");
    };
    for (const auto& [key, entry] : dictionary) walk(entry, where + "." + key);
}

json dictionaryJson(const DictionarySpec& dictionary) {
    json v = json::object();
    // Keys are written in the dictionary's order.
    for (const auto& [key, entry] : dictionary) v[key] = entryJson(entry);
    return v;
}

}  // namespace aihost
