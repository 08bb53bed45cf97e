// Text ranges through the framework: the registry's one holder per host range, the range of
// a text frame, the tag rewrite, contents and line ends, bounds, words, runs and frames,
// empty handles, refused suites and host errors. Every test ends with no text-engine
// reference held.
#include <aihost/errors.h>
#include <aihost/text_engine.h>
#include <sdk/ate_wrappers.h>

#include <memory>
#include <string>
#include <vector>

#include "aip/PluginGlobals.h"
#include "aip/art/Art.h"
#include "aip/art/document_art.h"
#include "aip/text/TextArt.h"
#include "aip/text/TextRange.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/text/TextRange.h"
#include "core/text/TextWord.h"

namespace {

using zel::core::TextRange;

aihost::ArtSpec textFrame(const std::u16string& text, aihost::FrameKind kind = aihost::FrameKind::Point,
                          int capacity = 0, std::string chain = {}, int link = 0) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::TextFrame;
    aihost::TextFrame& frame = spec.properties.frame;
    frame.kind = kind;
    frame.capacity = capacity;
    frame.chain = std::move(chain);
    frame.link = link;
    frame.story.text = text;
    frame.story.characters.resize(text.size());
    return spec;
}

class TextRangeTest : public DocumentArt {
protected:
    void TearDown() override {
        EXPECT_EQ(ateReferences(), 0) << host.ledger().report();
        DocumentArt::TearDown();
    }

    // Text-engine references the plug-in holds now.
    std::int64_t ateReferences() const {
        std::int64_t held = 0;
        for (const auto& entry : host.ledger().outstanding())
            if (entry.kind.rfind("ATE ", 0) == 0) held += entry.count;
        return held;
    }
    std::int64_t callsOf(const std::string& suite, const std::string& function) {
        for (const auto& c : host.calls())
            if (c.suite == suite && c.function == function) return c.count;
        return 0;
    }
    // The public range of a text frame art, or null.
    std::unique_ptr<TextRange> rangeOf(AIArtHandle art) {
        zel::core::Art handle(art);
        return std::unique_ptr<TextRange>(handle.textArt()->textRange());
    }
    std::u16string storyText(AIArtHandle art) {
        auto& engine = aihost::TextEngine::of(host);
        return engine.text(engine.storyOfFrame(art))->text;
    }
};

TEST_F(TextRangeTest, OneHolderPerHostRangeAndItsHostReferenceGoesWithTheLastUse) {
    const auto art = openWith({textFrame(u"Tag")});
    const std::int64_t before = host.ledger().count("ATE TextRange");
    {
        auto first = rangeOf(art[0]);
        ASSERT_NE(first, nullptr);
        zel::aip::TextRange* holder = first->holder();
        EXPECT_EQ(holder->useCount, 1);
        TextRange second(holder);
        EXPECT_EQ(second.holder(), holder);
        EXPECT_EQ(holder->useCount, 2);
        EXPECT_TRUE(second == *first);
        // The holder keeps one host reference, however many handles share it.
        EXPECT_EQ(host.ledger().count("ATE TextRange"), before + 1);
        zel::aip::TextRange* registered = nullptr;
        ASSERT_TRUE(zel::aip::PluginGlobals::existing()->textRanges.find(holder->ate.GetRef(), registered));
        EXPECT_EQ(registered, holder);
    }
    EXPECT_TRUE(zel::aip::PluginGlobals::existing()->textRanges.isEmpty());
    EXPECT_EQ(host.ledger().count("ATE TextRange"), before);
}

TEST_F(TextRangeTest, NullReferenceGivesNoHolderAndAcquiresNothing) {
    openWith({});
    EXPECT_EQ(zel::aip::TextRange::getOrCreate(nullptr), nullptr);
    EXPECT_EQ(sATETextRange, nullptr);
}

