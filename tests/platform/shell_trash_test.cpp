// SHFileOperationW's delete to the recycle bin: the freedesktop trash in the data folder.
#include <windows.h>
#include <win32/testing.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/temp_home.h"
#include "platform/wide_text.h"

using zel_test::readBytes;
using zel_test::utf16;
using zel_test::writeBytes;

namespace {

class Trash : public ::testing::Test {
protected:
    // TZ is set to UTC so the local time written as DeletionDate equals the UTC time in the clock
    // comment.
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        win32::testing::useManualClock(1709647629000000LL);  // 2024-03-05 14:07:09 UTC
        ::mkdir(folder_.c_str(), 0755);
    }
    // The real clock is put back so later tests see real time.
    void TearDown() override { win32::testing::useRealClock(); }

    // `paths` as the shell's list: each ended by a NUL, the list by one more.
    int deleteToTrash(const std::string& paths, FILEOP_FLAGS flags = FOF_ALLOWUNDO | FOF_SILENT | FOF_NOCONFIRMATION) {
        // The wide string's own terminator ends the last path, and the added L'\0' ends the list.
        // For example, "a\0b" becomes "a\0b\0\0".
        const std::wstring list = utf16(paths) + L'\0';
        SHFILEOPSTRUCTW operation{};
        operation.wFunc = FO_DELETE;
        operation.pFrom = list.c_str();
        operation.fFlags = flags;
        return SHFileOperationW(&operation);
    }

    // Paths inside the trash under the data home: the moved item, and its .trashinfo record.
    std::string trashed(const std::string& name) const { return home_.dataHome() + "/Trash/files/" + name; }
    std::string info(const std::string& name) const {
        return readBytes(home_.dataHome() + "/Trash/info/" + name + ".trashinfo");
    }

    zel_test::TempHome home_;
    // Declared after home_ so it is built from the home that already exists; swapping the two
    // members would read an unbuilt home_.
    std::string folder_ = home_.path("docs");
};

}  // namespace

TEST_F(Trash, MovesTheFileAndRecordsWhereFromAndWhen) {
    // The root must hold only characters that need no escaping, so the expected Path line below
    // can use the root as it stands and only the file name is percent-encoded.
    ASSERT_EQ(home_.root().find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-_.~"),
              std::string::npos);
    // Has spaces and a two-byte UTF-8 character, which the Path line records as %20 and %C3%BC.
    const std::string name = "Bericht \xC3\xBC 1.pset";
    writeBytes(folder_ + "/" + name, "content");

    // Backslashes separate the path just as slashes do.
    EXPECT_EQ(deleteToTrash(home_.root() + "\\docs\\" + name), 0);
    // -1 means the file is gone from its folder.
    EXPECT_EQ(zel_test::permissionBits(folder_ + "/" + name), -1);
    EXPECT_EQ(readBytes(trashed(name)), "content");
    EXPECT_EQ(info(name), "[Trash Info]\nPath=" + home_.root() +
                              "/docs/Bericht%20%C3%BC%201.pset\nDeletionDate=2024-03-05T14:07:09\n");
    // The trash folder is created with mode 0700.
    EXPECT_EQ(zel_test::permissionBits(home_.dataHome() + "/Trash"), 0700);
}

TEST_F(Trash, ASecondItemOfTheSameNameGetsANewName) {
    writeBytes(folder_ + "/a.txt", "first");
    ASSERT_EQ(deleteToTrash(folder_ + "/a.txt"), 0);
    writeBytes(folder_ + "/a.txt", "second");
    // The second "a.txt" finds the name taken and lands as "a.txt.2". Its info still records the
    // original path.
    ASSERT_EQ(deleteToTrash(folder_ + "/a.txt"), 0);
    EXPECT_EQ(readBytes(trashed("a.txt")), "first");
    EXPECT_EQ(readBytes(trashed("a.txt.2")), "second");
    EXPECT_NE(info("a.txt.2").find("Path=" + folder_ + "/a.txt\n"), std::string::npos);
}

TEST_F(Trash, TakesEveryItemOfTheList) {
    writeBytes(folder_ + "/a", "a");
    ::mkdir((folder_ + "/sub").c_str(), 0755);
    std::string list = folder_ + "/a";
    list += '\0';
    list += folder_ + "/sub";
    // Each NUL-separated item is taken, and a folder is moved whole with its mode kept.
    EXPECT_EQ(deleteToTrash(list), 0);
    EXPECT_EQ(readBytes(trashed("a")), "a");
    EXPECT_EQ(zel_test::permissionBits(trashed("sub")), 0755);
}

TEST_F(Trash, ReportsMissingItemsAndDeletesNothingWithoutUndo) {
    // A missing item fails with ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(deleteToTrash(folder_ + "/missing"), ERROR_FILE_NOT_FOUND);
    writeBytes(folder_ + "/kept", "x");
    // Without FOF_ALLOWUNDO the delete is refused and the file stays in place.
    EXPECT_EQ(deleteToTrash(folder_ + "/kept", FOF_SILENT | FOF_NOCONFIRMATION), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(readBytes(folder_ + "/kept"), "x");
    // An empty list is refused.
    EXPECT_EQ(deleteToTrash(""), ERROR_INVALID_PARAMETER);
}
