// The preferences object and its file: the bytes of a save, the save count, what a save
// keeps of the old file when it fails or when the old file holds no preferences, and the
// way back from the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/files/Files.h"
#include "platform/temp_home.h"
#include "core/json/json_test_support.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"
#include "zel_plat/Sources/prefs/PreferenceFile.h"
#include "zel_plat/Sources/prefs/Preferences.h"

using json_test::compact;
using json_test::HeldNode;
using zel::plat::PersistentNumber;
using zel::plat::PersistentString;
using zel::plat::Preferences;
using zel_test::readBytes;
using zel_test::writeBytes;

namespace {

// The preferences as the loader makes them: over the "Prefs" member of the file's root.
std::unique_ptr<Preferences> loadPreferences(const std::string& path) {
    zel::json::Node* root = zel::plat::loadPreferenceRoot(path);
    return std::make_unique<Preferences>(root->member("Prefs"), root);
}

std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

class PreferenceFile : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string maker = zel::core::appDataFolderPath("Kestrov", true);
        ASSERT_FALSE(maker.empty());
        ASSERT_TRUE(zel::core::createFolder(maker + "\\Plaqet 23", 0770));
        path_ = maker + "\\Plaqet 23\\Preferences";
    }

    std::string onDisk(const std::string& name = "Preferences") const {
        return home_.dataHome() + "/Kestrov/Plaqet 23/" + name;
    }

    zel_test::TempHome home_;
    std::string path_;
};

}  // namespace

TEST_F(PreferenceFile, AFirstSaveWritesTheSeventyFourBytes) {
    const auto prefs = loadPreferences(path_);
    EXPECT_EQ(prefs->saveCount(), 0);
    ASSERT_TRUE(prefs->save(path_));

    const std::string expected =
        "{\r\r\n"
        "\t\"Prefs\":\r\r\n"
        "\t{\r\r\n"
        "\t\t\"SaveCount\":1,\r\r\n"
        "\t\t\"__vn\":0,\r\r\n"
        "\t\t\"__vs\":\"\"\r\r\n"
        "\t}\r\r\n"
        "}";
    EXPECT_EQ(expected.size(), 74u);
    EXPECT_EQ(readBytes(onDisk()), expected);
    EXPECT_EQ(folderNames(onDisk("")), std::vector<std::string>{"Preferences"});
}

TEST_F(PreferenceFile, ValuesTakeTheirPlaceInKeyOrderAndOtherRootMembersStay) {
    writeBytes(onDisk(), "{\"Other\":[1,2],\"Prefs\":{\"SaveCount\":2.5,\"__vn\":3}}");
    const auto prefs = loadPreferences(path_);
    const std::unique_ptr<PersistentString> name(prefs->getOrAddString("name", "Plaqet"));
    const std::unique_ptr<PersistentNumber> big(prefs->getOrAddInteger("A", 9007199254740993));
    ASSERT_TRUE(prefs->save(path_));
    EXPECT_EQ(prefs->saveCount(), 4);  // 2.5 rounds to 3, then the save counts

    std::string text;
    ASSERT_TRUE(zel::plat::readPreferenceText(path_, text));
    const HeldNode root(zel::plat::parsePreferenceRoot(text));
    EXPECT_EQ(compact(root.get()),
              "{\"Other\":[1,2],\"Prefs\":{\"A\":9007199254740993,\"SaveCount\":4,\"__vn\":3,\"__vs\":\"\","
              "\"name\":\"Plaqet\"}}");
}

TEST_F(PreferenceFile, AFailedSaveStillCountsAndLeavesNoFile) {
    const auto prefs = loadPreferences(path_);
    EXPECT_FALSE(prefs->save(path_ + "-missing\\Preferences"));
    ASSERT_TRUE(prefs->save(path_));
    EXPECT_EQ(loadPreferences(path_)->saveCount(), 2);
}

