// MultiByteToWideChar / WideCharToMultiByte over UTF-8.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Asks for the size with a null buffer first, then fills a buffer of exactly that size; both calls
// must agree on the count.
std::wstring toWide(const std::string& s, int length) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), length, nullptr, 0);
    EXPECT_GT(n, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, s.data(), length, out.data(), n), n);
    return out;
}

// Passes the explicit length, so no terminator is read or counted.
std::wstring toWide(const std::string& s) { return toWide(s, static_cast<int>(s.size())); }

std::string toUtf8(const std::wstring& w, int length) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), length, nullptr, 0, nullptr, nullptr);
    EXPECT_GT(n, 0);
    std::string out(static_cast<std::size_t>(n), '\0');
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, w.data(), length, out.data(), n, nullptr, nullptr), n);
    return out;
}

std::string toUtf8(const std::wstring& w) { return toUtf8(w, static_cast<int>(w.size())); }

// Builds a wide string from raw code units, so tests can write surrogates and invalid units as
// they stand.
std::wstring units(std::initializer_list<unsigned> list) {
    std::wstring w;
    for (unsigned u : list) w.push_back(static_cast<wchar_t>(u));
    return w;
}

}  // namespace

TEST(Strings, AsciiAndBmpRoundTrip) {
    EXPECT_EQ(toWide("Tag 12"), L"Tag 12");
    // é takes two UTF-8 bytes and € three, and each becomes one UTF-16 unit.
    EXPECT_EQ(toWide("caf\xC3\xA9 \xE2\x82\xAC"), units({'c', 'a', 'f', 0xE9, ' ', 0x20AC}));
    EXPECT_EQ(toUtf8(units({'c', 'a', 'f', 0xE9, ' ', 0x20AC})), "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST(Strings, NonBmpBecomesSurrogatePair) {
    const std::string grin = "\xF0\x9F\x98\x80";  // U+1F600
    const std::wstring wide = toWide(grin);
    // 0x1F600 minus 0x10000 is 0xF600. Its top ten bits (0x3D) give 0xD800+0x3D = 0xD83D, and its
    // low ten bits (0x200) give 0xDC00+0x200 = 0xDE00.
    EXPECT_EQ(wide, units({0xD83D, 0xDE00}));
    EXPECT_EQ(toUtf8(wide), grin);
    const std::string maxCp = "\xF4\x8F\xBF\xBF";  // U+10FFFF
    // 0x10FFFF minus 0x10000 is 0xFFFFF, so both halves take all ten bits set: 0xDBFF and 0xDFFF.
    EXPECT_EQ(toWide(maxCp), units({0xDBFF, 0xDFFF}));
    EXPECT_EQ(toUtf8(units({0xDBFF, 0xDFFF})), maxCp);
}

TEST(Strings, InvalidBytesBecomeReplacementCharacter) {
    // The byte 0xFF never occurs in UTF-8, so it becomes one U+FFFD, and the bytes around it
    // convert normally.
    EXPECT_EQ(toWide("a\xFF" "b"), units({'a', 0xFFFD, 'b'}));
    // A continuation byte with no lead byte is replaced on its own.
    EXPECT_EQ(toWide("\x80"), units({0xFFFD}));
    // A truncated sequence is one maximal subpart: one U+FFFD.
    EXPECT_EQ(toWide("x\xE2\x82"), units({'x', 0xFFFD}));
    // The truncated sequence becomes one replacement and the following 'y' is kept.
    EXPECT_EQ(toWide("\xE2\x82" "y"), units({0xFFFD, 'y'}));
    // Overlong encodings and encoded surrogates: each byte is a replacement.
    EXPECT_EQ(toWide("\xC0\xAF"), units({0xFFFD, 0xFFFD}));
    EXPECT_EQ(toWide("\xED\xA0\x80"), units({0xFFFD, 0xFFFD, 0xFFFD}));
    // F5 can only start a sequence above U+10FFFF, so it and the continuation byte after it become
    // two replacements.
    EXPECT_EQ(toWide("\xF5\x80"), units({0xFFFD, 0xFFFD}));
}

TEST(Strings, InvalidCharsFlagRejects) {
    WCHAR buffer[8];
    SetLastError(0);
    // With MB_ERR_INVALID_CHARS an invalid byte fails the whole call instead of being replaced.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, buffer, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    const std::wstring lone = units({'a', 0xD800});
    char out[8];
    // With WC_ERR_INVALID_CHARS a lone high surrogate fails the whole call in the same way.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone.data(), 2, out, 8, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

TEST(Strings, LoneSurrogatesBecomeReplacementCharacter) {
    // U+FFFD in UTF-8 is the three bytes EF BF BD.
    EXPECT_EQ(toUtf8(units({'a', 0xD800, 'b'})), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(toUtf8(units({0xDC00})), "\xEF\xBF\xBD");
    EXPECT_EQ(toUtf8(units({0xD83D})), "\xEF\xBF\xBD");          // high at the end
    // A low half before a high half is not a pair, so each becomes its own replacement.
    EXPECT_EQ(toUtf8(units({0xDE00, 0xD83D})), "\xEF\xBF\xBD\xEF\xBF\xBD");  // reversed pair
}

TEST(Strings, MinusOneLengthStopsAtFirstNulAndCountsIt) {
    const char text[] = "ab\0cd";
    // -1 reads up to and including the first NUL: 'a', 'b' and NUL give 3, and "cd" is never read.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0), 3);
    WCHAR wide[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, 8), 3);
    EXPECT_EQ(wide[0], L'a');
    EXPECT_EQ(wide[1], L'b');
    EXPECT_EQ(wide[2], L'\0');
    EXPECT_EQ(wide[3], 1);  // untouched

    const WCHAR wtext[] = {L'x', 0x00E9, 0, L'y', 0};
    // 'x' (1 byte), é (2 bytes) and the NUL (1 byte) give 4, and 'y' is never read.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wtext, -1, nullptr, 0, nullptr, nullptr), 4);
    char narrow[8];
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wtext, -1, narrow, 8, nullptr, nullptr), 4);
    EXPECT_STREQ(narrow, "x\xC3\xA9");
}

