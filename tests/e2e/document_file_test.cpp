// Document files on the aihost command line: --open makes the session's document, the
// document actions (--save, --save-as, --save-copy, --print, --close, --activate) and
// --render act on the current document where the option stands and are printed after the
// session, and a file that cannot be opened, or no document to act on, is a usage error
// with a one-line message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <aihost/document_file.h>

#include "run_command.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;

const std::string kSample = (testsupport::sourceTree() / "host/samples/tagged.json").string();

class DocumentFileTool : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("ZEL_TEST_TMP");
        folder = fs::path(base ? base : "/tmp") / "document-file-tool";
        fs::create_directories(folder);
    }
    CommandResult aihost(const std::string& options, const char* streams = " 2>&1") {
        return runCommand(std::string(AIHOST_EXE) + " --settings-folder " + (folder / "settings").string() +
                          " --plugin " + CLIENT_MODULE + " " + options + streams);
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
    fs::path folder;
};

TEST_F(DocumentFileTool, SaveAsWritesTheCurrentDocumentWhereTheOptionStands) {
    const fs::path untitled = folder / "untitled.json", tagged = folder / "tagged.json";
    fs::remove(untitled);
    fs::remove(tagged);
    const CommandResult run = aihost("--trace --document --save-as " + untitled.string() + " --open " + kSample +
                                     " --save-as " + tagged.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("document open document#"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("document save as document#"), std::string::npos) << run.output;
    EXPECT_EQ(aihost::parseDocumentText(read(untitled)).name, "untitled.json");
    const std::string saved = read(tagged);
    EXPECT_EQ(aihost::parseDocumentText(saved).name, "tagged.json");
    EXPECT_NE(saved.find("\"name\": \"Plaqet Save Date\""), std::string::npos) << saved;
    // What the tool saved opens and saves again as the same file, but for its own name.
    const fs::path again = folder / "again.json";
    ASSERT_EQ(aihost("--open " + tagged.string() + " --save-as " + again.string()).status, 0);
    EXPECT_EQ(read(again), aihost::documentText([&] {
                  aihost::DocumentSpec spec = aihost::parseDocumentText(saved);
                  spec.name = "again.json";
                  spec.path = again.string();
                  return spec;
              }()));
}

TEST_F(DocumentFileTool, TheDocumentActionsRunInOrderAndArePrintedWithTheirResults) {
    const fs::path mine = folder / "mine.json", copy = folder / "copy.json", page = folder / "page.svg";
    fs::copy_file(kSample, mine, fs::copy_options::overwrite_existing);
    fs::remove(copy);
    fs::remove(page);
    const CommandResult run = aihost("--open " + mine.string() + " --document --activate mine.json --save --save-copy " +
                                     copy.string() + " --print " + page.string() + " --close");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string m = "\"" + mine.string() + "\"";
    for (const std::string& line :
         {"document open document#1 \"mine.json\" from " + m, std::string("document activate document#1"),
          "document save document#1 " + m + " -> 0",
          "document save a copy document#1 \"" + copy.string() + "\" -> 0",
          "document print document#1 \"" + page.string() + "\" -> 0", std::string("document close document#1\n"),
          // Quitting closes what is left.
          std::string("document close document#2\nledger: clean")})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_NE(read(page).find("<svg"), std::string::npos);
}
TEST_F(DocumentFileTool, RenderDrawsTheCurrentDocumentIntoAPicture) {
    const fs::path picture = folder / "tagged.png";
    fs::remove(picture);
    const CommandResult run = aihost("--open " + kSample + " --render " + picture.string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::ifstream in(picture, std::ios::binary);
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

// fontconfig, which finds the faces the text is drawn in, loses a few blocks of its
// configuration when the configuration folder's path is long, as a validation run's own
// folder can be under a deep checkout. The session must still end without a reported leak.
TEST_F(DocumentFileTool, APrintUnderADeepConfigurationFolderEndsClean) {
    const fs::path deep = folder / std::string(120, 'd') / "config";
    fs::create_directories(deep);
    const CommandResult run = runCommand("XDG_CONFIG_HOME=" + deep.string() + " " + std::string(AIHOST_EXE) +
                                         " --settings-folder " + (folder / "settings").string() + " --plugin " +
                                         CLIENT_MODULE + " --open " +
                                         kSample + " --print " + (folder / "deep.png").string() + " 2>&1");
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(DocumentFileTool, AFileThatCannotBeOpenedIsAUsageError) {
    std::ofstream(folder / "bad.json") << "{\n  \"name\": \"a\",\n  \"layers\": [{\"title\": 1}]\n}\n";
    std::ofstream(folder / "broken.json") << "{\n  \"name\": \"a\",\n  \"layers\": [}\n";
    const struct {
        std::string options;
        std::string complaint;
    } rows[] = {
        {"--open " + (folder / "none.json").string(), "cannot open \"" + (folder / "none.json").string() + "\": no such readable file"},
        {"--open " + (folder / "bad.json").string(), "layers[0].title: expected a text, found a number"},
        {"--open " + (folder / "broken.json").string(), "line 3: not JSON: "},
        {"--save-as " + (folder / "out.json").string(), "no document to save as"},
        {"--save", "no document to save"},
        {"--document --save", "document has no file: use --save-as FILE"},
        {"--close", "no document to close"},
        {"--print " + (folder / "out.png").string(), "no document to print"},
        {"--document --activate none.json", "no document \"none.json\""},
        {"--document --save-as " + (folder / "missing" / "out.json").string(), "the file cannot be written"},
        {"--render " + (folder / "out.png").string(), "no document to render"},
    };
    for (const auto& row : rows) {
        // Standard error alone: the message is one line.
        const CommandResult run = aihost(row.options, " 2>&1 >/dev/null");
        EXPECT_EQ(run.status, 2) << row.options;
        EXPECT_NE(run.output.find(row.complaint), std::string::npos) << row.options << "\n" << run.output;
        EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
    }
}

}  // namespace
