// "AI Unicode String Suite" 10: encodings, code points, surrogates, the 39th entry,
// dead handles, the ledger and fault injection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <sdk/ai_unicode_string.h>
#include <sdk/sp_plugins.h>

#include <aihost/application.h>
#include <aihost/unicode_strings.h>

#include "test_support.h"

using aihost::Application;
using aihost::kBadParameterErr;

namespace {

// Fixture that acquires the Unicode String suite for each test and releases it in TearDown; while
// acquired the suite itself is one outstanding ledger entry, as the report in
// DuplicateAndDestroyAreCounted shows.
class UnicodeStringTest : public ::testing::Test {
protected:
    // The ASSERT ends the test early if the suite cannot be acquired, leaving us null.
    void SetUp() override {
        const void* table = nullptr;
        ASSERT_EQ(app.basicSuite()->AcquireSuite(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion, &table), 0);
        us = static_cast<const AIUnicodeStringSuite*>(table);
    }
    void TearDown() override { app.basicSuite()->ReleaseSuite(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion); }

    // Passes the byte count of the std::string rather than -1, so invalid bytes such as a lone
    // 0x80 are taken exactly as given.
    AIUnicodeStringRef make(const std::string& utf8) {
        AIUnicodeStringRef s = nullptr;
        EXPECT_EQ(us->Initialize(&s, utf8.data(), static_cast<std::int32_t>(utf8.size()), kAIUTF8CharacterEncoding), 0);
        return s;
    }
    // Length counts code points, not UTF-16 units, so a surrogate pair reads back as one entry; n
    // starts at -1 so a failed Length gives an empty result.
    std::vector<std::uint32_t> codePoints(AIUnicodeStringRef s) {
        std::int32_t n = -1;
        EXPECT_EQ(us->Length(s, &n), 0);
        std::vector<std::uint32_t> out;
        for (std::int32_t i = 0; i < n; ++i) {
            std::uint32_t cp = 0;
            EXPECT_EQ(us->CodePointAt(s, i, &cp), 0);
            out.push_back(cp);
        }
        return out;
    }
    // Returns the string's bytes in the given encoding: a first GetAs with a null buffer reports
    // the size in bytes, then a buffer two bytes larger and filled with 0x7f is written and must
    // report the same size; resizing to that size drops the terminator and the filler.
    std::string utf8(AIUnicodeStringRef s, std::int32_t encoding = kAIUTF8CharacterEncoding) {
        std::int32_t needed = -1;
        EXPECT_EQ(us->GetAs(s, encoding, nullptr, 0, &needed), 0);
        std::string out(static_cast<std::size_t>(needed) + 2, '\x7f');
        std::int32_t again = -1;
        EXPECT_EQ(us->GetAs(s, encoding, out.data(), static_cast<std::int32_t>(out.size()), &again), 0);
        EXPECT_EQ(again, needed);
        out.resize(static_cast<std::size_t>(needed));
        return out;
    }
    // Counts outstanding strings only; the acquired suite is a separate ledger entry.
    std::int64_t liveStrings() { return app.ledger().count("unicode string"); }