TEST_F(TextRangeTest, TheFirstRangeHoldsEveryTextSuiteAndLaterOnesAskTheHostNothing) {
    const auto art = openWith({textFrame(u"a"), textFrame(u"b")});
    auto first = rangeOf(art[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(sATEApplicationPaint, nullptr);
    EXPECT_NE(sATEWordsIterator, nullptr);
    EXPECT_NE(sATEListStyleSet, nullptr);
    zel::aip::Art frameArt(art[1]);
    const std::int64_t acquired = callsOf("SP Basic Suite", "AcquireSuite");
    const zel::aip::TextArt textArt(&frameArt, false);
    const zel::aip::TextHold<zel::aip::TextRange> second(zel::aip::textRangeOfArt(textArt));
    ASSERT_TRUE(second);
    EXPECT_EQ(callsOf("SP Basic Suite", "AcquireSuite"), acquired);
    EXPECT_NE(second.get(), first->holder());
}

TEST_F(TextRangeTest, TagRewriteLeavesTheRangeCoveringExactlyTheNewText) {
    const auto art = openWith({textFrame(u"Old name\rsecond line")});
    auto range = rangeOf(art[0]);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->contents("\n"), "Old name\nsecond line");
    range->remove();
    EXPECT_EQ(range->size(), 0);
    range->insertTextAfter("Plan 7 \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(range->start(), 0);
    EXPECT_EQ(range->end(), 10);
    EXPECT_EQ(range->contents("\n"), "Plan 7 \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(storyText(art[0]), u"Plan 7 \u00e9t\u00e9");
    // A second rewrite through a fresh handle finds only the new text.
    auto again = rangeOf(art[0]);
    again->remove();
    again->insertTextAfter("x");
    EXPECT_EQ(storyText(art[0]), u"x");
}

TEST_F(TextRangeTest, ContentsTurnsEachParagraphEndIntoTheLineEndGiven) {
    const struct {
        std::u16string host;
        std::string lineEnd;
        std::string expected;
    } cases[] = {
        {u"a\rb", "\n", "a\nb"},
        {u"a\r\nb", "\n", "a\nb"},
        {u"a\r\r\nb\r", "<br>", "a<br><br>b<br>"},
        {u"a\rb", "", "ab"},
        {u"", "\n", ""},
        {u"\u00e9\U0001F600z", "\n", "\xC3\xA9\xF0\x9F\x98\x80z"},
    };
    for (const auto& c : cases) {
        const auto art = openWith({textFrame(c.host)});
        auto range = rangeOf(art[0]);
        ASSERT_NE(range, nullptr) << c.expected;
        EXPECT_EQ(range->contents(c.lineEnd), c.expected);
        EXPECT_EQ(range->size(), static_cast<std::int32_t>(c.host.size()));
    }
}

TEST_F(TextRangeTest, AFrameWithoutCharactersHasAnEmptyRangeAndOverflowBelongsToTheRange) {
    const auto art = openWith({textFrame(u""), textFrame(u"abcdef", aihost::FrameKind::Area, 3)});
    auto empty = rangeOf(art[0]);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->size(), 0);
    EXPECT_EQ(empty->contents("\n"), "");
    empty->insertTextAfter("new");
    EXPECT_EQ(storyText(art[0]), u"new");
    auto overflowing = rangeOf(art[1]);
    ASSERT_NE(overflowing, nullptr);
    EXPECT_EQ(overflowing->contents(""), "abcdef");
}

TEST_F(TextRangeTest, ArtThatIsNoTextFrameOrARefusedFrameGivesNoRange) {
    const auto art = openWith({artOfType(aihost::ArtType::Path), textFrame(u"t")});
    EXPECT_EQ(rangeOf(art[0]), nullptr);
    host.failFunction("AI Text Frame Suite", "GetATETextFrame", aihost::kBadParameterErr);
    EXPECT_EQ(rangeOf(art[1]), nullptr);
    EXPECT_NE(rangeOf(art[1]), nullptr);
}

// The suites are refused before the plug-in's first text call: once held they stay held.
class RefusedTextSuiteTest : public TextRangeTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedTextSuiteTest, GivesNoRangeTakesNoReferenceAndRecovers) {
    const std::string name = GetParam();
    const std::int32_t version = name == "AI Text Frame Suite" ? 4 : 2;
    const auto art = openWith({textFrame(u"t")});
    host.refuseSuite(name, version);
    EXPECT_EQ(rangeOf(art[0]), nullptr);
    host.refuseSuite(name, version, false);
    auto range = rangeOf(art[0]);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->contents(""), "t");
}

