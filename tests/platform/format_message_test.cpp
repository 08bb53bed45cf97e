// FormatMessageW: the system's text of an error number, and its failures.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

constexpr DWORD kDefaultLanguage = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);

}  // namespace

TEST(FormatMessage, GivesTheSystemsTextOfAnErrorItKnows) {
    WCHAR buffer[4095];
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_INVALID_HANDLE, kDefaultLanguage,
                                        buffer, 4095, nullptr);
    EXPECT_EQ(std::wstring(buffer, length), L"The handle is invalid.\r\n");
    EXPECT_EQ(buffer[length], 0);
}

TEST(FormatMessage, FailsForAnUnknownNumberAShortBufferOrAnotherSource) {
    struct Case {
        DWORD flags, id, size, error;
    };
    const Case cases[] = {
        {FORMAT_MESSAGE_FROM_SYSTEM, 12029, 4095, ERROR_MR_MID_NOT_FOUND},  // WinINet's texts are not the system's
        {FORMAT_MESSAGE_FROM_SYSTEM, ERROR_INVALID_HANDLE, 10, ERROR_INSUFFICIENT_BUFFER},
        {FORMAT_MESSAGE_FROM_STRING, ERROR_INVALID_HANDLE, 4095, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        WCHAR buffer[4095];
        EXPECT_EQ(FormatMessageW(c.flags, nullptr, c.id, kDefaultLanguage, buffer, c.size, nullptr), 0u);
        EXPECT_EQ(GetLastError(), c.error);
    }
}
