// The preset popup and its three icons as the user works them: the pointer and keys reach
// the panel's controls through the win32 stand-in, the name dialog and the overwrite question
// are answered through its modal handler, and after each step the preset files, the recycle
// bin, the popup and the settings are checked.
#include <aihost/errors.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/utils/Strings.h"
#include "plugin/PresetFile.h"
#include "plugin/krv/Text.h"
#include "tag_panel_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPresetPopup = 5;
const char kNewIcon[] = "#6";
const char kRenameIcon[] = "#7";
const char kDeleteIcon[] = "#8";
const char kCancel[] = "cancel";

std::string rowText(HWND combo, int row) {
    const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(row), 0);
    if (length == CB_ERR) return "";
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    return zel::utils::wideToUtf8(text.c_str());
}

std::vector<std::string> sortedNames(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The preset's file text as the writer puts it on disk: CR LF between lines, none after the last.
std::string onDisk(const tag::Preset& preset) { return krv::replaceAll(tag::formatPreset(preset), "\n", "\r\n"); }

tag::Preset office() {
    tag::Preset preset;
    preset.name = "Office";
    preset.docName = false;
    preset.docNamePrefix = "File: ";
    preset.userNameFormat = 1;
    preset.omittedColors = "Cutline";
    return preset;
}

// A file whose text names another preset than its file name does.
tag::Preset printShop() {
    tag::Preset preset;
    preset.name = "Print shop";
    preset.saveDate = false;
    preset.spotSeparator = 0;
    return preset;
}

tag::Preset studio() {
    tag::Preset preset;
    preset.name = "Studio";
    preset.showTime = false;
    return preset;
}

// Keeps the files the process writes below `bytes` while it lives, as a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &original_);
        rlimit limit = original_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &original_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit original_{};
};

class PresetManager : public tagtest::TagPanelTest {
protected:
    fs::path presetsFolder() const { return home.dataHome() + "/Kestrov/Plaqet 23/Presets"; }
    fs::path trash() const { return home.dataHome() + "/Trash/files"; }
    std::string fileText(const std::string& name) const { return zel_test::readBytes(presetsFolder() / name); }
    void writePreset(const std::string& fileName, const tag::Preset& preset) const {
        zel_test::writeBytes(presetsFolder() / fileName, onDisk(preset));
    }

