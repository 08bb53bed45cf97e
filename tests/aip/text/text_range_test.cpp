// Text ranges through the framework: the registry's one holder per host range, the range of
// a text frame, the tag rewrite, contents and line ends, bounds, the range's story and
// selection, words, runs and frames, empty handles, refused suites and host errors. Every test ends with no text-engine
// reference held.
#include <aihost/errors.h>
#include <aihost/text_engine.h>
#include <sdk/ate_wrappers.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aip/PluginGlobals.h"
#include "aip/art/Art.h"
#include "aip/text/TextArt.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextStory.h"
#include "aip/text/text_fixture.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/detail/TextHolds.h"
#include "core/text/TextWord.h"

namespace {

using zel::core::TextRange;

// Fixture for the range tests. Its helpers reach the public range through the core art wrapper and
// read the story text straight from the host engine, so the tests can compare what the framework
// reports with what the host actually holds.
class TextRangeTest : public TextTest {
protected:
    // The public range of a text frame art, or null.
    std::unique_ptr<TextRange> rangeOf(AIArtHandle art) {
        // The text art hands back a raw range pointer, which the unique_ptr takes over so the
        // handle and its use are released when the test drops it.
        zel::core::Art handle(art);
        return std::unique_ptr<TextRange>(handle.textArt()->textRange());
    }
    std::u16string storyText(AIArtHandle art) {
        // Reads the host engine's story for the frame directly, bypassing the framework, so a
        // rewrite is checked against the host's own text.
        auto& engine = aihost::TextEngine::of(host);
        return engine.text(engine.storyOfFrame(art))->text;
    }
};

TEST_F(TextRangeTest, OneHolderPerHostRangeAndItsHostReferenceGoesWithTheLastUse) {
    const auto art = openWith({textFrame(u"Tag")});
    // The baseline is taken after the document opens, so the checks below count only the
    // references this test's handles add.
    const std::int64_t before = host.ledger().count("ATE TextRange");
    {
        auto first = rangeOf(art[0]);
        ASSERT_NE(first, nullptr);
        zel::aip::TextRange* holder = first->holder();
        // A handle fresh from rangeOf is the holder's only user.
        EXPECT_EQ(holder->useCount, 1);
        // Building a handle from an existing holder shares it and adds one use instead of asking
        // the host for a new range.
        TextRange second(holder);
        EXPECT_EQ(second.holder(), holder);
        EXPECT_EQ(holder->useCount, 2);
        EXPECT_TRUE(second == *first);
        // The holder keeps one host reference, however many handles share it.
        EXPECT_EQ(host.ledger().count("ATE TextRange"), before + 1);
        zel::aip::TextRange* registered = nullptr;
        // The registry is keyed by the host reference and maps it back to this same holder, which
        // is how a second lookup finds the existing holder.
        ASSERT_TRUE(zel::aip::PluginGlobals::existing()->textRanges.find(holder->ate.GetRef(), registered));
        EXPECT_EQ(registered, holder);
    }
    // Both handles are gone after the scope closes, so the last use has emptied the registry and
    // given the single host reference back.
    EXPECT_TRUE(zel::aip::PluginGlobals::existing()->textRanges.isEmpty());
    EXPECT_EQ(host.ledger().count("ATE TextRange"), before);
}

TEST_F(TextRangeTest, NullReferenceGivesNoHolderAndAcquiresNothing) {
    openWith({});
    // A null host reference yields no holder, and the range suite pointer stays null: nothing was
    // acquired to answer it.
    EXPECT_EQ(zel::aip::TextRange::getOrCreate(nullptr), nullptr);
    EXPECT_EQ(sATETextRange, nullptr);
}

TEST_F(TextRangeTest, TheFirstRangeHoldsEveryTextSuiteAndLaterOnesAskTheHostNothing) {
    const auto art = openWith({textFrame(u"a"), textFrame(u"b")});
    auto first = rangeOf(art[0]);
    ASSERT_NE(first, nullptr);
    // The first range of the document has already acquired every text suite, including ones a
    // range does not use itself.
    EXPECT_NE(sATEApplicationPaint, nullptr);
    EXPECT_NE(sATEWordsIterator, nullptr);
    EXPECT_NE(sATEListStyleSet, nullptr);
    zel::aip::Art frameArt(art[1]);
    // AcquireSuite calls are counted here so the second range can be shown to acquire nothing
    // further.
    const std::int64_t acquired = callsOf("SP Basic Suite", "AcquireSuite");
    const zel::aip::TextArt textArt(&frameArt, false);
    const zel::aip::TextHold<zel::aip::TextRange> second(zel::aip::textRangeOfArt(textArt));
    ASSERT_TRUE(second);
    EXPECT_EQ(callsOf("SP Basic Suite", "AcquireSuite"), acquired);
    // A range of another frame gets its own holder, because holders are one per host range.
    EXPECT_NE(second.get(), first->holder());
}

TEST_F(TextRangeTest, TagRewriteLeavesTheRangeCoveringExactlyTheNewText) {
    const auto art = openWith({textFrame(u"Old name\rsecond line")});
    auto range = rangeOf(art[0]);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->contents("\n"), "Old name\nsecond line");
    // After remove the range is collapsed to no characters but still sits in the story, so
    // insertTextAfter fills exactly its place.
    range->remove();
    EXPECT_EQ(range->size(), 0);
    range->insertTextAfter("Plan 7 \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(range->start(), 0);
    // Positions count UTF-16 units. "Plan 7 " is 7 units and the two accented letters plus t add
    // 3, giving 10, even though the UTF-8 argument is 12 bytes.
    EXPECT_EQ(range->end(), 10);
    EXPECT_EQ(range->contents("\n"), "Plan 7 \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(storyText(art[0]), u"Plan 7 \u00e9t\u00e9");
    // A second rewrite through a fresh handle finds only the new text.
    auto again = rangeOf(art[0]);
    // The fresh range covers only the rewritten text, so removing it and inserting "x" leaves
    // nothing of the earlier content behind.
    again->remove();
    again->insertTextAfter("x");
    EXPECT_EQ(storyText(art[0]), u"x");
}

TEST_F(TextRangeTest, TheTagRewriteKeepsTheFeaturesOfTheOldText) {
    // Two features standing for the tag's font and size, on every character of both paragraphs.
    aihost::TextFeatures tagLook;
    tagLook.values = {{1, "Mono"}, {2, "8"}};
    aihost::ArtSpec frame = textFrame(u"Old\rname");
    // Every character of both paragraphs gets the same look, so any character that loses it after
    // the rewrite shows up below.
    for (auto& character : frame.properties.frame.story.characters) character = aihost::TextCharacter(aihost::TextLook{tagLook, {}, "", ""});
    const auto art = openWith({frame});
    auto range = rangeOf(art[0]);
    EXPECT_EQ(range->contents("\n"), "Old\nname");
    range->remove();
    range->insertTextAfter("New tag");
    auto& engine = aihost::TextEngine::of(host);
    const aihost::StoryText* story = engine.text(engine.storyOfFrame(art[0]));
    ASSERT_EQ(story->text, u"New tag");
    ASSERT_EQ(story->characters.size(), 7u);
    // Each of the 7 inserted characters carries the removed text's features, not a default look.
    for (const auto& character : story->characters) EXPECT_EQ(character.look().features, tagLook);
}

// Each paragraph end becomes one copy of the line end. CRLF counts as a single end, so
// "a\r\r\nb\r" gives three ends, and an empty line end simply drops them.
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
        // Each case opens its own document, so a case cannot see text left by the one before.
        const auto art = openWith({textFrame(c.host)});
        auto range = rangeOf(art[0]);
        ASSERT_NE(range, nullptr) << c.expected;
        EXPECT_EQ(range->contents(c.lineEnd), c.expected);
        // Size counts host UTF-16 units, not output bytes. The last case has size 4 (the emoji is
        // a surrogate pair) while its UTF-8 contents are 7 bytes, and CRLF counts as 2.
        EXPECT_EQ(range->size(), static_cast<std::int32_t>(c.host.size()));
    }
}

