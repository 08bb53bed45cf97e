// _wfsopen: text-mode translation byte for byte, binary mode, and refusals.
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/temp_home.h"
#include "platform/wide_text.h"

using zel_test::readBytes;
using zel_test::utf16;
using zel_test::writeBytes;

namespace {

// Reading tests feed onDisk and expect inMemory; writing tests feed inMemory and expect onDisk.
struct Translation {
    std::string onDisk;
    std::string inMemory;
};

// Loops until fread returns 0, which happens at end of file or on an error; callers check ferror
// separately.
std::string readAll(FILE* file) {
    std::string text;
    char chunk[1000];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, count);
    return text;
}

// Each test gets a fresh temporary home; path_ is declared after home_ so that home_ is built
// before path_ is initialised from it.
class TextMode : public ::testing::Test {
protected:
    // On an open failure the failure is recorded and an empty string returned, so the caller's
    // comparison fails as well.
    std::string readThroughTextMode(const std::string& bytes) {
        writeBytes(path_, bytes);
        FILE* file = _wfsopen(utf16(path_).c_str(), L"rt", _SH_DENYNO);
        EXPECT_NE(file, nullptr);
        if (file == nullptr) return {};
        const std::string text = readAll(file);
        EXPECT_EQ(std::ferror(file), 0);
        EXPECT_EQ(std::fclose(file), 0);
        return text;
    }

    // Returns the raw file bytes, read only after fclose so that buffered output has reached the
    // disk.
    std::string writeThroughTextMode(const std::string& text, const wchar_t* mode = L"wt") {
        FILE* file = _wfsopen(utf16(path_).c_str(), mode, _SH_DENYNO);
        EXPECT_NE(file, nullptr);
        if (file == nullptr) return {};
        EXPECT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
        EXPECT_EQ(std::fclose(file), 0);
        return readBytes(path_);
    }

    zel_test::TempHome home_;
    std::string path_ = home_.path("text.txt");
};

}  // namespace

TEST_F(TextMode, ReadingTurnsCrLfIntoLfAndEndsAtCtrlZ) {
    // Only a CR directly before an LF is dropped, so "\r\r\n" keeps its first CR; in "\r\x1a\n"
    // reading stops at Ctrl-Z before the LF, leaving the lone CR.
    const Translation cases[] = {
        {"a\r\nb", "a\nb"},
        {"a\rb\r", "a\rb\r"},          // a CR without LF stays, at the end too
        {"\r\r\n", "\r\n"},
        {"a\n\nb", "a\n\nb"},
        {"a\x1a" "b\r\n", "a"},        // Ctrl-Z ends the text
        {"\r\x1a\n", "\r"},
        {"Gr\xC3\xBC\xC3\x9F" "e\r\n", "Gr\xC3\xBC\xC3\x9F" "e\n"},
        {"", ""},
    };
    // The on-disk bytes are streamed on failure so a mismatch names its case.
    for (const auto& [onDisk, inMemory] : cases) EXPECT_EQ(readThroughTextMode(onDisk), inMemory) << onDisk;
}

TEST_F(TextMode, ReadingJoinsCrLfSplitAcrossReadChunks) {
    std::string onDisk, inMemory;
    // 7-byte lines: some CR ends a read chunk for every power-of-two chunk size up to 8 KiB.
    for (int line = 0; line < 10000; ++line) {
        // line % 10 keeps every line at seven bytes; its CR sits at offset 7n+5. Since 7 is odd,
        // for each chunk size 2^k some n below 2^k puts that CR last in a chunk, for example n = 6
        // with chunk size 8: 47 is 5*8+7. 10000 lines reach every size up to 8192.
        onDisk += "line" + std::to_string(line % 10) + "\r\n";
        inMemory += "line" + std::to_string(line % 10) + "\n";
    }
    EXPECT_EQ(readThroughTextMode(onDisk), inMemory);
}

