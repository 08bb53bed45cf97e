// The plug-in's preference file: the folders and the file made on first run with every
// setting, the round trip, the former "breaksInColors" key, the update-check settings, and
// damaged files and folders that cannot be had, which leave the user's data as it was and
// run the session on the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <string>

#include "shell_fixture.h"

namespace {

using shelltest::kToday;
using shelltest::kTomorrow;
using Stored = std::map<std::string, std::string>;

// The test compares the queued alerts to this text exactly, so any change to the first-run welcome
// must be made here too.
const char kWelcome[] =
    "Welcome to Plaqet! \n\nPlease note that the plugin's About Box has buttons for online documentation and support.";

// Each test starts the plug-in through the shell fixture's open(), which returns the preference
// object; restart() begins a new session, so a later open() reads whatever the earlier session
// left on disk.
class PreferenceFile : public shelltest::Shell {
protected:
    // Quoted because storedPreferences() wraps string values in double quotes; the global itself
    // holds the path without them.
    std::string presetsFolder() const { return "\"" + home.dataHome() + "\\Kestrov\\Plaqet 23\\Presets\""; }

    // What the first run writes, the framework's save count and version members aside.
    Stored firstRunFile() const {
        // Values are in storedPreferences() form: strings quoted, numbers and bools as written.
        // The comparison is exact, so a setting added to or dropped from the writer fails the
        // first-run test until it is listed here. vCheckDue is today, which makes a first run's
        // check due at once.
        return {
            {"tagActive", "true"},
            {"newTextObjects", "true"},
            {"presetNamePrf", "\"Preset: \""},
            {"docName", "true"},
            {"docNamePrefix", "\"Document name: \""},
            {"docNameTruncate", "false"},
            {"docTruncateLength", "8"},
            {"docHideExtension", "false"},
            {"docPath", "true"},
            {"docPathPrefix", "\"Document path: \""},
            {"userName", "true"},
            {"userNamePrefix", "\"User name: \""},
            {"userNameFormat", "2"},
            {"saveDate", "true"},
            {"saveDatePrefix", "\"Date saved: \""},
            {"printDate", "true"},
            {"printDatePrefix", "\"Date printed: \""},
            {"spotColorNames", "true"},
            {"spotColorPrefix", "\"Spot colors: \""},
            {"spotNamesInColor", "false"},
            {"spotSeparator", "2"},
            {"showSwatches", "false"},
            {"omittedColors", "\"DO NOT PRINT,dieline\""},
            {"listDocFonts", "true"},
            {"fontsPrefix", "\"Fonts: \""},
            {"breaksInFonts", "true"},
            {"dateMDY", "true"},
            {"showTime", "true"},
            {"compactPanel", "false"},
            {"useDocSettings", "true"},
            {"presetsPath", presetsFolder()},
            {"runScripts", "false"},
            {"useCustomDateFormat", "false"},
            {"customDateFormat", "\"l, F d, Y, g:i a\""},
            {"vCheckDue", "\"" + kToday + "\""},
            {"vCheckFreq", "30"},
            {"autoVCheck", "true"},
        };
    }

    // The save count grows with every save (eight per pre-shutdown), and the framework's version
    // members are not settings, so all three are dropped before comparing against firstRunFile().
    Stored storedWithoutCount() const {
        Stored stored = storedPreferences();
        for (const char* key : {"SaveCount", "__vn", "__vs"}) stored.erase(key);
        return stored;
    }

