// The streaming read's own JSON parser (document_file_stream.h): it hands a handler the
// events nlohmann's SAX parser hands it (the same names, in the same order, with the same
// values), without its lexer's cost per character. It takes only text nlohmann's parser
// takes, and refuses anything else without saying why (text that is not JSON, a byte-order
// mark, a number too long for it): the whole-file reading that follows a refusal parses the
// text with nlohmann's parser, which says why, or reads a text this one left to it.
#pragma once
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace aihost::docjson {

// A text given whole or read from a stream a block at a time.
class TextBlocks {
public:
    explicit TextBlocks(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}
    explicit TextBlocks(std::istream& in);

    // The next byte (0 to 255), -1 at the end of the text.
    int peek() { return at_ < end_ || fill() ? static_cast<unsigned char>(*at_) : -1; }
    void skip() { ++at_; }
    int next() {
        const int c = peek();
        if (c >= 0) ++at_;
        return c;
    }
    // The bytes from here on, up to the end of the block, that a JSON string takes as they
    // are (printable ASCII but the quote and the backslash), now passed over.
    std::string_view plainRun();

private:
    bool fill();

    const char* at_ = nullptr;
    const char* end_ = nullptr;
    std::istream* in_ = nullptr;
    std::unique_ptr<char[]> block_;
};

// Parses the text into the handler's events (null, boolean, number_integer, number_unsigned,
// number_float, string, key, start_object, end_object, start_array, end_array, as nlohmann's
// SAX interface names them). False when the text is refused or the handler answers false.
template <class Handler>
bool scanJson(TextBlocks& text, Handler& handler);

namespace scanning {

constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

template <class Handler>
class Scanner {
public:
    Scanner(TextBlocks& text, Handler& handler) : text_(text), handler_(handler) {}

    bool run() {
        int c = space();
        for (;;) {
            bool opened = false;
            if (!value(c, opened)) return false;
            c = space();
            if (opened) continue;  // c starts its first element's value
            // A value has ended: close what it ended, then the next element or member.
            for (;;) {
                if (open_.empty()) return c < 0;
                const bool object = open_.back();
                if (c == ',') {
                    text_.skip();
                    c = space();
                    if (object) {
                        if (!key(c)) return false;
                        c = space();
                    }
                    break;
                }
                if (c != (object ? '}' : ']')) return false;
                text_.skip();
                open_.pop_back();
                if (!close(object)) return false;
                c = space();
            }
        }
    }

private:
    int space() {
        int c = text_.peek();
        while (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            text_.skip();
            c = text_.peek();
        }
        return c;
    }

    // A value starting at c. An array or object that is not empty is only opened (an
    // object's first key read): `opened` says so.
    bool value(int c, bool& opened) {
        switch (c) {
        case '{': return open(true, opened);
        case '[': return open(false, opened);
        case '"':
            text_.skip();
            return string() && handler_.string(token_);
        case 't': return literal("rue") && handler_.boolean(true);
        case 'f': return literal("alse") && handler_.boolean(false);
        case 'n': return literal("ull") && handler_.null();
        default: return number(c);
        }
    }

    // An array or object whose opening bracket is at hand.
    bool open(bool object, bool& opened) {
        text_.skip();
        if (!(object ? handler_.start_object(kUnknownSize) : handler_.start_array(kUnknownSize))) return false;
        const int c = space();
        if (c == (object ? '}' : ']')) {
            text_.skip();
            return close(object);
        }
        open_.push_back(object);
        opened = true;
        return !object || key(c);
    }
    bool close(bool object) { return object ? handler_.end_object() : handler_.end_array(); }

    bool key(int c) {
        if (c != '"') return false;
        text_.skip();
        if (!string() || !handler_.key(token_)) return false;
        if (space() != ':') return false;
        text_.skip();
        return true;
    }

    bool literal(std::string_view rest) {
        text_.skip();
        for (const char expected : rest)
            if (text_.next() != expected) return false;
        return true;
    }

    void digits() {
        for (int c = text_.peek(); c >= '0' && c <= '9'; c = text_.peek()) {
            number_ += static_cast<char>(c);
            text_.skip();
        }
    }
    // One digit at least.
    bool someDigits() {
        const std::size_t before = number_.size();
        digits();
        return number_.size() > before;
    }

    // Converted as nlohmann's lexer converts a number: a whole number to a signed (with a
    // minus) or unsigned integer where it fits, anything else to a double, which must be finite.
    bool number(int c) {
        number_.clear();
        if (c == '-') {
            number_ += '-';
            text_.skip();
            c = text_.peek();
        }
        if (c == '0') {
            number_ += '0';
            text_.skip();
        } else if (!someDigits()) {
            return false;
        }
        bool whole = true;
        if (text_.peek() == '.') {
            number_ += '.';
            text_.skip();
            if (!someDigits()) return false;
            whole = false;
        }
        if (const int e = text_.peek(); e == 'e' || e == 'E') {
            number_ += static_cast<char>(e);
            text_.skip();
            if (const int sign = text_.peek(); sign == '+' || sign == '-') {
                number_ += static_cast<char>(sign);
                text_.skip();
            }
            if (!someDigits()) return false;
            whole = false;
        }
        const char* first = number_.data();
        const char* last = first + number_.size();
        if (whole && number_.front() == '-') {
            std::int64_t v = 0;
            if (std::from_chars(first, last, v).ec == std::errc{}) return handler_.number_integer(v);
        } else if (whole) {
            std::uint64_t v = 0;
            if (std::from_chars(first, last, v).ec == std::errc{}) return handler_.number_unsigned(v);
        }
        double v = 0;
        const auto [end, error] = std::from_chars(first, last, v);
        return error == std::errc{} && end == last && std::isfinite(v) && handler_.number_float(v, number_);
    }

    // A string's text after its opening quote, unescaped into token_.
    bool string() {
        token_.clear();
        for (;;) {
            token_ += text_.plainRun();
            const int c = text_.next();
            if (c == '"') return true;
            if (c == '\\') {
                if (!escape()) return false;
            } else if (c >= 0x80) {
                if (!multiByte(c)) return false;
            } else if (c >= 0x20) {
                token_ += static_cast<char>(c);  // plain text where a block ended
            } else {
                return false;  // a control character, or the end of the text
            }
        }
    }

    // A UTF-8 sequence of more than one byte, as RFC 3629 allows it.
    bool multiByte(int lead) {
        int count = 0, low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) count = 1;
        else if (lead == 0xE0) count = 2, low = 0xA0;
        else if (lead == 0xED) count = 2, high = 0x9F;
        else if (lead >= 0xE1 && lead <= 0xEF) count = 2;
        else if (lead == 0xF0) count = 3, low = 0x90;
        else if (lead == 0xF4) count = 3, high = 0x8F;
        else if (lead >= 0xF1 && lead <= 0xF3) count = 3;
        else return false;
        token_ += static_cast<char>(lead);
        for (int i = 0; i < count; ++i) {
            const int c = text_.next();
            if (c < low || c > high) return false;
            token_ += static_cast<char>(c);
            low = 0x80, high = 0xBF;
        }
        return true;
    }

    bool escape() {
        switch (text_.next()) {
        case '"': token_ += '"'; return true;
        case '\\': token_ += '\\'; return true;
        case '/': token_ += '/'; return true;
        case 'b': token_ += '\b'; return true;
        case 'f': token_ += '\f'; return true;
        case 'n': token_ += '\n'; return true;
        case 'r': token_ += '\r'; return true;
        case 't': token_ += '\t'; return true;
        case 'u': return unicode();
        default: return false;
        }
    }

    int hex4() {
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const int c = text_.next();
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return -1;
            v = v * 16 + digit;
        }
        return v;
    }

    // \uXXXX after its backslash and u: a high surrogate must be followed by a low one.
    bool unicode() {
        int code = hex4();
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (text_.next() != '\\' || text_.next() != 'u') return false;
            const int low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        const auto byte = [this](int b) { token_ += static_cast<char>(b); };
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xC0 | (code >> 6)), byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | (code >> 12)), byte(0x80 | ((code >> 6) & 0x3F)), byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | (code >> 18)), byte(0x80 | ((code >> 12) & 0x3F)), byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        }
        return true;
    }

    TextBlocks& text_;
    Handler& handler_;
    std::vector<bool> open_;  // the arrays and objects open: true an object
    std::string token_;       // a string's or a key's text; the handler may take it
    std::string number_;      // a number's text
};

}  // namespace scanning

template <class Handler>
bool scanJson(TextBlocks& text, Handler& handler) {
    return scanning::Scanner<Handler>(text, handler).run();
}

}  // namespace aihost::docjson
