/*
 * Tests the string helpers: base64 with and without padding, number text, ASCII-only case mapping,
 * replace, count, trim and blank checks, C-string copies, UTF-8 to wide text in standard and MFC
 * string forms, and UUID text. Cases build raw byte strings with bytes() for anything outside
 * printable ASCII.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/Strings.h"
#include "zel_plat/Sources/text/TextConversion.h"

using namespace zel::utils;

namespace {
// Builds a string from byte values so cases can hold bytes above 0x7F and NULs without escapes.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}
}  // namespace

TEST(Base64, EncodesWithPadding) {
    // Three bytes make four characters; two bytes leave one '=' and one byte leaves two; empty
    // input gives empty output.
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"", ""}, {bytes({0xFF, 0x00, 0x80}), "/wCA"},
    };
    for (const auto& [plain, encoded] : cases) EXPECT_EQ(base64Encode(plain), encoded) << plain;
}

TEST(Base64, DecodesPaddedUnpaddedAndStopsAtTheFirstEquals) {
    // A trailing CR LF after padding is skipped, missing padding still decodes, and text after the
    // first '=' is ignored.
    const std::pair<std::string, std::string> cases[] = {
        {"YWI=", "ab"}, {"YQ==", "a"}, {"YQ==\r\n", "a"}, {"YWJj", "abc"},
        {"YWI", "ab"}, {"YWI=YWJj", "ab"}, {"", ""}, {"/wCA", bytes({0xFF, 0x00, 0x80})},
    };
    for (const auto& [encoded, plain] : cases) EXPECT_EQ(base64Decode(encoded), plain) << encoded;
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    // Lengths 0 to 5 from offset 250 reach byte 255 and cover every padding case with high byte
    // values.
    for (std::size_t length = 0; length <= 5; ++length) {
        const std::string piece = all.substr(250, length);
        EXPECT_EQ(base64Decode(base64Encode(piece)), piece);
    }
    EXPECT_EQ(base64Decode(base64Encode(all)), all);
}

TEST(NumberText, WritesAsADefaultStreamDoes) {
    // Six significant digits, as a default stream writes them: 1234567 becomes 1.23457e+06.
    EXPECT_EQ(doubleToString(0.5), "0.5");
    EXPECT_EQ(doubleToString(100.0), "100");
    EXPECT_EQ(doubleToString(1234567.0), "1.23457e+06");
    EXPECT_EQ(doubleToString(0.00001), "1e-05");
    EXPECT_EQ(intToString(-42), "-42");
    EXPECT_EQ(int64ToString(1398097477), "1398097477");
    // The smallest int64 value comes out whole, with its sign.
    EXPECT_EQ(int64ToString(-9223372036854775807LL - 1), "-9223372036854775808");
}

TEST(CaseMapping, ChangesOnlyAsciiLetters) {
    // Only ASCII letters change; the bytes of multibyte sequences are copied as they are.
    EXPECT_EQ(toLowerUtf8(bytes({0xC3, 0x84, 0x42, 0x43})), bytes({0xC3, 0x84, 0x62, 0x63}));
    EXPECT_EQ(toUpperUtf8(std::string("a") + bytes({0xC3, 0x9F}) + "z"), std::string("A") + bytes({0xC3, 0x9F}) + "Z");
    // A 3-byte sequence whose continuation bytes look like letters after masking stays intact,
    // and a sequence cut short by the end of the text copies what is there.
    EXPECT_EQ(toLowerUtf8(bytes({0xE2, 0x82, 0xAC, 'Q'})), bytes({0xE2, 0x82, 0xAC, 'q'}));
    EXPECT_EQ(toUpperUtf8(bytes({'a', 0xF0, 0x9F})), bytes({'A', 0xF0, 0x9F}));
}

TEST(ReplaceAll, ReplacesLeftToRightWithoutRescanningInsertedText) {
    // Inserted text is not searched again, so each of the three a's becomes aa exactly once; an
    // empty pattern leaves the text unchanged.
    EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceAll("aaa", "", "x"), "aaa");
    EXPECT_EQ(replaceAll("a-b-c", "-", ""), "abc");
    EXPECT_EQ(replaceAll("xyz", "q", "r"), "xyz");
}

TEST(CountOccurrences, CountsOverlappingMatches) {
    // Matches may overlap: "aa" starts at 0, 1 and 2 in "aaaa", giving 3; an empty pattern counts
    // 0.
    EXPECT_EQ(countOccurrences("aaaa", "aa"), 3);
    EXPECT_EQ(countOccurrences("aaaa", ""), 0);
    EXPECT_EQ(countOccurrences("abc", "d"), 0);
}

TEST(Trim, StripsWhiteSpaceFromBothEnds) {
    // Space, tab, vertical tab, form feed, CR and LF all count as white space.
    EXPECT_EQ(trim(" \tx y \r\n"), "x y");
    EXPECT_EQ(trim("\v\f"), "");
    EXPECT_EQ(trim("plain"), "plain");
}

TEST(IsBlank, HoldsWhatTrimStripsAndNothingElse) {
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t\v\r\n\f"));
    EXPECT_FALSE(isBlank(" \r\n.\r\n"));
    // A NUL is not white space, so the text is not blank.
    EXPECT_FALSE(isBlank(std::string_view("\0", 1)));
}

TEST(CStrings, CopiesAndNullPointers) {
    EXPECT_EQ(stringFromCString(nullptr), "");
    EXPECT_EQ(stringFromCString("abc"), "abc");
    // The copy is allocated with new[], so the caller frees it with delete[].
    char* copy = nullptr;
    EXPECT_TRUE(duplicateCString("héllo", copy));
    EXPECT_STREQ(copy, "héllo");
    delete[] copy;
}

TEST(WideText, StandardWideStringsStopAtTheFirstNul) {
    // A NUL ends conversion in either direction, and whatever follows it is dropped.
    EXPECT_EQ(utf8ToWide(std::string("a\0b", 3)), L"a");
    EXPECT_EQ(wideToUtf8(std::wstring(L"a\0b", 3)), "a");
    EXPECT_EQ(utf8ToWide(""), L"");
}

TEST(WideText, NonBmpCharactersBecomeSurrogatePairsAndBack) {
    const std::string clef = "\xF0\x9D\x84\x9E";  // U+1D11E
    const std::wstring units = utf8ToWide(clef);
    // U+1D11E lies above 0xFFFF: subtracting 0x10000 gives 0xD11E, whose top ten bits 0x34 plus
    // 0xD800 give 0xD834 and whose low ten bits 0x11E plus 0xDC00 give 0xDD1E.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0], 0xD834);
    EXPECT_EQ(units[1], 0xDD1E);
    EXPECT_EQ(wideToUtf8(units), clef);
}

TEST(WideText, InvalidUtf8BecomesTheReplacementCharacter) {
    // The invalid byte becomes a single U+FFFD, and the bytes around it convert normally.
    const std::wstring units = utf8ToWide(bytes({'a', 0xFF, 'b'}));
    EXPECT_EQ(units, (std::wstring{L'a', static_cast<wchar_t>(0xFFFD), L'b'}));
}

TEST(WideText, MfcStringsKeepEmbeddedNulsOneWay) {
    const CStringW wide = zel::plat::utf8ToUtf16(std::string("a\0b", 3));
    // The MFC form keeps all three units, the NUL included.
    ASSERT_EQ(wide.GetLength(), 3);
    EXPECT_EQ(wide.GetAt(0), L'a');
    EXPECT_EQ(wide.GetAt(1), L'\0');
    EXPECT_EQ(wide.GetAt(2), L'b');
    // Back to UTF-8 stops at the first NUL unit.
    EXPECT_EQ(zel::plat::utf16ToUtf8(wide), "a");
    EXPECT_EQ(zel::plat::utf8ToUtf16("").GetLength(), 0);
}

TEST(WideText, MfcStringsLongerThanTheInPlaceBufferConvert) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "\xE2\x82\xAC";  // 40 euro signs, 120 bytes
    text += "end";
    EXPECT_EQ(zel::plat::utf16ToUtf8(zel::plat::utf8ToUtf16(text)), text);
    EXPECT_EQ(zel::plat::utf16ToUtf8(zel::plat::utf8ToUtf16("short")), "short");
}

TEST(UuidText, SixteenBytesInGroupsOtherwiseEmpty) {
    std::vector<std::uint8_t> uuid;
    for (std::uint8_t i = 0; i < 16; ++i) uuid.push_back(i);
    // Each byte prints as two lowercase hex digits, in groups of 8, 4, 4, 4 and 12.
    EXPECT_EQ(zel::plat::uuidToString(uuid), "00010203-0405-0607-0809-0a0b0c0d0e0f");
    uuid.pop_back();
    // Any length other than 16, shorter or longer, gives an empty string.
    EXPECT_EQ(zel::plat::uuidToString(uuid), "");
    uuid.push_back(15);
    uuid.push_back(16);
    EXPECT_EQ(zel::plat::uuidToString(uuid), "");
}