    // The settings that the file's defaults give, as `gKrvGlobals` holds them.
    static void expectDefaultSettings() {
        // Checks a sample of the defaults, not all of them; the damaged-file tests use it to show
        // that the session fell back to the defaults.
        EXPECT_TRUE(gKrvGlobals.tagActive);
        EXPECT_TRUE(gKrvGlobals.docName);
        EXPECT_EQ(gKrvGlobals.presetName, "Preset: ");
        EXPECT_EQ(gKrvGlobals.docNamePrefix, "Document name: ");
        EXPECT_EQ(gKrvGlobals.docTruncateLength, 8);
        EXPECT_EQ(gKrvGlobals.userNameFormat, 2);
        EXPECT_EQ(gKrvGlobals.spotSeparator, 2);
        EXPECT_EQ(gKrvGlobals.fontsPrefix, "Fonts: ");
        EXPECT_EQ(gKrvGlobals.omittedColors, "DO NOT PRINT,dieline");
    }
};

TEST_F(PreferenceFile, FirstRunMakesTheFoldersAndWritesEverySettingAndQueuesTheWelcome) {
    krv::krvPrefs& prefs = open();
    EXPECT_TRUE(prefs.firstRun);
    // Shows that the first run writes every setting, not only the ones it reads.
    EXPECT_EQ(storedWithoutCount(), firstRunFile());
    EXPECT_TRUE(std::filesystem::is_directory(preferenceFolder() + "/Presets"));
    EXPECT_EQ(gKrvGlobals.presetsPath, home.dataHome() + "\\Kestrov\\Plaqet 23\\Presets");
    EXPECT_EQ(gKrvGlobals.queuedAlerts, std::vector<std::string>{kWelcome});
    expectDefaultSettings();
    // These three come from the stored vCheckFreq, autoVCheck and a due date of today.
    EXPECT_EQ(prefs.checkInterval, 30);
    EXPECT_TRUE(prefs.autoCheck);
    EXPECT_TRUE(prefs.checkDue);
}

TEST_F(PreferenceFile, SettingsSavedInOneSessionAreTheNextSessionsAndNoWelcomeComes) {
    open();
    gKrvGlobals.tagActive = false;
    gKrvGlobals.docNamePrefix = "Name: ";
    gKrvGlobals.docTruncateLength = 12;
    gKrvGlobals.spotSeparator = 1;
    gKrvGlobals.customDateFormat = "Y-m-d \xC3\xA9t\xC3\xA9";
    // The check interval lives on the preference object, not in gKrvGlobals, yet save() writes
    // both.
    settings->checkInterval = 7;
    settings->save();

    // Only the file carries the changes into the next session; a second open() finds the file, so
    // it is not a first run and no welcome is queued.
    restart();
    krv::krvPrefs& again = open();
    EXPECT_FALSE(again.firstRun);
    EXPECT_TRUE(gKrvGlobals.queuedAlerts.empty());
    EXPECT_FALSE(gKrvGlobals.tagActive);
    EXPECT_EQ(gKrvGlobals.docNamePrefix, "Name: ");
    EXPECT_EQ(gKrvGlobals.docTruncateLength, 12);
    EXPECT_EQ(gKrvGlobals.spotSeparator, 1);
    EXPECT_EQ(gKrvGlobals.customDateFormat, "Y-m-d \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(again.checkInterval, 7);
}

// SaveCount is read as text before and after, and the difference must be exactly eight.
TEST_F(PreferenceFile, PreShutdownSavesEightTimes) {
    open();
    const std::string before = storedPreferences()["SaveCount"];
    // Changed before shutdown so the test also shows that those saves write the current globals.
    gKrvGlobals.docPath = false;
    settings->preShutdown();
    EXPECT_EQ(std::stoi(storedPreferences()["SaveCount"]) - std::stoi(before), 8);
    EXPECT_EQ(storedPreferences()["docPath"], "false");
}

// A lone former key maps true to separator 2 and false to 0; when spotSeparator is also present it
// wins, whatever the former key says.
TEST_F(PreferenceFile, TheFormerSpotSeparatorKeyIsConvertedOnceAndNeverWritten) {
    const struct {
        const char* members;
        std::int64_t separator;
    } cases[] = {
        {R"("breaksInColors": true)", 2},
        {R"("breaksInColors": false)", 0},
        {R"("breaksInColors": false, "spotSeparator": 1)", 1},
        {R"("breaksInColors": true, "spotSeparator": 0)", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        // Each case needs a fresh session, so the file written next is the one read.
        restart();
        writePreferenceFile(c.members);
        open();
        EXPECT_EQ(gKrvGlobals.spotSeparator, c.separator);
        const Stored stored = storedPreferences();
        // After open() the former key is gone and the converted value is stored under the new key.
        EXPECT_EQ(stored.count("breaksInColors"), 0u);
        EXPECT_EQ(stored.at("spotSeparator"), std::to_string(c.separator));
    }
}

// 7.5 goes to 8 and -7.5 to -8, so halves round away from zero; 7.4 drops to 7. Values beyond the
// int32 range clamp to its limits. 4294967326 is 2^32 + 30, so a cast that wrapped modulo 2^32
// would give 30; the case expects kMax.
TEST_F(PreferenceFile, CheckIntervalIsRoundedHalfAwayFromZeroAndSaturates) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* stored;
        std::int32_t interval;
    } cases[] = {
        {"7.5", 8},
        {"7.4", 7},
        {"-7.5", -8},
        {"12", 12},
        {"99999999999999999999", kMax},
        {"-99999999999999999999", std::numeric_limits<std::int32_t>::min()},
        {"4294967326", kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        restart();
        writePreferenceFile(std::string(R"("vCheckFreq": )") + c.stored);
        // open() returns the preference object, whose interval comes straight from the stored
        // number.
        EXPECT_EQ(open().checkInterval, c.interval);
    }
}

// Today and earlier dates are due, later ones are not. Text that does not read as a date, and an
// empty value, are also due.
TEST_F(PreferenceFile, TheCheckIsDueOnOrAfterTheStoredDateAndForADateThatIsNone) {
    const struct {
        std::string stored;
        bool due;
    } cases[] = {
        {kToday, true}, {kTomorrow, false}, {"2023-11-13", true}, {"garbage", true}, {"", true}, {"9999-12-31", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        restart();
        writePreferenceFile(R"("vCheckDue": ")" + c.stored + "\"");
        krv::krvPrefs& prefs = open();
        EXPECT_EQ(prefs.checkDue, c.due);
        // The stored text is kept as written, even when it cannot be read as a date.
        EXPECT_EQ(prefs.checkDueDate, c.stored);
    }
}

// A truncated JSON object is not a missing file, so firstRun stays false and no welcome is queued.
TEST_F(PreferenceFile, ADamagedFileIsKeptAsideAndTheSessionRunsOnTheDefaults) {
    const std::string damaged = "{\"Prefs\": {\"docName\": false,";
    std::filesystem::create_directories(preferenceFolder());
    zel_test::writeBytes(preferenceFile(), damaged);
    krv::krvPrefs& prefs = open();
    EXPECT_FALSE(prefs.firstRun);
    EXPECT_TRUE(gKrvGlobals.queuedAlerts.empty());
    expectDefaultSettings();
    // The damaged bytes survive unchanged beside the file, under the ".bad" suffix.
    EXPECT_EQ(zel_test::readBytes(preferenceFile() + ".bad"), damaged);
    // A complete file of defaults replaces the damaged one.
    EXPECT_EQ(storedWithoutCount(), firstRunFile());
}

// The framework's get-or-add replaces a member of another type by the default.
TEST_F(PreferenceFile, AValueOfAnotherTypeGivesTheDefaultOfTheRightType) {
    // A string where a bool belongs, a number where a string belongs, and a word where an int
    // belongs. showTime has the right type, so its false is kept.
    writePreferenceFile(R"("docName": "no", "docNamePrefix": 5, "userNameFormat": "two", "showTime": false)");
    open();
    expectDefaultSettings();
    EXPECT_FALSE(gKrvGlobals.showTime);
    const Stored stored = storedPreferences();
    // The wrongly typed members are rewritten with their defaults in the file as well.
    EXPECT_EQ(stored.at("docName"), "true");
    EXPECT_EQ(stored.at("docNamePrefix"), "\"Document name: \"");
    EXPECT_EQ(stored.at("userNameFormat"), "2");
    EXPECT_EQ(stored.at("showTime"), "false");
}

// A directory sits at the file's path; open() and preShutdown() must neither remove it nor write
// into it, and the session still gets the defaults.
TEST_F(PreferenceFile, AFolderInThePlaceOfTheFileIsLeftAlone) {
    std::filesystem::create_directories(preferenceFile() + "/kept");
    krv::krvPrefs& prefs = open();
    prefs.preShutdown();
    EXPECT_TRUE(std::filesystem::is_directory(preferenceFile() + "/kept"));
    EXPECT_TRUE(gKrvGlobals.queuedAlerts.empty());
    expectDefaultSettings();
}

// Where the folders cannot be had, no file is written in a folder's place, nothing is read,
// and the tags run on the defaults.
TEST_F(PreferenceFile, AMakerFolderThatCannotBeMadeLeavesNoFileInItsPlace) {
    std::filesystem::create_directories(home.dataHome());
    // The maker folder is a symlink to a target that does not exist, so creating folders through
    // it would make "nowhere".
    std::filesystem::create_symlink(home.path("nowhere"), home.dataHome() + "/Kestrov");
    krv::krvPrefs& prefs = open();
    prefs.preShutdown();
    // An empty prefsPath is the state in which nothing is read and preShutdown() writes nothing.
    EXPECT_TRUE(prefs.prefsPath.empty());
    // The link is neither followed nor replaced.
    EXPECT_FALSE(std::filesystem::exists(home.path("nowhere")));
    EXPECT_TRUE(std::filesystem::is_symlink(home.dataHome() + "/Kestrov"));
    expectDefaultSettings();
    // The update-check settings fall back to their defaults too.
    EXPECT_TRUE(prefs.autoCheck);
    EXPECT_EQ(prefs.checkInterval, 30);
}

// A file where the maker folder belongs raises no alert. A file where the plug-in's own folder
// belongs raises exactly one alert, containing this text.
TEST_F(PreferenceFile, FilesNamedLikeTheFoldersAreLeftAsTheyWere) {
    const struct {
        const char* file;
        const char* alert;
    } cases[] = {
        {"Kestrov", nullptr},
        {"Kestrov/Plaqet 23",
         "Plaqet: There was an error verifying the preferences location. Please report this as a bug."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Clearing the whole data home keeps one case's file from affecting the next.
        std::filesystem::remove_all(home.dataHome());
        std::filesystem::create_directories(std::filesystem::path(home.dataHome() + "/" + c.file).parent_path());
        zel_test::writeBytes(home.dataHome() + "/" + c.file, "user data");
        // Cleared before restart() so the count covers only this case's session. The case that
        // expects an alert calls answerAlerts() before open().
        alertsShown.clear();
        restart();
        if (c.alert != nullptr) answerAlerts();
        krv::krvPrefs& prefs = open();
        prefs.preShutdown();
        // The user's file keeps its bytes even after the shutdown saves.
        EXPECT_EQ(zel_test::readBytes(home.dataHome() + "/" + c.file), "user data");
        EXPECT_EQ(alertsShown.size(), c.alert != nullptr ? 1u : 0u);
        // The guard keeps alertsShown[0] from being read when the count check has already failed.
        if (c.alert != nullptr && !alertsShown.empty()) {
            EXPECT_NE(alertsShown[0].find(c.alert), std::string::npos);
        }
        expectDefaultSettings();
    }
}

}  // namespace