    // The popup's preset entries, sorted (the folder lists in the file system's order).
    std::vector<std::string> entries() {
        std::vector<std::string> texts;
        for (const auto& entry : *tags().presetPopup.entries())
            if (!entry->id().empty() && entry->id() != "ZELBlankEntry") texts.push_back(entry->value());
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // What the popup's control lists and shows as its current row ("" for none), as the user
    // reads them.
    std::vector<std::string> listedRows() {
        const HWND popup = control(kPresetPopup);
        std::vector<std::string> rows;
        const auto count = static_cast<int>(SendMessageW(popup, CB_GETCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) rows.push_back(rowText(popup, row));
        return rows;
    }
    std::string shownRow() {
        const HWND popup = control(kPresetPopup);
        return rowText(popup, static_cast<int>(SendMessageW(popup, CB_GETCURSEL, 0, 0)));
    }

    void choose(const std::string& entry) {
        aihost::choosePanelEntry(host, aihost::parsePanelControl("Plaqet/#" + std::to_string(kPresetPopup)), entry);
        host.pumpMessages();
    }

    // Answers the name dialog with `name` and OK, or with its Cancel button for kCancel;
    // keeps the prompt and the text the dialog offered.
    void answerName(const std::string& name) {
        win32::testing::onModal([this, name](win32::testing::ModalScope& m) {
            EXPECT_EQ(m.title(), "Create a preset");
            const HWND field = win32::testing::findChild(m.window(), L"EDIT", tags().presetNameField.text());
            ASSERT_NE(field, nullptr);
            prompt = tags().presetNamePrompt.text();
            offered = tags().presetNameField.text();
            if (name == kCancel) {
                EXPECT_TRUE(m.clickButton("Cancel"));
                return;
            }
            SetWindowTextW(field, zel::utils::utf8ToWide(name).c_str());
            m.key(VK_RETURN);
        });
    }

    // Answers the overwrite question with OK or Cancel, keeping its text.
    void answerOverwrite(bool replace) {
        win32::testing::onModal([this, replace](win32::testing::ModalScope& m) {
            alerts.push_back(shelltest::childTexts(m.window()));
            m.key(replace ? VK_RETURN : VK_ESCAPE);
        });
    }

    // The name, then the overwrite question when one is to come.
    void newPreset(const std::string& name) {
        answerName(name);
        if (overwriteAnswer) answerOverwrite(*overwriteAnswer);
        click(kNewIcon);
    }
    void rename(const std::string& name) {
        answerName(name);
        if (overwriteAnswer) answerOverwrite(*overwriteAnswer);
        click(kRenameIcon);
    }

    std::optional<bool> overwriteAnswer;

    std::string prompt, offered;
};

// A folder that holds presets, a backup copy of one, a preset file whose text names another
// preset, a file and a folder of other kinds.
class PresetFolder : public PresetManager {
protected:
    void beforeStart() override {
        fs::create_directories(presetsFolder() / "Folder.Plaqet.pset");
        writePreset("Office.Plaqet.pset", office());
        writePreset("Old.Plaqet.pset", printShop());
        writePreset("Studio.Plaqet.pset.bak", studio());
        zel_test::writeBytes(presetsFolder() / "notes.txt", "not a preset\r\n");
    }
};

TEST_F(PresetManager, AnEmptyFolderGetsTheDefaultPresetAgainWheneverItIsEmptied) {
    EXPECT_EQ(sortedNames(presetsFolder()), std::vector<std::string>{"Default.Plaqet.pset"});
    EXPECT_EQ(fileText("Default.Plaqet.pset"), onDisk(tag::defaultPreset()));
    EXPECT_EQ(entries(), std::vector<std::string>{"Default"});
    EXPECT_EQ(tags().presetPopup.currentValue(), "") << "no preset is chosen yet";
    EXPECT_FALSE(tags().deletePresetIcon.enabled());

    // Only other files left: the default preset is written and listed beside them.
    zel_test::writeBytes(presetsFolder() / "notes.txt", "x\r\n");
    choose("Default");
    click(kDeleteIcon);
    EXPECT_EQ(sortedNames(trash()), std::vector<std::string>{"Default.Plaqet.pset"});
    EXPECT_EQ(sortedNames(presetsFolder()), (std::vector<std::string>{"Default.Plaqet.pset", "notes.txt"}));
    EXPECT_EQ(entries(), std::vector<std::string>{"Default"});
}

// The presets folder gone, and none named in the settings: nothing to list, and a new preset
// is asked for but not written; rename and delete find no preset and ask nothing.
TEST_F(PresetManager, WithoutAPresetsFolderNothingIsListedOrWritten) {
    fs::remove_all(presetsFolder());
    gKrvGlobals.presetsPath = home.root() + "/gone";
    newPreset("Proof");
    EXPECT_EQ(prompt, "Name for Plaqet preset:");
    EXPECT_EQ(offered, "");
    EXPECT_FALSE(fs::exists(presetsFolder()));
    EXPECT_FALSE(fs::exists(home.root() + "/gone"));
    EXPECT_EQ(entries(), std::vector<std::string>{});
    click(kRenameIcon);
    click(kDeleteIcon);
}

// Each typed key reaches the name field in its window procedure, which no exception may leave:
// while the host cannot convert text the name is typed all the same.
TEST_F(PresetManager, ANameTypedWhileTheHostCannotConvertTextIsKept) {
    win32::testing::onModal([this](win32::testing::ModalScope& m) {
        host.failFunction("AI Unicode String Suite", "InitializeUTF16", aihost::kInjectedFailureErr, -1);
        m.type("Proof");
        host.clearFaults();
        m.key(VK_RETURN);
    });
    click(kNewIcon);
    EXPECT_TRUE(fs::exists(presetsFolder() / "Proof.Plaqet.pset"));
}

// A preset made and renamed while another is chosen: the popup lists the files as they are
// after each step, with the renamed preset current, so that Delete acts on it.
TEST_F(PresetManager, ARenamedPresetIsShownUnderItsNewNameAndDeleteActsOnIt) {
    choose("Default");
    newPreset("Client A");
    rename("Client B");
    EXPECT_EQ(sortedNames(presetsFolder()), (std::vector<std::string>{"Client B.Plaqet.pset", "Default.Plaqet.pset"}));
    EXPECT_EQ(sortedNames(trash()), std::vector<std::string>{"Client A.Plaqet.pset"});
    std::vector<std::string> rows = listedRows();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"Client B", "Default"}));
    EXPECT_EQ(shownRow(), "Client B");
    EXPECT_EQ(gKrvGlobals.presetName, "Default") << "the chosen preset was not the one renamed";

    click(kDeleteIcon);
    EXPECT_EQ(sortedNames(presetsFolder()), std::vector<std::string>{"Default.Plaqet.pset"});
    EXPECT_EQ(sortedNames(trash()), (std::vector<std::string>{"Client A.Plaqet.pset", "Client B.Plaqet.pset"}));
    EXPECT_EQ(listedRows(), std::vector<std::string>{"Default"});
    EXPECT_EQ(shownRow(), "Default") << "the chosen preset again";
    EXPECT_TRUE(tags().deletePresetIcon.enabled());
}

