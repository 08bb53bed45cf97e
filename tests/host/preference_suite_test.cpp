// "AI Preference Suite" 7 and the host's preferences file: typed reads of what was
// stored, presence, the UI scale from the settings, and persistence across sessions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include <sdk/ai_preference.h>

#include <aihost/application.h>
#include <aihost/errors.h>
#include <aihost/panels.h>
#include <aihost/preferences.h>

#include "test_support.h"

namespace {

// A settings folder of the test's own.
std::string freshFolder(const std::string& name) {
    // The folder lies under ZEL_TEST_TMP or /tmp and is named after the test and the process id.
    // It is removed first, so each test starts with no preferences file.
    const char* base = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path folder =
        std::filesystem::path(base ? base : "/tmp") / ("preferences-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder.string();
}

// suite() takes no application, so each test makes an Application before calling through this
// table.
const AIPreferenceSuite& suite() {
    return hosttest::suiteTable<AIPreferenceSuite>(kAIPreferenceSuite, kAIPreferenceSuiteVersion);
}

}  // namespace

// Values are read back as other types. Integer 2 read as a boolean gives 2, and boolean 5 read as
// an integer gives 1. A null prefix and an empty prefix reach the same key. An unknown prefix
// gives kNoSuchPreferenceErr, and a null suffix gives kBadParameterErr.
TEST(PreferenceSuite, ValuesReadAsEachTypeAndAbsentOnesAreReported) {
    aihost::Application app;
    ASSERT_EQ(suite().PutIntegerPreference(nullptr, "two", 2), 0);
    ASSERT_EQ(suite().PutBooleanPreference("p", "on", 5), 0);
    ASSERT_EQ(suite().PutRealPreference("p", "ratio", -2.75), 0);

    AIBoolean flag = 0;
    ASInt32 integer = 0;
    AIReal real = 0;
    EXPECT_EQ(suite().GetBooleanPreference(nullptr, "two", &flag), 0);
    EXPECT_EQ(flag, 2);  // an integer is handed back as it is
    EXPECT_EQ(suite().GetIntegerPreference("p", "on", &integer), 0);
    EXPECT_EQ(integer, 1);
    EXPECT_EQ(suite().GetIntegerPreference("p", "ratio", &integer), 0);
    // -2.75 becomes -2, not -3: the real is truncated toward zero.
    EXPECT_EQ(integer, -2);
    EXPECT_EQ(suite().GetRealPreference(nullptr, "two", &real), 0);
    EXPECT_EQ(real, 2.0);

    real = 9;
    EXPECT_EQ(suite().GetRealPreference("", "two", &real), 0);  // an empty prefix is none
    // The failed reads here and on the next line must leave `real` at 2.0, the value from the read
    // above, as checked below.
    EXPECT_EQ(suite().GetRealPreference("q", "two", &real), aihost::kNoSuchPreferenceErr);
    EXPECT_EQ(suite().GetRealPreference(nullptr, nullptr, &real), aihost::kBadParameterErr);
    EXPECT_EQ(real, 2.0);

    AIBoolean exists = 7;
    // PreferenceExists writes 1 or 0 and returns 0 whether or not the key is there.
    EXPECT_EQ(suite().PreferenceExists("p", "on", &exists), 0);
    EXPECT_EQ(exists, 1);
    EXPECT_EQ(suite().PreferenceExists("p", "off", &exists), 0);
    EXPECT_EQ(exists, 0);
}

// Settings.uiScale is readable as the real preference "UIPreferences/appScaleFactor" with no
// prefix.
TEST(PreferenceSuite, TheUIScaleOfTheSettingsIsAPreference) {
    aihost::Settings settings;
    settings.uiScale = 1.5;
    aihost::Application app(settings);
    AIReal scale = 0;
    EXPECT_EQ(suite().GetRealPreference(nullptr, "UIPreferences/appScaleFactor", &scale), 0);
    EXPECT_EQ(scale, 1.5);
}

// The panels' frames are drawn at the scale the plug-ins read, also when an earlier
// session stored it; a scale the host would not take is left to the plug-ins alone.
TEST(PreferenceSuite, AStoredUIScaleIsTheSessionsWhenNoneIsGiven) {
    // A scale stored in one session becomes settings().uiScale in the next when it is acceptable
    // (2, 0.75). For 20 and 0, uiScale stays empty and Panels::windowScale falls back to 1.0, yet
    // plug-ins still read the stored value.
    const struct {
        double stored;
        std::optional<double> taken;
    } cases[] = {{2, 2}, {0.75, 0.75}, {20, std::nullopt}, {0, std::nullopt}};
    for (const auto& c : cases) {
        aihost::Settings settings;
        // A fresh folder for each case, so the previous case's file cannot leak in.
        settings.settingsFolder = freshFolder("scale");
        {
            // The inner scope ends this Application before the next one is built from the same
            // folder.
            aihost::Application earlier(settings);
            suite().PutRealPreference(nullptr, "UIPreferences/appScaleFactor", c.stored);
        }
        aihost::Application app(settings);
        AIReal scale = 0;
        EXPECT_EQ(suite().GetRealPreference(nullptr, "UIPreferences/appScaleFactor", &scale), 0);
        EXPECT_EQ(app.settings().uiScale, c.taken) << c.stored;
        EXPECT_EQ(aihost::Panels::windowScale(app), c.taken.value_or(1.0)) << c.stored;
    }
}

// Presets take their preference type from the C++ type of the value: std::int32_t gives an
// integer, bool a boolean, double a real. A preset replaces a stored value under the same key, and
// a preset with an empty prefix is read with a null prefix.
TEST(PreferenceSuite, PresetPreferencesAreReadAsTheirKindAndWinOverTheFile) {
    aihost::Settings settings;
    settings.settingsFolder = freshFolder("preset");
    {
        aihost::Application earlier(settings);
        suite().PutIntegerPreference("KrvPlaqet-30", "launchedThisVersion", 2);
        suite().PutIntegerPreference("Krv", "kept", 5);
    }
    settings.presetPreferences = {{"KrvPlaqet-30", "launchedThisVersion", std::int32_t{1}},
                                  {"Krv", "HelpColorDim", true},
                                  {"Krv", "HelpColorO", 0.25},
                                  {"", "top", std::int32_t{-3}}};
    aihost::Application app(settings);
    ASInt32 integer = 0;
    AIBoolean flag = 0;
    AIReal real = 0;
    EXPECT_EQ(suite().GetIntegerPreference("KrvPlaqet-30", "launchedThisVersion", &integer), 0);
    EXPECT_EQ(integer, 1);
    EXPECT_EQ(suite().GetBooleanPreference("Krv", "HelpColorDim", &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(suite().GetRealPreference("Krv", "HelpColorO", &real), 0);
    EXPECT_EQ(real, 0.25);
    EXPECT_EQ(suite().GetIntegerPreference(nullptr, "top", &integer), 0);
    EXPECT_EQ(integer, -3);
    // Keys that no preset names keep their stored values.
    EXPECT_EQ(suite().GetIntegerPreference("Krv", "kept", &integer), 0);  // the file's other values stay
    EXPECT_EQ(integer, 5);
}

// A settings folder that does not exist yet, nested or not, gets a preferences.json once the first
// Application is gone. A fresh Application reads it back, with a null prefix stored as "" and
// boolean 0 read as false.
TEST(PreferenceSuite, TheStoreOutlivesTheApplicationInItsSettingsFolder) {
    aihost::Settings settings;
    settings.settingsFolder = freshFolder("outlives") + "/nested";
    {
        aihost::Application app(settings);
        suite().PutIntegerPreference("Plaqet", "count", 12);
        suite().PutBooleanPreference(nullptr, "AiFastExit", 0);
        suite().PutRealPreference(nullptr, "ratio", 0.5);
    }
    ASSERT_TRUE(std::filesystem::exists(settings.settingsFolder + "/preferences.json"));
    aihost::Application again(settings);
    auto& store = aihost::Preferences::of(again);
    EXPECT_EQ(store.get("Plaqet", "count"), aihost::PreferenceValue(std::int32_t{12}));
    EXPECT_EQ(store.get("", "AiFastExit"), aihost::PreferenceValue(false));
    EXPECT_EQ(store.get("", "ratio"), aihost::PreferenceValue(0.5));
}

// A file that does not parse gives an empty store instead of an error. An Application without a
// settings folder has an empty file() and does not see values written through another Application.
TEST(PreferenceSuite, AnUnreadableFileIsAnEmptyStoreAndNoFolderMeansMemoryOnly) {
    aihost::Settings settings;
    settings.settingsFolder = freshFolder("unreadable");
    std::filesystem::create_directories(settings.settingsFolder);
    std::ofstream(settings.settingsFolder + "/preferences.json") << "{ not json";
    aihost::Application app(settings);
    EXPECT_FALSE(aihost::Preferences::of(app).get("", "anything"));
    suite().PutIntegerPreference(nullptr, "written", 1);
    aihost::Application other;  // no settings folder
    EXPECT_TRUE(aihost::Preferences::of(other).file().empty());
    EXPECT_FALSE(aihost::Preferences::of(other).get("", "written"));
}

// A prefix or suffix whose bytes are not valid UTF-8 makes every Put return kBadParameterErr and
// PreferenceExists report 0. After those failures a valid UTF-8 name still stores and reloads, and
// no preferences.json.new is left.
TEST(PreferenceSuite, ANameThatIsNotUtf8IsABadParameterAndTheStoreStaysWritable) {
    aihost::Settings settings;
    settings.settingsFolder = freshFolder("not-utf8");
    aihost::Application app(settings);
    const std::string file = settings.settingsFolder + "/preferences.json";
    const struct {
        const char* prefix;
        const char* suffix;
    } names[] = {{nullptr, "\xff"}, {"\xc3", "count"}, {"Plaqet", "a\xed\xa0\x80"}, {"\xc0\xaf", "b"}};
    for (const auto& name : names) {
        EXPECT_EQ(suite().PutIntegerPreference(name.prefix, name.suffix, 1), aihost::kBadParameterErr);
        EXPECT_EQ(suite().PutBooleanPreference(name.prefix, name.suffix, 1), aihost::kBadParameterErr);
        EXPECT_EQ(suite().PutRealPreference(name.prefix, name.suffix, 1.5), aihost::kBadParameterErr);
        AIBoolean exists = 7;
        EXPECT_EQ(suite().PreferenceExists(name.prefix, name.suffix, &exists), 0);
        EXPECT_EQ(exists, 0);
        EXPECT_FALSE(std::filesystem::exists(file + ".new"));
    }
    EXPECT_EQ(suite().PutIntegerPreference("Plaqet", "caf\xc3\xa9", 3), 0);
    EXPECT_FALSE(std::filesystem::exists(file + ".new"));
    aihost::Application again(settings);
    EXPECT_EQ(aihost::Preferences::of(again).get("Plaqet", "caf\xc3\xa9"), aihost::PreferenceValue(std::int32_t{3}));
}

TEST(PreferenceSuite, AnIntegerOfTheFileBeyond32BitsKeepsTheDefaultAndIsNamed) {
    aihost::Settings settings;
    settings.settingsFolder = freshFolder("wide-integers");
    std::filesystem::create_directories(settings.settingsFolder);
    std::ofstream(settings.settingsFolder + "/preferences.json")
        << R"({"": {"above": 2147483648, "below": -2147483649, "huge": 18446744073709551615,)"
        << R"( "max": 2147483647, "min": -2147483648}, "p": {"wrapsToSeven": 4294967303}})";
    aihost::Application app(settings);
    // stderr is captured around the first Preferences::of call, so that is when this test expects
    // the file's complaints to be printed.
    testing::internal::CaptureStderr();
    auto& store = aihost::Preferences::of(app);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.get("", "max"), aihost::PreferenceValue(std::int32_t{2147483647}));
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int before it is
    // negated.
    EXPECT_EQ(store.get("", "min"), aihost::PreferenceValue(std::int32_t{-2147483647 - 1}));
    // Every value outside the 32-bit range is left out of the store and named in the complaints.
    // 4294967303 is not wrapped, even though 4294967303 - 4294967296 = 7.
    for (const auto& [prefix, suffix] : {std::pair<const char*, const char*>{"", "above"},
                                         {"", "below"},
                                         {"", "huge"},
                                         {"p", "wrapsToSeven"}}) {
        EXPECT_FALSE(store.get(prefix, suffix)) << suffix;
        // Each dropped key is named in quotes followed by ": ".
        EXPECT_NE(complaints.find(std::string("\"") + suffix + "\": "), std::string::npos) << complaints;
    }
    EXPECT_NE(complaints.find("\"p\" \"wrapsToSeven\": 4294967303 is beyond 32 bits; the preference keeps its "
                              "default\n"),
              std::string::npos)
        << complaints;
}
