// Registry reads of the in-memory hive, and paths on drive letters: a mapped drive names its
// folder, an unmapped one names nothing (never a relative folder "c:").
#include <windows.h>
#include <win32/testing.h>
#include <win32/testing_registry.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/temp_home.h"

namespace {

// Every test writes its values under this key in HKEY_LOCAL_MACHINE through the testing registry.
const std::wstring kKey = L"SOFTWARE\\Zel\\Test";

class Registry : public ::testing::Test {
protected:
    // A reset on both sides gives each test an empty hive.
    void SetUp() override { win32::testing::reset(); }
    void TearDown() override { win32::testing::reset(); }

    // Opens under HKEY_LOCAL_MACHINE with read access unless told otherwise.
    static LSTATUS open(const std::wstring& key, HKEY* opened, REGSAM access = KEY_READ) {
        return RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, access, opened);
    }
};

TEST_F(Registry, KeysOpenWithoutCaseAndOnlyForReading) {
    win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kKey, L"Name", L"value");
    HKEY key = nullptr;
    // Key paths match without regard to case.
    EXPECT_EQ(open(L"software\\ZEL\\test", &key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A closed handle is dead, so a second close of it fails.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    // Setting a value under kKey also makes its parent keys, which can then be opened and walked
    // down relative to a handle.
    EXPECT_EQ(open(L"SOFTWARE\\Zel", &key), ERROR_SUCCESS);  // parents exist
    HKEY child = nullptr;
    EXPECT_EQ(RegOpenKeyExW(key, L"Test", 0, KEY_READ, &child), ERROR_SUCCESS);
    RegCloseKey(child);
    RegCloseKey(key);
    // Any write right in the request is refused: through the API the hive can only be read, and
    // values come only from the testing registry.
    EXPECT_EQ(open(kKey, &key, KEY_READ | KEY_SET_VALUE), ERROR_ACCESS_DENIED);
    EXPECT_EQ(open(L"SOFTWARE\\Missing", &key), ERROR_FILE_NOT_FOUND);
    // A failed open writes null to the out handle.
    EXPECT_EQ(key, nullptr);
    // The value exists only under HKEY_LOCAL_MACHINE; the other root does not share it.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey.c_str(), 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, ValuesAnswerTheirSizeInBytesWithTheNul) {
    win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kKey, L"Text", L"abc");
    win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kKey, L"Expand", L"%TEMP%\\x", REG_EXPAND_SZ);
    win32::testing::registry().setDword(HKEY_LOCAL_MACHINE, kKey, L"Number", 42);
    HKEY key = nullptr;
    ASSERT_EQ(open(kKey, &key), ERROR_SUCCESS);

    DWORD type = REG_NONE;
    DWORD size = 0;
    // Value names match without regard to case, too. Null data with a size asks only for the size:
    // "abc" plus its NUL is 4 WCHARs, 8 bytes.
    EXPECT_EQ(RegQueryValueExW(key, L"text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, 4 * sizeof(WCHAR));

    WCHAR small[3];
    size = sizeof small;
    // A 3-WCHAR buffer is short of the 8 bytes needed, so the call fails with ERROR_MORE_DATA and
    // puts the needed size in size.
    EXPECT_EQ(RegQueryValueExW(key, L"Text", nullptr, nullptr, reinterpret_cast<LPBYTE>(small), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4 * sizeof(WCHAR));

    WCHAR text[16];
    size = sizeof text;
    EXPECT_EQ(RegQueryValueExW(key, L"Expand", nullptr, &type, reinterpret_cast<LPBYTE>(text), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_EXPAND_SZ));
    EXPECT_EQ(std::wstring(text), L"%TEMP%\\x");  // not expanded

    DWORD number = 0;
    size = sizeof number;
    EXPECT_EQ(RegQueryValueExW(key, L"Number", nullptr, &type, reinterpret_cast<LPBYTE>(&number), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(number, 42u);

    EXPECT_EQ(RegQueryValueExW(key, L"Missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    // A change made through the testing registry is seen through a handle that was already open.
    win32::testing::registry().removeValue(HKEY_LOCAL_MACHINE, kKey, L"Text");
    EXPECT_EQ(RegQueryValueExW(key, L"Text", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    // Removing the parent takes kKey and its values with it, even for the open handle.
    win32::testing::registry().removeKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Zel");
    EXPECT_EQ(RegQueryValueExW(key, L"Number", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    EXPECT_EQ(open(kKey, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, TheWow6432NodeKeyIsAnOrdinaryKey) {
    win32::testing::registry().setString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Zel", L"Name", L"32");
    HKEY key = nullptr;
    // No redirection: the value lives only under the literal WOW6432Node path.
    EXPECT_EQ(open(L"SOFTWARE\\Zel", &key), ERROR_FILE_NOT_FOUND);
    // KEY_WOW64_64KEY is accepted and does not change which key opens.
    EXPECT_EQ(open(L"SOFTWARE\\WOW6432Node\\Zel", &key, KEY_READ | KEY_WOW64_64KEY), ERROR_SUCCESS);
    RegCloseKey(key);
}

TEST(DriveLetters, AMappedDriveNamesItsFolderAndAnUnmappedOneNothing) {
    win32::testing::reset();
    std::error_code gone;  // an earlier test may have left the working folder removed
    std::filesystem::path working = std::filesystem::current_path(gone);
    // Falls back to the temporary folder so there is still somewhere to return to at the end.
    if (gone) working = std::filesystem::temp_directory_path();
    zel_test::TempHome home;
    // The contents of the drive-to-be, reachable only once C is mapped.
    std::filesystem::create_directories(home.root() + "/c/Program Files");
    std::ofstream(home.root() + "/c/Program Files/a.txt") << "x";
    // A folder literally named "c:" in the working folder must never be reached.
    std::filesystem::current_path(home.root());
    // With the working folder at the home, this folder would satisfy a relative reading of
    // "c:\Program Files". The three calls below must all fail with ERROR_PATH_NOT_FOUND anyway.
    std::filesystem::create_directories(home.root() + "/c:/Program Files");

    WIN32_FIND_DATAW found{};
    // Cleared so the error read below can only come from the call.
    SetLastError(0);
    EXPECT_EQ(FindFirstFileW(L"c:\\Program Files\\*", &found), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesW(L"C:\\Program Files"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(CreateDirectoryW(L"c:\\New", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    // Maps C to home/c. Drive letters match in either case, and both slash kinds separate.
    win32::testing::mapDrive(L'C', home.root() + "/c");
    EXPECT_NE(GetFileAttributesW(L"c:\\Program Files\\a.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesW(L"C:/Program Files"), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(CreateDirectoryW(L"c:\\New", nullptr));
    EXPECT_TRUE(std::filesystem::is_directory(home.root() + "/c/New"));
    // An unmapped letter names nothing, even its root.
    EXPECT_EQ(GetFileAttributesW(L"d:\\"), INVALID_FILE_ATTRIBUTES);

    // The working folder is restored before reset, so later tests do not start inside the removed
    // home.
    std::filesystem::current_path(working);
    win32::testing::reset();  // unmaps every drive
    EXPECT_EQ(GetFileAttributesW(L"c:\\New"), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
