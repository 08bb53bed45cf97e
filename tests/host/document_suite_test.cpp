// "AI Document Suite" 21 and the user's documents: the current document is the newest or
// the last activated one, its scale, and what a test may get wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include <sdk/ai_document.h>

#include <aihost/application.h>

#include "test_support.h"

using aihost::handles::label;

namespace {

// Each test gets a fresh Application that writes its trace to `trace`. `trace` is declared before
// `app`, so the stream already exists when the application is built with its address.
class DocumentSuiteTest : public ::testing::Test {
protected:
    // The out pointer starts at the address of `trace`, which no document handle can be. A test
    // can therefore tell whether GetDocument wrote it at all. The answer code is checked against
    // `expected`, 0 unless a test asks for another.
    AIDocumentHandle current(AIErr expected = 0) {
        AIDocumentHandle d = reinterpret_cast<AIDocumentHandle>(&trace);
        EXPECT_EQ(suite.GetDocument(&d), expected);
        return d;
    }
    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    const AIDocumentSuite& suite = hosttest::suiteTable<AIDocumentSuite>(kAIDocumentSuite, kAIDocumentSuiteVersion);
};

TEST_F(DocumentSuiteTest, WithoutADocumentThereIsNoCurrentOne) {
    // With no document open, GetDocument still writes nullptr over the seed. A failing
    // GetDocumentScale leaves the caller's 7 as it was.
    EXPECT_EQ(current(aihost::kNoDocumentErr), nullptr);
    AIReal scale = 7;
    EXPECT_EQ(suite.GetDocumentScale(&scale), aihost::kNoDocumentErr);
    EXPECT_EQ(scale, 7);
    EXPECT_EQ(app.currentDocument(), nullptr);
    EXPECT_EQ(app.documentCount(), 0u);
}

TEST_F(DocumentSuiteTest, TheNewestOrLastActivatedDocumentIsCurrent) {
    aihost::DocumentSpec tenfold;
    tenfold.scale = 10;
    // `first` carries scale 10 and `second` uses the default. The newest document is current until
    // another is activated, and the scale read at that point is the current document's.
    AIDocumentHandle first = app.newDocument(tenfold);
    AIDocumentHandle second = app.newDocument();
    EXPECT_EQ(current(), second);
    app.activateDocument(first);
    EXPECT_EQ(current(), first);
    AIReal scale = 0;
    EXPECT_EQ(suite.GetDocumentScale(&scale), 0);
    EXPECT_EQ(scale, 10);
    EXPECT_EQ(app.documentCount(), 2u);
    // Closing the current document hands "current" back to the one still open. Closing the last
    // leaves none.
    app.closeDocument(first);
    EXPECT_EQ(current(), second);
    app.closeDocument(second);
    EXPECT_EQ(current(aihost::kNoDocumentErr), nullptr);
    // The spec set only the scale, so the trace shows the default name "Untitled-1" and one
    // artboard.
    EXPECT_THAT(hosttest::lines(trace),
                ::testing::Contains("document new " + label(first) + " \"Untitled-1\", 1 artboards"));
}

// Misuse through Application's own methods throws rather than answering a code. A new document has
// one artboard, index 0, so 1 and -1 are out of range. The rejected newDocument adds nothing,
// which leaves the count at 1 for `open`.
TEST_F(DocumentSuiteTest, UnknownDocumentsAndArtboardsAreTheCallersMistake) {
    AIDocumentHandle closed = app.newDocument();
    app.closeDocument(closed);
    EXPECT_THROW(app.closeDocument(closed), std::invalid_argument);
    EXPECT_THROW(app.activateDocument(closed), std::invalid_argument);
    EXPECT_THROW(app.addArtboard(closed, {}), std::invalid_argument);
    AIDocumentHandle open = app.newDocument();
    EXPECT_THROW(app.setArtboard(open, 1, {}), std::invalid_argument);
    EXPECT_THROW(app.removeArtboard(open, -1), std::invalid_argument);
    EXPECT_THROW(app.setActiveArtboard(open, 1), std::invalid_argument);
    aihost::DocumentSpec badActive;
    badActive.activeArtboard = 1;
    EXPECT_THROW(app.newDocument(badActive), std::invalid_argument);
    EXPECT_EQ(app.documentCount(), 1u);
}

TEST_F(DocumentSuiteTest, NullOutPointersAndFaults) {
    app.newDocument();
    EXPECT_EQ(suite.GetDocument(nullptr), aihost::kBadParameterErr);
    EXPECT_EQ(suite.GetDocumentScale(nullptr), aihost::kBadParameterErr);
    // Once failFunction is set, GetDocument answers the injected code and leaves the out pointer
    // at its seed.
    app.failFunction(kAIDocumentSuite, "GetDocument", spErrCode('B', 'o', 'o', 'm'));
    EXPECT_EQ(current(spErrCode('B', 'o', 'o', 'm')), reinterpret_cast<AIDocumentHandle>(&trace));  // untouched
}

}  // namespace
