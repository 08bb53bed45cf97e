// The escaped XML-id form of art names, both ways.
#include <aihost/art_names.h>

#include <cstdio>
#include <vector>

#include <aihost/utf.h>

namespace aihost {

namespace {

bool inRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

// XML's NameStartChar, without ':' (an id holds none) and without the characters outside
// the BMP, which the host stores escaped.
bool isIdStart(char32_t c) {
    return inRange(c, 'A', 'Z') || inRange(c, 'a', 'z') || inRange(c, 0xC0, 0xD6) || inRange(c, 0xD8, 0xF6) ||
           inRange(c, 0xF8, 0x2FF) || inRange(c, 0x370, 0x37D) || inRange(c, 0x37F, 0x1FFF) ||
           inRange(c, 0x200C, 0x200D) || inRange(c, 0x2070, 0x218F) || inRange(c, 0x2C00, 0x2FEF) ||
           inRange(c, 0x3001, 0xD7FF) || inRange(c, 0xF900, 0xFDCF) || inRange(c, 0xFDF0, 0xFFFD);
}

bool isIdChar(char32_t c) {
    return isIdStart(c) || inRange(c, '0', '9') || c == '-' || c == '.' || c == 0xB7 || inRange(c, 0x300, 0x36F) ||
           inRange(c, 0x203F, 0x2040);
}

bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || inRange(c, 0x20, 0xD7FF) || inRange(c, 0xE000, 0xFFFD) ||
           inRange(c, 0x10000, 0x10FFFF);
}

void appendEscape(std::string& out, char16_t unit) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "_x%04X_", static_cast<unsigned>(unit));
    out += buffer;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Escapes carry one to six hex digits: the host writes four, plug-ins write the code point
// without leading zeros (`_x35_`), and both must read back as the character.
constexpr std::size_t kMaxEscapeDigits = 6;
constexpr std::size_t kMaxEscapeLength = kMaxEscapeDigits + 3;

struct Escape {
    char32_t value;
    std::size_t length;
};

// The escape `_x<hex>_` at `at`, or none.
std::optional<Escape> escapeAt(std::string_view s, std::size_t at) {
    if (at + 4 > s.size() || s[at] != '_' || s[at + 1] != 'x') return std::nullopt;
    char32_t value = 0;
    std::size_t i = at + 2;
    for (; i < s.size() && i - (at + 2) <= kMaxEscapeDigits; ++i) {
        if (s[i] == '_') break;
        const int digit = hexValue(s[i]);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    const std::size_t digits = i - (at + 2);
    if (i >= s.size() || s[i] != '_' || digits == 0 || digits > kMaxEscapeDigits) return std::nullopt;
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (!surrogate && !isXmlChar(value)) return std::nullopt;
    return Escape{value, digits + 3};
}

bool isHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::optional<std::string> encodeArtName(std::string_view readable) {
    if (readable.empty() || !utf::isWellFormedUtf8(readable)) return std::nullopt;
    // Each character's stored form first: a space is `_` unless what follows would then
    // read as an escape (a space before "x0041_" would come back as "A").
    std::vector<std::string> pieces;
    bool first = true;
    for (const char32_t c : utf::decodeUtf8(readable)) {
        if (!isXmlChar(c)) return std::nullopt;
        std::string piece;
        if (c == ' ') {
            piece = "_";
        } else if (first ? isIdStart(c) : isIdChar(c)) {
            piece = utf::encodeUtf8(std::u32string_view(&c, 1));
        } else {
            for (const char16_t unit : utf::encodeUtf16(std::u32string_view(&c, 1))) appendEscape(piece, unit);
        }
        pieces.push_back(std::move(piece));
        first = false;
    }
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] == "_") {
            std::string ahead = "_";
            for (std::size_t j = i + 1; j < pieces.size() && ahead.size() < kMaxEscapeLength; ++j) ahead += pieces[j];
            if (escapeAt(ahead, 0)) {
                appendEscape(out, u' ');
                continue;
            }
        }
        out += pieces[i];
    }
    return out;
}

std::string decodeArtName(std::string_view stored) {
    std::u32string out;
    // Escapes are ASCII, so they are found in the bytes; other characters pass through whole.
    std::size_t i = 0;
    while (i < stored.size()) {
        if (stored[i] != '_') {
            std::size_t end = i + 1;
            while (end < stored.size() && stored[end] != '_') ++end;
            out += utf::decodeUtf8(stored.substr(i, end - i));
            i = end;
            continue;
        }
        const std::optional<Escape> escape = escapeAt(stored, i);
        if (!escape) {
            out += U' ';
            ++i;
            continue;
        }
        i += escape->length;
        if (isHighSurrogate(escape->value)) {
            const std::optional<Escape> low = escapeAt(stored, i);
            if (low && isLowSurrogate(low->value)) {
                out += 0x10000 + ((escape->value - 0xD800) << 10) + (low->value - 0xDC00);
                i += low->length;
                continue;
            }
        }
        const bool lone = isHighSurrogate(escape->value) || isLowSurrogate(escape->value);
        out += lone ? U'\uFFFD' : escape->value;
    }
    return utf::encodeUtf8(out);
}

}  // namespace aihost
