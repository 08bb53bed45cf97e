#include "core/json/QuotedText.h"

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

}  // namespace

void appendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    if (!needsEscapes(text)) {
        out.append(text);
        out.push_back('"');
        return;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const std::size_t quote = text.find('"', done);
        const std::size_t stop = quote == std::string_view::npos ? text.size() : quote;
        std::size_t run = stop;
        while (run > done && text[run - 1] == '\\') --run;
        out.append(text.data() + done, stop - done);
        if (stop > run) out.append(stop - run, '\\');  // the run before the quote, doubled
        if (quote == std::string_view::npos) break;
        out.append("\\\"");
        done = quote + 1;
    }
    out.push_back('"');
}

std::string readQuoted(std::string_view text, std::size_t begin, std::size_t& end) {
    std::string value;
    readQuotedInto(value, text, begin, end);
    return value;
}

void readQuotedInto(std::string& value, std::string_view text, std::size_t begin, std::size_t& end) {
    value.clear();
    std::size_t done = begin;
    for (;;) {
        const std::size_t quote = text.find('"', done);
        if (quote == std::string_view::npos) {
            value.append(text.data() + done, text.size() - done);
            end = text.size();
            return;
        }
        std::size_t run = quote;
        while (run > done && text[run - 1] == '\\') --run;
        const std::size_t backslashes = quote - run;
        value.append(text.data() + done, run - done);
        value.append(backslashes / 2, '\\');
        if (backslashes % 2 == 0) {
            end = quote;
            return;
        }
        value.push_back('"');
        done = quote + 1;
    }
}

}  // namespace zel::json::detail
