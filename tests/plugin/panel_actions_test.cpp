// What the tag panel's controls do when the user works them: the pointer and keys reach the
// controls through the win32 stand-in, and each step is checked in the plug-in's settings and
// in the preference file. Most changes forget the chosen preset, and the file never keeps the
// name of a preset whose settings it no longer holds.
#include <aihost/dictionaries.h>
#include <aihost/documents.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/Strings.h"
#include "tag_panel_fixture.h"

namespace {

using tagtest::TagPanelTest;

constexpr const char* kPreset = "Bold labels";
constexpr const char* kTruncateMessage =
    "The value for truncating the document name must be a number between 1 and 128";
constexpr std::size_t kTruncateLengthField = 16;

// A preset is in force before each step.
class PanelActions : public TagPanelTest {
protected:
    void choosePreset() { gKrvGlobals.presetName = kPreset; }

    void expectPresetForgotten() {
        EXPECT_EQ(gKrvGlobals.presetName, "");
        EXPECT_EQ(storedValue("presetNamePrf"), "\"\"");
        EXPECT_EQ(tags().presetPopup.currentValue(), "");
    }

    // The file's own count of its saves.
    double saveCount() const { return std::stod(storedValue("SaveCount")); }
};

TEST_F(PanelActions, EachOptionIsStoredAndForgetsThePreset) {
    const struct {
        std::string caption;
        std::string key;
        std::string stored;
    } cases[] = {
        {"Use these settings for every document", "useDocSettings", "false"},
        {"Document name", "docName", "false"},
        {"Truncate document name", "docNameTruncate", "true"},
        {"Hide file name extension", "docHideExtension", "true"},
        {"Document path", "docPath", "false"},
        {"User name", "userName", "false"},
        {"User initials", "userNameFormat", "1"},
        {"None", "userNameFormat", "0"},
        {"Full user name", "userNameFormat", "2"},
        {"Save date", "saveDate", "false"},
        {"Print date", "printDate", "false"},
        {"Day-Month-Year", "dateMDY", "false"},
        {"Show time of day", "showTime", "false"},
        {"Spot color names", "spotColorNames", "false"},
        {"Comma", "spotSeparator", "0"},
        {"Tab", "spotSeparator", "1"},
        {"Show spot names in color", "spotNamesInColor", "true"},
        {"Spot color swatches", "showSwatches", "true"},
        {"List document fonts", "listDocFonts", "false"},
        {"Line breaks between font names", "breaksInFonts", "false"},
        {"Run user scripts", "runScripts", "true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        choosePreset();
        click(c.caption);
        EXPECT_EQ(storedValue(c.key), c.stored);
        expectPresetForgotten();
    }
}

TEST_F(PanelActions, ChoosingARadioButtonLeavesExactlyItChecked) {
    const struct {
        std::string caption;
        std::vector<zel::core::RadioButton tag::TagPanel::*> group;
        std::size_t checked;
    } cases[] = {
        {"User initials",
         {&tag::TagPanel::fullNameRadio, &tag::TagPanel::initialsRadio, &tag::TagPanel::noUserNameRadio},
         1},
        {"Day-Month-Year", {&tag::TagPanel::mdyRadio, &tag::TagPanel::dmyRadio, &tag::TagPanel::customDateRadio}, 1},
        {"Comma", {&tag::TagPanel::commaRadio, &tag::TagPanel::tabRadio, &tag::TagPanel::lineBreakRadio}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        click(c.caption);
        for (std::size_t i = 0; i < c.group.size(); ++i)
            EXPECT_EQ((tags().*c.group[i]).state(), i == c.checked ? 1 : 0) << i;
    }
    EXPECT_EQ(gKrvGlobals.userNameFormat, 1);
    EXPECT_FALSE(gKrvGlobals.dateMDY);
    EXPECT_EQ(gKrvGlobals.spotSeparator, 0);
}

// A click on the middle of a radio button, as a user aims at its caption, reaches that
// button: none lies under its neighbour or beyond the panel's edge.
TEST_F(PanelActions, AClickOnTheMiddleOfARadioButtonChecksIt) {
    const struct {
        std::string caption;
        zel::core::RadioButton tag::TagPanel::*radio;
    } cases[] = {
        {"User initials", &tag::TagPanel::initialsRadio}, {"None", &tag::TagPanel::noUserNameRadio},
        {"Full user name", &tag::TagPanel::fullNameRadio}, {"Day-Month-Year", &tag::TagPanel::dmyRadio},
        {"Month-Day-Year", &tag::TagPanel::mdyRadio},       {"Comma", &tag::TagPanel::commaRadio},
        {"Tab", &tag::TagPanel::tabRadio},                  {"Line break", &tag::TagPanel::lineBreakRadio},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        win32::testing::advanceClock(GetDoubleClickTime() + 1);
        aihost::clickPanelControl(host, aihost::parsePanelControl("Plaqet/" + c.caption), win32::testing::NoKeys);
        host.pumpMessages();
        EXPECT_EQ((tags().*c.radio).state(), 1);
    }
}

TEST_F(PanelActions, CommittedLabelIsStoredAndForgetsThePreset) {
    const struct {
        std::size_t field;
        std::string key;
    } cases[] = {
        {14, "docNamePrefix"},   {20, "docPathPrefix"},   {22, "userNamePrefix"}, {27, "saveDatePrefix"},
        {29, "printDatePrefix"}, {36, "spotColorPrefix"}, {44, "omittedColors"},  {46, "fontsPrefix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        choosePreset();
        type(c.field, "Label " + c.key);
        EXPECT_EQ(storedValue(c.key), "\"Label " + c.key + "\"");
        expectPresetForgotten();
    }
}

// While the user types, the labels change and the preset is forgotten at once; the file is
// written only when the edit is committed.
TEST_F(PanelActions, TypingALabelSavesNothingUntilTheCommit) {
    type(20, "Path: ");
    click("#14");  // the focus leaving a field commits it
    choosePreset();
    const double saves = saveCount();
    typeKeys(14, "File ");
    EXPECT_EQ(gKrvGlobals.docNamePrefix, "File ");
    EXPECT_EQ(gKrvGlobals.docPathPrefix, "Path: ");
    EXPECT_EQ(gKrvGlobals.presetName, "");
    EXPECT_EQ(saveCount(), saves);
    EXPECT_EQ(storedValue("docNamePrefix"), "\"Document name: \"");
    EXPECT_EQ(win32::testing::windowText(control(14)), "File ") << "the text being typed stays";
    win32::testing::pressKey(VK_TAB);
    host.pumpMessages();
    EXPECT_EQ(storedValue("docNamePrefix"), "\"File \"");
}

TEST_F(PanelActions, TruncateLengthIsCheckedAtEveryEdit) {
    const struct {
        bool truncating;
        std::string typed;  // "" deletes the field's text, which "5" fills first
        bool pasted;        // the whole text at once, as a paste gives it
        bool refused;       // with the message when truncating
        std::string shown;
        std::int64_t stored;
    } cases[] = {
        {true, "12,5", false, false, "12,5", 12},
        {true, "0", false, true, "", 0},
        {true, "129", false, true, "", 129},
        {true, "", false, true, "", 0},
        {false, "abc", false, true, "", 0},
        {false, "200", false, true, "", 200},
        {false, "64", false, false, "64", 64},
        {false, "1e400", true, true, "", INT32_MAX},
        {true, "-1e400", true, true, "", INT32_MIN},
        {true, "nan", true, true, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (gKrvGlobals.docNameTruncate != c.truncating) click("Truncate document name");
        choosePreset();
        alerts.clear();
        if (c.typed.empty()) typeKeys(kTruncateLengthField, "5");
        if (c.truncating && c.refused) answerAlert();
        if (c.pasted) {
            click("#16");
            SetWindowTextW(control(kTruncateLengthField), zel::utils::utf8ToWide(c.typed).c_str());
            host.pumpMessages();
        } else {
            typeKeys(kTruncateLengthField, c.typed);
        }
        const std::vector<std::string> expectedAlerts =
            c.truncating && c.refused ? std::vector<std::string>{kTruncateMessage} : std::vector<std::string>{};
        ASSERT_EQ(alerts.size(), expectedAlerts.size());
        if (!alerts.empty()) {
            EXPECT_NE(alerts[0].find(kTruncateMessage), std::string::npos) << alerts[0];
            EXPECT_EQ(win32::testing::focusWindow(), control(kTruncateLengthField)) << "the field has the focus";
        }
        EXPECT_EQ(win32::testing::windowText(control(kTruncateLengthField)), c.shown);
        EXPECT_EQ(gKrvGlobals.docTruncateLength, c.stored);
        EXPECT_EQ(storedValue("docTruncateLength"), std::to_string(c.stored));
        expectPresetForgotten();
    }
}

// Tab commits the edit and runs the field's edit event once more: a text the edit refused is
// gone by then, so the commit shows no second message and stores nothing.
TEST_F(PanelActions, CommittingARefusedTruncateLengthShowsNoSecondMessage) {
    if (!gKrvGlobals.docNameTruncate) click("Truncate document name");
    const struct {
        std::string typed;
        std::size_t refusedEdits;  // each key that leaves a refused text
    } cases[] = {{"0", 1}, {"129", 1}, {"abc", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        alerts.clear();
        for (std::size_t i = 0; i < c.refusedEdits; ++i) answerAlert();
        typeKeys(kTruncateLengthField, c.typed);
        ASSERT_EQ(alerts.size(), c.refusedEdits);
        const double saves = saveCount();
        win32::testing::pressKey(VK_TAB);
        host.pumpMessages();
        EXPECT_EQ(alerts.size(), c.refusedEdits) << "the commit brings no message";
        EXPECT_EQ(saveCount(), saves) << "the commit stores nothing";
        EXPECT_EQ(win32::testing::windowText(control(kTruncateLengthField)), "");
        EXPECT_NE(win32::testing::focusWindow(), control(kTruncateLengthField)) << "Tab moved on";
    }
}

TEST_F(PanelActions, UpdateButtonWritesTheTagsIntoTheDocumentAndGivesUpTheFocus) {
    open({tagtest::layer("Layer 1")});
    click("Update");
    EXPECT_NE(win32::testing::focusWindow(), find("Update"));
    const std::vector<tagtest::Text> written = texts();
    EXPECT_TRUE(std::any_of(written.begin(), written.end(), [](const tagtest::Text& t) {
        return t.name == "Plaqet User Name" && t.text == "User: Ann Marie Smith";
    })) << ::testing::PrintToString(written);
}

// With settings of each document, the panel shows the current document's own and a change
// made in it goes into that document's entry as well as into the preference file.
TEST_F(PanelActions, DocumentsOwnSettingsAreShownAndKeptInTheDocument) {
    const auto text = [](const std::string& value) {
        aihost::EntrySpec entry;
        entry.kind = aihost::EntryKind::UnicodeString;
        entry.text = value;
        return entry;
    };
    aihost::EntrySpec stored;
    stored.kind = aihost::EntryKind::Dictionary;
    stored.dictionary = {{"docNamePrefix", text("Datei: ")}};
    aihost::DocumentSpec spec;
    spec.dictionary["krvPlaqetDict"] = stored;
    const AIDocumentHandle document = host.newDocument(spec);
    notify("AI Document Opened Notifier");
    notify("AI Document Changed Notifier");
    EXPECT_EQ(win32::testing::windowText(control(14)), "Datei: ");

    type(14, "Fichier: ");
    aihost::DocumentSpec saved;
    aihost::Dictionaries::of(host).save(document, saved);
    EXPECT_EQ(saved.dictionary.at("krvPlaqetDict").dictionary.at("docNamePrefix"), text("Fichier: "));
    EXPECT_EQ(storedValue("docNamePrefix"), "\"Fichier: \"");
}

TEST_F(PanelActions, AutoUpdateAndCreateModeKeepThePreset) {
    choosePreset();
    click("#1");
    EXPECT_FALSE(gKrvGlobals.tagActive);
    EXPECT_EQ(storedValue("tagActive"), "false");
    EXPECT_EQ(tags().autoUpdateLabel.text(), "OFF");
    click("#1");
    EXPECT_TRUE(gKrvGlobals.tagActive);
    EXPECT_EQ(storedValue("tagActive"), "true");
    click("Update only existing text or swatch art");
    EXPECT_FALSE(gKrvGlobals.newTextObjects);
    EXPECT_EQ(storedValue("newTextObjects"), "false");
    EXPECT_EQ(tags().autoUpdateLabel.text(), "Update only");
    EXPECT_EQ(gKrvGlobals.presetName, kPreset);
    EXPECT_EQ(storedValue("presetNamePrf"), std::string("\"") + kPreset + "\"");
}

TEST_F(PanelActions, ExpandTwiceWritesTheFileTwiceAndReturnsToTheFirstSize) {
    choosePreset();
    const struct {
        std::string caption;
        bool compact;
        AIReal width, height;
    } steps[] = {{"Compact", true, 240, 60}, {"Expand", false, 280, 602}, {"Compact", true, 240, 60}};
    std::vector<double> saves;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.caption);
        click(s.caption);
        saves.push_back(saveCount());
        EXPECT_EQ(storedValue("compactPanel"), s.compact ? "true" : "false");
        EXPECT_EQ(panelView().size.h, s.width);
        EXPECT_EQ(panelView().size.v, s.height);
    }
    EXPECT_GT(saves[1], saves[0]);
    EXPECT_EQ(saves[2] - saves[1], saves[1] - saves[0]) << "each click saves once";
    EXPECT_EQ(gKrvGlobals.presetName, kPreset);
}

// The text dialog asks for the format: a text turns the custom format on, an empty answer or
// Cancel turns it off and keeps the old text. The file keeps the old values until the next save.
TEST_F(PanelActions, CustomDateFormatComesFromTheTextDialog) {
    const struct {
        std::string answer;  // "cancel": the Cancel button
        bool custom;
        std::string format;
    } cases[] = {
        {"Y-m-d", true, "Y-m-d"},
        {"cancel", false, "Y-m-d"},
        {"", false, "Y-m-d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        choosePreset();
        std::string title;
        win32::testing::onModal([&](win32::testing::ModalScope& m) {
            title = m.title();
            const HWND field = win32::testing::findChild(m.window(), L"EDIT", gKrvGlobals.customDateFormat);
            ASSERT_NE(field, nullptr);
            if (c.answer == "cancel") {
                EXPECT_TRUE(m.clickButton("Cancel"));
                return;
            }
            SetWindowTextW(field, zel::utils::utf8ToWide(c.answer).c_str());
            m.key(VK_RETURN);
        });
        click("Custom");
        EXPECT_EQ(title, "Custom date and time");
        EXPECT_EQ(gKrvGlobals.useCustomDateFormat, c.custom);
        EXPECT_EQ(gKrvGlobals.customDateFormat, c.format);
        EXPECT_EQ(tags().customDateRadio.state(), c.custom ? 1 : 0);
        EXPECT_EQ(tags().mdyRadio.state(), c.custom ? 0 : 1) << "by \"dateMDY\"";
        EXPECT_EQ(tags().showTimeBox.enabled(), !c.custom);
        EXPECT_EQ(gKrvGlobals.presetName, "");
        EXPECT_EQ(storedValue("useCustomDateFormat"), "false");
    }
}

}  // namespace
