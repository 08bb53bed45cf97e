// Global memory blocks and the clipboard of the win32 stand-in.
#include <windows.h>
#include <win32/testing_clipboard.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

namespace {

class Clipboard : public ::testing::Test {
protected:
    void TearDown() override { win32::testing::resetClipboard(); }

    static HGLOBAL textBlock(const std::u16string& text) {
        // Two bytes per UTF-16 unit plus one zero unit: "x" takes 4 bytes.
        const SIZE_T bytes = 2 * (text.size() + 1);
        // GMEM_ZEROINIT leaves the last unit zero, so the loop below never writes a terminator.
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
        auto* units = static_cast<WCHAR*>(GlobalLock(block));
        for (std::size_t i = 0; i < text.size(); ++i) reinterpret_cast<char16_t*>(units)[i] = text[i];
        GlobalUnlock(block);
        return block;
    }

    static std::u16string readText(HANDLE block) {
        const auto* units = static_cast<const char16_t*>(GlobalLock(block));
        // The string stops at the first zero unit, so it depends on the block being terminated.
        std::u16string text(units);
        GlobalUnlock(block);
        return text;
    }
};

}  // namespace

TEST(GlobalMemory, BlocksAreZeroedLockedThroughTheirHandleAndFreed) {
    const int before = win32::testing::liveGlobalBlocks();
    // No GMEM_ZEROINIT here, yet the bytes checked below are still zero.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 6);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 6u);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::memcmp(bytes, "\0\0\0\0\0\0", 6), 0);
    // Locks are counted: after two locks the first unlock returns TRUE, the second returns FALSE
    // with NO_ERROR because the count reaches zero, and a third gives ERROR_NOT_LOCKED.
    EXPECT_NE(GlobalLock(block), nullptr);  // a second lock
    EXPECT_TRUE(GlobalUnlock(block));      // still locked once
    EXPECT_FALSE(GlobalUnlock(block));     // unlocked now: FALSE with no error
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), before + 1);
    // GlobalFree returns null on success and the handle itself on failure.
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), before);
    // A freed handle is dead for good.
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(Clipboard, TextRoundTripsAndTheClipboardOwnsTheBlock) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(EmptyClipboard());
    const HGLOBAL block = textBlock(u"caf\u00e9 \U0001F600");
    // Once SetClipboardData accepts the block, the clipboard owns it, so the writer's own free
    // fails and returns the handle.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), block);
    EXPECT_EQ(GlobalFree(block), block);  // no longer the writer's to free
    ASSERT_TRUE(CloseClipboard());
    EXPECT_FALSE(win32::testing::isClipboardOpen());

    // Another thread (the host) reads it.
    std::u16string read;
    // A second thread opens and reads the clipboard after the writer closed it; no CF_TEXT is made
    // from the Unicode text.
    std::thread reader([&] {
        ASSERT_TRUE(OpenClipboard(nullptr));
        read = readText(GetClipboardData(CF_UNICODETEXT));
        EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
        CloseClipboard();
    });
    reader.join();
    EXPECT_EQ(read, u"caf\u00e9 \U0001F600");
}

TEST_F(Clipboard, EmptyingOrReplacingFreesTheBlocksItOwns) {
    const int before = win32::testing::liveGlobalBlocks();
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, textBlock(u"one")), nullptr);
    // Setting the same format again frees the block it replaces, so only one block more than
    // before is live.
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, textBlock(u"two")), nullptr);
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), before + 1);
    EXPECT_EQ(readText(GetClipboardData(CF_UNICODETEXT)), u"two");
    // Emptying frees the owned block, so the live count returns to where it started.
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), before);
    CloseClipboard();
}

TEST_F(Clipboard, CallsNeedTheClipboardOpenOnTheCallingThread) {
    const HGLOBAL block = textBlock(u"x");
    // Without an open clipboard, Empty, Set and Close fail with ERROR_CLIPBOARD_NOT_OPEN and Get
    // returns null; the block made above is freed at the end.
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_FALSE(OpenClipboard(reinterpret_cast<HWND>(0x1234)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));

    // Held open by another thread: busy until that thread closes it.
    std::thread holder([] { ASSERT_TRUE(OpenClipboard(nullptr)); });
    holder.join();
    EXPECT_TRUE(win32::testing::isClipboardOpen());
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(CloseClipboard());
    GlobalFree(block);
}

TEST_F(Clipboard, ARefusedOrDeadBlockStaysTheWritersToFree) {
    const int before = win32::testing::liveGlobalBlocks();
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HGLOBAL block = textBlock(u"x");
    win32::testing::refuseClipboardData(true);
    // With refusal on, the block is not taken, so the free that follows succeeds and returns null.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr);
    win32::testing::refuseClipboardData(false);
    EXPECT_EQ(GlobalFree(block), nullptr);
    // A freed handle is dead, and a null handle is refused too, so the live count ends where it
    // began.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr);  // freed: dead
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr);  // no delayed rendering
    EXPECT_EQ(win32::testing::liveGlobalBlocks(), before);
    CloseClipboard();
}