// The chosen preset renamed follows its new name, in the panel and in the preference file;
// deleted, the popup shows no preset and the icons that act on one are off.
TEST_F(PresetManager, TheChosenPresetRenamedStaysChosenUntilItIsDeleted) {
    newPreset("Client A");
    choose("Default");
    choose("Client A");
    rename("Client B");
    EXPECT_EQ(shownRow(), "Client B");
    EXPECT_EQ(gKrvGlobals.presetName, "Client B");
    EXPECT_EQ(storedValue("presetNamePrf"), "\"Client B\"") << "the file names the preset that is there";
    EXPECT_TRUE(tags().renamePresetIcon.enabled());

    click(kDeleteIcon);
    EXPECT_EQ(sortedNames(presetsFolder()), std::vector<std::string>{"Default.Plaqet.pset"});
    std::vector<std::string> rows = listedRows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Client B"), 0) << ::testing::PrintToString(rows);
    EXPECT_EQ(shownRow(), "");
    EXPECT_FALSE(tags().renamePresetIcon.enabled());
    EXPECT_FALSE(tags().deletePresetIcon.enabled());
}

// The product's file system ignores the case of letters: a new name that differs in case
// only keeps the preset in its own file, rewritten, with no question and nothing recycled.
TEST_F(PresetFolder, ARenameThatChangesOnlyTheCaseKeepsThePresetInItsFile) {
    choose("Office");
    rename("OFFICE");
    EXPECT_TRUE(alerts.empty()) << ::testing::PrintToString(alerts);
    EXPECT_EQ(sortedNames(trash()), std::vector<std::string>{});
    tag::Preset renamed = office();
    renamed.name = "OFFICE";
    EXPECT_EQ(fileText("Office.Plaqet.pset"), onDisk(renamed));
    EXPECT_FALSE(fs::exists(presetsFolder() / "OFFICE.Plaqet.pset"));
    EXPECT_EQ(shownRow(), "OFFICE");
    EXPECT_EQ(gKrvGlobals.presetName, "OFFICE");

    // A new preset of such a name is that file too: replacing it is asked first.
    overwriteAnswer = false;
    newPreset("office");
    EXPECT_EQ(alerts, std::vector<std::string>{"File exists. OK to overwrite office?||Cancel|OK"});
    EXPECT_EQ(fileText("Office.Plaqet.pset"), onDisk(renamed));
    EXPECT_FALSE(fs::exists(presetsFolder() / "office.Plaqet.pset"));
}

// A folder of one preset whose name has a letter beyond ASCII.
class AccentedPresetFolder : public PresetManager {
protected:
    static tag::Preset cafe(const std::string& name) {
        tag::Preset preset = office();
        preset.name = name;
        return preset;
    }
    void beforeStart() override {
        fs::create_directories(presetsFolder());
        writePreset("Caf\u00e9.Plaqet.pset", cafe("Caf\u00e9"));
    }
};

// The product's file system ignores case beyond ASCII too: "Café" renamed "CAFÉ" stays in its
// own file, rewritten, and nothing goes to the recycle bin.
TEST_F(AccentedPresetFolder, ARenameThatChangesOnlyTheCaseOfAnAccentedLetterKeepsThePresetInItsFile) {
    choose("Caf\u00e9");
    rename("CAF\u00c9");
    EXPECT_TRUE(alerts.empty()) << ::testing::PrintToString(alerts);
    EXPECT_EQ(sortedNames(trash()), std::vector<std::string>{});
    EXPECT_EQ(sortedNames(presetsFolder()), std::vector<std::string>{"Caf\u00e9.Plaqet.pset"});
    EXPECT_EQ(fileText("Caf\u00e9.Plaqet.pset"), onDisk(cafe("CAF\u00c9")));
    EXPECT_EQ(listedRows(), std::vector<std::string>{"CAF\u00c9"});
    EXPECT_EQ(shownRow(), "CAF\u00c9");
}