TEST(Strings, ExplicitLengthKeepsEmbeddedNulAndAddsNoTerminator) {
    const char text[] = {'a', '\0', 'b'};
    // An explicit length of 3 yields 3 units, keeping the inner NUL and adding no terminator.
    EXPECT_EQ(toWide(std::string(text, 3)), std::wstring(L"a\0b", 3));
}

TEST(Strings, TooSmallBufferFailsWithInsufficientBuffer) {
    WCHAR wide[2];
    SetLastError(0);
    // Three units are needed but only two fit, so the call fails rather than writing a partial
    // result.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, wide, 2), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    // A surrogate pair needs two units.
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xF0\x9F\x98\x80", 4, wide, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

    char narrow[3];
    SetLastError(0);
    // € needs three UTF-8 bytes: a 2-byte buffer fails and a 3-byte one succeeds.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"\x20AC", 1, narrow, 2, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"\x20AC", 1, narrow, 3, nullptr, nullptr), 3);
}

TEST(Strings, BadArgumentsFailWithInvalidParameter) {
    WCHAR wide[4];
    char narrow[4];
    SetLastError(0);
    // A null source, a zero or below -1 length, a null destination with a nonzero size, a negative
    // size, or code page 1252 each fail with ERROR_INVALID_PARAMETER.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, nullptr, 3, wide, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 0, wide, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", -2, wide, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, nullptr, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, wide, -1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(1252, 0, "abc", 3, wide, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    // MB_PRECOMPOSED is refused with CP_UTF8, though the CP_ACP test below accepts it.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, "abc", 3, wide, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));

    SetLastError(0);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, nullptr, 1, narrow, 4, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    BOOL used = FALSE;
    SetLastError(0);
    // A used-default-char pointer is refused with CP_UTF8, while CP_ACP accepts it and sets it to
    // FALSE.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"a", 1, narrow, 4, nullptr, &used), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"a", 1, narrow, -1, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(Strings, AnsiCodePageIsUtf8) {
    // CP_ACP decodes as UTF-8: two bytes give one unit.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xC3\xA9", 2, nullptr, 0), 1);
    WCHAR wide[2];
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, "\xC3\xA9", 2, wide, 2), 1);
    EXPECT_EQ(wide[0], static_cast<WCHAR>(0xE9));
    char narrow[4];
    BOOL used = TRUE;
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, wide, 1, narrow, 4, nullptr, &used), 2);
    EXPECT_FALSE(used);
}

