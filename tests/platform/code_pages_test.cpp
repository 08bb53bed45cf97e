// MultiByteToWideChar over the legacy code pages font name tables use.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Asks for the unit count first with a null buffer, then decodes into a string of exactly that
// size; a count of zero or less, as on a failing page, returns an empty string without a second
// call.
std::wstring decode(UINT codePage, const std::string& bytes) {
    const int units = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(units > 0 ? units : 0), L'\0');
    if (units > 0) {
        // The filling call must report the same count as the size query, or part of the buffer
        // would stay as the zero units it was made with.
        EXPECT_EQ(MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), units),
                  units);
    }
    return text;
}

}  // namespace

TEST(LegacyCodePages, DecodeToUtf16Units) {
    // Each case decodes a short byte string and compares it with the UTF-16 units the page defines
    // for those bytes.
    EXPECT_EQ(decode(10000, "Caf\x8E \xA5"), L"Caf\u00e9 \u2022");  // Macintosh Roman
    EXPECT_EQ(decode(10007, "\x80\xE0"), L"\u0410\u0430");          // Macintosh Cyrillic
    // On the double-byte pages each byte pair becomes one unit, so six bytes give three units here
    // and two bytes give one.
    EXPECT_EQ(decode(932, "\x83\x65\x83\x58\x83\x67"), L"\u30c6\u30b9\u30c8");
    EXPECT_EQ(decode(936, "\xD6\xD0"), L"\u4e2d");
    EXPECT_EQ(decode(950, "\xA4\xA4"), L"\u4e2d");
}

TEST(LegacyCodePages, UndecodableBytesAndUnknownPages) {
    // Without flags a lead byte that ends the input becomes U+FFFD and the bytes before it still
    // decode.
    EXPECT_EQ(decode(932, "A\x81"), L"A\uFFFD");  // a lead byte without its trail
    const char bytes[] = "A\x81";
    // With MB_ERR_INVALID_CHARS the same input fails the whole call instead of substituting.
    EXPECT_EQ(MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes, 2, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    // An unavailable page fails with ERROR_INVALID_PARAMETER, so decode would return an empty
    // string for it.
    EXPECT_EQ(MultiByteToWideChar(10001, 0, bytes, 2, nullptr, 0), 0);  // not available here
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}
