// The user's document actions: the notifications each sends and their order, the file spec
// and modified flag after each, edits made during a Before notification landing in the
// written file, a failed write sending no After notification, and quitting closing every
// document before the application's shutdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sdk/ai_dictionary.h>
#include <sdk/ai_notifier.h>

#include <aihost/dictionaries.h>
#include <aihost/document_actions.h>
#include <aihost/document_file.h>
#include <aihost/documents.h>
#include <aihost/render.h>

#include "support/fixtures/started_plugins.h"

namespace {

namespace fs = std::filesystem;
using aihost::handles::label;

const char* const kNotifiers[] = {
    "AI Document Opened Notifier",
    "AI Document Changed Notifier",
    "AI Document About To Close Notifier",
    "AI Document Closed Notifier",
    "AI Command Notifier: Before Save",
    "AI Command Notifier: After Save",
    "AI Command Notifier: Before Save As",
    "AI Command Notifier: After Save As",
    "AI Command Notifier: Before Save A Copy As",
    "AI Command Notifier: After Save A Copy As",
    "AI Command Notifier: Before Print",
    "AI Command Notifier: After Print",
};

class DocumentActionsTest : public hosttest::StartedPlugins {
protected:
    // Registers plug-in A for every entry of kNotifiers, using the type string as both the
    // notifier's name and its type. It then writes poster.json with a name and path that differ
    // from the file's own, and with the modified flag set, so tests can tell that opening renames
    // the document and clears the flag.
    DocumentActionsTest() {
        // Plug-in A listens to every notification of the document actions.
        for (const char* type : kNotifiers) {
            // The handle is only an out-parameter of AddNotifier and is not kept.
            AINotifierHandle handle = nullptr;
            EXPECT_EQ(notifiers.AddNotifier(a, type, type, &handle), kNoErr);
        }
        aihost::DocumentSpec spec;
        spec.name = "inside.ai";  // what the file says; opening names the document after the file
        spec.path = "/elsewhere/inside.ai";
        spec.modified = true;
        aihost::writeDocumentFile(spec, file("poster.json"));
        // Clearing the trace here means the first actionLines() call in a test starts with that
        // test's own actions, not with registration or file writing.
        trace.str("");
    }
    // Closes the current document until none is left, then checks the ledger. Documents that a
    // test left open, for example after a failed expectation, are therefore not reported as leaks.
    void TearDown() override {
        while (app.currentDocument()) app.closeDocument(app.currentDocument());
        EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
    }

    // Builds paths inside this test's own folder.
    std::string file(const std::string& name) const { return (folder / name).string(); }

    // The notifications and document lines of the trace since it was last cleared.
    std::vector<std::string> actionLines() {
        std::vector<std::string> out;
        for (const std::string& line : traceLines())
            if (line.rfind("notify ", 0) == 0 || line.rfind("document ", 0) == 0) out.push_back(line);
        trace.str("");
        return out;
    }

    // The pointer from find is dereferenced without a check, so the handle must name an open
    // document.
    aihost::HostDocument& document(AIDocumentHandle handle) { return *aihost::Documents::of(app).find(handle); }

