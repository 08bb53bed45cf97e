/*
 * Turns a dictionary's JSON node into a form-encoded request body. Each member's value becomes
 * text by its JSON type, and then key and value are percent-encoded and joined with "=" and "&".
 * The node is held for the whole walk through its members, and members with a null value pointer
 * are skipped entirely.
 */
#include "zel_plat/Sources/http/FormBody.h"

#include <charconv>

#include "core/json/JsonText.h"
#include "core/json/HeldNode.h"
#include "zel_plat/Sources/prefs/PersistentDictionary.h"

namespace zel::plat {

namespace {

// This is the unreserved set of RFC 3986, so a space becomes "%20" rather than "+".
bool keptAsItIs(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

std::string numberText(const json::Node& number) {
    char text[32];
    const std::to_chars_result result =
        number.isReal() ? std::to_chars(text, text + sizeof text, number.doubleValue(), std::chars_format::general, 17)
                        : std::to_chars(text, text + sizeof text, number.integerValue());
    return std::string(text, result.ptr);
}

std::string valueText(const json::Node& value) {
    switch (value.type()) {
    case json::Bool: return value.boolValue() ? "1" : "0";
    case json::Number: return numberText(value);
    case json::String: return value.text();
    case json::Array:
    case json::Object: return json::write(&value, 0, 0);
    // A null, or any other type, gives an empty value, so its pair still appears as "key=".
    default: return {};
    }
}

}  // namespace

std::string percentEncode(const std::string& text) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsItIs(byte)) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            // Example: the byte 0xC3 becomes "%c3".
            encoded.push_back(kHexDigits[byte >> 4]);
            encoded.push_back(kHexDigits[byte & 0xF]);
        }
    }
    return encoded;
}

std::string formBody(const PersistentDictionary* fields) {
    std::string body;
    if (fields == nullptr) return body;
    const json::HeldNode node(fields->node());
    // A missing node, or one without members, leaves the body empty.
    const json::Node::Members* members = node ? node->members() : nullptr;
    if (members == nullptr) return body;
    for (const auto& [key, value] : *members) {
        if (value == nullptr) continue;
        if (!body.empty()) body.push_back('&');
        body += percentEncode(key);
        body.push_back('=');
        body += percentEncode(valueText(*value));
    }
    return body;
}

}  // namespace zel::plat
