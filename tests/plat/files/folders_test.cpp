// Folders with access lists, the local application-data folder and the recycle bin.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/files/Files.h"
#include "platform/temp_home.h"
#include "zel_plat/Sources/files/FolderAccess.h"

using zel_test::permissionBits;

namespace {

const std::string kUser = "S-1-22-1-" + std::to_string(::getuid());

}  // namespace

TEST(FolderAccess, OneEntryPerTrusteeFromItsThreeBits) {
    // The access value is three groups of three bits. The groups go to the given SID, then BA,
    // then SY, and within a group 4 grants GR, 2 grants GW and 1 grants GX. All three bits make GA
    // and none makes a deny entry. For example, 0653 gives 6 = GR GW, 5 = GR GX, 3 = GW GX.
    const std::pair<std::int32_t, std::wstring> cases[] = {
        {0x1F8, L"D:(A;OICI;GA;;;S-1-5-21-9)(A;OICI;GA;;;BA)(D;OICI;GA;;;SY)"},
        {0x124, L"D:(A;OICI;GR;;;S-1-5-21-9)(A;OICI;GR;;;BA)(A;OICI;GR;;;SY)"},
        {0x1FF, L"D:(A;OICI;GA;;;S-1-5-21-9)(A;OICI;GA;;;BA)(A;OICI;GA;;;SY)"},
        {0, L"D:(D;OICI;GA;;;S-1-5-21-9)(D;OICI;GA;;;BA)(D;OICI;GA;;;SY)"},
        {0653, L"D:(A;OICI;GRGW;;;S-1-5-21-9)(A;OICI;GRGX;;;BA)(A;OICI;GWGX;;;SY)"},
    };
    for (const auto& [access, text] : cases) {
        EXPECT_EQ(zel::plat::folderAccessDescriptor(access, L"S-1-5-21-9"), text) << access;
    }
}

TEST(CreateFolder, TheFolderGetsTheModeOfTheFlags) {
    zel_test::TempHome home;
    EXPECT_EQ(zel::plat::currentUserSid(), std::wstring(kUser.begin(), kUser.end()));
    ::umask(077);  // the access list, not the umask, decides
    // 0x124 is octal 0444, so each trustee gets read access only.
    const std::pair<std::int32_t, int> cases[] = {{0770, 0770}, {0777, 0777}, {0, 0}, {0x124, 0444}};
    for (const auto& [access, mode] : cases) {
        const std::string folder = home.path("f" + std::to_string(access));
        EXPECT_TRUE(zel::core::createFolder(folder, access)) << access;
        EXPECT_EQ(permissionBits(folder), mode) << access;
    }
}

TEST(CreateFolder, ChangesNothingWhenTheFolderExistsOrItsParentIsMissing) {
    zel_test::TempHome home;
    const std::string folder = home.path("existing");
    ::mkdir(folder.c_str(), 0700);
    ::chmod(folder.c_str(), 0700);
    // An existing folder makes the call fail, and the test then checks that its mode is left as it
    // was.
    EXPECT_FALSE(zel::core::createFolder(folder, 0777));
    EXPECT_EQ(permissionBits(folder), 0700);
    // Folders are not created recursively: the missing "a" is not made, which permissionBits
    // reports as -1.
    EXPECT_FALSE(zel::core::createFolder(home.root() + "\\a\\b", 0777));
    EXPECT_EQ(permissionBits(home.path("a")), -1);
    EXPECT_FALSE(zel::core::createFolder("", 0777));
}

TEST(AppDataFolder, IsTheDataFolderABackslashAndTheSubPath) {
    zel_test::TempHome home;
    EXPECT_EQ(zel::core::appDataFolderPath("Kestrov", false), home.dataHome() + "\\Kestrov");
    // With false, the path is only worked out and no folder is created.
    EXPECT_EQ(permissionBits(home.dataHome() + "/Kestrov"), -1);
    // An empty sub-path still gets the separator, so the result ends in a backslash.
    EXPECT_EQ(zel::core::appDataFolderPath("", false), home.dataHome() + "\\");
    EXPECT_EQ(zel::core::appDataFolderPath("A\\B", false), home.dataHome() + "\\A\\B");
}

TEST(AppDataFolder, CreatesTheFolderForTheUserAndAdministrators) {
    zel_test::TempHome home;
    ::umask(022);
    EXPECT_EQ(zel::core::appDataFolderPath("Kestrov", true), home.dataHome() + "\\Kestrov");
    // Despite umask 022, the user and administrators get full access and others none, as in the
    // 0770 case of CreateFolder.
    EXPECT_EQ(permissionBits(home.dataHome() + "/Kestrov"), 0770);
    // Unlike createFolder, an existing folder is not an error here; the same path comes back.
    EXPECT_EQ(zel::core::appDataFolderPath("Kestrov", true), home.dataHome() + "\\Kestrov");  // already there
}

TEST(AppDataFolder, IsEmptyWhenThereIsNoDataFolder) {
    zel_test::TempHome home;
    zel_test::writeBytes(home.path("file"), "");
    ::setenv("XDG_DATA_HOME", home.path("file/data").c_str(), 1);
    EXPECT_EQ(zel::core::appDataFolderPath("Kestrov", true), "");
    // The failed call created nothing under the home root either.
    EXPECT_EQ(permissionBits(home.root() + "/Kestrov"), -1);  // no folder beside a bare "\Kestrov"
}

TEST(RecycleBin, MovesTheFileToTheTrash) {
    zel_test::TempHome home;
    // A name with non-ASCII letters and several dots must reach the trash unchanged.
    const std::string name = "Alt \xC3\xBC.Plaqet.pset";
    zel_test::writeBytes(home.path(name), "preset");
    EXPECT_TRUE(zel::core::moveToRecycleBin(home.root() + "\\" + name));
    EXPECT_FALSE(zel::core::pathExists(home.path(name)));
    // The trash keeps both the file's name and its contents.
    EXPECT_EQ(zel_test::readBytes(home.dataHome() + "/Trash/files/" + name), "preset");

    // The file is already gone, so a second move fails, as a move of an empty path does.
    EXPECT_FALSE(zel::core::moveToRecycleBin(home.path(name)));
    EXPECT_FALSE(zel::core::moveToRecycleBin(""));
}