TEST_F(PresetFolder, ListsEachPresetFileOnceByTheNameItsTextGives) {
    EXPECT_EQ(entries(), (std::vector<std::string>{"Office", "Print shop", "Studio"}));
    EXPECT_EQ(sortedNames(presetsFolder()), (std::vector<std::string>{"Folder.Plaqet.pset", "Office.Plaqet.pset",
                                                                      "Old.Plaqet.pset", "Studio.Plaqet.pset.bak",
                                                                      "notes.txt"}))
        << "no default preset beside files";
}

// A file far larger than any preset beside them: it is neither read nor listed, and stays.
class PresetFolderWithHugeFile : public PresetFolder {
protected:
    static constexpr std::uintmax_t kHugeBytes = (1u << 20) + 1;
    void beforeStart() override {
        PresetFolder::beforeStart();
        zel_test::writeBytes(presetsFolder() / "Huge.Plaqet.pset", std::string(kHugeBytes, 'H'));
    }
};

TEST_F(PresetFolderWithHugeFile, IsLeftOutAndLeftOnDisk) {
    EXPECT_EQ(entries(), (std::vector<std::string>{"Office", "Print shop", "Studio"}));
    EXPECT_EQ(fs::file_size(presetsFolder() / "Huge.Plaqet.pset"), kHugeBytes);
}

// One user's session, step by step: what each step leaves in the folder, the recycle bin,
// the popup and the settings.
TEST_F(PresetFolder, EachStepLeavesTheFilesThePopupAndTheSettingsAsTheUserMeantThem) {
    const auto current = [this] { return tags().presetPopup.currentValue(); };
    const std::vector<std::string> seeded = {"Folder.Plaqet.pset", "Office.Plaqet.pset", "Old.Plaqet.pset",
                                             "Studio.Plaqet.pset.bak", "notes.txt"};
    const struct {
        const char* step;
        std::function<void()> act;
        std::vector<std::string> added, removed, trashed;
        std::vector<std::string> listed;
        std::string chosen;  // the settings' preset
        std::string shown;   // the popup's current entry
    } steps[] = {
        {"choose Office", [&] { choose("Office"); }, {}, {}, {}, {"Office", "Print shop", "Studio"}, "Office",
         "Office"},
        {"new preset of the settings", [&] { newPreset("Proof"); }, {"Proof.Plaqet.pset"}, {}, {},
         {"Office", "Print shop", "Proof", "Studio"}, "Office", "Proof"},
        {"choose the preset whose file is named otherwise", [&] { choose("Print shop"); }, {"Proof.Plaqet.pset"}, {},
         {}, {"Office", "Print shop", "Proof", "Studio"}, "Print shop", "Print shop"},
        {"rename it: its own file goes", [&] { rename("Print room"); }, {"Proof.Plaqet.pset", "Print room.Plaqet.pset"},
         {"Old.Plaqet.pset"}, {"Old.Plaqet.pset"}, {"Office", "Print room", "Proof", "Studio"}, "Print room",
         "Print room"},
        {"choose the backup copy", [&] { choose("Studio"); }, {"Proof.Plaqet.pset", "Print room.Plaqet.pset"},
         {"Old.Plaqet.pset"}, {"Old.Plaqet.pset"}, {"Office", "Print room", "Proof", "Studio"}, "Studio", "Studio"},
        {"delete it without a question", [&] { click(kDeleteIcon); }, {"Proof.Plaqet.pset", "Print room.Plaqet.pset"},
         {"Old.Plaqet.pset", "Studio.Plaqet.pset.bak"}, {"Old.Plaqet.pset", "Studio.Plaqet.pset.bak"},
         {"Office", "Print room", "Proof"}, "Studio", ""},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        std::vector<std::string> expected = seeded;
        std::erase_if(expected, [&](const std::string& n) { return std::count(s.removed.begin(), s.removed.end(), n); });
        expected.insert(expected.end(), s.added.begin(), s.added.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sortedNames(presetsFolder()), expected);
        EXPECT_EQ(sortedNames(trash()), s.trashed);
        EXPECT_EQ(entries(), s.listed);
        EXPECT_EQ(gKrvGlobals.presetName, s.chosen);
        EXPECT_EQ(storedValue("presetNamePrf"), "\"" + s.chosen + "\"");
        EXPECT_EQ(current(), s.shown);
    }
    // What the files hold: the new preset carries the settings chosen with Office but the
    // built-in omitted colours; the renamed one keeps its settings under the new name.
    tag::Preset proof = office();
    proof.name = "Proof";
    proof.omittedColors = tag::defaultPreset().omittedColors;
    EXPECT_EQ(tag::parsePreset(fileText("Proof.Plaqet.pset")), proof);
    tag::Preset printRoom = printShop();
    printRoom.name = "Print room";
    EXPECT_EQ(fileText("Print room.Plaqet.pset"), onDisk(printRoom));
    EXPECT_EQ(zel_test::readBytes(trash() / "Old.Plaqet.pset"), onDisk(printShop())) << "restorable";
}

