// Whole-file reads and writes in text mode, path checks and folder listings.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/files/Files.h"
#include "platform/temp_home.h"

using zel_test::readBytes;
using zel_test::writeBytes;

namespace {

// Pairs the bytes in the file with the text the file functions return or take.
struct Bytes {
    std::string onDisk;
    std::string text;
};

// Sorts a copy, because these tests only check which names listFolder returns, not their order.
std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets a fresh TempHome. file_ is declared after home_ because members are built in
// declaration order, and file_ calls home_.path.
class Files : public ::testing::Test {
protected:
    zel_test::TempHome home_;
    std::string file_ = home_.path("notes.txt");
};

}  // namespace

TEST_F(Files, PathExistsIgnoresBlanksAndEndingSeparators) {
    writeBytes(file_, "x");
    // Backslashes and slashes both work as separators. Leading and trailing blanks, and ending
    // separators, are ignored. A path that is only a separator, only blanks or empty counts as
    // missing.
    const std::pair<std::string, bool> cases[] = {
        {home_.root(), true},
        {home_.root() + "\\\\", true},
        {" \t" + home_.root() + "/ \r\n", true},
        {home_.root() + "\\notes.txt", true},
        {home_.root() + "\\missing", false},
        {"\\", false},
        {"/", false},
        {"", false},
        {"  ", false},
    };
    for (const auto& [path, exists] : cases) EXPECT_EQ(zel::core::pathExists(path), exists) << "[" << path << "]";
}

TEST_F(Files, FileSizeIsTheBytesOnDiskOrMinusOneForNoFile) {
    writeBytes(file_, "one\r\ntwo");
    // Eight bytes: the size is read from the disk, so CR LF counts as two bytes before any
    // line-end conversion.
    EXPECT_EQ(zel::core::fileSize(file_), 8);
    EXPECT_EQ(zel::core::fileSize(home_.path("missing.txt")), -1);
}

TEST_F(Files, ReadEndsEveryLineWithCrLf) {
    const Bytes cases[] = {
        {"one\r\ntwo", "one\r\ntwo\r\n"},
        {"one\ntwo\n", "one\r\ntwo\r\n"},
        {"a\rb\r\n", "ab\r\n"},  // a lone CR inside a line goes
        {"a\n\nb", "a\r\n\r\nb\r\n"},
        {"\n", "\r\n"},
        {"x\x1ay\n", "x\r\n"},   // text mode ends the text at Ctrl-Z
        {"Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\n\xF0\x9F\x98\x80",
         "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\r\n\xF0\x9F\x98\x80\r\n"},
        {"", ""},
    };
    for (const auto& [onDisk, text] : cases) {
        writeBytes(file_, onDisk);
        EXPECT_EQ(zel::core::readFile(file_), text) << onDisk;
    }
    // A missing file and a folder both read as empty text, the same as an empty file, so the
    // result alone cannot tell them apart.
    EXPECT_EQ(zel::core::readFile(home_.path("missing.txt")), "");
    EXPECT_EQ(zel::core::readFile(home_.root()), "");
}

TEST_F(Files, WriteTurnsEachLfIntoCrLfAndNothingElse) {
    const Bytes cases[] = {
        {"one\r\r\ntwo", "one\r\ntwo"},  // CR LF in the text becomes CR CR LF
        {"a\r\nb\r\n", "a\nb\n"},
        {"Gr\xC3\xBC\xC3\x9F" "e\r\n\xF0\x9F\x98\x80", "Gr\xC3\xBC\xC3\x9F" "e\n\xF0\x9F\x98\x80"},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
        {"", ""},
    };
    for (const auto& [onDisk, text] : cases) {
        EXPECT_TRUE(zel::core::writeFile(file_, text)) << onDisk;
        EXPECT_EQ(readBytes(file_), onDisk);
    }
}