INSTANTIATE_TEST_SUITE_P(TextRange, RefusedTextSuiteTest,
                         ::testing::Values("ATE TextRange Suite", "AI Text Frame Suite"));

TEST_F(TextRangeTest, AnEmptyHandleAnswersEmptyValuesWithoutHostCalls) {
    openWith({});
    TextRange empty(nullptr);
    TextRange other(nullptr);
    const std::size_t traced = host.calls().size();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty == other);
    EXPECT_EQ(empty.ateTextRange(), nullptr);
    EXPECT_EQ(empty.clone(), nullptr);
    EXPECT_EQ(empty.start(), 0);
    EXPECT_EQ(empty.end(), 0);
    EXPECT_EQ(empty.size(), 0);
    EXPECT_EQ(empty.move(3), 0);
    EXPECT_EQ(empty.contents("\n"), "");
    EXPECT_TRUE(empty.words().empty());
    EXPECT_TRUE(empty.runs().empty());
    EXPECT_TRUE(empty.textArts().empty());
    EXPECT_FALSE(empty.setNamedCharStyle("Normal Character Style"));
    EXPECT_FALSE(empty.hasLocalCharFeatures());
    empty.setRange(0, 1);
    empty.insertTextAfter("x");
    empty.remove();
    empty.changeCase(TextRange::kUpperCase);
    empty.collapse(TextRange::kCollapseToEnd);
    EXPECT_EQ(host.calls().size(), traced);
}

TEST_F(TextRangeTest, CloneAndAssignmentKeepUseCountsRight) {
    const auto art = openWith({textFrame(u"abcdef"), textFrame(u"xyz")});
    auto range = rangeOf(art[0]);
    range->setRange(1, 4);
    auto copy = range->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(*copy, *range);
    EXPECT_EQ(copy->start(), 1);
    EXPECT_EQ(copy->end(), 4);

    zel::aip::TextRange* holder = range->holder();
    *range = *range;
    EXPECT_EQ(holder->useCount, 1);
    auto other = rangeOf(art[1]);
    *copy = *range;
    EXPECT_EQ(holder->useCount, 2);
    *copy = TextRange(nullptr);
    EXPECT_TRUE(copy->isEmpty());
    EXPECT_EQ(holder->useCount, 1);
    *other = *range;
    EXPECT_EQ(*other, *range);
}

TEST_F(TextRangeTest, CollapseAndChangeCaseActOnlyForTheirCodes) {
    const auto art = openWith({textFrame(u"ab cd")});
    auto range = rangeOf(art[0]);
    const struct {
        std::int32_t code;
        std::int32_t start, end;
    } collapses[] = {{10, 1, 1}, {20, 4, 4}, {0, 1, 4}, {15, 1, 4}, {30, 1, 4}};
    for (const auto& c : collapses) {
        range->setRange(1, 4);
        range->collapse(c.code);
        EXPECT_EQ(range->start(), c.start) << c.code;
        EXPECT_EQ(range->end(), c.end) << c.code;
    }
    const struct {
        std::int32_t code;
        std::u16string from, to;
    } cases[] = {{10, u"ab cd", u"AB CD"}, {20, u"AB CD", u"ab cd"}, {30, u"ab cd", u"Ab Cd"},
                 {40, u"Ab Cd", u"Ab cd"}, {50, u"Ab cd", u"Ab cd"}, {15, u"Ab cd", u"Ab cd"},
                 {0, u"Ab cd", u"Ab cd"}};
    range->setRange(0, 5);
    for (const auto& c : cases) {
        ASSERT_EQ(storyText(art[0]), c.from) << c.code;
        range->changeCase(c.code);
        EXPECT_EQ(storyText(art[0]), c.to) << c.code;
    }
}

