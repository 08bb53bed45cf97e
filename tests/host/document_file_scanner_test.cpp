// The streaming read's own JSON parser against nlohmann's: a text it takes gives the same
// events with the same values, a text nlohmann refuses it refuses too, and a file read a
// block at a time parses as its text whole, wherever a token is split between blocks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "document_file_scanner.h"

namespace {

using nlohmann::json;

// Each event as a line of text, numbers with their kind and exact value.
struct Recorder {
    std::string events;

    bool put(const std::string& event) {
        events += event + "\n";
        return true;
    }
    bool null() { return put("null"); }
    bool boolean(bool v) { return put(v ? "true" : "false"); }
    bool number_integer(std::int64_t v) { return put("integer " + std::to_string(v)); }
    bool number_unsigned(std::uint64_t v) { return put("unsigned " + std::to_string(v)); }
    bool number_float(double v, const std::string&) {
        char exact[64];
        std::snprintf(exact, sizeof exact, "%a", v);
        return put(std::string("real ") + exact);
    }
    bool string(std::string& v) { return put("string " + json(v).dump()); }
    bool key(std::string& v) { return put("key " + json(v).dump()); }
    bool binary(json::binary_t&) { return put("binary"); }
    bool start_object(std::size_t) { return put("{"); }
    bool end_object() { return put("}"); }
    bool start_array(std::size_t) { return put("["); }
    bool end_array() { return put("]"); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }
};

// The events of a text, or "refused".
std::string nlohmannEvents(const std::string& text) {
    Recorder r;
    return json::sax_parse(text, &r) ? r.events : "refused";
}

template <class Source>
std::string ownEvents(Source& source) {
    aihost::docjson::TextBlocks text(source);
    Recorder r;
    return aihost::docjson::scanJson(text, r) ? r.events : "refused";
}

std::string ownEvents(std::string text) { return ownEvents<std::string>(text); }

TEST(DocumentFileScannerTest, TakesWhatNlohmannTakesAndRefusesWhatItRefuses) {
    const std::string cases[] = {
        // Strings: escapes, surrogate pairs, UTF-8 of every length and the bytes RFC 3629 refuses.
        R"(["q\"b\\s\/\b\f\n\r\t", "\u0000\u00e9\u20AC\ud834\udd1e", ""])",
        "[\"\x7f\xc3\xa9\xe2\x82\xac\xf0\x9d\x84\x9e\xf4\x8f\xbf\xbf\xed\x9f\xbf\xe0\xa0\x80\xf0\x90\x80\x80\"]",
        R"(["\udc00"])", R"(["\ud834x"])", R"(["\ud834\u0041"])", R"(["\u12g4"])", R"(["\x"])", "[\"\xc0\x80\"]",
        "[\"\xc1\xbf\"]", "[\"\xed\xa0\x80\"]", "[\"\xe0\x9f\xbf\"]", "[\"\xf0\x8f\xbf\xbf\"]", "[\"\xf4\x90\x80\x80\"]",
        "[\"\xf5\x80\x80\x80\"]", "[\"\xe2\x82\"]", "[\"\x80\"]", "[\"\x01\"]", "[\"\xff\"]", "[\"open", "[\"tab\t\"]",
        // Numbers: whole ones signed and unsigned, past 64 bits, reals, and what JSON refuses.
        "[0, -0, 7, -9223372036854775808, 18446744073709551615, 18446744073709551616, -9223372036854775809]",
        "[1.5e2, -12.25E-3, 1e+2, 0.1, 4.9e-324, 2.2250738585072014e-308, 123456789012345678901234567890.5]",
        "[1e400]", "[-1e400]", "[01]", "[1.]", "[.5]", "[+1]", "[-]", "[1e]", "[1.5e+]", "[0x10]", "[1 2]", "[-01]",
        // Literals, structure, and what may come before and after the value.
        "[true, false, null]", "[tru]", "[nul]", "[nulls]", "[1,]", "[,1]", "{}", "[]", "{\"a\" 1}", "{\"a\": 1,}",
        "{1: 2}", "{\"a\": 1 \"b\": 2}", "[1}", "{\"a\": [}", " \t\r\n{\"a\" : [ 1 , { } ] } \t\r\n", "1", "\"s\"",
        "", " ", "[1] x", "[1]{}", "[1]]", "/* c */ [1]",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(json(text).dump(-1, ' ', false, json::error_handler_t::replace));
        EXPECT_EQ(ownEvents(text), nlohmannEvents(text));
    }
}

// What it leaves to the whole reading: nlohmann takes these, with a value, a mark or an end
// this parser does not keep.
TEST(DocumentFileScannerTest, LeavesAByteOrderMarkAnUnderflowAndANulEndToTheWholeReading) {
    for (const std::string& text : {std::string("\xef\xbb\xbf[1]"), std::string("[1e-400]"), std::string("[1]\0 x", 6)}) {
        SCOPED_TRACE(text);
        EXPECT_NE(nlohmannEvents(text), "refused");
        EXPECT_EQ(ownEvents(text), "refused");
    }
}

TEST(DocumentFileScannerTest, ATokenSplitBetweenBlocksReadsAsWhole) {
    const std::string value = R"({"k\u00e9y": ["caf\u00e9 é€𝄞 \ud834\udd1e \"\\\n", -12.5e-1, 18446744073709551616, 7, true, false, null, {}]})";
    const std::string expected = nlohmannEvents(value);
    ASSERT_NE(expected, "refused");
    constexpr std::size_t kBlock = 1 << 16;
    for (std::size_t split = 0; split <= value.size(); ++split) {
        SCOPED_TRACE(split);
        std::istringstream file(std::string(kBlock - split, ' ') + value);
        EXPECT_EQ(ownEvents(file), expected);
    }
}

}  // namespace
