/*
 * Converts text between UTF-8 and UTF-16 through the Windows converters, encodes and decodes
 * padded base64, and offers string helpers for numbers, ASCII case, search, replacement and
 * trimming. The base64 decoder reads one lazily built table mapping alphabet bytes to their
 * six-bit values; the case mappers walk UTF-8 by lead byte so only single-byte ASCII is changed.
 */
#include "core/utils/Strings.h"

#include <windows.h>

#include <cstring>
#include <sstream>
#include <vector>

namespace zel::utils {

std::wstring utf8ToWide(const std::string& text) {
    if (text.empty()) return {};
    // Length -1 makes the converter read up to the NUL and count it in the result, so needed
    // includes the terminator.
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (needed <= 0) return {};
    std::vector<WCHAR> buffer(static_cast<std::size_t>(needed) + 1, 0);
    if (MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, buffer.data(), needed) <= 0) return {};
    // Read as a NUL-terminated string, so the terminator the converter wrote is not kept.
    return std::wstring(buffer.data());
}

std::string wideToUtf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return {};
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1, 0);
    if (WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, buffer.data(), needed, nullptr, nullptr) <= 0) return {};
    return std::string(buffer.data());
}

namespace {

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct DecodeTable {
    unsigned char values[256];
    DecodeTable() {
        // 0xFF marks every byte outside the alphabet; alphabet bytes then get their positions 0 to
        // 63.
        std::memset(values, 0xFF, sizeof values);
        for (unsigned char i = 0; i < 64; ++i) values[static_cast<unsigned char>(kBase64Alphabet[i])] = i;
    }
};

const DecodeTable& decodeTable() {
    static const DecodeTable table;
    return table;
}

bool isBase64Space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Packs four six-bit values into three bytes and appends the first count of them.
void appendDecodedGroup(std::string& out, const unsigned char (&v)[4], int count) {
    const unsigned char bytes[3] = {
        static_cast<unsigned char>((v[0] << 2) | (v[1] >> 4)),
        static_cast<unsigned char>(((v[1] & 15) << 4) | (v[2] >> 2)),
        static_cast<unsigned char>(((v[2] & 3) << 6) | v[3]),
    };
    out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
}

// How many '=' end the text, passing over trailing white space; at most three.
int trailingPadding(const std::string& text) {
    int count = 0;
    // Stops at the first byte that is neither '=' nor white space, or once three '=' are counted;
    // e.g. "QQ==\n" gives 2.
    for (std::size_t i = text.size(); i > 0 && count < 3; --i) {
        const char c = text[i - 1];
        if (c == '=') {
            ++count;
        } else if (!isBase64Space(c)) {
            break;
        }
    }
    return count;
}

template <class T>
std::string streamed(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

template <int (*Map)(int)>
std::string mapAsciiBytes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Bytes below 0xC2 are single bytes: ASCII is mapped, 0x80 to 0xC1 are copied unchanged.
        if (lead < 0xC2) {
            out.push_back(static_cast<char>(lead < 0x80 ? Map(lead) : lead));
            ++i;
            continue;
        }
        // Sequence length from the lead byte: up to 0xDF two, up to 0xEF three, anything higher
        // four; continuation bytes are copied without checking.
        const std::size_t length = lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : 4;
        // A sequence cut off by the end of the text is copied as far as it goes.
        const std::size_t available = std::min(length, text.size() - i);
        out.append(text, i, available);
        i += available;
    }
    return out;
}

int asciiLower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
int asciiUpper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// What trim strips.
const char kSpace[] = " \t\v\r\n\f";

}  // namespace

std::string base64Encode(const std::string& bytes) {
    std::string out;
    // Every started three-byte group yields four characters, e.g. 4 bytes reserve 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t real = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group <<= 8;
            if (k < real) group |= static_cast<unsigned char>(bytes[i + k]);
        }
        // Writes real + 1 characters: one byte gives two, two give three, three give four; padding
        // then fills to a multiple of four.
        for (std::size_t k = 0; k <= real; ++k) out.push_back(kBase64Alphabet[(group >> (18 - 6 * k)) & 63]);
    }
    while (out.size() % 4 != 0) out.push_back('=');
    return out;
}

std::string base64Decode(const std::string& text) {
    const DecodeTable& table = decodeTable();
    std::string out;
    unsigned char group[4];
    int filled = 0;
    for (char c : text) {
        // Everything after the first '=' is ignored, later groups included.
        if (c == '=') break;
        group[filled++] = table.values[static_cast<unsigned char>(c)];
        if (filled == 4) {
            appendDecodedGroup(out, group, 3);
            filled = 0;
        }
    }
    // A partial last group is decoded by the padding count: "QQ==" holds two values and two '=',
    // so one byte; "QUI=" holds three values and one '=', so two bytes.
    if (filled > 0) {
        for (int k = filled; k < 4; ++k) group[k] = 0xFF;
        const int count = std::min(3 - trailingPadding(text), 2);
        if (count > 0) appendDecodedGroup(out, group, count);
    }
    return out;
}

std::string doubleToString(double value) { return streamed(value); }
std::string intToString(std::int32_t value) { return streamed(value); }
std::string int64ToString(std::int64_t value) { return streamed(value); }

std::string toLowerUtf8(const std::string& text) { return mapAsciiBytes<asciiLower>(text); }
std::string toUpperUtf8(const std::string& text) { return mapAsciiBytes<asciiUpper>(text); }

// Built piece by piece: replacing inside the text would move its whole tail at each match.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement) {
    // An empty search would match everywhere, so the text is returned unchanged.
    if (search.empty()) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    for (std::size_t found = text.find(search); found != std::string::npos; found = text.find(search, position)) {
        out.append(text, position, found - position);
        out += replacement;
        // Resumes after the match; e.g. replacing "aa" in "aaa" makes one replacement and keeps
        // the last "a".
        position = found + search.size();
    }
    out.append(text, position, std::string::npos);
    return out;
}

std::int32_t countOccurrences(const std::string& text, const std::string& search) {
    if (search.empty()) return 0;
    std::int32_t count = 0;
    // Resumes one byte after each match start, which is what lets occurrences overlap.
    for (std::size_t found = text.find(search); found != std::string::npos; found = text.find(search, found + 1)) {
        ++count;
    }
    return count;
}

std::string trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kSpace);
    // Empty or all white space: there is no last non-space character, so empty is returned before
    // last is computed.
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

bool isBlank(std::string_view text) { return text.find_first_not_of(kSpace) == std::string_view::npos; }

std::string stringFromCString(const char* text) { return text == nullptr ? std::string() : std::string(text); }

// source must not be null, since strlen reads it directly; the copy includes the NUL and the
// answer is always true.
bool duplicateCString(const char* source, char*& copy) {
    const std::size_t length = std::strlen(source);
    copy = new char[length + 1];
    std::memcpy(copy, source, length + 1);
    return true;
}

}  // namespace zel::utils