TEST_F(TextRangeTest, HostErrorsReachTheCallerAndLeaveNoReference) {
    const auto art = openWith({textFrame(u"abc")});
    auto range = rangeOf(art[0]);
    EXPECT_THROW(range->setRange(2, 9), ATE::Exception);
    EXPECT_THROW(range->setStart(-1), ATE::Exception);
    host.failFunction("ATE TextRange Suite", "Clone", aihost::kBadParameterErr);
    EXPECT_THROW(range->clone(), ATE::Exception);
    host.failFunction("ATE TextRange Suite", "InsertAfter_AsUnicode", aihost::kBadParameterErr);
    EXPECT_THROW(range->insertTextAfter("x"), ATE::Exception);
    EXPECT_EQ(storyText(art[0]), u"abc");
}

TEST_F(TextRangeTest, WordsAndRunsFollowTheHostsOrder) {
    const auto art = openWith({textFrame(u"one two\rthree")});
    auto range = rangeOf(art[0]);
    const auto words = range->words();
    ASSERT_EQ(words.size(), 3u);
    EXPECT_NE(*words[0], *words[1]);
    for (const auto& word : words) {
        auto iterator = word->ateWordsIterator();
        ASSERT_NE(iterator, nullptr);
        EXPECT_TRUE(iterator->IsNotDone());
    }
    const std::string expected[] = {"one", "two", "three"};
    for (std::size_t i = 0; i < words.size(); ++i) {
        auto iterator = words[i]->ateWordsIterator();
        const ATE::ITextRange word = iterator->Item();
        const zel::aip::TextHold<zel::aip::TextRange> held(zel::aip::TextRange::getOrCreate(word.GetRef()));
        EXPECT_EQ(held.get()->contents(""), expected[i]);
    }
    const auto runs = range->runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0]->contents("\n"), "one two\nthree");
}

TEST_F(TextRangeTest, AHostErrorHalfwayThroughTheWordsGivesEveryUseBack) {
    const auto art = openWith({textFrame(u"a b c d")});
    auto range = rangeOf(art[0]);
    host.failFunction("ATE WordsIterator Suite", "Initialize", aihost::kBadParameterErr, aihost::Application::FailedCalls{3, 1});
    EXPECT_THROW(range->words(), ATE::Exception);
    EXPECT_TRUE(zel::aip::PluginGlobals::existing()->textWords.isEmpty());
}

TEST_F(TextRangeTest, TextArtsOfAStoryInLinkedFramesComeInFrameOrderAndOutliveTheRange) {
    const auto art = openWith({textFrame(u"", aihost::FrameKind::Area, 3, "chain", 2),
                               textFrame(u"abcdefghi", aihost::FrameKind::Area, 3, "chain", 0),
                               textFrame(u"", aihost::FrameKind::Area, 3, "chain", 1)});
    std::vector<std::shared_ptr<zel::core::TextArt>> arts;
    {
        auto range = rangeOf(art[1]);
        ASSERT_NE(range, nullptr);
        range->setRange(0, 9);
        arts = range->textArts();
    }
    ASSERT_EQ(arts.size(), 3u);
    const std::string expected[] = {"abc", "def", "ghi"};
    for (std::size_t i = 0; i < arts.size(); ++i) {
        std::unique_ptr<TextRange> frameRange(arts[i]->textRange());
        ASSERT_NE(frameRange, nullptr);
        EXPECT_EQ(frameRange->contents(""), expected[i]);
    }
}

}  // namespace
