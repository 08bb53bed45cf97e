// What the host tells of itself through its suites where the answer has edges: folders
// made on request, font names cut to a limit, the locale text in a short buffer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sdk/ai_file_path.h>
#include <sdk/ai_folders.h>
#include <sdk/ai_font.h>
#include <sdk/ai_string_format_utils.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/file_paths.h>

#include <unistd.h>

#include "test_support.h"

namespace {

template <class Table>
const Table& table(const char* name, std::int32_t version) {
    return hosttest::suiteTable<Table>(name, version);
}

// The folder is named after the test and the process id and taken from ZEL_TEST_TMP or /tmp.
// Anything left from an earlier run is removed, and the folder itself is not made; callers create
// it when they need it.
std::string freshFolder(const std::string& name) {
    const char* base = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path folder =
        std::filesystem::path(base ? base : "/tmp") / ("folders-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder.string();
}

}  // namespace

TEST(FoldersSuite, AFolderIsFoundMadeOnRequestAndEndsInASeparator) {
    const std::string root = freshFolder("found");
    std::filesystem::create_directories(root);
    std::ofstream(root + "/file") << "x";
    aihost::Settings settings;
    // Folder 3 does not exist yet and can be made. Folder 4 lies under a regular file, so making
    // it has to fail.
    settings.folders = {{3, root + "/made"}, {4, root + "/file/under"}};
    aihost::Application app(settings);
    const auto& paths = table<AIFilePathSuite>(kAIFilePathSuite, kAIFilePathSuiteVersion);
    const auto& folders = table<AIFoldersSuite>(kAIFoldersSuite, kAIFoldersSuiteVersion);

    AIFilePathRef path = nullptr;
    ASSERT_EQ(paths.NewFilePath(&path), 0);
    EXPECT_EQ(app.ledger().count("file path"), 1);
    EXPECT_NE(paths.IsEmpty(path), 0);
    // With the second argument 0 the path is filled but nothing is made on disk; with 1 the folder
    // is created. In both cases the path ends in "/".
    EXPECT_EQ(folders.FindFolder(3, 0, path), 0);
    EXPECT_FALSE(std::filesystem::exists(root + "/made"));
    EXPECT_EQ(folders.FindFolder(3, 1, path), 0);
    EXPECT_TRUE(std::filesystem::is_directory(root + "/made"));
    EXPECT_EQ(*aihost::FilePaths::of(app).find(path), root + "/made/");
    EXPECT_EQ(paths.IsEmpty(path), 0);

    // A refused or unknown folder leaves the path as it was.
    EXPECT_EQ(folders.FindFolder(4, 1, path), aihost::kCantCreateFolderErr);
    EXPECT_EQ(folders.FindFolder(5, 0, path), aihost::kBadParameterErr);
    EXPECT_EQ(*aihost::FilePaths::of(app).find(path), root + "/made/");

    EXPECT_EQ(paths.DeleteFilePath(path), 0);
    EXPECT_EQ(app.ledger().count("file path"), 0);
    // Once deleted, the path is dead: deleting it again and FindFolder on it are refused, and
    // IsEmpty reports it as empty.
    EXPECT_EQ(paths.DeleteFilePath(path), aihost::kBadParameterErr);
    EXPECT_NE(paths.IsEmpty(path), 0);
    EXPECT_EQ(folders.FindFolder(3, 0, path), aihost::kBadParameterErr);
}

TEST(FontSuite, ANameIsCutAtTheLimitButNeverInsideASurrogatePair) {
    aihost::Settings settings;
    // In UTF-16 the name is four units: a, b and the two halves of a surrogate pair.
    settings.fonts = {{"ab𝄞"}};
    aihost::Application app(settings);
    const auto& fonts = table<AIFontSuite>(kAIFontSuite, kAIFontSuiteVersion);
    AIFontKey key = nullptr;
    ASSERT_EQ(fonts.IndexFontList(0, &key), 0);
    const struct {
        ASInt32 limit;
        std::u16string name;
    } rows[] = {{4, u"ab𝄞"}, {3, u"ab"}, {2, u"ab"}, {0, u""}};
    for (const auto& row : rows) {
        ASUnicode units[8];
        // The 0xFFFF fill makes a missing terminator or extra units show, because the string below
        // is read up to the first NUL.
        std::fill(std::begin(units), std::end(units), 0xFFFF);
        ASSERT_EQ(fonts.GetFullFontNameUnicode(key, units, row.limit), 0);
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(units)), row.name) << row.limit;
    }
    // Only one font is configured, so index 1 is out of range.
    EXPECT_EQ(fonts.IndexFontList(1, &key), aihost::kBadParameterErr);
}

TEST(StringFormatUtilsSuite, TheLocaleTextFillsAsMuchOfTheBufferAsItHolds) {
    aihost::Settings settings;
    settings.locale = "de_CH";
    aihost::Application app(settings);
    const auto& utils = table<AIStringFormatUtilsSuite>(kAIStringFormatUtilsSuite, kAIStringFormatUtilsSuiteVersion);
    ASInt32 size = 0;
    // A null buffer asks only for the size: 6 is the five characters of "de_CH" plus the NUL.
    ASSERT_EQ(utils.GetLocaleInfo(kAIUILocaleKind, nullptr, 0, &size), 0);
    EXPECT_EQ(size, 6);
    char whole[6];
    ASSERT_EQ(utils.GetLocaleInfo(kAIUILocaleKind, whole, 6, &size), 0);
    EXPECT_STREQ(whole, "de_CH");
    char shortBuffer[4] = {'x', 'x', 'x', 'x'};
    // A buffer of 3 gets the first three bytes and no terminator, the fourth byte stays untouched,
    // and a null size pointer is accepted.
    ASSERT_EQ(utils.GetLocaleInfo(kAIUILocaleKind, shortBuffer, 3, nullptr), 0);
    EXPECT_EQ(std::string(shortBuffer, 4), "de_x");
    EXPECT_EQ(utils.GetLocaleInfo(1, nullptr, 0, &size), aihost::kBadParameterErr);
}