TEST_F(TextRangeTest, AFrameWithoutCharactersHasAnEmptyRangeAndOverflowBelongsToTheRange) {
    // The second frame is an area frame given a small size while its story holds six characters.
    const auto art = openWith({textFrame(u""), textFrame(u"abcdef", aihost::FrameKind::Area, 3)});
    auto empty = rangeOf(art[0]);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->size(), 0);
    EXPECT_EQ(empty->contents("\n"), "");
    // An empty range is still a valid insertion point, so text inserted into a character-less
    // frame becomes the whole story.
    empty->insertTextAfter("new");
    EXPECT_EQ(storyText(art[0]), u"new");
    auto overflowing = rangeOf(art[1]);
    ASSERT_NE(overflowing, nullptr);
    // The range returns the story's full text, including the characters that do not fit the area
    // frame.
    EXPECT_EQ(overflowing->contents(""), "abcdef");
}

TEST_F(TextRangeTest, ArtThatIsNoTextFrameOrARefusedFrameGivesNoRange) {
    const auto art = openWith({artOfType(aihost::ArtType::Path), textFrame(u"t")});
    // Path art is no text frame, so no range is made.
    EXPECT_EQ(rangeOf(art[0]), nullptr);
    host.failFunction("AI Text Frame Suite", "GetATETextFrame", aihost::kBadParameterErr);
    // The injected failure hits one call only: this lookup fails and the next one succeeds.
    EXPECT_EQ(rangeOf(art[1]), nullptr);
    EXPECT_NE(rangeOf(art[1]), nullptr);
}

