// Saving documents: what a save writes always reopens. Keys a document file cannot hold
// (empty, not UTF-8) are refused where they enter, other text that is not UTF-8 is written
// with U+FFFD, and a save that fails part-way leaves the file that was there.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <sdk/ai_dictionary.h>

#include <aihost/application.h>
#include <aihost/dictionaries.h>
#include <aihost/document_file.h>
#include <aihost/documents.h>
#include <aihost/errors.h>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using aihost::DocumentFileError;

class DocumentSaveTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    // The document's dictionary as a reopened file holds it.
    aihost::DictionarySpec savedAndReopened(AIDocumentHandle document, const std::string& name) {
        const fs::path file = folder / name;
        app.writeDocumentFile(document, file.string());
        return aihost::readDocumentFile(file.string()).dictionary;
    }

    const fs::path folder = hosttest::freshFolder(
        std::string("document_save_test/") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    aihost::Application app;
    const AIDictionarySuite& dictionaries =
        hosttest::suiteTable<AIDictionarySuite>(kAIDictionarySuite, kAIDictionarySuiteVersion);
};

TEST_F(DocumentSaveTest, AKeyThatIsEmptyOrNotUtf8IsRefusedAndTheSaveReopens) {
    const AIDocumentHandle document = app.newDocument();
    const AIDictionaryRef dictionary = aihost::Dictionaries::of(app).documentDictionary(document);
    for (const char* text : {"", "caf\xe9", "\xff", "a\xc3"}) {
        const AIDictKey key = dictionaries.Key(text);
        EXPECT_EQ(key, nullptr) << text;
        EXPECT_EQ(dictionaries.SetIntegerEntry(dictionary, key, 1), aihost::kBadParameterErr) << text;
    }
    ASSERT_EQ(dictionaries.SetIntegerEntry(dictionary, dictionaries.Key("caf\xc3\xa9"), 2), 0);
    const aihost::DictionarySpec reopened = savedAndReopened(document, "keys.json");
    ASSERT_EQ(reopened.size(), 1u);
    EXPECT_EQ(reopened.at("caf\xc3\xa9").integer, 2);
    app.closeDocument(document);
}

TEST_F(DocumentSaveTest, OtherTextThatIsNotUtf8IsSavedWithReplacementCharacters) {
    aihost::DocumentSpec spec;
    spec.name = "name\xff";
    aihost::EntrySpec text;
    text.kind = aihost::EntryKind::String;
    text.text = "caf\xe9";
    spec.dictionary["c"] = text;
    spec.dictionary["k\xfe"] = text;  // made in memory, past the suite's check
    const AIDocumentHandle document = app.newDocument(spec);
    const fs::path file = folder / "text.json";
    app.writeDocumentFile(document, file.string());
    const aihost::DocumentSpec reopened = aihost::readDocumentFile(file.string());
    EXPECT_EQ(reopened.name, "name\xef\xbf\xbd");
    EXPECT_EQ(reopened.dictionary.at("c").text, "caf\xef\xbf\xbd");
    EXPECT_EQ(reopened.dictionary.at("k\xef\xbf\xbd").text, "caf\xef\xbf\xbd");
    app.closeDocument(document);
}

// Files written from here on stop at `bytes`, as on a full disk; restored when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    void (*signal_)(int);
    rlimit saved_{};
};

TEST_F(DocumentSaveTest, ASaveThatStopsPartWayLeavesTheFileThatWasThere) {
    const AIDocumentHandle document = app.newDocument();
    const fs::path file = folder / "kept.json";
    std::ofstream(file, std::ios::binary) << "the document before";
    {
        const FileSizeLimit full(64);
        EXPECT_THROW(app.writeDocumentFile(document, file.string()), DocumentFileError);
    }
    EXPECT_EQ(hosttest::fileText(file), "the document before");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // no file left beside it
    app.writeDocumentFile(document, file.string());
    EXPECT_NO_THROW(aihost::readDocumentFile(file.string()));
    app.closeDocument(document);
}

}  // namespace