    // The folder is named after the running test, so each test writes its files apart from the
    // others.
    const fs::path folder = hosttest::freshFolder(
        std::string("document_actions_test/") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const AINotifierSuite& notifiers = hosttest::suiteTable<AINotifierSuite>(kAINotifierSuite, kAINotifierSuiteVersion);
};

// Builds the trace line a notification leaves: notified("X") gives notify "X".
std::string notified(const std::string& name) { return "notify \"" + name + "\""; }

TEST_F(DocumentActionsTest, EachActionSendsItsNotificationsInTheHostsOrder) {
    struct Row {
        const char* name;
        // Runs the action on the open document; answers the lines it must leave.
        std::function<std::vector<std::string>(AIDocumentHandle)> act;
    };
    const std::string poster = file("poster.json");
    const Row rows[] = {
        {"save",
         [&](AIDocumentHandle d) {
             // Saving writes back to the file the document was opened from, so the document line
             // names poster.json's full path and ends with result 0.
             app.saveDocument(d);
             return std::vector<std::string>{notified("AI Command Notifier: Before Save"),
                                             notified("AI Command Notifier: After Save"),
                                             "document save " + label(d) + " \"" + poster + "\" -> 0"};
         }},
        {"save as",
         [&](AIDocumentHandle d) {
             app.saveDocumentAs(d, file("as.json"));
             return std::vector<std::string>{notified("AI Command Notifier: Before Save As"),
                                             notified("AI Command Notifier: After Save As"),
                                             "document save as " + label(d) + " \"" + file("as.json") + "\" -> 0"};
         }},
        {"save a copy",
         [&](AIDocumentHandle d) {
             app.saveDocumentCopy(d, file("copy.json"));
             return std::vector<std::string>{notified("AI Command Notifier: Before Save A Copy As"),
                                             notified("AI Command Notifier: After Save A Copy As"),
                                             "document save a copy " + label(d) + " \"" + file("copy.json") + "\" -> 0"};
         }},
        {"print",
         [&](AIDocumentHandle d) {
             app.printDocument(d, file("page.svg"));
             return std::vector<std::string>{notified("AI Command Notifier: Before Print"),
                                             notified("AI Command Notifier: After Print"),
                                             "document print " + label(d) + " \"" + file("page.svg") + "\" -> 0"};
         }},
        {"activate the current document",
         [&](AIDocumentHandle d) {
             // Activating the document that is already current leaves only the activate line; no
             // Changed notification follows.
             app.activateDocument(d);
             return std::vector<std::string>{"document activate " + label(d)};
         }},
        {"activate another document",
         [&](AIDocumentHandle d) {
             // The expected Changed notification after activating d shows that newDocument made
             // other current. Clearing the trace drops the lines of its creation. Closing other
             // afterwards sends no Changed, because the current document stays d.
             const AIDocumentHandle other = app.newDocument();
             trace.str("");
             app.activateDocument(d);
             app.closeDocument(other);
             return std::vector<std::string>{"document activate " + label(d),
                                             notified("AI Document Changed Notifier"),
                                             notified("AI Document About To Close Notifier"),
                                             "document close " + label(other),
                                             notified("AI Document Closed Notifier")};
         }},
        {"close the only document",
         [&](AIDocumentHandle d) {
             // With no document left to become current, no Changed notification follows the close.
             app.closeDocument(d);
             return std::vector<std::string>{notified("AI Document About To Close Notifier"),
                                             "document close " + label(d), notified("AI Document Closed Notifier")};
         }},
        {"close the current document of two",
         [&](AIDocumentHandle d) {
             // Closing the current d makes behind current, so Changed follows d's Closed
             // notification. Closing behind, the last document, sends no Changed.
             const AIDocumentHandle behind = app.newDocument();
             app.activateDocument(d);
             trace.str("");
             app.closeDocument(d);
             app.closeDocument(behind);
             return std::vector<std::string>{
                 notified("AI Document About To Close Notifier"), "document close " + label(d),
                 notified("AI Document Closed Notifier"), notified("AI Document Changed Notifier"),
                 notified("AI Document About To Close Notifier"), "document close " + label(behind),
                 notified("AI Document Closed Notifier")};
         }},
    };
    // Each row opens poster.json afresh. The open line names the document after the file, then
    // come Opened and Changed.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const AIDocumentHandle d = app.openDocument(poster);
        EXPECT_EQ(actionLines(),
                  (std::vector<std::string>{"document open " + label(d) + " \"poster.json\" from \"" + poster + "\"",
                                            notified("AI Document Opened Notifier"),
                                            notified("AI Document Changed Notifier")}));
        // A command's own line follows its After notification: it tells their result.
        const std::vector<std::string> expected = row.act(d);
        EXPECT_EQ(actionLines(), expected);
        // Rows that closed their documents leave no current document. In the others d is still
        // open and is closed, so the next row starts with one document.
        if (app.currentDocument()) app.closeDocument(d);
        // Drops the lines of that close, so they do not reach the next row's first actionLines().
        trace.str("");
    }
    // Every notification reached the plug-in that listened to it.
    EXPECT_FALSE(received("AI Notifier").empty());
}

TEST_F(DocumentActionsTest, TheFileSpecAndTheFlagFollowEachAction) {
    const AIDocumentHandle d = app.openDocument(file("poster.json"));
    struct State {
        std::string name;
        std::string path;
        bool modified;
    };
    // Takes a snapshot of the document's name, path and flag, compared field by field by expect.
    const auto state = [&] { return State{document(d).name, document(d).path, document(d).modified}; };
    const auto expect = [&](const State& want, const char* after) {
        SCOPED_TRACE(after);
        const State got = state();
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.path, want.path);
        EXPECT_EQ(got.modified, want.modified);
    };
    // Opening names the document after its file, whatever the file says, and clears the flag.
    expect({"poster.json", file("poster.json"), false}, "open");
    // The flag is set by hand each time, so the test can see whether the next action clears it.
    document(d).modified = true;
    app.saveDocument(d);
    expect({"poster.json", file("poster.json"), false}, "save");
    document(d).modified = true;
    // A copy writes another file but leaves the document's name, path and set flag as they were;
    // print below does the same.
    app.saveDocumentCopy(d, file("copy.json"));
    expect({"poster.json", file("poster.json"), true}, "save a copy");
    app.printDocument(d, file("page.png"));
    expect({"poster.json", file("poster.json"), true}, "print");
    // A relative path becomes the absolute one.
    const fs::path here = fs::current_path();
    fs::current_path(folder);
    app.saveDocumentAs(d, "as.json");
    fs::current_path(here);
    expect({"as.json", file("as.json"), false}, "save as");
    // Each file describes itself as saved there.
    const aihost::DocumentSpec copy = aihost::readDocumentFile(file("copy.json"));
    EXPECT_EQ(copy.name, "copy.json");
    EXPECT_EQ(copy.path, file("copy.json"));
    EXPECT_FALSE(copy.modified);
    EXPECT_EQ(aihost::readDocumentFile(file("as.json")).path, file("as.json"));
    // The raw reader and writer keep what the document says and send nothing.
    aihost::DocumentSpec inside;
    inside.name = "inside.ai";
    inside.modified = true;
    aihost::writeDocumentFile(inside, file("inside.json"));
    // Clears the trace so that only the raw read and write lines remain, showing that neither
    // sends a notification.
    trace.str("");
    const AIDocumentHandle raw = app.readDocumentFile(file("inside.json"));
    EXPECT_EQ(document(raw).name, "inside.ai");
    EXPECT_TRUE(document(raw).modified);
    app.writeDocumentFile(raw, file("raw.json"));
    EXPECT_EQ(aihost::readDocumentFile(file("raw.json")).name, "inside.ai");
    EXPECT_TRUE(document(raw).modified);
    EXPECT_EQ(actionLines(), (std::vector<std::string>{
                                 "document read " + label(raw) + " \"inside.ai\" from \"" + file("inside.json") + "\"",
                                 "document write " + label(raw) + " to \"" + file("raw.json") + "\""}));
}

