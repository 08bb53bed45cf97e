/*
 * Converts among UTF-8, UTF-16, UTF-32 and wide strings, with UTF-32 as the pivot of every
 * conversion. Decoding replaces ill-formed input with kReplacement: one per maximal subpart in
 * UTF-8 and one per lone surrogate in UTF-16. Encoding replaces values that are not scalars. quote
 * builds an escaped, double-quoted form that keeps well-formed multibyte UTF-8 as it is.
 */
#include <aihost/utf.h>

#include <cstdio>

namespace aihost::utf {

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i] (1 to 4), or 0 when the
// bytes there start no well-formed sequence; *maximal is then the length of the
// maximal subpart to replace by one U+FFFD.
std::size_t utf8Sequence(std::string_view s, std::size_t i, char32_t* out, std::size_t* maximal) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    *maximal = 1;
    if (c < 0x80) {
        *out = c;
        return 1;
    }
    std::size_t len;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;
    // Leads 0xC0, 0xC1 and 0xF5–0xFF, as well as continuation bytes, fall to the else branch and
    // start no sequence.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
        // These narrowed second-byte ranges reject overlong forms (E0, F0), surrogates (ED) and
        // values above U+10FFFF (F4).
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // maximal grows with each accepted continuation byte. On failure it counts the lead plus the
    // continuations that were valid so far. Example: E2 82 'A' returns 0 with maximal 2, so one
    // replacement is made and then 'A' is decoded.
    for (std::size_t k = 1; k < len; ++k) {
        if (i + k >= s.size()) return 0;
        const unsigned char t = b(i + k);
        const unsigned char l = k == 1 ? lo : 0x80;
        const unsigned char h = k == 1 ? hi : 0xBF;
        if (t < l || t > h) return 0;
        cp = (cp << 6) | (t & 0x3F);
        *maximal = k + 1;
    }
    *out = cp;
    return len;
}

// Surrogates and values above 0x10FFFF are written as kReplacement.
void appendUtf8(std::string& out, char32_t c) {
    if (!isScalar(c)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Each step advances at least one byte, so the loop always ends.
std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t c = 0;
        std::size_t maximal = 1;
        const std::size_t n = utf8Sequence(bytes, i, &c, &maximal);
        if (n == 0) {
            out += kReplacement;
            i += maximal;
        } else {
            out += c;
            i += n;
        }
    }
    return out;
}

// A high surrogate directly followed by a low one is combined; any other surrogate unit becomes
// kReplacement. Example: D83D DE00 gives 0x1F600.
std::u32string decodeUtf16(const std::uint16_t* units, std::size_t count) {
    std::u32string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            out += 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += kReplacement;
        } else {
            out += u;
        }
    }
    return out;
}

std::u32string decodeUtf16(std::u16string_view units) {
    return decodeUtf16(reinterpret_cast<const std::uint16_t*>(units.data()), units.size());
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

// Example: 0x1F600 becomes 0x0F600 after subtracting 0x10000, giving D83D DE00.
std::u16string encodeUtf16(std::u32string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (!isScalar(c)) c = kReplacement;
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view units) { return encodeUtf8(decodeUtf16(units)); }

std::u16string utf8ToUtf16(std::string_view bytes) { return encodeUtf16(decodeUtf8(bytes)); }

// Each UTF-16 unit is copied into one wchar_t.
std::wstring utf8ToWide(std::string_view bytes) {
    const std::u16string units = utf8ToUtf16(bytes);
    return std::wstring(units.begin(), units.end());
}

std::string wideToUtf8(std::wstring_view units) {
    std::u16string u16;
    u16.reserve(units.size());
    // Only the low 16 bits of each wchar_t are kept.
    for (wchar_t w : units) u16 += static_cast<char16_t>(static_cast<std::uint32_t>(w) & 0xFFFF);
    return utf16ToUtf8(u16);
}

// A round trip changes any ill-formed input through replacement, so only well-formed bytes compare
// equal.
bool isWellFormedUtf8(std::string_view bytes) { return encodeUtf8(decodeUtf8(bytes)) == bytes; }

std::string quote(std::string_view bytes) {
    std::string out = "\"";
    std::size_t i = 0;
    char hex[8];
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            out += "\\n";
            ++i;
        } else if (c == '\r') {
            out += "\\r";
            ++i;
        } else if (c == '\t') {
            out += "\\t";
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else {
            char32_t cp;
            std::size_t maximal;
            const std::size_t n = utf8Sequence(bytes, i, &cp, &maximal);
            // Each byte of an ill-formed sequence is escaped alone, and the next byte is examined
            // afresh.
            if (n == 0) {
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
                ++i;
            } else {
                out.append(bytes.substr(i, n));
                i += n;
            }
        }
    }
    out += '"';
    return out;
}

}  // namespace aihost::utf
