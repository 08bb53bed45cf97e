// Keys through the queue to the focus window, and TranslateMessage's characters.
#include "window_fixture.h"

namespace winmgr_test {
namespace {

class Keyboard : public WindowTest {
protected:
    // Focus goes to the child field. The first paint is pumped and the log cleared, so each test
    // sees only its own messages.
    void SetUp() override {
        WindowTest::SetUp();
        top = topLevel({0, 0, 200, 200});
        field = child(top, {0, 0, 100, 20}, 1);
        SetFocus(field);
        win32::testing::pumpMessages();  // the first paint
        messageLog().clear();
    }

    // The wParam of each logged WM_CHAR, in order of arrival.
    std::vector<WPARAM> chars() const {
        std::vector<WPARAM> out;
        for (const Logged& l : logged(WM_CHAR)) out.push_back(l.wParam);
        return out;
    }

    HWND top = nullptr;
    HWND field = nullptr;
};

// The Shift and Control cases still expect exactly one WM_KEYDOWN, the one for vk. This shows that
// pressKey holds modifiers in the key state without sending key messages for them.
TEST_F(Keyboard, KeysTranslateToTheCharactersOfTheLayout) {
    using win32::testing::Control;
    using win32::testing::NoKeys;
    using win32::testing::Shift;
    struct Case {
        const char* name;
        int vk;
        unsigned keys;
        std::vector<WPARAM> expected;
    };
    // Control with a letter gives the letter's place in the alphabet: 'A' gives 1 and 'Z' gives
    // 26. Control with a digit, and the arrow keys, give no WM_CHAR.
    const Case cases[] = {
        {"letter", 'A', NoKeys, {'a'}},
        {"shifted letter", 'A', Shift, {'A'}},
        {"digit", '1', NoKeys, {'1'}},
        {"shifted digit", '1', Shift, {'!'}},
        {"Enter", VK_RETURN, NoKeys, {13}},
        {"Escape", VK_ESCAPE, NoKeys, {27}},
        {"Tab", VK_TAB, NoKeys, {9}},
        {"Backspace", VK_BACK, NoKeys, {8}},
        {"Control+A", 'A', Control, {1}},
        {"Control+Z", 'Z', Control, {26}},
        {"Control+digit gives nothing", '1', Control, {}},
        {"arrow gives nothing", VK_LEFT, NoKeys, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is cleared for each case, so chars() and the counts see only that case's press.
        messageLog().clear();
        win32::testing::pressKey(c.vk, c.keys);
        EXPECT_EQ(chars(), c.expected);
        const auto downs = logged(WM_KEYDOWN);
        ASSERT_EQ(downs.size(), 1u);
        EXPECT_EQ(downs[0].hwnd, field);
        EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(c.vk));
        EXPECT_EQ(logged(WM_KEYUP).size(), 1u);
    }
}

TEST_F(Keyboard, KeyDownCharAndKeyUpArriveInThatOrder) {
    // TranslateMessage posts WM_CHAR behind the key-down, so the character arrives before the
    // key-up.
    win32::testing::pressKey('B');
    EXPECT_EQ(messages(field), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
}

TEST_F(Keyboard, TypedTextArrivesCharacterByCharacter) {
    // "\r\n" gives a single 13. The two UTF-8 bytes of the last character arrive as one WM_CHAR,
    // 0xE9.
    win32::testing::typeText("Hi 2!\r\n\xC3\xA9");
    EXPECT_EQ(chars(), (std::vector<WPARAM>{'H', 'i', ' ', '2', '!', 13, 0xE9}));
}

TEST_F(Keyboard, GetKeyStateSeesTheKeysAHelperHolds) {
    SHORT duringPress = 0;
    handler() = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == WM_KEYDOWN) duringPress = GetKeyState(VK_SHIFT);
        return false;
    };
    win32::testing::pressKey('A', win32::testing::Shift);
    // The high bit of GetKeyState is set while the helper holds Shift during the key-down.
    EXPECT_NE(duringPress & 0x8000, 0);
    // After the press, Shift reads 0, with neither the down bit nor the toggle bit set.
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

TEST_F(Keyboard, ADisabledFocusWindowGetsNoKeys) {
    // Only the parent is disabled. The field itself stays enabled and still gets nothing.
    EnableWindow(top, FALSE);
    messageLog().clear();
    win32::testing::pressKey('A');
    EXPECT_TRUE(logged(WM_KEYDOWN).empty());
    EXPECT_TRUE(logged(WM_CHAR).empty());
}

TEST_F(Keyboard, WithoutAFocusKeysGoToTheActiveWindow) {
    // With no focus, key messages go to the active window, which is top.
    SetFocus(nullptr);
    messageLog().clear();
    win32::testing::pressKey('A');
    ASSERT_EQ(logged(WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(logged(WM_KEYDOWN)[0].hwnd, top);
}

}  // namespace
}  // namespace winmgr_test
