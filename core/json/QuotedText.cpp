#include "core/json/QuotedText.h"

#include <algorithm>
#include <cstring>

namespace zel::json::detail {

namespace {

// Keys and most texts are short: a plain scan beats a library call on them.
constexpr std::size_t kShortText = 32;

bool needsEscapes(std::string_view text) {
    if (text.empty()) return false;
    if (text.back() == '\\') return true;
    if (text.size() >= kShortText) return text.find('"') != std::string_view::npos;
    for (const char c : text) {
        if (c == '"') return true;
    }
    return false;
}

// The backslashes that stand directly before `quote`, from `from` on.
std::size_t backslashesBefore(std::string_view text, std::size_t from, std::size_t quote) {
    std::size_t run = quote;
    while (run > from && text[run - 1] == '\\') --run;
    return quote - run;
}

// The quote that ends the quoted text from `begin` on (the first one after an even run of
// backslashes), or the size of the text when there is none.
std::size_t closingQuote(std::string_view text, std::size_t begin) {
    for (std::size_t from = begin;;) {
        const std::size_t quote = text.find('"', from);
        if (quote == std::string_view::npos) return text.size();
        if (backslashesBefore(text, from, quote) % 2 == 0) return quote;
        from = quote + 1;
    }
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
    std::string value;
    readQuotedInto(value, text, begin, end);
    return value;
}

void readQuotedInto(std::string& value, std::string_view text, std::size_t begin, std::size_t& end) {
    value.clear();
    // The end first, so that the text is made in one allocation: it is no longer than
    // what stands between the quotes.
    const std::size_t closing = closingQuote(text, begin);
    value.reserve(closing - begin);
    for (std::size_t done = begin;;) {
        const std::size_t quote = std::min(text.find('"', done), closing);
        if (quote == text.size()) {
            value.append(text.data() + done, quote - done);
            break;
        }
        const std::size_t backslashes = backslashesBefore(text, done, quote);
        value.append(text.data() + done, quote - backslashes - done);
        value.append(backslashes / 2, '\\');
        if (quote == closing) break;
        value.push_back('"');
        done = quote + 1;
    }
    end = closing;
}

bool readPlainQuoted(std::string_view text, std::size_t begin, std::size_t& end, std::string_view& value) {
    const std::size_t quote = text.find('"', begin);
    const std::size_t stop = quote == std::string_view::npos ? text.size() : quote;
    if (quote != std::string_view::npos && quote > begin && text[quote - 1] == '\\') return false;
    value = text.substr(begin, stop - begin);
    end = stop;
    return true;
}

}  // namespace zel::json::detail
