// MoveFileExW, DeleteFileW and GetTempFileNameW.
#include <windows.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/temp_home.h"
#include "platform/wide_text.h"

using zel_test::readBytes;
using zel_test::utf16;
using zel_test::utf8;
using zel_test::writeBytes;

namespace {

class FileOperations : public ::testing::Test {
protected:
    // Each test gets its own TempHome; from_ and to_ are only paths until a test writes them.
    zel_test::TempHome home_;
    std::string from_ = home_.path("from.txt");
    std::string to_ = home_.path("to.txt");
};

}  // namespace

TEST_F(FileOperations, MoveReplacesOnlyWhenAsked) {
    writeBytes(from_, "new");
    writeBytes(to_, "old");
    // Without MOVEFILE_REPLACE_EXISTING an existing target is an error and its content stays.
    EXPECT_FALSE(MoveFileExW(utf16(from_).c_str(), utf16(to_).c_str(), 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(readBytes(to_), "old");

    // The target is the same file as to_ written with a backslash; MOVEFILE_WRITE_THROUGH is
    // accepted alongside the replace flag.
    EXPECT_TRUE(MoveFileExW(utf16(from_).c_str(), utf16(home_.root() + "\\to.txt").c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ(readBytes(to_), "new");
    // A permissionBits result of -1 means nothing is left at that path, so the source is gone.
    EXPECT_EQ(zel_test::permissionBits(from_), -1);
}

TEST_F(FileOperations, MoveNeverReplacesAFolderOrAReadOnlyFileNorMovesWhatIsMissing) {
    writeBytes(from_, "new");
    ::mkdir(to_.c_str(), 0755);
    const std::string readOnly = home_.path("read-only.txt");
    writeBytes(readOnly, "kept");
    ::chmod(readOnly.c_str(), 0444);
    // Even with the replace flag, a folder target and a read-only file are both refused with
    // ERROR_ACCESS_DENIED.
    for (const std::string& target : {to_, readOnly}) {
        EXPECT_FALSE(MoveFileExW(utf16(from_).c_str(), utf16(target).c_str(), MOVEFILE_REPLACE_EXISTING)) << target;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED)) << target;
    }
    EXPECT_EQ(readBytes(readOnly), "kept");
    // A missing source reports ERROR_PATH_NOT_FOUND, not ERROR_FILE_NOT_FOUND.
    EXPECT_FALSE(MoveFileExW(utf16(home_.path("missing")).c_str(), utf16(home_.path("x")).c_str(), 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(FileOperations, DeleteRemovesFilesButNotFolders) {
    writeBytes(from_, "x");
    EXPECT_TRUE(DeleteFileW(utf16(from_).c_str()));
    EXPECT_EQ(zel_test::permissionBits(from_), -1);
    // Deleting the same file again fails with ERROR_FILE_NOT_FOUND.
    EXPECT_FALSE(DeleteFileW(utf16(from_).c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // A folder is refused with ERROR_ACCESS_DENIED rather than removed.
    EXPECT_FALSE(DeleteFileW(utf16(home_.root()).c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(FileOperations, TempFileNamesAreNewFilesInTheFolder) {
    WCHAR first[MAX_PATH], second[MAX_PATH];
    const std::wstring folder = utf16(home_.root() + "\\");
    // With 0 as the number, each call picks a fresh name and creates that file empty, so two calls
    // give two different files.
    ASSERT_NE(GetTempFileNameW(folder.c_str(), L"zelfoo", 0, first), 0u);
    ASSERT_NE(GetTempFileNameW(folder.c_str(), L"zelfoo", 0, second), 0u);
    EXPECT_NE(std::wstring(first), std::wstring(second));
    for (const WCHAR* name : {first, second}) {
        const std::string path = utf8(name);
        // Only the first three units of the prefix are used: "zelfoo" gives "zel".
        EXPECT_EQ(path.rfind(home_.root() + "/zel", 0), 0u) << path;  // three units of the prefix
        // The length is the root, one separator, three prefix units, four hex digits and ".TMP",
        // for example root/zelXXXX.TMP.
        EXPECT_EQ(path.size(), home_.root().size() + 1 + 3 + 4 + 4) << path;
        EXPECT_EQ(readBytes(path), "");
    }

    // A number given is only a name: nothing is created.
    WCHAR named[MAX_PATH];
    // A given number is returned as is and written as four uppercase hex digits: 0x2A becomes
    // "t002A.TMP".
    EXPECT_EQ(GetTempFileNameW(folder.c_str(), L"t", 0x2A, named), 0x2Au);
    EXPECT_EQ(utf8(named), home_.root() + "/t002A.TMP");
    EXPECT_EQ(zel_test::permissionBits(utf8(named)), -1);

    // A folder that does not exist gives 0 and ERROR_DIRECTORY.
    EXPECT_EQ(GetTempFileNameW(utf16(home_.path("missing")).c_str(), L"zel", 0, named), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIRECTORY));
}