// The suites are refused before the plug-in's first text call: once held they stay held.
class RefusedTextSuiteTest : public TextRangeTest,
                             public ::testing::WithParamInterface<std::pair<const char*, std::int32_t>> {};

TEST_P(RefusedTextSuiteTest, GivesNoRangeTakesNoReferenceAndRecovers) {
    // Each parameter pairs a suite name with the version the framework asks for; refusing it
    // before the first text call means the suites cannot be acquired yet.
    const auto [name, version] = GetParam();
    const auto art = openWith({textFrame(u"t")});
    host.refuseSuite(name, version);
    EXPECT_EQ(rangeOf(art[0]), nullptr);
    // Passing false grants the suite again, and the next rangeOf acquires it and works.
    host.refuseSuite(name, version, false);
    auto range = rangeOf(art[0]);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->contents(""), "t");
}

// The three suites a frame's range needs: without any one of them rangeOf answers null.
INSTANTIATE_TEST_SUITE_P(TextRange, RefusedTextSuiteTest,
                         ::testing::Values(std::pair{"ATE TextRange Suite", 2}, std::pair{"AI Text Frame Suite", 4},
                                           std::pair{"ATE TextFrame Suite", 102}));

TEST_F(TextRangeTest, AnEmptyHandleAnswersEmptyValuesWithoutHostCalls) {
    openWith({});
    TextRange empty(nullptr);
    TextRange other(nullptr);
    // The host's call trace length is recorded so the final check proves that none of the calls
    // below reached the host.
    const std::size_t traced = host.calls().size();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty == other);
    EXPECT_EQ(empty.ateTextRange(), nullptr);
    EXPECT_EQ(empty.clone(), nullptr);
    EXPECT_EQ(empty.start(), 0);
    EXPECT_EQ(empty.end(), 0);
    EXPECT_EQ(empty.size(), 0);
    // Moving an empty handle moves nothing and reports 0.
    EXPECT_EQ(empty.move(3), 0);
    EXPECT_EQ(empty.contents("\n"), "");
    EXPECT_TRUE(empty.words().empty());
    EXPECT_TRUE(empty.runs().empty());
    EXPECT_TRUE(empty.textArts().empty());
    EXPECT_EQ(empty.story(), nullptr);
    EXPECT_EQ(empty.selection(), nullptr);
    // Setting a story, like the other mutators below, is a silent no-op on an empty handle.
    empty.setStory(zel::core::TextStory(nullptr));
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
    // Clone makes a new host range with its own holder, so the copy compares unequal even though
    // its bounds match.
    auto copy = range->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(*copy, *range);
    EXPECT_EQ(copy->start(), 1);
    EXPECT_EQ(copy->end(), 4);

    zel::aip::TextRange* holder = range->holder();
    *range = *range;
    // Self-assignment must not drop and re-add the use; the count stays 1.
    EXPECT_EQ(holder->useCount, 1);
    auto other = rangeOf(art[1]);
    *copy = *range;
    // Assigning gives up the copy's old holder and shares this one, so the count rises to 2.
    EXPECT_EQ(holder->useCount, 2);
    *copy = TextRange(nullptr);
    EXPECT_TRUE(copy->isEmpty());
    // Assigning an empty handle releases the shared use, bringing the count back to 1.
    EXPECT_EQ(holder->useCount, 1);
    *other = *range;
    // The handle from the other frame now shares the same holder, so it compares equal.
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
    // The story has 3 characters, so an end of 9 is out of bounds and the host's error comes back
    // as an ATE::Exception.
    EXPECT_THROW(range->setRange(2, 9), ATE::Exception);
    EXPECT_THROW(range->setStart(-1), ATE::Exception);
    host.failFunction("ATE TextRange Suite", "Clone", aihost::kBadParameterErr);
    EXPECT_THROW(range->clone(), ATE::Exception);
    host.failFunction("ATE TextRange Suite", "InsertAfter_AsUnicode", aihost::kBadParameterErr);
    EXPECT_THROW(range->insertTextAfter("x"), ATE::Exception);
    // The failed insertion leaves the story text untouched.
    EXPECT_EQ(storyText(art[0]), u"abc");
}

