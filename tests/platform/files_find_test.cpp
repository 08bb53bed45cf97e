// FindFirstFileW / FindNextFileW / FindClose over a real folder.
#include <windows.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>

#include "platform/temp_home.h"
#include "platform/wide_text.h"

using zel_test::utf16;
using zel_test::utf8;

namespace {

// Each test gets a folder inside a TempHome holding a subfolder, a three-byte file and an empty
// file with a non-ASCII name.
class FolderSearch : public ::testing::Test {
protected:
    void SetUp() override {
        ::mkdir(folder_.c_str(), 0755);
        ::mkdir((folder_ + "/sub").c_str(), 0755);
        zel_test::writeBytes(folder_ + "/a.txt", "abc");
        zel_test::writeBytes(folder_ + "/" + nonAscii_, "");
    }

    // Every entry the search hands out, by UTF-8 name.
    std::map<std::string, WIN32_FIND_DATAW> search(const std::string& pattern) {
        std::map<std::string, WIN32_FIND_DATAW> found;
        WIN32_FIND_DATAW entry;
        // A failed first call returns an empty map; the callers check the error themselves.
        HANDLE handle = FindFirstFileW(utf16(pattern).c_str(), &entry);
        if (handle == INVALID_HANDLE_VALUE) return found;
        // A do-while, because FindFirstFileW already filled in the first entry; entries are keyed
        // by name, so a repeated name would keep only the last.
        do found[utf8(entry.cFileName)] = entry;
        while (FindNextFileW(handle, &entry));
        // The loop stops on the first failing FindNextFileW, and that failure must be
        // ERROR_NO_MORE_FILES rather than an error cut short.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
        EXPECT_TRUE(FindClose(handle));
        return found;
    }

    zel_test::TempHome home_;
    std::string folder_ = home_.path("folder");
    std::string nonAscii_ = "\xC3\xBC \xF0\x9F\x98\x80.txt";  // u-umlaut, space, U+1F600
};

}  // namespace

TEST_F(FolderSearch, HandsOutEveryEntryWithItsDetails) {
    // A backslash separator is accepted as well as the slash the other tests use.
    const auto found = search(folder_ + "\\*");
    // Five entries: ".", "..", a.txt, sub and the non-ASCII file.
    ASSERT_EQ(found.size(), 5u);
    for (const char* name : {".", "..", "a.txt", "sub"}) EXPECT_TRUE(found.count(name)) << name;
    EXPECT_EQ(found.at("sub").dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    // A plain file reports FILE_ATTRIBUTE_NORMAL alone, and its size is the three bytes written.
    EXPECT_EQ(found.at("a.txt").dwFileAttributes, static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(found.at("a.txt").nFileSizeLow, 3u);
    // The name comes as UTF-16 units: the emoji is a surrogate pair.
    ASSERT_TRUE(found.count(nonAscii_));
    const std::wstring units = found.at(nonAscii_).cFileName;
    EXPECT_EQ(units, (std::wstring{0xFC, L' ', 0xD83D, 0xDE00, L'.', L't', L'x', L't'}));
}

TEST_F(FolderSearch, MatchesWildcardsWithoutCase) {
    // "*.TXT" matches both .txt files despite case; "?.txt" matches only a.txt, as the other name
    // has more than one unit before ".txt"; "s*" and "*b*" each match only sub.
    const std::pair<std::string, std::size_t> cases[] = {
        {"*.TXT", 2}, {"?.txt", 1}, {"a.txt", 1}, {"s*", 1}, {"*b*", 1},
    };
    for (const auto& [pattern, count] : cases) EXPECT_EQ(search(folder_ + "/" + pattern).size(), count) << pattern;
}

TEST_F(FolderSearch, ReportsMissingFoldersAndNoMatches) {
    WIN32_FIND_DATAW entry;
    // A missing folder, or a file used as one, gives ERROR_PATH_NOT_FOUND; an existing folder with
    // no match, or nothing after the separator, gives ERROR_FILE_NOT_FOUND.
    const std::pair<std::string, DWORD> cases[] = {
        {folder_ + "/missing/*", ERROR_PATH_NOT_FOUND},
        {folder_ + "/a.txt/*", ERROR_PATH_NOT_FOUND},
        {folder_ + "/*.pset", ERROR_FILE_NOT_FOUND},
        {folder_ + "/", ERROR_FILE_NOT_FOUND},
    };
    for (const auto& [pattern, error] : cases) {
        EXPECT_EQ(FindFirstFileW(utf16(pattern).c_str(), &entry), INVALID_HANDLE_VALUE) << pattern;
        EXPECT_EQ(GetLastError(), error) << pattern;
    }
}

TEST_F(FolderSearch, AClosedOrMadeUpHandleFails) {
    WIN32_FIND_DATAW entry;
    HANDLE handle = FindFirstFileW(utf16(folder_ + "/*").c_str(), &entry);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    // CloseHandle refuses the search handle and leaves it open, so the FindClose after it
    // succeeds.
    EXPECT_FALSE(CloseHandle(handle));  // searches close with FindClose only
    EXPECT_TRUE(FindClose(handle));
    // A second FindClose, and FindNextFileW on the closed handle, both fail.
    EXPECT_FALSE(FindClose(handle));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FindNextFileW(handle, &entry));
    // A handle value no search ever returned fails with ERROR_INVALID_HANDLE too.
    EXPECT_FALSE(FindNextFileW(reinterpret_cast<HANDLE>(0x7777), &entry));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}