// Ordinal comparison by code unit; ignoring case, each unit is first upper-cased as Unicode's
// simple case mapping does, beyond ASCII too, while halves of surrogate pairs stay as they are.
TEST(Strings, CompareStringOrdinalOrdersByUnitAndIgnoresCaseBeyondAscii) {
    // The last two rows show the case mapping: ignoring case, 'a' becomes 0x41, below 'B' at 0x42,
    // but as it stands 0x61 is above 0x42. é (0xE9) against É (0xC9) flips from greater to equal
    // the same way.
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        BOOL ignoreCase;
        int expected;
    } cases[] = {
        {L"Caf\u00e9", L"Caf\u00e9", FALSE, CSTR_EQUAL},
        {L"Caf\u00e9", L"CAF\u00c9", FALSE, CSTR_GREATER_THAN},
        {L"Caf\u00e9", L"CAF\u00c9", TRUE, CSTR_EQUAL},
        {L"\u0394\u03b5\u03bb\u03c4\u03b1", L"\u0394\u0395\u039b\u03a4\u0391", TRUE, CSTR_EQUAL},  // Greek
        {L"\u00ff", L"\u0178", TRUE, CSTR_EQUAL},                                                // y with diaeresis
        {L"stra\u00dfe", L"STRASSE", TRUE, CSTR_GREATER_THAN},  // no simple upper case of sharp s
        {L"ab", L"abc", TRUE, CSTR_LESS_THAN},
        {L"", L"", TRUE, CSTR_EQUAL},
        {L"a", L"B", TRUE, CSTR_LESS_THAN},
        {L"a", L"B", FALSE, CSTR_GREATER_THAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(std::wstring(c.a) + L" / " + c.b));
        EXPECT_EQ(CompareStringOrdinal(c.a, -1, c.b, -1, c.ignoreCase), c.expected);
    }
    // Deseret small and capital letters differ only in the low half, 0xDC28 against 0xDC00, so
    // with halves left unmapped the small one is greater.
    const std::wstring deseretSmall = units({0xD801, 0xDC28}), deseretCapital = units({0xD801, 0xDC00});
    EXPECT_EQ(CompareStringOrdinal(deseretSmall.c_str(), 2, deseretCapital.c_str(), 2, TRUE), CSTR_GREATER_THAN)
        << "a pair's halves compare as they are";
    // Counted lengths compare only what they count.
    EXPECT_EQ(CompareStringOrdinal(L"COMx", 3, L"com", 3, TRUE), CSTR_EQUAL);
    SetLastError(0);
    // A length below -1 fails, returns 0 and sets ERROR_INVALID_PARAMETER.
    EXPECT_EQ(CompareStringOrdinal(L"a", -2, L"a", -1, TRUE), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // A null string with a nonzero length fails with 0, while null with length 0 is empty and
    // equals "".
    EXPECT_EQ(CompareStringOrdinal(nullptr, 1, L"a", -1, TRUE), 0);
    EXPECT_EQ(CompareStringOrdinal(nullptr, 0, L"", -1, TRUE), CSTR_EQUAL);
}
