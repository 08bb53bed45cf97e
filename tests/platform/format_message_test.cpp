// FormatMessageW: the system's text of an error number, WinINet's texts from its module,
// and the failures.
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

// WinINet's module holds the texts of its errors; asked with the system as well, a number
// it lacks comes from the system's table.
TEST(FormatMessage, GivesWinInetsTextsFromItsModule) {
    const HMODULE wininet = GetModuleHandleW(L"WinINet.dll");
    ASSERT_NE(wininet, nullptr);
    EXPECT_EQ(GetModuleHandleW(L"wininet"), wininet);
    struct Case {
        DWORD flags, id;
        const wchar_t* text;
    };
    const Case cases[] = {
        {FORMAT_MESSAGE_FROM_HMODULE, 12029, L"A connection with the server could not be established\r\n"},
        {FORMAT_MESSAGE_FROM_HMODULE, 12007, L"The server name or address could not be resolved\r\n"},
        {FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM, 12002, L"The operation timed out\r\n"},
        {FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM, ERROR_INVALID_HANDLE, L"The handle is invalid.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        WCHAR buffer[4095];
        const DWORD length = FormatMessageW(c.flags, wininet, c.id, kDefaultLanguage, buffer, 4095, nullptr);
        EXPECT_EQ(std::wstring(buffer, length), c.text);
    }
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
    // Only WinINet's module holds a table, and it holds only WinINet's numbers.
    WCHAR buffer[4095];
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE, nullptr, 12029, kDefaultLanguage, buffer, 4095, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    EXPECT_EQ(FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE, GetModuleHandleW(L"wininet.dll"), ERROR_INVALID_HANDLE,
                             kDefaultLanguage, buffer, 4095, nullptr),
              0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
}