TEST_F(TextMode, WritingTurnsEachLfIntoCrLf) {
    const Translation cases[] = {
        {"a\r\nb", "a\nb"},
        {"a\r\r\n", "a\r\n"},          // CR LF written becomes CR CR LF
        {"\r\n\r\n", "\n\n"},
        {"caf\xC3\xA9\r\n\xE2\x82\xAC", "caf\xC3\xA9\n\xE2\x82\xAC"},
        {"x\x1ay", "x\x1ay"},
        {"", ""},
    };
    // The direction is reversed here: inMemory is written and onDisk is expected on the file.
    for (const auto& [onDisk, inMemory] : cases) EXPECT_EQ(writeThroughTextMode(inMemory), onDisk) << onDisk;
}

// One write far larger than the stand-in's block: lines of many lengths, so that line ends
// fall all over its blocks, and a run without a line end longer than a block.
TEST_F(TextMode, WritingALargeTextTranslatesEveryLine) {
    std::string text, onDisk;
    // Lengths run 0, 13, 104, 741, then 5200 % 5000 = 200, and so on, always below 5000, until the
    // text passes 300000 characters.
    for (std::size_t length = 0; text.size() < 300000; length = (length * 7 + 13) % 5000) {
        text += std::string(length, 'x') + "\n";
        onDisk += std::string(length, 'x') + "\r\n";
    }
    // A 200000-byte run with no LF; the CR written before its final LF passes through unchanged,
    // giving CR CR LF.
    text += std::string(200000, 'y') + "\r\n";
    onDisk += std::string(200000, 'y') + "\r\r\n";
    EXPECT_EQ(writeThroughTextMode(text), onDisk);
    // Nothing but line ends: each doubles, so a block holds half as many.
    std::string crLfs;
    for (int i = 0; i < 100000; ++i) crLfs += "\r\n";
    // 100000 LFs must become 200000 bytes on disk.
    EXPECT_EQ(writeThroughTextMode(std::string(100000, '\n')), crLfs);
}

TEST_F(TextMode, AppendingTranslatesToo) {
    writeBytes(path_, "old\r\n");
    // Mode "a" has no 't', yet it translates, so text is the default; the CR LF already on disk
    // stays as it was.
    EXPECT_EQ(writeThroughTextMode("new\n", L"a"), "old\r\nnew\r\n");
}

TEST_F(TextMode, BinaryModePassesEveryByte) {
    // With "wb", and "rb" below, LF and CR LF pass unchanged in both directions.
    EXPECT_EQ(writeThroughTextMode("a\nb\r\n", L"wb"), "a\nb\r\n");
    FILE* file = _wfsopen(utf16(path_).c_str(), L"rb", _SH_DENYNO);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(readAll(file), "a\nb\r\n");
    std::fclose(file);
}

TEST_F(TextMode, BackslashesNameTheSameFile) {
    writeBytes(path_, "x\r\n");
    const std::string windowsForm = home_.root() + "\\text.txt";
    FILE* file = _wfsopen(utf16(windowsForm).c_str(), L"rt", _SH_DENYNO);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(readAll(file), "x\n");
    std::fclose(file);
}

TEST_F(TextMode, RefusesMissingFilesFoldersAndUnknownModes) {
    struct Refusal {
        std::string path;
        const wchar_t* mode;
        int shflag;
        int error;
    };
    const Refusal cases[] = {
        {home_.path("missing.txt"), L"rt", _SH_DENYNO, ENOENT},
        {home_.root(), L"rt", _SH_DENYNO, EACCES},
        {home_.root(), L"wt", _SH_DENYNO, EACCES},
        {path_, L"r+", _SH_DENYNO, EINVAL},
        {path_, L"wt, ccs=UTF-8", _SH_DENYNO, EINVAL},
        {path_, L"wt", 0, EINVAL},
        {"", L"rt", _SH_DENYNO, EINVAL},
    };
    for (const Refusal& refusal : cases) {
        // errno is cleared before each case so a value left over from the previous case cannot
        // satisfy the check.
        errno = 0;
        EXPECT_EQ(_wfsopen(utf16(refusal.path).c_str(), refusal.mode, refusal.shflag), nullptr) << refusal.path;
        EXPECT_EQ(errno, refusal.error) << refusal.path;
    }
}
