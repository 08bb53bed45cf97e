// Faults injected into the text-engine suites: a failing function throws from its wrapper
// with the host's code and hands nothing out; a refused release is counted as the host's
// and leaves the reference to the host.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include <aihost/documents.h>

#include "host/test_support.h"
#include "text_fixture.h"

namespace {

using namespace aihost;
using hosttest::contents;
using hosttest::textFrame;
using hosttest::units;

using TextFaultsTest = hosttest::TextFixture;

TEST_F(TextFaultsTest, AFailingFunctionThrowsItsCodeAndChangesNothing) {
    open({textFrame(u"tag")});
    std::ostringstream trace;
    app.setTrace(&trace);
    ATE::ITextRange range = rangeOf(0);
    const struct {
        const char* suite;
        const char* function;
        std::function<void()> call;
    } rows[] = {
        {"ATE TextRange Suite", "InsertAfter_AsUnicode", [&] { range.InsertAfter(units(u"!").data()); }},
        {"ATE TextRange Suite", "Remove", [&] { range.Remove(); }},
        {"ATE TextRange Suite", "GetStory", [&] { range.GetStory(); }},
        {"ATE TextRange Suite", "GetWordsIterator", [&] { range.GetWordsIterator(); }},
        {"ATE Story Suite", "GetTextRange", [&] { storyOf(0).GetTextRange(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.function);
        // The failure is set again on each row because each injected failure is used up by a
        // single call.
        app.failFunction(row.suite, row.function, kInjectedFailureErr);
        try {
            row.call();
            ADD_FAILURE() << "no exception";
        } catch (const ATE::Exception& e) {
            EXPECT_EQ(e.error, kInjectedFailureErr);
        }
        // The failed call leaves the text, the reference count and the modified flag as they were.
        // A failing insertion or removal therefore changes nothing, and a failing getter hands
        // nothing out.
        EXPECT_EQ(contents(range), u"tag");
        EXPECT_EQ(app.ledger().total(), 1) << app.ledger().report();  // the range alone
        EXPECT_FALSE(Documents::of(app).find(doc)->modified);
    }
    // The trace records the call by suite and function, and marks the injected failure on its own
    // line.
    EXPECT_NE(trace.str().find("call ATE TextRange Suite.Remove("), std::string::npos) << trace.str();
    EXPECT_NE(trace.str().find(" injected\n"), std::string::npos);
    app.setTrace(nullptr);
    // The failures were one call each.
    range.InsertAfter(units(u"!").data());
    // With no failure set any more, the same insertion now succeeds.
    EXPECT_EQ(contents(range), u"tag!");
}

TEST_F(TextFaultsTest, ARefusedReleaseIsTheHostsToKeep) {
    open({textFrame(u"tag")});
    ATE::TextRangeRef kept = nullptr;
    {
        ATE::ITextRange range = rangeOf(0);
        kept = range.GetRef();
        // The failure is set just before the scope ends, so it hits the release made by the
        // wrapper's destructor.
        app.failFunction("ATE TextRange Suite", "Release", kInjectedFailureErr);
    }
    // The refused release is counted, the host's ledger still holds the reference, and the plugin
    // is charged with no outstanding reference.
    EXPECT_EQ(app.refusedReleases().at("ATE TextRange"), 1);
    EXPECT_EQ(app.ledger().count("ATE TextRange"), 1);
    EXPECT_EQ(app.pluginOutstanding(), 0);
    // The reference is still live, so releasing it directly succeeds.
    EXPECT_EQ(sATETextRange->Release(kept), ATE::kNoError);
}

}  // namespace
