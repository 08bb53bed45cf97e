// File status (_wstat64, GetFileAttributesW, GetFileAttributesExW), GetFullPathNameW and
// GetTempPathW.
#include <windows.h>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/temp_home.h"
#include "platform/wide_text.h"

using zel_test::utf16;
using zel_test::utf8;

TEST(FileStatus, TellsFilesFromFoldersAndMissingPaths) {
    zel_test::TempHome home;
    const std::string file = home.path("f\xC3\xBCr.txt");
    zel_test::writeBytes(file, "12345");

    // The root is a bare folder and the new file has no other attribute bits, so exact equality is
    // expected rather than a bit test; any extra bit would fail these checks.
    EXPECT_EQ(GetFileAttributesW(utf16(home.root()).c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_EQ(GetFileAttributesW(utf16(file).c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    ::chmod(file.c_str(), 0444);
    // After chmod 0444 clears every write bit, only the read-only bit is reported;
    // FILE_ATTRIBUTE_NORMAL is not combined with it.
    EXPECT_EQ(GetFileAttributesW(utf16(file).c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    // The last error is read on the next line, before any other call can replace it.
    EXPECT_EQ(GetFileAttributesW(utf16(home.path("missing")).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    WIN32_FILE_ATTRIBUTE_DATA data{};
    // The name is joined with a backslash instead of through home.path, so this also shows that a
    // backslash separator reaches the same file.
    ASSERT_TRUE(GetFileAttributesExW(utf16(home.root() + "\\f\xC3\xBCr.txt").c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, 5u);
    // Only the high word is checked: a FILETIME counts 100-nanosecond ticks from 1601, so any real
    // write time has a non-zero high word.
    EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);
    EXPECT_FALSE(GetFileAttributesExW(utf16(home.path("missing")).c_str(), GetFileExInfoStandard, &data));

    struct _stat64 status;
    EXPECT_EQ(_wstat64(utf16(file).c_str(), &status), 0);
    EXPECT_EQ(status.st_size, 5);
    // A folder with a trailing backslash still succeeds, while an empty path and a missing one
    // both give -1.
    EXPECT_EQ(_wstat64(utf16(home.root() + "\\").c_str(), &status), 0);
    EXPECT_EQ(_wstat64(L"", &status), -1);
    EXPECT_EQ(_wstat64(utf16(home.path("missing")).c_str(), &status), -1);
}

TEST(FullPathName, ResolvesAgainstTheWorkingFolderByName) {
    zel_test::TempHome home;
    // Relative inputs below resolve against the temporary root from here on.
    ASSERT_EQ(::chdir(home.root().c_str()), 0);
    struct Case {
        std::wstring path;
        std::string full;
        std::wstring filePart;  // empty: none
    };
    // Traces: "a\\b\\..\\c.txt" loses b to the "..", giving root/a/c.txt; a trailing separator
    // leaves no file part; doubled slashes and "." collapse; ".." above the root stops at "/".
    // Backslashes come back as "/".
    const Case cases[] = {
        {L"a\\b\\..\\c.txt", home.root() + "/a/c.txt", L"c.txt"},
        {L".\\x\\", home.root() + "/x/", L""},
        {L"/p//q/./r", "/p/q/r", L"r"},
        {L"/p/../../..", "/", L""},
    };
    for (const Case& c : cases) {
        WCHAR buffer[MAX_PATH];
        LPWSTR filePart = nullptr;
        // The return is the length without the NUL, so exactly that many characters are compared.
        const DWORD length = GetFullPathNameW(c.path.c_str(), MAX_PATH, buffer, &filePart);
        EXPECT_EQ(utf8(std::wstring(buffer, length)), c.full) << utf8(c.path);
        // filePart points at the last component inside buffer, or stays null when the path ends in
        // a separator; an empty expected string stands for null.
        EXPECT_EQ(filePart == nullptr ? L"" : std::wstring(filePart), c.filePart) << utf8(c.path);
    }
    // A buffer too small gets nothing and the size that is needed, the NUL included.
    const std::wstring full = utf16(home.root() + "/a");
    // Only the first element is set, so finding '?' there afterwards shows the short buffer was
    // not written.
    WCHAR small[4] = {L'?'};
    EXPECT_EQ(GetFullPathNameW(L"a", 4, small, nullptr), full.size() + 1);
    EXPECT_EQ(small[0], L'?');
    EXPECT_EQ(GetFullPathNameW(L"", MAX_PATH, small, nullptr), 0u);
}

TEST(TempPath, IsTmpdirOrTmpWithASeparator) {
    WCHAR buffer[MAX_PATH];
    ::setenv("TMPDIR", "/var/spool/t", 1);
    // A separator is appended to TMPDIR; unsetting it afterwards keeps the changed environment
    // from reaching later tests.
    EXPECT_EQ(std::wstring(buffer, GetTempPathW(MAX_PATH, buffer)), L"/var/spool/t/");
    ::unsetenv("TMPDIR");
    EXPECT_EQ(std::wstring(buffer, GetTempPathW(MAX_PATH, buffer)), L"/tmp/");
}
