// SHGetFolderPathW: the local application-data and documents folders as POSIX paths.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/temp_home.h"
#include "platform/wide_text.h"

using zel_test::utf8;

namespace {

// The folder SHGetFolderPathW gives, or "error" with its result when it fails.
std::string folderPath(int csidl) {
    // The buffer starts with '?', so a failure that empties it shows as nothing after the error
    // number, and one that left the buffer untouched would show the '?'.
    WCHAR buffer[MAX_PATH] = {L'?'};
    const HRESULT result = SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer);
    // The message carries the failing HRESULT and whatever the call left in the buffer.
    if (result != S_OK) return "error " + std::to_string(result) + " " + utf8(buffer);
    return utf8(buffer);
}

}  // namespace

TEST(ShellFolders, LocalAppDataFollowsTheDataHomeAndIsMadeWhenMissing) {
    zel_test::TempHome home;
    // The default folder is TempHome's data home, created with mode 0700.
    EXPECT_EQ(folderPath(CSIDL_LOCAL_APPDATA), home.dataHome());
    EXPECT_EQ(zel_test::permissionBits(home.dataHome()), 0700);

    ::setenv("XDG_DATA_HOME", (home.root() + "/x/").c_str(), 1);
    // An absolute XDG_DATA_HOME is used with its trailing slash dropped, and CSIDL_FLAG_CREATE is
    // accepted alongside the folder id.
    EXPECT_EQ(folderPath(CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE), home.root() + "/x");

    // A relative or empty XDG_DATA_HOME is ignored and the call falls back to $HOME/.local/share.
    for (const char* ignored : {"relative/data", ""}) {
        ::setenv("XDG_DATA_HOME", ignored, 1);
        EXPECT_EQ(folderPath(CSIDL_LOCAL_APPDATA), home.root() + "/.local/share") << ignored;
    }
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folderPath(CSIDL_LOCAL_APPDATA), home.root() + "/.local/share");
}

TEST(ShellFolders, DocumentsIsInTheHome) {
    zel_test::TempHome home;
    EXPECT_EQ(folderPath(CSIDL_PERSONAL), home.root() + "/Documents");
}

TEST(ShellFolders, FailsWithAnEmptyPathWhenTheFolderCannotBeHad) {
    zel_test::TempHome home;
    zel_test::writeBytes(home.path("file"), "");
    ::setenv("XDG_DATA_HOME", home.path("file/data").c_str(), 1);  // under a file: cannot be made
    // A folder beneath a regular file cannot be made, so the call fails with E_FAIL and an emptied
    // buffer.
    EXPECT_EQ(folderPath(CSIDL_LOCAL_APPDATA), "error " + std::to_string(E_FAIL) + " ");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // With neither XDG_DATA_HOME nor HOME set there is no folder to give.
    EXPECT_EQ(folderPath(CSIDL_LOCAL_APPDATA), "error " + std::to_string(E_FAIL) + " ");
    EXPECT_EQ(folderPath(0x0023), "error " + std::to_string(E_INVALIDARG) + " ");  // a folder not offered here
}
