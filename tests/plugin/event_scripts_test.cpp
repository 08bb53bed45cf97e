// Event scripts: which scripts each document event plays through the host's command
// manager, and when none is looked for.
#include <aihost/action_plays.h>

#include <fstream>

#include "tag_fixture.h"

namespace tagtest {
namespace {

// Checks which command ids the plug-in plays through the host's action manager after document
// events, using user scripts placed in a folder the host reports as one of its settings folders.
// beforeStart registers that folder before the plug-in starts, and SetUp turns runScripts on.
// played() reads the host's record of plays, expecting each to go to adobe_commandManager in mode
// 3, and collects each play's first parameter. kEveryEvent is the id expected for the every-event
// script.
constexpr const char* kEveryEvent = "_0x6000040abbb0";

class EventScriptsTest : public TagPluginTest {
protected:
    void beforeStart() override {
        scripts = folder("scripts");
        // Set before the plug-in starts. ScriptsWithoutFolder overrides this step without it, so
        // that the host reports no folder.
        host.settings().folders[31] = scripts.string();
    }
    void SetUp() override {
        TagPluginTest::SetUp();
        gKrvGlobals.runScripts = true;
    }
    // Only the file name and extension matter to the lookup; the content is never run here.
    void addScript(const std::string& file) { std::ofstream(scripts / file) << "// a user's script\n"; }
    // The command ids played so far, in order.
    std::vector<std::string> played() {
        std::vector<std::string> ids;
        for (const aihost::ActionPlay& play : aihost::ActionPlays::of(host).plays) {
            EXPECT_EQ(play.event, "adobe_commandManager");
            EXPECT_EQ(play.mode, 3);
            // A play without parameters yields an empty id, so the comparison fails instead of
            // reading past the end.
            ids.push_back(play.params.values.empty() ? "" : play.params.values.front().second);
        }
        return ids;
    }

    std::filesystem::path scripts;
};

TEST_F(EventScriptsTest, TheEveryEventScriptFollowsEachHandledEvent) {
    addScript("Plaqet_every_event.jsx");
    const struct {
        const char* notifier;
        std::size_t plays;
    } cases[] = {
        {"AI Command Notifier: Before Save", 1},
        {"AI Command Notifier: Before Save As", 1},
        {"AI Command Notifier: Before Save A Copy As", 2},
        {"AI Command Notifier: Before Print", 1},
        {"AI Command Notifier: After Save", 0},
        {"AI Command Notifier: After Print", 0},
        {"AI Document Opened Notifier", 1},
        {"AI Document About To Close Notifier", 1},
        {"AI Document Closed Notifier", 0},
    };
    open({layer("Layer 1")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notifier);
        aihost::ActionPlays::of(host).plays.clear();
        notify(c.notifier);
        EXPECT_EQ(played(), std::vector<std::string>(c.plays, kEveryEvent));
    }
    // Document Changed comes only when another document becomes current.
    const AIDocumentHandle first = host.currentDocument();
    open({layer("Layer 1")});
    aihost::ActionPlays::of(host).plays.clear();
    // Activating the first document makes it current again, which raises Document Changed and one
    // play.
    EXPECT_EQ(host.activateDocument(first), 0);
    EXPECT_EQ(played(), std::vector<std::string>{kEveryEvent});
}

TEST_F(EventScriptsTest, APlayNamesTheCommandAndTheScript) {
    addScript("Plaqet_doc_save.js");
    open({layer("Layer 1")});
    aihost::ActionPlays::of(host).plays.clear();
    save();
    const auto& plays = aihost::ActionPlays::of(host).plays;
    ASSERT_EQ(plays.size(), 1u);
    // lcnm carries the script's file name without its extension.
    EXPECT_EQ(aihost::describePlay(plays.front()),
              "\"adobe_commandManager\" itnm=\"_0x6000040abb30\" lcnm=\"Plaqet_doc_save\"");
}

TEST_F(EventScriptsTest, ACopySaveWithTagActiveOffPlaysOnlyTheSaveScripts) {
    for (const char* file : {"Plaqet_doc_save.js", "Plaqet_doc_save_copy_as.scpt", "Plaqet_every_event.jsx"})
        addScript(file);
    open({layer("Layer 1")});
    for (const bool tagActive : {true, false}) {
        SCOPED_TRACE(tagActive);
        gKrvGlobals.tagActive = tagActive;
        aihost::ActionPlays::of(host).plays.clear();
        saveCopy();
        // The save script and its every-event play always come first. The copy-as script and a
        // second every-event play follow only with tagActive on.
        std::vector<std::string> expected{"_0x6000040abb30", kEveryEvent};
        if (tagActive) expected.insert(expected.end(), {"_0x6000040d20c0", kEveryEvent});
        EXPECT_EQ(played(), expected);
    }
}

TEST_F(EventScriptsTest, NothingIsPlayedWithoutAScriptADocumentOrTheSetting) {
    // .txt is not a known script extension, so this file is never played.
    addScript("Plaqet_every_event.txt");
    addScript("Plaqet_update.jsx");
    // Plaqet_update.jsx exists, but with no document the click plays nothing.
    plugin().onUpdateClicked();  // no document
    open({layer("Layer 1")});
    save();                      // no script of that name with a known extension
    gKrvGlobals.runScripts = false;
    // With runScripts off, the same click now plays nothing although a document is open.
    plugin().onUpdateClicked();
    EXPECT_TRUE(played().empty());
}

// The host does not know its scripts folder: an unknown folder would be the root of the drive.
class ScriptsWithoutFolder : public EventScriptsTest {
protected:
    void beforeStart() override { scripts = folder("scripts"); }
};

TEST_F(ScriptsWithoutFolder, PlayNothing) {
    addScript("Plaqet_every_event.jsx");
    open({layer("Layer 1")});
    save();
    EXPECT_TRUE(played().empty());
}

class ScriptsWithoutActionManager : public EventScriptsTest {
protected:
    void beforeStart() override {
        EventScriptsTest::beforeStart();
        // The action manager suite is refused, so a found script has no way to be played.
        host.refuseSuite("AI Action Manager Suite", 5);
    }
};

TEST_F(ScriptsWithoutActionManager, PlayNothing) {
    addScript("Plaqet_every_event.jsx");
    open({layer("Layer 1")});
    save();
    EXPECT_TRUE(played().empty());
}

// The block goes back to the host also when a step before the play fails.
TEST_F(EventScriptsTest, AFailingStepStillDeletesTheBlock) {
    addScript("Plaqet_every_event.jsx");
    open({layer("Layer 1")});
    aihost::ActionPlays::of(host).plays.clear();
    host.failFunction("AI Action Manager Suite", "SetString", 1);
    save();
    EXPECT_TRUE(played().empty());
    // A count of 0 means the parameter block was returned to the host, even though SetString
    // failed before the play.
    EXPECT_EQ(host.ledger().count("action params"), 0);
}

}  // namespace
}  // namespace tagtest