TEST_F(TextRangeTest, WordsAndRunsFollowTheHostsOrder) {
    const auto art = openWith({textFrame(u"one two\rthree")});
    auto range = rangeOf(art[0]);
    const auto words = range->words();
    ASSERT_EQ(words.size(), 3u);
    // Each word has its own iterator holder, so distinct words compare unequal.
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
        // The iterator's current item is looked up through the registry, and the hold gives its
        // use back at the end of each loop pass.
        const zel::aip::TextHold<zel::aip::TextRange> held(zel::aip::TextRange::getOrCreate(word.GetRef()));
        EXPECT_EQ(held.get()->contents(""), expected[i]);
    }
    const auto runs = range->runs();
    // All characters share one look, so the whole story is a single run spanning both paragraphs.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0]->contents("\n"), "one two\nthree");
}

TEST_F(TextRangeTest, AHostErrorHalfwayThroughTheWordsGivesEveryUseBack) {
    const auto art = openWith({textFrame(u"a b c d")});
    auto range = rangeOf(art[0]);
    // The iterator's Initialize is made to fail partway through building the words.
    host.failFunction("ATE WordsIterator Suite", "Initialize", aihost::kBadParameterErr, aihost::Application::FailedCalls{3, 1});
    EXPECT_THROW(range->words(), ATE::Exception);
    // The words built before the failure were all released, leaving the word registry empty.
    EXPECT_TRUE(zel::aip::PluginGlobals::existing()->textWords.isEmpty());
}

TEST_F(TextRangeTest, TextArtsOfAStoryInLinkedFramesComeInFrameOrderAndOutliveTheRange) {
    // The frames are listed out of chain order. Only the frame at chain index 0, art[1], holds the
    // story text.
    const auto art = openWith({linkedFrame(u"", "chain", 2, 3), linkedFrame(u"abcdefghi", "chain", 0, 3),
                               linkedFrame(u"", "chain", 1, 3)});
    std::vector<std::shared_ptr<zel::core::TextArt>> arts;
    {
        auto range = rangeOf(art[1]);
        ASSERT_NE(range, nullptr);
        range->setRange(0, 9);
        // The returned text arts are shared pointers that stay valid after the range that produced
        // them is destroyed.
        arts = range->textArts();
    }
    ASSERT_EQ(arts.size(), 3u);
    // The arts come back in chain order, and each frame holds three characters of the nine.
    const std::string expected[] = {"abc", "def", "ghi"};
    for (std::size_t i = 0; i < arts.size(); ++i) {
        std::unique_ptr<TextRange> frameRange(arts[i]->textRange());
        ASSERT_NE(frameRange, nullptr);
        EXPECT_EQ(frameRange->contents(""), expected[i]);
    }
}

TEST_F(TextRangeTest, ARangeLeadsToItsStoryAndSetStoryMovesItIntoAnotherClampedToIt) {
    const auto art = openWith({textFrame(u"abcdef"), textFrame(u"xy")});
    auto range = rangeOf(art[0]);
    range->setRange(2, 5);
    auto story = range->story();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->textRange()->contents(""), "abcdef");
    // One story, one holder: every range of it leads to an equal handle.
    EXPECT_TRUE(*rangeOf(art[0])->story() == *story);
    auto other = rangeOf(art[1])->story();
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(*other != *story);

    const std::int64_t moves = callsOf("ATE TextRange Suite", "SetStory");
    // An empty story handle is ignored without any host call, and the range stays in its own
    // story.
    range->setStory(zel::core::TextStory(nullptr));
    EXPECT_EQ(callsOf("ATE TextRange Suite", "SetStory"), moves);
    EXPECT_TRUE(*range->story() == *story);

    range->setStory(*other);
    EXPECT_TRUE(*range->story() == *other);
    EXPECT_EQ(range->start(), 2);
    // The range 2..5 moved into the two-character story "xy" is clamped to its length, so both
    // start and end become 2.
    EXPECT_EQ(range->end(), 2);
    range->setRange(0, 2);
    EXPECT_EQ(range->contents(""), "xy");
}