TEST_F(Files, NonAsciiNamesWorkThroughWindowsPaths) {
    // Paths here are backslash-separated UTF-8 with non-ASCII characters. The name is also checked
    // when it comes back from listFolder.
    const std::string folder = home_.root() + "\\Ordner \xC3\xBC";
    const std::string file = folder + "\\\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80.pset";
    // 0700 is the access value createFolder takes, not a umask.
    ASSERT_TRUE(zel::core::createFolder(folder, 0700));
    ASSERT_TRUE(zel::core::writeFile(file, "Stra\xC3\x9F" "e\n"));
    EXPECT_TRUE(zel::core::pathExists(file));
    EXPECT_EQ(zel::core::readFile(file), "Stra\xC3\x9F" "e\r\n");
    std::vector<std::string> names;
    ASSERT_TRUE(zel::core::listFolder(folder, names));
    EXPECT_EQ(names, std::vector<std::string>{"\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80.pset"});
}

TEST_F(Files, ListFolderAppendsNamesWithoutTheDotEntries) {
    const std::string folder = home_.path("presets");
    ::mkdir(folder.c_str(), 0755);
    // names starts with an entry, which shows that listFolder appends to the vector instead of
    // clearing it.
    std::vector<std::string> names{"kept"};
    EXPECT_TRUE(zel::core::listFolder(folder, names));
    EXPECT_EQ(names, std::vector<std::string>{"kept"});

    writeBytes(folder + "/b.pset", "");
    ::mkdir((folder + "/sub").c_str(), 0755);
    writeBytes(folder + "/.hidden", "");
    // A trailing backslash is accepted. The hidden file and the subfolder are both listed, so only
    // the dot entries are left out.
    EXPECT_TRUE(zel::core::listFolder(home_.root() + "\\presets\\", names));
    EXPECT_EQ(sorted(names), (std::vector<std::string>{".hidden", "b.pset", "kept", "sub"}));

    EXPECT_FALSE(zel::core::listFolder(home_.path("missing"), names));
    EXPECT_FALSE(zel::core::listFolder("", names));
    // The failed calls added nothing, so the four earlier names remain.
    EXPECT_EQ(names.size(), 4u);
}

TEST_F(Files, WriteReplacesTheFileAndLeavesNothingBeside) {
    writeBytes(file_, "old\r\n");
    EXPECT_TRUE(zel::core::writeFile(file_, "new\n"));
    EXPECT_EQ(readBytes(file_), "new\r\n");
    std::vector<std::string> names;
    ASSERT_TRUE(zel::core::listFolder(home_.root(), names));
    // A single name shows that the replacing write left no temporary or backup file in the folder.
    EXPECT_EQ(names, std::vector<std::string>{"notes.txt"});

    // A missing parent folder, a folder as the target and an empty path all fail rather than
    // creating anything.
    EXPECT_FALSE(zel::core::writeFile(home_.path("missing/notes.txt"), "x"));
    EXPECT_FALSE(zel::core::writeFile(home_.root(), "x"));
    EXPECT_FALSE(zel::core::writeFile("", "x"));
}

// The file system refuses the write half-way (as a full disk does): the old file stays
// whole and no temporary file is left.
TEST_F(Files, AWriteThatFailsKeepsTheOldFile) {
    writeBytes(file_, "old preferences\r\n");
    ::signal(SIGXFSZ, SIG_IGN);
    // RLIMIT_FSIZE caps the file size at 4096 bytes, so a larger write fails partway through.
    // SIGXFSZ is ignored first, because by default the process would be killed instead of the
    // write returning an error.
    rlimit limit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit original = limit;
    limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);

    // The limit is restored on the next line, before any check can fail and return early, so later
    // tests are not left with the smaller limit.
    const bool written = zel::core::writeFile(file_, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(written);
    // The old contents are still in place, so the failed write never touched the original file.
    EXPECT_EQ(readBytes(file_), "old preferences\r\n");
    std::vector<std::string> names;
    ASSERT_TRUE(zel::core::listFolder(home_.root(), names));
    EXPECT_EQ(names, std::vector<std::string>{"notes.txt"});
}