    std::ostringstream trace;
    Application app{aihost::Settings{}, &trace};
    const AIUnicodeStringSuite* us = nullptr;
};

using ::testing::ElementsAre;

// Length -1 reads up to the NUL; count 6 takes "h", the two bytes of the é and "llo" and stops
// before " world", so both strings hold the same five code points and Compare answers 0.
TEST_F(UnicodeStringTest, InitializeFromUtf8ByCountAndToNul) {
    AIUnicodeStringRef a = nullptr, b = nullptr;
    ASSERT_EQ(us->Initialize(&a, "h\xC3\xA9llo", -1, kAIUTF8CharacterEncoding), 0);
    ASSERT_EQ(us->Initialize(&b, "h\xC3\xA9llo world", 6, kAIUTF8CharacterEncoding), 0);
    EXPECT_THAT(codePoints(a), ElementsAre('h', 0xE9, 'l', 'l', 'o'));
    EXPECT_EQ(utf8(b), "h\xC3\xA9llo");
    std::int32_t cmp = 9;
    EXPECT_EQ(us->Compare(a, b, &cmp), 0);
    EXPECT_EQ(cmp, 0);
    EXPECT_EQ(liveStrings(), 2);
    EXPECT_EQ(us->Destroy(a), 0);
    EXPECT_EQ(us->Destroy(b), 0);
    EXPECT_EQ(liveStrings(), 0);
}

// The platform encoding is read and written as UTF-8: the three bytes E2 82 AC become the single
// code point U+20AC and come back unchanged.
TEST_F(UnicodeStringTest, PlatformEncodingIsUtf8) {
    AIUnicodeStringRef s = nullptr;
    ASSERT_EQ(us->Initialize(&s, "\xE2\x82\xAC", -1, kAIPlatformCharacterEncoding), 0);
    EXPECT_THAT(codePoints(s), ElementsAre(0x20AC));
    EXPECT_EQ(utf8(s, kAIPlatformCharacterEncoding), "\xE2\x82\xAC");
    us->Destroy(s);
}

TEST_F(UnicodeStringTest, InvalidUtf8BecomesReplacementCharacters) {
    // A lone continuation byte, a truncated sequence, an overlong form, an encoded surrogate.
    AIUnicodeStringRef s = make(std::string("a\x80" "b\xE2\x82" "c\xC0\xAF" "d\xED\xA0\x80" "e"));
    // Traced: "\x80" gives one U+FFFD, the truncated "\xE2\x82" one, the overlong "\xC0\xAF" one
    // per byte (two), and the encoded surrogate "\xED\xA0\x80" one per byte (three).
    EXPECT_THAT(codePoints(s), ElementsAre('a', 0xFFFD, 'b', 0xFFFD, 'c', 0xFFFD, 0xFFFD, 'd', 0xFFFD, 0xFFFD,
                                           0xFFFD, 'e'));
    us->Destroy(s);
}

// Length -1 stops at the zero unit; the pair D83D DE00 is one code point, U+1F600, written as four
// UTF-8 bytes.
TEST_F(UnicodeStringTest, Utf16SurrogatePairsAreOneCodePoint) {
    const ASUnicode units[] = {'x', 0xD83D, 0xDE00, 'y', 0};
    AIUnicodeStringRef s = nullptr;
    ASSERT_EQ(us->InitializeUTF16(&s, units, -1), 0);
    EXPECT_THAT(codePoints(s), ElementsAre('x', 0x1F600, 'y'));
    EXPECT_EQ(utf8(s), "x\xF0\x9F\x98\x80y");
    us->Destroy(s);
}

// With an explicit count no terminator is needed; a low surrogate with no high one before it, a
// high surrogate followed by 'b', and a high surrogate at the end each become U+FFFD.
TEST_F(UnicodeStringTest, LoneSurrogatesBecomeReplacementCharacters) {
    const ASUnicode units[] = {0xDE00, 'a', 0xD83D, 'b', 0xD83D};
    AIUnicodeStringRef s = nullptr;
    ASSERT_EQ(us->InitializeUTF16(&s, units, 5), 0);
    EXPECT_THAT(codePoints(s), ElementsAre(0xFFFD, 'a', 0xFFFD, 'b', 0xFFFD));
    us->Destroy(s);
}

// The bytes are laid out low byte first ('A', 0), so the host byte order this test expects is
// little-endian; -1 stops at the final zero unit.
TEST_F(UnicodeStringTest, Utf16AsBytesInHostByteOrder) {
    const char bytes[] = {'A', 0, 0x3D, static_cast<char>(0xD8), 0x00, static_cast<char>(0xDE), 0, 0};
    AIUnicodeStringRef s = nullptr, t = nullptr;
    ASSERT_EQ(us->Initialize(&s, bytes, -1, kAIUTF16CharacterEncoding), 0);
    EXPECT_THAT(codePoints(s), ElementsAre('A', 0x1F600));
    // Three bytes are one whole unit ('A') and half a unit, which becomes U+FFFD.
    ASSERT_EQ(us->Initialize(&t, bytes, 3, kAIUTF16CharacterEncoding), 0);  // odd: the half unit is U+FFFD
    EXPECT_THAT(codePoints(t), ElementsAre('A', 0xFFFD));
    // Written back as UTF-16 the string is the six bytes of its three units, with no terminator in
    // the result.
    EXPECT_EQ(utf8(s, kAIUTF16CharacterEncoding), std::string(bytes, 6));
    us->Destroy(s);
    us->Destroy(t);
}

// Code points beyond U+10FFFF and surrogates are not refused: Initialize answers 0 and stores
// U+FFFD.
TEST_F(UnicodeStringTest, InitializeCodePoint) {
    AIUnicodeStringRef s = nullptr, bad = nullptr, surrogate = nullptr;
    ASSERT_EQ(us->InitializeCodePoint(&s, 0x1F600), 0);
    EXPECT_THAT(codePoints(s), ElementsAre(0x1F600));
    ASSERT_EQ(us->InitializeCodePoint(&bad, 0x110000), 0);
    EXPECT_THAT(codePoints(bad), ElementsAre(0xFFFD));
    ASSERT_EQ(us->InitializeCodePoint(&surrogate, 0xD800), 0);
    EXPECT_THAT(codePoints(surrogate), ElementsAre(0xFFFD));
    for (auto r : {s, bad, surrogate}) us->Destroy(r);
}

// needed counts bytes in the requested encoding: 1 + 2 + 4 = 7 for UTF-8, and (1 + 1 + 2) units ×
// 2 = 8 for UTF-16. A null needed pointer is refused.
TEST_F(UnicodeStringTest, GetAsWithNullBufferGivesTheSize) {
    AIUnicodeStringRef s = make("a\xC3\xA9\xF0\x9F\x98\x80");  // 1 + 2 + 4 bytes; 1 + 1 + 2 UTF-16 units
    std::int32_t needed = -1;
    EXPECT_EQ(us->GetAs(s, kAIUTF8CharacterEncoding, nullptr, 0, &needed), 0);
    EXPECT_EQ(needed, 7);
    EXPECT_EQ(us->GetAs(s, kAIUTF16CharacterEncoding, nullptr, 0, &needed), 0);
    EXPECT_EQ(needed, 8);
    EXPECT_EQ(us->GetAs(s, kAIUTF8CharacterEncoding, nullptr, 0, nullptr), kBadParameterErr);
    us->Destroy(s);
}

// With room for 2 bytes only 'a' is written, since the é needs 2 more, and the terminator takes
// the second byte; needed still reports the full 4 bytes, terminator excluded. With room for
// exactly 4 the text fills the buffer and byte 4 keeps its 'Z'; with 5 the terminator fits.
TEST_F(UnicodeStringTest, GetAsCutsAtCharacterBoundariesAndTerminatesWhenThereIsRoom) {
    AIUnicodeStringRef s = make("a\xC3\xA9" "b");
    char buffer[8];
    std::memset(buffer, 'Z', sizeof buffer);
    std::int32_t needed = -1;
    EXPECT_EQ(us->GetAs(s, kAIUTF8CharacterEncoding, buffer, 2, &needed), 0);
    EXPECT_EQ(needed, 4);
    EXPECT_EQ(buffer[0], 'a');
    EXPECT_EQ(buffer[1], '\0');  // the é does not fit whole; the terminator does
    EXPECT_EQ(buffer[2], 'Z');
    std::memset(buffer, 'Z', sizeof buffer);
    EXPECT_EQ(us->GetAs(s, kAIUTF8CharacterEncoding, buffer, 4, &needed), 0);
    EXPECT_EQ(std::string(buffer, 4), "a\xC3\xA9" "b");  // exactly full: no terminator
    EXPECT_EQ(buffer[4], 'Z');
    EXPECT_EQ(us->GetAs(s, kAIUTF8CharacterEncoding, buffer, 5, &needed), 0);
    EXPECT_STREQ(buffer, "a\xC3\xA9" "b");
    EXPECT_EQ(us->GetAs(s, 7, buffer, 5, &needed), kBadParameterErr);  // unknown encoding
    us->Destroy(s);
}

TEST_F(UnicodeStringTest, The39thEntryGivesUtf16UnitsThatLiveAsLongAsTheString) {
    ASSERT_NE(us->GetUTF16Buffer, nullptr);
    // Reads the suite table as an array of pointers to check that GetUTF16Buffer occupies slot 38,
    // the 39th entry.
    auto entries = reinterpret_cast<void* const*>(us);
    EXPECT_EQ(entries[38], reinterpret_cast<void*>(us->GetUTF16Buffer));

    // "x" plus U+1F600 is three UTF-16 units: 'x', D83D, DE00, followed by a zero unit at index 3.
    AIUnicodeStringRef s = make("x\xF0\x9F\x98\x80");
    const ASUnicode* units = nullptr;
    std::int32_t count = -1;
    ASSERT_EQ(us->GetUTF16Buffer(s, &units, &count), 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(units[0], 'x');
    EXPECT_EQ(units[1], 0xD83D);
    EXPECT_EQ(units[2], 0xDE00);
    EXPECT_EQ(units[3], 0);  // terminated

    // Changing the string gives a new buffer; the old one stays readable.
    AIUnicodeStringRef tail = make("!");
    // After the append the buffer holds four units and units, taken before, still reads 'x'.
    ASSERT_EQ(us->Append(s, tail), 0);
    const ASUnicode* after = nullptr;
    ASSERT_EQ(us->GetUTF16Buffer(s, &after, &count), 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(after[3], '!');
    EXPECT_EQ(units[0], 'x');
    const ASUnicode* same = nullptr;
    // A null count pointer is accepted when only the buffer is wanted.
    ASSERT_EQ(us->GetUTF16Buffer(s, &same, nullptr), 0);
    EXPECT_EQ(same, after);  // unchanged string: the same buffer
    us->Destroy(s);
    us->Destroy(tail);
}

// Duplicate gives a distinct handle with its own ledger entry, so the report shows three
// outstanding: the suite and both strings with their text. Appending to the copy leaves the
// original as it was, and the shorter "abc" compares as -1 against "abcd".
TEST_F(UnicodeStringTest, DuplicateAndDestroyAreCounted) {
    AIUnicodeStringRef s = make("abc");
    AIUnicodeStringRef copy = nullptr;
    ASSERT_EQ(us->Duplicate(s, &copy), 0);
    EXPECT_NE(copy, s);
    EXPECT_EQ(liveStrings(), 2);
    EXPECT_EQ(app.ledger().report(),
              "ledger: 3 outstanding\n"
              "  suite \"AI Unicode String Suite\" 10 x1\n"
              "  unicode string " + aihost::handles::label(s) + " x1 \"abc\"\n"
              "  unicode string " + aihost::handles::label(copy) + " x1 \"abc\"\n");
    AIUnicodeStringRef tail = make("d");
    ASSERT_EQ(us->Append(copy, tail), 0);
    EXPECT_EQ(utf8(copy), "abcd");
    EXPECT_EQ(utf8(s), "abc");
    std::int32_t cmp = 0;
    ASSERT_EQ(us->Compare(s, copy, &cmp), 0);
    EXPECT_EQ(cmp, -1);
    ASSERT_EQ(us->Compare(copy, s, &cmp), 0);
    EXPECT_EQ(cmp, 1);
    EXPECT_EQ(us->Destroy(s), 0);
    EXPECT_EQ(us->Destroy(copy), 0);
    EXPECT_EQ(us->Destroy(tail), 0);
    EXPECT_EQ(liveStrings(), 0);
}

// Appending a string to itself doubles it: "ab" becomes "abab", not an endless copy.
TEST_F(UnicodeStringTest, AppendToItself) {
    AIUnicodeStringRef s = make("ab");
    ASSERT_EQ(us->Append(s, s), 0);
    EXPECT_EQ(utf8(s), "abab");
    us->Destroy(s);
}

// After Destroy every function given the handle answers kBadParameterErr, whether it is the only
// argument or either side of Append and Compare; Duplicate leaves its output null.
TEST_F(UnicodeStringTest, DeadHandlesAnswerErrorsNeverCrash) {
    AIUnicodeStringRef s = make("gone");
    ASSERT_EQ(us->Destroy(s), 0);
    AIUnicodeStringRef out = nullptr;
    std::int32_t n = 0;
    std::uint32_t cp = 0;
    const ASUnicode* units = nullptr;
    char buffer[8];
    EXPECT_EQ(us->Destroy(s), kBadParameterErr);
    EXPECT_EQ(us->Duplicate(s, &out), kBadParameterErr);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(us->Length(s, &n), kBadParameterErr);
    EXPECT_EQ(us->CodePointAt(s, 0, &cp), kBadParameterErr);
    EXPECT_EQ(us->GetAs(s, kAIUTF8CharacterEncoding, buffer, 8, &n), kBadParameterErr);
    EXPECT_EQ(us->GetUTF16Buffer(s, &units, &n), kBadParameterErr);
    AIUnicodeStringRef live = make("live");
    EXPECT_EQ(us->Append(live, s), kBadParameterErr);
    EXPECT_EQ(us->Append(s, live), kBadParameterErr);
    EXPECT_EQ(us->Compare(live, s, &n), kBadParameterErr);
    // Null, a made-up value, and a handle of another kind.
    EXPECT_EQ(us->Destroy(nullptr), kBadParameterErr);
    // A made-up address and a plugin handle are both refused, so handles are checked by kind and
    // not only for being non-null.
    EXPECT_EQ(us->Length(reinterpret_cast<AIUnicodeStringRef>(0x1000), &n), kBadParameterErr);
    SPPluginRef plugin = app.attachPlugin(&hosttest::HostTestPluginMain, "P");
    EXPECT_EQ(us->Length(reinterpret_cast<AIUnicodeStringRef>(plugin), &n), kBadParameterErr);
    // A new string never takes the dead one's handle.
    AIUnicodeStringRef fresh = make("new");
    // The fresh string gets a handle different from the destroyed one, and the destroyed one stays
    // refused.
    EXPECT_NE(fresh, s);
    EXPECT_EQ(us->Length(s, &n), kBadParameterErr);
    us->Destroy(live);
    us->Destroy(fresh);
    EXPECT_EQ(liveStrings(), 0);
}

// Each bad argument is refused in turn: a null output pointer, the unknown encoding 3, a null text
// with length 4, and length -2; none of them sets s or counts a string.
TEST_F(UnicodeStringTest, BadArguments) {
    AIUnicodeStringRef s = nullptr;
    EXPECT_EQ(us->Initialize(nullptr, "a", -1, kAIUTF8CharacterEncoding), kBadParameterErr);
    EXPECT_EQ(us->Initialize(&s, "a", -1, 3), kBadParameterErr);
    EXPECT_EQ(us->Initialize(&s, nullptr, 4, kAIUTF8CharacterEncoding), kBadParameterErr);
    EXPECT_EQ(us->Initialize(&s, "a", -2, kAIUTF8CharacterEncoding), kBadParameterErr);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(liveStrings(), 0);
    // A null text of length 0 or -1 is the empty string.
    ASSERT_EQ(us->Initialize(&s, nullptr, -1, kAIUTF8CharacterEncoding), 0);
    std::int32_t n = -1;
    EXPECT_EQ(us->Length(s, &n), 0);
    EXPECT_EQ(n, 0);
    std::uint32_t cp = 0;
    // The empty string has no index 0, and a negative index is refused too.
    EXPECT_EQ(us->CodePointAt(s, 0, &cp), kBadParameterErr);
    EXPECT_EQ(us->CodePointAt(s, -1, &cp), kBadParameterErr);
    const ASUnicode* units = nullptr;
    // Even the empty string has a UTF-16 buffer: count 0 and a zero unit at index 0.
    ASSERT_EQ(us->GetUTF16Buffer(s, &units, &n), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(units[0], 0);
    us->Destroy(s);
}

TEST_F(UnicodeStringTest, FunctionFailureInjection) {
    const SPErr code = spErrCode('F', 'A', 'I', 'L');
    app.failFunction(kAIUnicodeStringSuite, "Initialize", code);
    AIUnicodeStringRef s = nullptr;
    EXPECT_EQ(us->Initialize(&s, "x", -1, kAIUTF8CharacterEncoding), code);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(liveStrings(), 0);
    ASSERT_EQ(us->Initialize(&s, "x", -1, kAIUTF8CharacterEncoding), 0);  // next call works again
    app.failFunction(kAIUnicodeStringSuite, "Destroy", code);
    EXPECT_EQ(us->Destroy(s), code);
    EXPECT_EQ(liveStrings(), 1);
    EXPECT_EQ(us->Destroy(s), 0);
    const auto l = hosttest::lines(trace);
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[1], "call AI Unicode String Suite.Initialize(\"x\", -1, 1) -> 'FAIL' injected");
    EXPECT_EQ(l[2], "call AI Unicode String Suite.Initialize(\"x\", -1, 1) -> 0 " + aihost::handles::label(s));
    EXPECT_EQ(l[3], "call AI Unicode String Suite.Destroy(" + aihost::handles::label(s) + ") -> 'FAIL' injected");
}

// make passes the byte count, so Initialize is traced with 3 (h plus two bytes of é); Length
// reports 2 code points, and the size query shows its null buffer and needed 3.
TEST_F(UnicodeStringTest, TraceLines) {
    AIUnicodeStringRef s = make("h\xC3\xA9");
    std::int32_t n = 0;
    us->Length(s, &n);
    std::int32_t needed = 0;
    us->GetAs(s, kAIUTF8CharacterEncoding, nullptr, 0, &needed);
    us->Destroy(s);
    const std::string h = aihost::handles::label(s);
    EXPECT_THAT(hosttest::lines(trace),
                ElementsAre("acquire \"AI Unicode String Suite\" 10 -> 0",
                            "call AI Unicode String Suite.Initialize(\"h\xC3\xA9\", 3, 1) -> 0 " + h,
                            "call AI Unicode String Suite.Length(" + h + ") -> 0 2",
                            "call AI Unicode String Suite.GetAs(" + h + ", 1, null, 0) -> 0 needed 3",
                            "call AI Unicode String Suite.Destroy(" + h + ") -> 0"));
}

// The ledger describes an outstanding string by the text it holds when the ledger reports.
TEST_F(UnicodeStringTest, TheLedgerShowsTheCurrentTextCutAfterSixtyCharacters) {
    // Finds the string's ledger entry by its handle label and returns its detail, or "(not
    // outstanding)" once the string is gone.
    const auto detailOf = [&](AIUnicodeStringRef s) {
        for (const auto& e : app.ledger().outstanding("unicode string"))
            if (e.key == aihost::handles::label(s)) return e.detail;
        return std::string("(not outstanding)");
    };
    AIUnicodeStringRef s = make("first");
    AIUnicodeStringRef tail = make(" and more");
    ASSERT_EQ(us->Append(s, tail), 0);
    // The detail follows the text after Append, not the text the string was created with.
    EXPECT_EQ(detailOf(s), "\"first and more\"");
    const std::string sixty(60, 'x');
    // With 61 characters only the first 60 are quoted and "..." follows the closing quote; with
    // exactly 60 there is no ellipsis.
    aihost::UnicodeStrings::of(app).setText(tail, std::u32string(61, U'x'));
    EXPECT_EQ(detailOf(tail), "\"" + sixty + "\"...");
    aihost::UnicodeStrings::of(app).setText(tail, std::u32string(60, U'x'));
    EXPECT_EQ(detailOf(tail), "\"" + sixty + "\"");
    us->Destroy(s);
    us->Destroy(tail);
    EXPECT_EQ(detailOf(s), "(not outstanding)");
}

// A string the host's store creates, as other suites do, is an ordinary string of this suite:
// readable through GetAs, counted in the ledger and destroyed through the suite, after which the
// store holds none.
TEST_F(UnicodeStringTest, OtherSuitesCreateStringsThroughTheStore) {
    auto& store = aihost::UnicodeStrings::of(app);
    AIUnicodeStringRef s = store.createUtf8("from the host");
    EXPECT_EQ(utf8(s), "from the host");
    EXPECT_EQ(liveStrings(), 1);
    EXPECT_EQ(us->Destroy(s), 0);
    EXPECT_EQ(store.live(), 0u);
}

}  // namespace