TEST_F(PresetFolder, ChoosingAPresetAppliesItButTheOmittedColoursAndSavesAtOnce) {
    gKrvGlobals.omittedColors = "Varnish";
    const double saves = std::stod(storedValue("SaveCount"));
    choose("Office");
    EXPECT_FALSE(gKrvGlobals.docName);
    EXPECT_EQ(gKrvGlobals.docNamePrefix, "File: ");
    EXPECT_EQ(gKrvGlobals.userNameFormat, 1);
    EXPECT_EQ(gKrvGlobals.omittedColors, "Varnish");
    EXPECT_GT(std::stod(storedValue("SaveCount")), saves);
    EXPECT_EQ(storedValue("docNamePrefix"), "\"File: \"");
    // The panel shows the preset's settings, and the icons act on it.
    EXPECT_EQ(tags().docNameBox.state(), 0);
    EXPECT_EQ(tags().docNameField.text(), "File: ");
    EXPECT_EQ(tags().initialsRadio.state(), 1);
    EXPECT_TRUE(tags().renamePresetIcon.enabled());
    EXPECT_TRUE(tags().deletePresetIcon.enabled());

    // A changed setting forgets the preset; the blank entry it shows stands for no preset.
    choose("Studio");
    click("Show time of day");
    ASSERT_EQ(gKrvGlobals.presetName, "");
    ASSERT_TRUE(gKrvGlobals.showTime);
    tags().presetPopup.valueChanged();
    EXPECT_EQ(gKrvGlobals.presetName, "");
    EXPECT_TRUE(gKrvGlobals.showTime) << "no preset applied";
    EXPECT_EQ(gKrvGlobals.docNamePrefix, "Document name: ");
}

// Answers that end the action before any file changes.
TEST_F(PresetFolder, CancelOrAnEmptyNameChangesNothing) {
    choose("Office");
    const std::vector<std::string> files = sortedNames(presetsFolder());
    const struct {
        const char* icon;
        std::string answer;
    } cases[] = {
        {kNewIcon, kCancel},
        {kNewIcon, ""},
        {kRenameIcon, kCancel},
        {kRenameIcon, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.icon) + " " + c.answer);
        answerName(c.answer);
        click(c.icon);
        EXPECT_EQ(sortedNames(presetsFolder()), files);
        EXPECT_EQ(sortedNames(trash()), std::vector<std::string>{});
        EXPECT_EQ(fileText("Office.Plaqet.pset"), onDisk(office()));
        EXPECT_EQ(gKrvGlobals.presetName, "Office");
    }
    EXPECT_EQ(prompt, "New name for preset \"Office\"");
    EXPECT_EQ(offered, "Office");
}

