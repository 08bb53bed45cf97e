#include "core/json/QuotedText.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/json/EightBytes.h"

namespace zel::json::detail {

namespace {

// Keys and most texts are short: a plain scan beats a library call on them.
constexpr std::size_t kShortText = 32;
// The most the reader's buffer for escaped texts keeps between texts.
constexpr std::size_t kKeptBuffer = 4096;

bool needsEscapes(std::string_view text) {
    if (text.empty()) return false;
    if (text.back() == '\\') return true;
    if (text.size() >= kShortText) return text.find('"') != std::string_view::npos;
    for (const char c : text) {
        if (c == '"') return true;
    }
    return false;
}

// The first double quote from `from` on, or npos: the first words eight bytes at a time,
// as keys and the runs between escapes are short, where a library call would cost more
// than the scan; the rest by the library's search.
std::size_t findQuote(std::string_view text, std::size_t from) {
    constexpr std::size_t kWordScan = 32;
    const std::size_t wordsEnd = std::min(text.size(), from + kWordScan);
    for (; from + 8 <= wordsEnd; from += 8) {
        const int quote = firstByteEqual(eightBytes(text.data() + from), '"');
        if (quote != 8) return from + static_cast<std::size_t>(quote);
    }
    return text.find('"', from);
}

}  // namespace

char* writeQuoted(char* out, std::string_view text) {
    *out++ = '"';
    if (!needsEscapes(text)) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
        *out++ = '"';
        return out;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const std::size_t quote = text.find('"', done);
        const std::size_t stop = quote == std::string_view::npos ? text.size() : quote;
        std::size_t run = stop;
        while (run > done && text[run - 1] == '\\') --run;
        std::memcpy(out, text.data() + done, stop - done);
        out += stop - done;
        // The run before the quote, doubled.
        std::memset(out, '\\', stop - run);
        out += stop - run;
        if (quote == std::string_view::npos) break;
        std::memcpy(out, "\\\"", 2);
        out += 2;
        done = quote + 1;
    }
    *out++ = '"';
    return out;
}

std::string readQuoted(std::string_view text, std::size_t begin, std::size_t& end) {
    std::string_view plain;
    if (readPlainQuoted(text, begin, end, plain)) return std::string(plain);
    return readEscapedQuoted(text, begin, end);
}

std::string readEscapedQuoted(std::string_view text, std::size_t begin, std::size_t& end) {
    // Made in a buffer kept from one text to the next, then copied in one allocation,
    // rather than grown piece by piece.
    thread_local std::string unescaped;
    readQuotedInto(unescaped, text, begin, end);
    // A long text's buffer is handed over rather than kept.
    if (unescaped.capacity() > kKeptBuffer) return std::exchange(unescaped, std::string());
    return unescaped;
}

void readQuotedInto(std::string& value, std::string_view text, std::size_t begin, std::size_t& end) {
    value.clear();
    std::size_t done = begin;
    for (;;) {
        const std::size_t quote = findQuote(text, done);
        if (quote == std::string_view::npos) {
            value.append(text.data() + done, text.size() - done);
            end = text.size();
            return;
        }
        std::size_t run = quote;
        while (run > done && text[run - 1] == '\\') --run;
        const std::size_t backslashes = quote - run;
        // The text up to the run and the first half of the run, as they stand.
        value.append(text.data() + done, run + backslashes / 2 - done);
        if (backslashes % 2 == 0) {
            end = quote;
            return;
        }
        value.push_back('"');
        done = quote + 1;
    }
}

bool readPlainQuoted(std::string_view text, std::size_t begin, std::size_t& end, std::string_view& value) {
    const std::size_t quote = findQuote(text, begin);
    const std::size_t stop = quote == std::string_view::npos ? text.size() : quote;
    if (quote != std::string_view::npos && quote > begin && text[quote - 1] == '\\') return false;
    value = text.substr(begin, stop - begin);
    end = stop;
    return true;
}

}  // namespace zel::json::detail