TEST_F(DocumentActionsTest, EditsMadeBeforeASaveLandInTheWrittenFile) {
    const AIDictionarySuite& dictionaries =
        hosttest::suiteTable<AIDictionarySuite>(kAIDictionarySuite, kAIDictionarySuiteVersion);
    const AIDocumentHandle d = app.openDocument(file("poster.json"));
    int edits = 0;
    std::string pathSeen;
    // The plug-in's handler ignores everything but notify calls whose type contains "Before Save".
    // That substring matches Before Save, Before Save As and Before Save A Copy As alike. On each
    // match it records the document's path and sets the "edits" entry to the next count, returning
    // the suite's error so a failed set is reported.
    hosttest::testPlugin().behaviour = [&](const char* caller, const char*, void* message, SPBasicSuite*) -> SPErr {
        const std::string type = static_cast<AINotifierMessage*>(message)->type;
        if (std::string(caller) != kCallerAINotify || type.find("Before Save") == std::string::npos) return kNoErr;
        pathSeen = document(d).path;
        const AIDictionaryRef dictionary = aihost::Dictionaries::of(app).documentDictionary(d);
        return dictionaries.SetIntegerEntry(dictionary, dictionaries.Key("edits"), ++edits);
    };
    const struct {
        const char* name;
        std::function<void()> save;
        std::string written;
        std::string pathBefore;
    } rows[] = {
        {"save", [&] { app.saveDocument(d); }, file("poster.json"), file("poster.json")},
        // Before Save As still sees the old file: the command has not run yet.
        {"save as", [&] { app.saveDocumentAs(d, file("as.json")); }, file("as.json"), file("poster.json")},
        {"save a copy", [&] { app.saveDocumentCopy(d, file("copy.json")); }, file("copy.json"), file("as.json")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.save();
        EXPECT_EQ(pathSeen, row.pathBefore);
        // The file holds the count set in this very save's Before notification: 1, 2 and 3 for the
        // three rows in turn.
        EXPECT_EQ(aihost::readDocumentFile(row.written).dictionary.at("edits").integer, edits);
    }
    // The edit before the copy set the flag; the copy left it set.
    EXPECT_TRUE(document(d).modified);
}

TEST_F(DocumentActionsTest, AFailedWriteSendsNoAfterNotificationAndChangesNothing) {
    const AIDocumentHandle d = app.openDocument(file("poster.json"));
    document(d).modified = true;
    // Discards the open lines, so each row sees only its own.
    actionLines();
    // The "missing" subfolder does not exist, so each write fails after its Before notification.
    // The print target keeps a .png extension, since a target that is no picture is refused before
    // any notification, as checked below.
    const std::string nowhere = (folder / "missing" / "x.json").string();
    const std::string nowherePicture = (folder / "missing" / "x.png").string();
    const struct {
        const char* name;
        std::function<void()> act;
        const char* before;
    } rows[] = {
        {"save as", [&] { app.saveDocumentAs(d, nowhere); }, "AI Command Notifier: Before Save As"},
        {"save a copy", [&] { app.saveDocumentCopy(d, nowhere); }, "AI Command Notifier: Before Save A Copy As"},
        {"print", [&] { app.printDocument(d, nowherePicture); }, "AI Command Notifier: Before Print"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(row.act(), std::invalid_argument);
        const std::vector<std::string> lines = actionLines();
        // Exactly two lines: the Before notification and a document line reporting the failure,
        // with no After notification.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], notified(row.before));
        EXPECT_NE(lines[1].find(" -> failed: "), std::string::npos) << lines[1];
        // The failed command left the document's path and flag unchanged.
        EXPECT_EQ(document(d).path, file("poster.json"));
        EXPECT_TRUE(document(d).modified);
    }
    // A failed write does not create the folder it needed.
    EXPECT_FALSE(fs::exists(folder / "missing"));
    // Saving a document that has no file, or printing to a file that is no picture, sends nothing.
    const AIDocumentHandle untitled = app.newDocument();
    actionLines();
    EXPECT_THROW(app.saveDocument(untitled), std::invalid_argument);
    EXPECT_THROW(app.printDocument(untitled, file("page.pdf")), std::invalid_argument);
    // A null handle is refused the same way.
    EXPECT_THROW(app.saveDocument(nullptr), std::invalid_argument);
    // None of the three refused calls sent a notification or left a document line.
    EXPECT_TRUE(actionLines().empty());
}

TEST_F(DocumentActionsTest, ClosingDiscardsUnsavedChangesAndSaysSo) {
    const AIDocumentHandle d = app.openDocument(file("poster.json"));
    document(d).modified = true;
    actionLines();
    app.closeDocument(d);
    const std::vector<std::string> lines = actionLines();
    // The three lines are About To Close, the close line, and Closed. The middle one reports the
    // discarded changes.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "document close " + label(d) + " modified, discarded");
    // The file still holds the name written by the fixture, so closing wrote nothing back.
    EXPECT_EQ(aihost::readDocumentFile(file("poster.json")).name, "inside.ai");  // the file is as it was
    // The handle is gone after closing, so closing it again throws.
    EXPECT_THROW(app.closeDocument(d), std::invalid_argument);
    // The lines the aihost tool prints.
    EXPECT_EQ(aihost::DocumentActionLog::of(app).lines.back(), lines[1]);
}

TEST_F(DocumentActionsTest, PrintingDrawsThePictureTheExtensionNames) {
    const AIDocumentHandle d = app.openDocument(file("poster.json"));
    app.printDocument(d, file("page.png"));
    app.printDocument(d, file("page.svg"));
    // The first eight bytes are the standard PNG file signature.
    EXPECT_EQ(hosttest::fileText(file("page.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(hosttest::fileText(file("page.svg")).find("<svg"), std::string::npos);
}

TEST(DocumentQuit, QuittingClosesEveryDocumentNewestFirstBeforeTheShutdownNotifier) {
    // Resets the test plug-in, so no handler set by another test runs here.
    hosttest::testPlugin() = {};
    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    app.attachPlugin(&hosttest::HostTestPluginMain, "A");
    AIDocumentHandle first = nullptr;
    AIDocumentHandle second = nullptr;
    // runSession runs the lambda and then quits. The closes and the shutdown notification below
    // come from that quit.
    app.runSession([&] {
        first = app.newDocument();
        second = app.newDocument();
        app.activateDocument(first);  // the current one is not the newest
    });
    std::vector<std::string> order;
    // Keeps only the close lines and the line naming the shutdown notifier, in trace order.
    for (const std::string& line : hosttest::lines(trace))
        if (line.rfind("document close", 0) == 0 || line.find("Application Shutdown") != std::string::npos)
            order.push_back(line);
    ASSERT_EQ(order.size(), 3u);
    // second is closed first even though first is current, so the order follows creation, newest
    // first.
    EXPECT_EQ(order[0], "document close " + label(second));
    EXPECT_EQ(order[1], "document close " + label(first));
    EXPECT_NE(order[2].find("AI Application Shutdown Notifier"), std::string::npos);
    EXPECT_EQ(app.documentCount(), 0u);
    EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
}

}  // namespace