// A name that would leave the presets folder, or that file names refuse, is not written.
TEST_F(PresetFolder, UnsafeNamesAreRefusedAndNothingIsWritten) {
    const std::vector<std::string> files = sortedNames(presetsFolder());
    const std::string longest(120, 'x');
    const struct {
        std::string name;
        bool written;
    } cases[] = {
        {"..\\x", false}, {"a/b", false},  {"con:", false},      {"../../Preferences", false},
        {"..", false},    {"  ", false},   {"a*b", false},       {"a?b", false},
        {"a\"b", false},  {"<a>", false},  {"a|b", false},       {"tab\there", false},
        {longest + "x", false},            {longest, true},      {"Caf\xc3\xa9 proof", true},
        // Device names, in any case and with anything after a dot or spaces before it.
        {"CON", false},   {"nul", false},  {"Aux", false},       {"PRN", false},
        {"COM1", false},  {"com9", false}, {"LPT1.txt", false},  {"lpt5.tar.gz", false},
        {"NUL ", false},  {"con .x", false}, {"COM0", false},    {"LPT\xc2\xb9", false},
        // Names that only begin like one.
        {"Console", true}, {"COM10", true}, {"Aux proof", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newPreset(c.name);
        EXPECT_EQ(fs::exists(presetsFolder() / (c.name + ".Plaqet.pset")), c.written);
        const std::vector<std::string> listed = entries();
        EXPECT_EQ(std::count(listed.begin(), listed.end(), c.name) > 0, c.written);
    }
    const auto written = std::count_if(std::begin(cases), std::end(cases), [](const auto& c) { return c.written; });
    EXPECT_EQ(sortedNames(presetsFolder()).size(), files.size() + static_cast<std::size_t>(written));
    EXPECT_EQ(sortedNames(home.dataHome()), (std::vector<std::string>{"Kestrov"})) << "nothing written outside";
    EXPECT_TRUE(alerts.empty()) << "refused quietly, as for any name a file system refuses";

    // Renaming to such a name keeps the preset and its file.
    choose("Office");
    rename("..\\Office");
    EXPECT_EQ(fileText("Office.Plaqet.pset"), onDisk(office()));
    EXPECT_EQ(sortedNames(trash()), std::vector<std::string>{});
}

// Saving over an existing file asks first; the old file goes only once the new one is written.
TEST_F(PresetFolder, ReplacingAFileAsksFirstAndRenameLosesNothingOnCancel) {
    const auto renameShop = [this] {
        choose("Print shop");
        rename("Office");
    };
    const struct {
        const char* step;
        std::function<void()> act;
        bool replace;
        tag::Preset officeFile;  // what "Office.Plaqet.pset" then holds
        bool oldKept;            // "Old.Plaqet.pset" still in the folder
    } cases[] = {
        {"new Office, answered Cancel", [&] { newPreset("Office"); }, false, office(), true},
        {"rename to Office, answered Cancel", [&] { renameShop(); }, false, office(), true},
        {"rename to Office, answered OK", [&] { renameShop(); }, true,
         [] {
             tag::Preset renamed = printShop();
             renamed.name = "Office";
             return renamed;
         }(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        alerts.clear();
        overwriteAnswer = c.replace;
        c.act();
        EXPECT_EQ(alerts, std::vector<std::string>{"File exists. OK to overwrite Office?||Cancel|OK"});
        EXPECT_EQ(fileText("Office.Plaqet.pset"), onDisk(c.officeFile));
        EXPECT_EQ(fs::exists(presetsFolder() / "Old.Plaqet.pset"), c.oldKept);
        EXPECT_EQ(fs::exists(trash() / "Old.Plaqet.pset"), !c.oldKept);
    }
    // The refused New still shows the existing preset of that name.
    EXPECT_EQ(entries(), (std::vector<std::string>{"Office", "Studio"}));
}

// The file system refuses the write half-way (as a full disk does): the old preset stays
// whole, nothing is left beside it, and a rename keeps the old file.
TEST_F(PresetFolder, AWriteThatFailsHalfWayKeepsTheOldPreset) {
    const std::vector<std::string> files = sortedNames(presetsFolder());
    // Room for the recycle bin's small record of a moved file, not for a preset.
    constexpr rlim_t kRoom = 400;
    ASSERT_GT(onDisk(office()).size(), kRoom);
    {
        answerName("Office");
        answerOverwrite(true);
        const FileSizeLimit full(kRoom);
        click(kNewIcon);
    }
    EXPECT_EQ(fileText("Office.Plaqet.pset"), onDisk(office()));
    choose("Print shop");
    {
        answerName("Print room");
        const FileSizeLimit full(kRoom);
        click(kRenameIcon);
    }
    EXPECT_EQ(fileText("Old.Plaqet.pset"), onDisk(printShop()));
    EXPECT_EQ(sortedNames(presetsFolder()), files);
    EXPECT_EQ(sortedNames(trash()), std::vector<std::string>{});
}

}  // namespace
