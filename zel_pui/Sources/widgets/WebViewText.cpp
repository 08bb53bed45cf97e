/*
 * scriptCallText strips the name with removeAll and quotes each argument with jsonString.
 * jsonString works byte by byte on UTF-8, so multi-byte characters pass through unchanged unless
 * they are U+2028 or U+2029. navigableAddress and scriptResultText are independent string checks.
 */
#include "zel_pui/Sources/widgets/WebViewText.h"

#include <cstdio>

namespace zel::pui {

namespace {

void removeAll(std::string& text, const std::string& part) {
    // Each match is erased and the search goes on from the erase position. Example: "run()"
    // becomes "run".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// A JSON string literal of UTF-8 text. The bytes of U+2028 and U+2029 end a line in
// script source, so they are escaped as well.
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Read as unsigned, so bytes from 0x80 up compare as their values and not as negatives.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else if (c == 0xe2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xa8 || static_cast<unsigned char>(text[i + 2]) == 0xa9)) {
            out += static_cast<unsigned char>(text[i + 2]) == 0xa8 ? "\\u2028" : "\\u2029";
            // Skips the two continuation bytes already written as the escape.
            i += 2;
        } else {
            // Every other byte, including the rest of any multi-byte character, is copied
            // unchanged.
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

std::wstring navigableAddress(const std::wstring& address) {
    // "://" anywhere in the text counts, so any scheme is kept.
    if (address.find(L"://") != std::wstring::npos || address == L"about:blank") return address;
    if (address.size() >= 2 && address[1] == L':') return L"file://" + address;
    return L"http://" + address;
}

std::string scriptCallText(const std::string& name, const std::vector<std::string>& arguments) {
    std::string call = name;
    removeAll(call, "()");
    call += "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Example: name "f" with arguments a and b"c gives f("a", "b\"c").
        if (i > 0) call += ", ";
        call += jsonString(arguments[i]);
    }
    return call + ")";
}

std::string scriptResultText(std::string json) {
    // Example: "ok" in quotes becomes ok. A lone quote is emptied by the first erase, and the
    // second check then sees an empty string.
    if (!json.empty() && json.front() == '"') json.erase(0, 1);
    if (!json.empty() && json.back() == '"') json.pop_back();
    return json;
}

}  // namespace zel::pui
