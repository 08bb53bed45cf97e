#include "plugin/krv/VersionAnswer.h"

#include <charconv>
#include <cstddef>

namespace krv {

namespace {

constexpr std::size_t kMostShownBytes = 16;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDigitOrDot(char c) { return isDigit(c) || c == '.'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The end of an exponent ("e", an optional sign and digits) at `at`, within `last`; `at`
// itself when none starts there.
std::size_t exponentEnd(const std::string& body, std::size_t at, std::size_t last) {
    if (at >= body.size() || (body[at] != 'e' && body[at] != 'E')) return at;
    std::size_t end = at + 1;
    if (end < body.size() && (body[end] == '+' || body[end] == '-')) ++end;
    const std::size_t digits = end;
    while (end < body.size() && end < last && isDigit(body[end])) ++end;
    return end > digits ? end : at;
}

}  // namespace

std::optional<VersionAnswer> readVersionAnswer(const std::string& body) {
    std::size_t start = 0;
    while (start < body.size() && isSpace(body[start])) ++start;
    const bool negative = start < body.size() && body[start] == '-';
    if (negative) ++start;
    const std::size_t last = start + kMostShownBytes;
    std::size_t end = start;
    while (end < body.size() && end < last && isDigitOrDot(body[end])) ++end;
    end = exponentEnd(body, end, last);
    VersionAnswer answer;
    answer.shown = body.substr(start, end - start);
    const char* first = answer.shown.data();
    const char* stopAt = first + answer.shown.size();
    // "25.1.2" reads as 25.1, as a number is read from the start of a text; a number beyond
    // the range of doubles ("1e400", "1e-400") is no answer.
    const auto [stop, error] = std::from_chars(first, stopAt, answer.number, std::chars_format::general);
    if (error != std::errc() || stop == first) return std::nullopt;
    if (negative) answer.number = -answer.number;
    return answer;
}

}  // namespace krv
