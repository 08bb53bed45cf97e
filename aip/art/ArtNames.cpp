#include "aip/art/ArtNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>

#include "aip/PluginGlobals.h"
#include "core/utils/Strings.h"

namespace zel::aip {

namespace {

// The characters an escaped name may not hold as they are, besides digits, "_" and " ".
const std::uint32_t kEscapedCharacters[] = {
    // ASCII punctuation (colon and low line excepted).
    0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x60, 0x7B, 0x7C, 0x7D, 0x7E,
    // Latin-1 signs.
    0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAE, 0xAF,
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
    0xD7, 0xF7,
    // Spacing accents.
    0x2C6, 0x2C7, 0x2D8, 0x2D9, 0x2DA, 0x2DB, 0x2DC, 0x2DD,
    // Dashes, quotes and other typographic signs.
    0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022, 0x2026,
    0x2030, 0x2039, 0x203A, 0x2044, 0x20AC, 0x2122,
    // Mathematical signs, the lozenge, the private-use mark and two ligatures.
    0x2202, 0x2206, 0x220F, 0x2211, 0x221A, 0x221E, 0x222B, 0x2248, 0x2260, 0x2264, 0x2265, 0x25CA,
    0xF8FF, 0xFB01, 0xFB02,
};
static_assert(sizeof kEscapedCharacters / sizeof kEscapedCharacters[0] == 103);

std::string utf8Of(std::uint32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string escapeOf(std::uint32_t c) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(c));
    return std::string("_x") + hex + "_";
}

// The table, built on first use; null without the implementation globals.
const utils::Map<std::string, std::string>* escapes() {
    buildArtNameEscapes();
    PluginGlobals* globals = PluginGlobals::existing();
    return globals != nullptr ? globals->artNameEscapes : nullptr;
}


std::string digitEscape(char digit) { return escapeOf(static_cast<unsigned char>(digit)); }

// The character an escape of the encoding stands for: a digit, the low line or a character
// of the table; none for any other text.
std::optional<std::string> unescaped(const std::string& escape) {
    unsigned value = 0;
    if (escape.size() < 4 || escape.size() > 8) return std::nullopt;
    for (std::size_t k = 2; k + 1 < escape.size(); ++k) {
        const char c = escape[k];
        const bool digit = c >= '0' && c <= '9', upper = c >= 'A' && c <= 'F';
        if (!digit && !upper) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit ? c - '0' : c - 'A' + 10);
    }
    if (escapeOf(value) != escape) return std::nullopt;  // upper case, no leading zeros
    const bool known = (value >= '0' && value <= '9') || value == '_' ||
                       std::find(std::begin(kEscapedCharacters), std::end(kEscapedCharacters), value) !=
                           std::end(kEscapedCharacters);
    if (!known) return std::nullopt;
    return utf8Of(value);
}

// True when no step of the encoding can change the name: every step looks for "_", " ", a
// digit or a character of the table, and the table's characters are ASCII punctuation or
// not ASCII at all. Most names (letters only) skip the passes this way.
bool encodingKeeps(const std::string& name) {
    for (const char byte : name) {
        const auto c = static_cast<unsigned char>(byte);
        if (c >= 0x80 || c == '_' || c == ' ' || (c >= '0' && c <= '9')) return false;
        for (std::uint32_t escaped : kEscapedCharacters) {
            if (escaped == c) return false;
        }
    }
    return true;
}

}  // namespace

void buildArtNameEscapes() {
    PluginGlobals* globals = PluginGlobals::existing();
    if (globals == nullptr || globals->artNameEscapes != nullptr) return;
    auto* table = new utils::Map<std::string, std::string>;
    for (std::uint32_t c : kEscapedCharacters) table->insert(utf8Of(c), escapeOf(c));
    globals->artNameEscapes = table;
}

// One pass, a character at a time: "_" by "_x5F_", a space by "_", a digit and a character
// of the table by their escapes, anything else as it is. Replacing one text after another
// over the whole name, as a pass per step would, lets a later step match across what
// earlier ones wrote ("_5x5F_" would lose its "x5F").
std::string encodeArtName(const std::string& name) {
    const utils::Map<std::string, std::string>* table = escapes();
    if (table == nullptr || name.empty()) return {};
    if (encodingKeeps(name)) return name;
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        const char c = name[i];
        if (c == '_') {
            out += "_x5F_";
        } else if (c == ' ') {
            out += '_';
        } else if (c >= '0' && c <= '9') {
            out += digitEscape(c);
        } else {
            // The table's keys are whole UTF-8 characters of one to three bytes.
            bool escaped = false;
            for (std::size_t length = 1; length <= 3 && i + length <= name.size() && !escaped; ++length) {
                std::string escape;
                if (table->find(name.substr(i, length), escape)) {
                    out += escape;
                    i += length;
                    escaped = true;
                }
            }
            if (escaped) continue;
            out += c;
        }
        ++i;
    }
    return out;
}

// One pass from the left, taking each escape the encoding writes (a digit, the low line or
// a character of the table) as a whole. Replacing escape by escape over the whole text, as
// a pass per escape would, also matches text that straddles two escapes: "_xBF_" encodes
// as "_x5F_xBF_x5F_", whose middle reads as the escape of "¿".
std::string decodeArtName(const std::string& name) {
    const utils::Map<std::string, std::string>* table = escapes();
    if (table == nullptr) return {};
    if (name.find("_x") == std::string::npos) return name;  // every escape begins so
    std::string out;
    std::size_t i = 0;
    while (i < name.size()) {
        const std::size_t close = name.compare(i, 2, "_x") == 0 ? name.find('_', i + 2) : std::string::npos;
        if (close != std::string::npos) {
            if (const std::optional<std::string> character = unescaped(name.substr(i, close + 1 - i))) {
                out += *character;
                i = close + 1;
                continue;
            }
        }
        out += name[i++];
    }
    return out;
}

}  // namespace zel::aip
