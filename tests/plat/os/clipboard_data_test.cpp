// Clipboard payloads written through the host's Unicode strings onto the clipboard.
#include <aihost/application.h>
#include <gtest/gtest.h>
#include <sdk/ai_error.h>
#include <win32/testing_clipboard.h>

#include <string>
#include <thread>

#include "core/os/ClipboardData.h"
#include "support/fixtures/framework_globals.h"

using zel::core::ClipboardData;

namespace {

// Each test gets a simulated host and framework globals built from it, and TearDown resets the
// simulated clipboard so a clipboard left open or filled by one test never reaches the next.
class ClipboardDataTest : public ::testing::Test {
protected:
    // The reset matters most after ABusyClipboardIsLeftAlone, which ends with the clipboard still
    // held by a thread that has already finished.
    void TearDown() override { win32::testing::resetClipboard(); }

    // The clipboard's Unicode text as UTF-16 units with its terminating zero unit, read as
    // another program would; nothing when there is none.
    static std::u16string clipboardUnits() {
        std::u16string units;
        // The read runs on its own thread, so it must open the clipboard the way a separate reader
        // would; the ASSERT inside the lambda leaves only the lambda, so on failure the result
        // stays empty.
        std::thread([&] {
            ASSERT_TRUE(OpenClipboard(nullptr));
            if (const HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
                const auto* data = static_cast<const char16_t*>(GlobalLock(block));
                // GlobalSize counts bytes, so halving it gives UTF-16 units, terminator included:
                // an empty text written as two zero bytes reads back as one zero unit.
                units.assign(data, GlobalSize(block) / 2);
                GlobalUnlock(block);
            }
            CloseClipboard();
        }).join();
        return units;
    }

    // Members are initialised in declaration order, so host must come before globals, which takes
    // host.basicSuite().
    aihost::Application host;
    FrameworkGlobals globals{host.basicSuite()};
};

}  // namespace

TEST_F(ClipboardDataTest, WritesTheTextAsUnicodeAndClosesTheClipboard) {
    // The text mixes three-, two- and four-byte UTF-8 sequences; the four-byte one needs a
    // surrogate pair in UTF-16.
    const std::string text = "Tag \xE2\x80\x94 caf\xC3\xA9 \xF0\x9F\x98\x80";  // em dash, é, U+1F600
    ClipboardData payload(text);
    EXPECT_EQ(payload.text(), text);
    EXPECT_TRUE(payload.writeToClipboard());
    EXPECT_FALSE(win32::testing::isClipboardOpen());
    // The literal's u16string leaves out its terminator, while clipboardUnits includes the stored
    // one, hence the explicit trailing zero unit.
    EXPECT_EQ(clipboardUnits(), std::u16string(u"Tag \u2014 caf\u00e9 \xD83D\xDE00") + u'\0');

    EXPECT_TRUE(ClipboardData("").writeToClipboard());  // an empty string: the two zero bytes
    EXPECT_EQ(clipboardUnits(), std::u16string(1, u'\0'));
}

TEST_F(ClipboardDataTest, ABusyClipboardIsLeftAlone) {
    // The thread opens the clipboard and ends without closing it, so the clipboard stays owned by
    // that thread and writeToClipboard cannot open it.
    std::thread([] { ASSERT_TRUE(OpenClipboard(nullptr)); }).join();  // held by another thread
    EXPECT_FALSE(ClipboardData("text").writeToClipboard());
    EXPECT_TRUE(win32::testing::isClipboardOpen());  // still the other thread's
}

TEST_F(ClipboardDataTest, ARefusedBlockIsFreedAndTheClipboardClosed) {
    // The live block count is taken first so the test can show that the block refused by
    // SetClipboardData was freed by writeToClipboard, since a refused block stays its writer's to
    // free.
    const int blocks = win32::testing::liveGlobalBlocks();
    win32::testing::refuseClipboardData(true);
    EXPECT_FALSE(ClipboardData("text").writeToClipboard());
    EXPECT_FALSE(win32::testing::isClipboardOpen());
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), blocks);
}

TEST_F(ClipboardDataTest, AFailedConversionPassesOnWithTheClipboardClosed) {
    // Only the UTF-16 conversion call fails here; the error must come out of writeToClipboard as
    // ai::Error with the host's code, and the clipboard must not be left open.
    host.failFunction(kAIUnicodeStringSuite, "GetUTF16Buffer", kSPSuiteNotFoundError);
    try {
        ClipboardData("text").writeToClipboard();
        ADD_FAILURE() << "the host's error should reach the caller";
    } catch (const ai::Error& error) {
        EXPECT_EQ(error.code(), kSPSuiteNotFoundError);
    }
    EXPECT_FALSE(win32::testing::isClipboardOpen());

    // This time the suite itself is refused, and releaseAll drops the suites already acquired, so
    // the next write has to acquire it again and fails there.
    host.refuseSuite(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion);
    zel::aip::Suite::releaseAll();
    EXPECT_THROW(ClipboardData("text").writeToClipboard(), ai::Error);
    EXPECT_FALSE(win32::testing::isClipboardOpen());
}
