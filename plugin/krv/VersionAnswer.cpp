#include "plugin/krv/VersionAnswer.h"

#include <charconv>
#include <cstddef>

namespace krv {

namespace {

constexpr std::size_t kMostShownBytes = 16;

bool isDigitOrDot(char c) { return (c >= '0' && c <= '9') || c == '.'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

std::optional<VersionAnswer> readVersionAnswer(const std::string& body) {
    std::size_t start = 0;
    while (start < body.size() && isSpace(body[start])) ++start;
    const bool negative = start < body.size() && body[start] == '-';
    if (negative) ++start;
    std::size_t end = start;
    while (end < body.size() && end - start < kMostShownBytes && isDigitOrDot(body[end])) ++end;
    VersionAnswer answer;
    answer.shown = body.substr(start, end - start);
    const char* first = answer.shown.data();
    const char* last = first + answer.shown.size();
    // "25.1.2" reads as 25.1, as a number is read from the start of a text.
    const auto [stop, error] = std::from_chars(first, last, answer.number, std::chars_format::fixed);
    if (error != std::errc() || stop == first) return std::nullopt;
    if (negative) answer.number = -answer.number;
    return answer;
}

}  // namespace krv
