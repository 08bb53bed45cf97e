/*
 * Tests the text crossings between UTF-8, wide strings, UTF-32 and the host's Unicode strings
 * inside a running plug-in. Text going into a host string or coming back from a wide string stops
 * at the first NUL. A character outside the BMP survives as a surrogate pair, UTF-32 keeps a
 * trailing NUL, and a host failure reaches the caller as ai::Error carrying the host's code,
 * including when the string suite was refused at start-up.
 */
#include <sdk/ai_error.h>

#include <string>

#include "aip/text/HostText.h"
#include "core/text/TextEncoding.h"
#include "support/fixtures/running_plugin.h"

namespace {

class HostTextTest : public RunningPlugin {};

// Used to check that a four-byte UTF-8 character becomes two UTF-16 units and comes back
// unchanged.
const std::string kClef = "\xF0\x9D\x84\x9E";  // U+1D11E, outside the BMP

}  // namespace

TEST_F(HostTextTest, Utf8CrossesIntoHostStringsUpToTheFirstNul) {
    // The explicit length keeps the embedded NUL in the input; the host string ends there, so only
    // "ab" returns.
    const ai::UnicodeString host = zel::aip::utf8ToUnicodeString(std::string("ab\0cd", 5));
    EXPECT_EQ(zel::aip::unicodeStringToUtf8(host), "ab");
    EXPECT_EQ(zel::aip::unicodeStringToUtf8(zel::aip::utf8ToUnicodeString("h\xC3\xA9" + kClef)), "h\xC3\xA9" + kClef);
}

TEST_F(HostTextTest, WideTextCrossesAsUtf16AndStopsAtTheFirstNul) {
    const std::wstring wide = zel::aip::utf8ToWide("a" + kClef);
    EXPECT_EQ(wide, (std::wstring{L'a', static_cast<wchar_t>(0xD834), static_cast<wchar_t>(0xDD1E)}));
    EXPECT_EQ(zel::aip::wideToUtf8(wide), "a" + kClef);
    EXPECT_EQ(zel::aip::wideToUtf8(std::wstring(L"x\0y", 3)), "x");
}

TEST_F(HostTextTest, Utf32RoundTripsThroughTheHost) {
    // The trailing 0 is part of the text here: it becomes one '\0' byte in UTF-8 and is read back,
    // unlike the NUL in the host-string crossing.
    const std::u32string text = {U'A', 0xE9, 0x1D11E, 0};
    const std::string utf8 = zel::core::utf32ToUtf8(text);
    EXPECT_EQ(utf8, std::string("A\xC3\xA9") + kClef + std::string(1, '\0'));
    EXPECT_EQ(zel::core::utf8ToUtf32(utf8), text);
    EXPECT_EQ(zel::core::utf8ToUtf32(""), U"");
}

TEST_F(HostTextTest, HostFailuresReachTheCallerAsTheHostError) {
    // Initialize of the string suite now fails, and the conversion rethrows that code as an
    // ai::Error.
    host.failFunction("AI Unicode String Suite", "Initialize", kSPBadParameterError);
    try {
        zel::core::utf8ToUtf32("abc");
        FAIL() << "no error";
    } catch (const ai::Error& error) {
        EXPECT_EQ(error.code(), kSPBadParameterError);
    }
}

// A plain test with its own host, so the string suite can be refused before the plug-in is
// attached; start-up still succeeds, ensure reports the refusal, and both conversions throw rather
// than going on.
TEST(HostTextRefused, ARefusedStringSuiteIsReportedNeverCalledThroughNull) {
    aihost::Application host;
    host.refuseSuite(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion);
    host.attachPlugin(&PluginMain, "Test Plugin");
    ASSERT_EQ(host.startup(), 0);
    EXPECT_FALSE(zel::aip::ensureUnicodeStringSuite());
    EXPECT_THROW(zel::core::utf8ToUtf32("abc"), ai::Error);
    EXPECT_THROW(zel::aip::utf8ToWide("abc"), ai::Error);
    host.shutdown();
}