TEST_F(TextRangeTest, SelectionIsTheSelectedTextWithinTheRange) {
    const auto art = openWith({textFrame(u"hello wide world")});
    auto story = rangeOf(art[0])->story();
    auto whole = story->textRange();
    auto first = story->textRangeBetween(0, 5);
    auto selection = whole->selection();
    ASSERT_NE(selection, nullptr);
    // With nothing selected, selection still returns a set, but an empty one.
    EXPECT_EQ(selection->size(), 0);

    story->textRangeBetween(6, 16)->select();
    selection = whole->selection();
    ASSERT_EQ(selection->size(), 1);
    EXPECT_EQ(selection->contents(""), "wide world");
    // The first range, 0..5, does not overlap the selection 6..16, so its part of the selection is
    // empty.
    EXPECT_EQ(first->selection()->size(), 0);
    auto middle = story->textRangeBetween(4, 8);
    // The range 4..8 overlaps the selection only on 6..8, which is "wi".
    EXPECT_EQ(middle->selection()->contents(""), "wi");
}

TEST_F(TextRangeTest, HeldRangesAndStoriesAreGivenBackOnceAndTheirPointersCleared) {
    const auto art = openWith({textFrame(u"abc")});
    auto range = rangeOf(art[0]);
    // retain adds a second use to the holder; story gives a held story with its own single use.
    zel::aip::TextRange* heldRange = range->holder()->retain();
    zel::aip::TextStory* heldStory = range->holder()->story();
    ASSERT_NE(heldStory, nullptr);
    EXPECT_EQ(heldStory->useCount, 1);
    zel::core::releaseHeldTextRange(heldRange);
    zel::core::releaseHeldTextStory(heldStory);
    // Each release function gives its use back once and nulls the caller's pointer, so a second
    // call cannot release it twice.
    EXPECT_EQ(heldRange, nullptr);
    EXPECT_EQ(heldStory, nullptr);
    EXPECT_EQ(range->holder()->useCount, 1);
    // Releasing the story's only use removed it from the story registry.
    EXPECT_TRUE(zel::aip::PluginGlobals::existing()->textStories.isEmpty());
    // Null is left alone.
    zel::core::releaseHeldTextStory(heldStory);
    EXPECT_EQ(heldStory, nullptr);
}

// A text suite the host refuses: the framework cannot give back a reference of that kind, so
// it never asks the host for one. The operation answers empty and the ledger stays clean;
// once the host grants the suite the same operation works.
struct RefusedKind {
    // Name and version of the suite to refuse.
    const char* suite;
    std::int32_t version;
    // Runs the operation on a frame's whole range "ab cd"; true when it answered empty.
    std::function<bool(TextRange&)> answersEmpty;
};

// Parameterised by the suite to refuse and the operation that depends on it.
class RefusedResultSuiteTest : public TextRangeTest, public ::testing::WithParamInterface<RefusedKind> {};

TEST_P(RefusedResultSuiteTest, AnswersEmptyWithoutTakingAReferenceAndRecovers) {
    const RefusedKind& kind = GetParam();
    const auto art = openWith({textFrame(u"ab cd")});
    // Refusing this suite does not stop the range from being made: the range's own suites are
    // still granted.
    host.refuseSuite(kind.suite, kind.version);
    auto range = rangeOf(art[0]);
    ASSERT_NE(range, nullptr);
    EXPECT_TRUE(kind.answersEmpty(*range));
    // Only the range's own reference is held: the refused operation never asked the host for a
    // reference it could not give back.
    EXPECT_EQ(ateReferences(), 1) << host.ledger().report();  // the range's own
    host.refuseSuite(kind.suite, kind.version, false);
    // Once granted, the suite is acquired on demand and the same operation returns a result.
    EXPECT_FALSE(kind.answersEmpty(*range));
}

INSTANTIATE_TEST_SUITE_P(
    TextRange, RefusedResultSuiteTest,
    ::testing::Values(RefusedKind{"ATE Story Suite", 1, [](TextRange& r) { return r.story() == nullptr; }},
                      RefusedKind{"ATE TextRanges Suite", 2, [](TextRange& r) { return r.selection() == nullptr; }},
                      RefusedKind{"ATE TextRanges Suite", 2, [](TextRange& r) { return r.words().empty(); }},
                      RefusedKind{"ATE WordsIterator Suite", 1, [](TextRange& r) { return r.words().empty(); }},
                      RefusedKind{"ATE TextRunsIterator Suite", 1, [](TextRange& r) { return r.runs().empty(); }},
                      RefusedKind{"ATE TextFramesIterator Suite", 1, [](TextRange& r) { return r.textArts().empty(); }}));

}  // namespace
