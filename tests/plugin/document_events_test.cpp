// Which tags each document notification refreshes, and when the document is flagged.
#include <algorithm>
#include <set>
#include <sstream>

#include "tag_fixture.h"

namespace tagtest {
namespace {

constexpr const char* kKinds[] = {"Plaqet User Name", "Plaqet Document Name", "Plaqet Document Path",
                                  "Plaqet Save Date", "Plaqet Print Date", "Plaqet Spot Color List",
                                  "Plaqet Font List"};

class DocumentEventsTest : public TagPluginTest {
protected:
    // A document holding an outdated tag of each kind.
    void openTagged() {
        std::vector<aihost::ArtSpec> art;
        for (const char* kind : kKinds) art.push_back(textFrame("old", kind));
        open({layer("Layer 1", std::move(art))});
    }
    // The kinds whose tag no longer says "old".
    std::set<std::string> rewritten() {
        std::set<std::string> kinds;
        for (const Text& text : texts())
            if (text.text != "old") kinds.insert(text.name);
        return kinds;
    }
    std::int64_t flagged() { return callsOf("AI Document Suite", "SetDocumentModified"); }
};

TEST_F(DocumentEventsTest, EachNotificationRefreshesItsKindsAndFlagsPrintsAndCopies) {
    const std::set<std::string> saveKinds{"Plaqet User Name", "Plaqet Document Name", "Plaqet Document Path",
                                          "Plaqet Save Date", "Plaqet Spot Color List", "Plaqet Font List"};
    const std::set<std::string> printKinds{"Plaqet User Name", "Plaqet Document Name", "Plaqet Document Path",
                                           "Plaqet Print Date", "Plaqet Spot Color List", "Plaqet Font List"};
    const struct {
        const char* notifier;
        bool tagActive;
        std::set<std::string> kinds;
        std::int64_t flags;
    } cases[] = {
        {"AI Command Notifier: Before Save", true, saveKinds, 0},
        {"AI Command Notifier: Before Save", false, {}, 0},
        {"AI Command Notifier: Before Save As", true, saveKinds, 0},
        {"AI Command Notifier: Before Save As", false, {}, 0},
        {"AI Command Notifier: Before Save A Copy As", true, saveKinds, 1},
        {"AI Command Notifier: Before Save A Copy As", false, {}, 0},
        {"AI Command Notifier: Before Print", true, printKinds, 1},
        {"AI Command Notifier: Before Print", false, {}, 0},
        {"AI Command Notifier: After Save", true, {}, 0},
        {"AI Command Notifier: After Print", true, {}, 0},
        {"AI Document Changed Notifier", true, {}, 0},
        {"AI Document About To Close Notifier", true, {}, 0},
        {"AI Document Closed Notifier", true, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.notifier) + (c.tagActive ? " on" : " off"));
        openTagged();
        gKrvGlobals.tagActive = c.tagActive;
        const std::int64_t flagsBefore = flagged();
        notify(c.notifier);
        EXPECT_EQ(rewritten(), c.kinds);
        EXPECT_EQ(flagged() - flagsBefore, c.flags);
        close();
    }
}

TEST_F(DocumentEventsTest, TheUpdateButtonRefreshesAllButTheDatesWhateverTagActiveSays) {
    openTagged();
    gKrvGlobals.tagActive = false;
    plugin().onUpdateClicked();
    EXPECT_EQ(rewritten(), (std::set<std::string>{"Plaqet User Name", "Plaqet Document Name", "Plaqet Document Path",
                                                  "Plaqet Spot Color List", "Plaqet Font List"}));
}

TEST_F(DocumentEventsTest, RefreshedTextsComeFromTheHost) {
    openTagged();
    save();
    EXPECT_EQ(texts(), (std::vector<Text>{{"Layer 1", "Plaqet User Name", "User: Ann Marie Smith"},
                                          {"Layer 1", "Plaqet Document Name", "Name: poster.ai"},
                                          {"Layer 1", "Plaqet Document Path", "Path: " + pathOf("poster.ai")},
                                          {"Layer 1", "Plaqet Save Date", "Saved: Nov 14, 2023, 10:13 PM"},
                                          {"Layer 1", "Plaqet Print Date", "old"},
                                          {"Layer 1", "Plaqet Spot Color List", "Spot colors: \r"},
                                          {"Layer 1", "Plaqet Font List", "Fonts: \rDejaVu Sans"}}));
}

// Before Save As comes while the host still has the old file: the tags name it until the
// next save.
TEST_F(DocumentEventsTest, ASaveAsTagsTheOldFileAndTheNextSaveTheNewOne) {
    openTagged();
    saveAs("final.ai");
    EXPECT_EQ(texts().at(1).text, "Name: poster.ai");
    EXPECT_EQ(texts().at(2).text, "Path: " + pathOf("poster.ai"));
    save();
    EXPECT_EQ(texts().at(1).text, "Name: final.ai");
    EXPECT_EQ(texts().at(2).text, "Path: " + pathOf("final.ai"));
}

// Rewriting tags renames nothing, so the kinds of one refresh share one reading of the names.
TEST_F(DocumentEventsTest, ARefreshReadsEachNameOnce) {
    openTagged();
    const std::int64_t before = callsOf("AI Art Suite", "GetArtName");
    save();
    EXPECT_EQ(callsOf("AI Art Suite", "GetArtName") - before, 7);
}

TEST_F(DocumentEventsTest, WithoutADocumentNothingIsRefreshed) {
    notify("AI Command Notifier: Before Save");
    notify("AI Command Notifier: Before Print");
    plugin().onUpdateClicked();
    EXPECT_EQ(host.documentCount(), 0u);
}

// Both handlers of a copy save run, the save tags first: the document is flagged once, after
// every tag the two wrote.
TEST_F(DocumentEventsTest, ACopySaveRunsTheSaveTagsFirstAndFlagsTheDocumentLast) {
    openTagged();
    std::ostringstream trace;
    host.setTrace(&trace);
    saveCopy();
    host.setTrace(nullptr);
    const std::string text = trace.str();
    const std::size_t flag = text.find("SetDocumentModified");
    ASSERT_NE(flag, std::string::npos) << text;
    EXPECT_EQ(text.find("SetDocumentModified", flag + 1), std::string::npos);
    EXPECT_LT(text.rfind("InsertAfter"), flag);
    // Path and name are written three times, save date, user and the two lists twice (a
    // list without spot colours inserts its label only).
    EXPECT_EQ(callsOf("ATE TextRange Suite", "InsertAfter_AsUnicode"), 14);
}

}  // namespace
}  // namespace tagtest