TEST_F(PreferenceFile, TheCountStopsAtTheLargestInteger) {
    writeBytes(onDisk(), "{\"Prefs\":{\"SaveCount\":9223372036854775807}}");
    const auto prefs = loadPreferences(path_);
    ASSERT_TRUE(prefs->save(path_));
    EXPECT_EQ(prefs->saveCount(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(PreferenceFile, RemoveTakesOnlyTheStoredNode) {
    const auto prefs = loadPreferences(path_);
    const std::unique_ptr<PersistentString> stored(prefs->getOrAddString("k", "v"));
    PersistentString lookalike("v", "k");
    EXPECT_FALSE(prefs->remove(&lookalike));
    EXPECT_FALSE(prefs->remove(nullptr));
    EXPECT_TRUE(prefs->remove(stored.get()));
    EXPECT_EQ(std::unique_ptr<PersistentString>(prefs->getString("k")), nullptr);
}

// The object writes the root it was given; once its node is no longer the root's
// "Prefs", a save would write a file without the preferences, so it is refused.
TEST_F(PreferenceFile, SavesOnlyWhileItsNodeBelongsToTheRoot) {
    zel::json::Node* root = zel::plat::loadPreferenceRoot(path_);
    zel::json::Node* node = root->member("Prefs");
    root->retain();
    const HeldNode heldRoot(root);
    {
        Preferences prefs(node, root);
        ASSERT_TRUE(root->removeMember(node));
        EXPECT_FALSE(prefs.save(path_));
        EXPECT_FALSE(zel::core::pathExists(path_));
        ASSERT_TRUE(root->addMember(node));
        EXPECT_TRUE(prefs.save(path_));
    }
    EXPECT_EQ(root->referenceCount(), 1);
}

// The file system refuses the write half-way (as a full disk does).
TEST_F(PreferenceFile, AWriteThatFailsHalfWayKeepsTheOldFile) {
    const auto prefs = loadPreferences(path_);
    ASSERT_TRUE(prefs->save(path_));
    const std::string before = readBytes(onDisk());
    const std::unique_ptr<PersistentString> large(prefs->getOrAddString("large", std::string(100000, 'x')));

    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit original = limit;
    limit.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool saved = prefs->save(path_);
    ::setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readBytes(onDisk()), before);
    EXPECT_EQ(folderNames(onDisk("")), std::vector<std::string>{"Preferences"});
}

// A file that holds no preferences starts the preferences empty, and is kept beside
// before the first save replaces it; blank files and good ones leave nothing beside.
TEST_F(PreferenceFile, AFileWithoutPreferencesIsKeptAsBad) {
    const std::pair<std::string, bool> cases[] = {
        {"{\"Prefs\":{\"k\":1,}", true},       // the brace never closes
        {"{\"Prefs\":{\"k\":1e5}}", true},     // no exponents in the dialect
        {"{\"Prefs\":3}", true},               // no object for the preferences
        {"[{\"Prefs\":{}}]", true},             // no object at the top
        {"{\"prefs\":{}}", true},               // no "Prefs"
        {"\r\n \t\r\n", false},
        {"{\"Prefs\":{\"k\":1}}\r\n", false},
    };
    for (const auto& [content, kept] : cases) {
        SCOPED_TRACE(content);
        std::filesystem::remove(onDisk("Preferences.bad"));
        writeBytes(onDisk(), content);
        const auto prefs = loadPreferences(path_);
        ASSERT_TRUE(prefs->save(path_));
        EXPECT_EQ(zel::core::pathExists(path_ + ".bad"), kept);
        if (kept) {
            EXPECT_EQ(readBytes(onDisk("Preferences.bad")), content);
        }
        ASSERT_TRUE(prefs->save(path_));  // the file holds preferences now
        if (kept) {
            EXPECT_EQ(readBytes(onDisk("Preferences.bad")), content);
        }
    }
}

// Each damaged file is kept under its own number, the same bytes once; every copy kept
// before stays as it was.
TEST_F(PreferenceFile, EachDamagedFileIsKeptBesideTheOthers) {
    const std::string damaged[] = {"first damage", "second damage", "first damage", "third damage"};
    for (const std::string& content : damaged) {
        writeBytes(onDisk(), content);
        ASSERT_TRUE(loadPreferences(path_)->save(path_)) << content;
    }
    EXPECT_EQ(folderNames(onDisk("")), (std::vector<std::string>{"Preferences", "Preferences.bad",
                                                                 "Preferences.bad.1", "Preferences.bad.2"}));
    EXPECT_EQ(readBytes(onDisk("Preferences.bad")), "first damage");
    EXPECT_EQ(readBytes(onDisk("Preferences.bad.1")), "second damage");
    EXPECT_EQ(readBytes(onDisk("Preferences.bad.2")), "third damage");

    // Damaged after these preferences saved it themselves: kept all the same.
    const auto prefs = loadPreferences(path_);
    ASSERT_TRUE(prefs->save(path_));
    writeBytes(onDisk(), "fourth damage");
    ASSERT_TRUE(prefs->save(path_));
    EXPECT_EQ(readBytes(onDisk("Preferences.bad.3")), "fourth damage");
}

// With every name taken (a folder at the first one among them), the damaged file stays.
TEST_F(PreferenceFile, AFileThatCannotBeKeptIsNotReplaced) {
    ASSERT_EQ(::mkdir(onDisk("Preferences.bad").c_str(), 0700), 0);
    for (int number = 1; number < 10; ++number)
        writeBytes(onDisk("Preferences.bad." + std::to_string(number)), "damage " + std::to_string(number));
    writeBytes(onDisk(), "not preferences");
    const auto prefs = loadPreferences(path_);
    EXPECT_FALSE(prefs->save(path_));
    EXPECT_EQ(readBytes(onDisk()), "not preferences");
    EXPECT_EQ(readBytes(onDisk("Preferences.bad.9")), "damage 9");
}

// The check that the file still holds the last saved text reads it a block at a time: a
// CR LF split between two blocks is one line end, a CR alone stays, and the file must
// hold the whole text and nothing more.
TEST_F(PreferenceFile, TheSavedTextCheckReadsLineEndsAcrossBlocks) {
    const std::string lead(65535, 'a');  // the next byte is the last of the first block
    struct Case {
        const char* what;
        std::string file;
        std::string text;
        bool holds;
    };
    const Case cases[] = {
        {"CR LF split between blocks", lead + "\r\nb", lead + "\nb", true},
        {"CR alone at a block's end", lead + "\rb", lead + "\rb", true},
        {"CR alone is not a line end", lead + "\rb", lead + "b", false},
        {"CR CR LF over the edge", lead + "\r\r\n", lead + "\r\n", true},
        {"CR at the file's end", lead + "b\r", lead + "b\r", true},
        {"a byte more on disk", lead + "b\r\nc", lead + "b\n", false},
        {"a byte less on disk", lead, lead + "b", false},
        {"one byte differs", lead + "\r\nc", lead + "\nb", false},
        {"small and equal", "x\r\ny", "x\ny", true},
        {"empty file", "", "x", false},
    };
    for (const Case& c : cases) {
        writeBytes(onDisk(), c.file);
        EXPECT_EQ(zel::plat::preferenceFileHolds(path_, c.text), c.holds) << c.what;
        std::string text;
        ASSERT_TRUE(zel::plat::readPreferenceText(path_, text)) << c.what;
        EXPECT_EQ(text == c.text, c.holds) << c.what;  // the same answer as reading it whole
    }
    EXPECT_FALSE(zel::plat::preferenceFileHolds(path_ + ".missing", "x"));
}

// The read undoes exactly what text mode did to the written text.
TEST_F(PreferenceFile, StringsComeBackAsTheyWereSaved) {
    const std::string values[] = {
        "line\nbreak", "carriage\rreturn", "both\r\nends", "\r\r\n", "C:\\Users\\me\\", "\\\\server\\share",
        "say \"hi\"\\", "ctrl-z \x1a inside", "caf\xC3\xA9",
    };
    {
        const auto prefs = loadPreferences(path_);
        for (std::size_t i = 0; i < std::size(values); ++i) {
            delete prefs->getOrAddString("v" + std::to_string(i), values[i]);
            delete prefs->getOrAddString(values[i], "as a key");
        }
        ASSERT_TRUE(prefs->save(path_));
    }
    const auto prefs = loadPreferences(path_);
    EXPECT_EQ(prefs->saveCount(), 1);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const std::unique_ptr<PersistentString> value(prefs->getString("v" + std::to_string(i)));
        ASSERT_NE(value, nullptr) << i;
        EXPECT_EQ(value->value(), values[i]);
        const std::unique_ptr<PersistentString> keyed(prefs->getString(values[i]));
        ASSERT_NE(keyed, nullptr) << i;
        EXPECT_EQ(keyed->value(), "as a key");
    }
}
