// Range sets, stories, story sets, paragraphs, words, style sets and tab stops through the
// framework: one holder per story, bounds checked before the host is asked, kerning codes,
// frames of linked stories, line ends, words as iterators of their own, and no text-engine
// reference left after a test, a host error part-way through a list included.
#include <sdk/ate_wrappers.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aip/PluginGlobals.h"
#include "aip/text/TextCharStyleSet.h"
#include "aip/text/TextPara.h"
#include "aip/text/TextRange.h"
#include "aip/text/TextRangeSet.h"
#include "aip/text/TextStory.h"
#include "aip/text/TextStorySet.h"
#include "aip/text/TextTabStop.h"
#include "aip/text/TextTabStopSet.h"
#include "aip/text/TextWord.h"
#include "aip/text/text_fixture.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextStorySet.h"
#include "core/text/TextWord.h"

namespace {

using zel::core::TextRangeSet;
using zel::core::TextStory;
using zel::core::TextStorySet;

// Gives a holder's use back at the end of a scope.
struct ReleaseUse {
    template <class Holder>
    void operator()(Holder* holder) const {
        // Gives back exactly one use per Held; std::unique_ptr never calls its deleter on a null
        // pointer, so an empty Held releases nothing.
        holder->release();
    }
};
// Owns one use of a reference-counted holder: resetting or destroying it calls release() once
// instead of deleting the holder.
template <class Holder>
using Held = std::unique_ptr<Holder, ReleaseUse>;

// Takes every holder of a list, so the uses are given back with the result.
template <class Holder>
std::vector<Held<Holder>> heldList(zel::utils::Vector<Holder*>* list) {
    // Entries keep the list's order, so index i of the result is position i of the host's list,
    // which the paragraph and word checks rely on.
    std::vector<Held<Holder>> result;
    for (Holder* h : *list) result.emplace_back(h);
    // Only the container is freed here; each holder's use now belongs to its Held entry.
    delete list;
    return result;
}

// Fixture helpers that turn art handles into counted holders, so every reference a check takes is
// given back when its Held leaves scope.
class TextSetsTest : public TextTest {
protected:
    // The range holder of a frame's whole text.
    Held<zel::aip::TextRange> rangeOf(AIArtHandle art) {
        zel::core::Art handle(art);
        // The core range is destroyed at the end of this call, so the holder gets its own retain()
        // first and outlives it; a frame without text gives an empty Held.
        std::unique_ptr<zel::core::TextRange> range(handle.textArt()->textRange());
        return Held<zel::aip::TextRange>(range != nullptr ? range->holder()->retain() : nullptr);
    }
    Held<zel::aip::TextStory> storyOf(AIArtHandle art) {
        // The story is looked up through the whole-text range, which is dereferenced unchecked;
        // the range's use is released on return while the story keeps its own.
        auto range = rangeOf(art);
        // getOrCreate hands out one use per call and the same holder for the same story, as the
        // first test's useCount of 2 shows.
        return Held<zel::aip::TextStory>(zel::aip::TextStory::getOrCreate(range->ate.GetStory().GetRef()));
    }
    // A new set holding the given ranges.
    Held<zel::aip::TextRangeSet> setOf(const std::vector<const zel::aip::TextRange*>& ranges) {
        // Starts from a new, empty host set; ranges are added in the given order, so item(0) is
        // the first one passed.
        const ATE::ITextRanges made = ATE::ITextRanges::Initialize();
        Held<zel::aip::TextRangeSet> set(zel::aip::TextRangeSet::getOrCreate(made.GetRef()));
        for (const auto* r : ranges) set->add(r);
        return set;
    }
    static std::string wordText(const zel::aip::TextWord& word) {
        ATE::IWordsIterator walk = word.ateWordsIterator();
        // The word's iterator is positioned on that word, so Item() is the word's own range.
        const ATE::ITextRange range = walk.Item();
        // One extra zero unit is allocated and then dropped from the string; each UTF-16 unit is
        // narrowed to one char, which fits the ASCII words used here.
        std::vector<ASUnicode> units(static_cast<std::size_t>(range.GetSize()) + 1, 0);
        range.GetContents(units.data(), range.GetSize());
        return std::string(units.begin(), units.end() - 1);
    }
};

TEST_F(TextSetsTest, AStoryHasOneHolderItsSetsItemEqualsItAndADuplicateDoesNot) {
    const auto art = openWith({textFrame(u"one"), textFrame(u"two")});
    auto first = storyOf(art[0]);
    auto again = storyOf(art[0]);
    EXPECT_EQ(first.get(), again.get());
    // Two Held handles from two storyOf calls give two uses; this is read before the TextStory
    // below adds a third.
    EXPECT_EQ(first->useCount, 2);

    TextStory story(first.get());
    std::unique_ptr<TextStorySet> stories = story.stories();
    ASSERT_NE(stories, nullptr);
    // Two frames, each with its own story, give a set of two.
    EXPECT_EQ(stories->size(), 2);
    const std::int32_t index = story.index();
    std::unique_ptr<TextStory> item = stories->item(index);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(*item == story);
    // A duplicate is a different story whose text matches, so it compares unequal while its
    // contents compare equal.
    std::unique_ptr<TextStory> duplicate = story.duplicate();
    ASSERT_NE(duplicate, nullptr);
    EXPECT_TRUE(*duplicate != story);
    EXPECT_EQ(duplicate->textRange()->contents(""), story.textRange()->contents(""));

    // Indices outside the set are answered without asking the host for an item.
    const std::int64_t items = callsOf("ATE Stories Suite", "Item");
    // -1 and size() are both just outside the valid range 0..size()-1, so neither reaches the
    // host's Item.
    EXPECT_EQ(stories->item(-1), nullptr);
    EXPECT_EQ(stories->item(stories->size()), nullptr);
    EXPECT_EQ(callsOf("ATE Stories Suite", "Item"), items);
}

TEST_F(TextSetsTest, FocusMovesBetweenStoriesOfTheSet) {
    const auto art = openWith({textFrame(u"one"), textFrame(u"two")});
    auto held = storyOf(art[1]);
    TextStory story(held.get());
    auto stories = story.stories();
    EXPECT_FALSE(stories->hasFocus());
    EXPECT_EQ(stories->focus(), nullptr);
    // An empty story handle is ignored, so the set still has no focus.
    stories->setFocus(TextStory(nullptr));
    EXPECT_FALSE(stories->hasFocus());
    stories->setFocus(story);
    EXPECT_TRUE(stories->hasFocus());
    EXPECT_TRUE(*stories->focus() == story);
    stories->loseFocus();
    EXPECT_FALSE(stories->hasFocus());
}

TEST_F(TextSetsTest, ALinkedStoryGivesItsFramesInOrderAndRefusesNegativeFrameIndices) {
    // One nine-letter story flows through a chain of three linked frames, three letters per frame,
    // as the expected texts below show.
    const auto art = openWith({linkedFrame(u"abcdefghi", "chain", 0, 3), linkedFrame(u"", "chain", 1, 3),
                               linkedFrame(u"", "chain", 2, 3)});
    auto held = storyOf(art[0]);
    std::vector<std::shared_ptr<zel::core::TextArt>> frames;
    {
        TextStory story(held.get());
        frames = story.textArts();
        const std::int64_t asked = callsOf("ATE Story Suite", "GetFrame");
        // A negative index is refused before GetFrame, while 3, one past the last frame, is passed
        // on and the host's error comes back as ATE::Exception.
        EXPECT_EQ(story.textArtAt(-1), nullptr);
        EXPECT_EQ(callsOf("ATE Story Suite", "GetFrame"), asked);
        EXPECT_NE(story.textArtAt(2), nullptr);
        EXPECT_THROW(story.textArtAt(3), ATE::Exception);
    }
    held.reset();
    ASSERT_EQ(frames.size(), 3u);
    // Each text art outlives the story handle and leads to its own frame's text.
    const char* expected[] = {"abc", "def", "ghi"};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::unique_ptr<zel::core::TextRange> range(frames[i]->textRange());
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->contents(""), expected[i]) << i;
    }
}

TEST_F(TextSetsTest, KernTypesAreCodesAndIndicesOutsideTheStoryAreRefused) {
    const auto art = openWith({textFrame(u"kern")});
    auto held = storyOf(art[0]);
    TextStory story(held.get());
    std::unique_ptr<zel::core::TextRange> first = story.textRangeBetween(0, 1);
    const struct {
        std::int32_t code, readBack;
    } table[] = {{10, 10}, {99, 10}, {20, 20}, {30, 30}, {40, 40}};
    for (const auto& row : table) {
        story.setKern(*first, row.code);
        std::int32_t type = -1, value = -1;
        ASSERT_TRUE(story.kern(*first, type, value)) << row.code;
        EXPECT_EQ(type, row.readBack) << row.code;
    }
    // Only the value is set per character: the model read reports value 25 with type 40, the type
    // the last table row set.
    story.setKernAtChar(0, 25);
    std::int32_t type = -1, value = -1;
    ASSERT_TRUE(story.modelKernAtChar(0, type, value));
    EXPECT_EQ(type, 40);
    EXPECT_EQ(value, 25);

    const std::int64_t sets = callsOf("ATE Story Suite", "SetKernAtChar");
    // -1 and story.size() are just outside the characters 0..size()-1; the reads leave the -7
    // outputs untouched and the writes never reach SetKernAtChar.
    for (const std::int32_t index : {-1, story.size()}) {
        std::int32_t t = -7, v = -7;
        EXPECT_FALSE(story.modelKernAtChar(index, t, v)) << index;
        EXPECT_EQ(t, -7);
        EXPECT_EQ(v, -7);
        story.setKernAtChar(index, 3);
    }
    EXPECT_EQ(callsOf("ATE Story Suite", "SetKernAtChar"), sets);
    std::int32_t t = -7, v = -7;
    // An empty range also makes kern() answer false without writing its outputs.
    EXPECT_FALSE(story.kern(zel::core::TextRange(nullptr), t, v));
    EXPECT_EQ(t, -7);
}

TEST_F(TextSetsTest, ARangeSetReadsEveryRangeChecksIndicesAndIgnoresUnknownCodes) {
    // Line ends are traced in contents: a lone "\r" or a "\r\n" pair each become one line-end
    // string, so "c\r\nd" reads "c\nd" with "\n" and "cd" with "".
    const auto art = openWith({textFrame(u"a\rb"), textFrame(u"c\r\nd")});
    auto first = rangeOf(art[0]);
    auto second = rangeOf(art[1]);
    auto held = setOf({first.get(), second.get()});
    TextRangeSet set(held.get());
    ASSERT_EQ(set.size(), 2);
    // Ranges are joined with nothing between them, so "b" and "c" meet as "bc".
    EXPECT_EQ(set.contents("\n"), "a\nbc\nd");
    EXPECT_EQ(set.contents(""), "abcd");

    std::unique_ptr<zel::core::TextRange> item = set.item(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->contents(""), "ab");
    // A new TextRange built on the item's holder compares equal to the item, so equality goes by
    // holder.
    EXPECT_TRUE(zel::core::TextRange(item->holder()) == *item);
    const std::int64_t items = callsOf("ATE TextRanges Suite", "Item");
    // Out-of-range reads and removals are dropped before the host's Item is asked, and the size
    // stays 2.
    EXPECT_EQ(set.item(-1), nullptr);
    EXPECT_EQ(set.item(2), nullptr);
    set.remove(2);
    set.remove(-1);
    EXPECT_EQ(callsOf("ATE TextRanges Suite", "Item"), items);
    EXPECT_EQ(set.size(), 2);

    const std::int64_t cases = callsOf("ATE TextRanges Suite", "ChangeCase");
    // 50 is not a case code, so no ChangeCase call is made; kUpperCase then changes both ranges.
    set.changeCase(50);
    EXPECT_EQ(callsOf("ATE TextRanges Suite", "ChangeCase"), cases);
    set.changeCase(TextRangeSet::kUpperCase);
    EXPECT_EQ(set.contents(""), "ABCD");

    // A null range is not added, and removing item 0 leaves only the second frame's text.
    set.add(zel::core::TextRange(nullptr));
    EXPECT_EQ(set.size(), 2);
    set.remove(0);
    EXPECT_EQ(set.contents(""), "CD");
    set.removeAll();
    EXPECT_EQ(set.size(), 0);
    EXPECT_EQ(set.contents("\n"), "");
}

TEST_F(TextSetsTest, WordsAreIteratorsOfTheirOwnInTextOrderAndNewOnEveryRequest) {
    const auto art = openWith({textFrame(u"one two\rthree")});
    auto range = rangeOf(art[0]);
    auto held = setOf({range.get()});
    TextRangeSet set(held.get());
    // Words split at the space and at the carriage return, giving three.
    const auto words = set.words();
    ASSERT_EQ(words.size(), 3u);
    const char* expected[] = {"one", "two", "three"};
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(wordText(*words[i]->holder()), expected[i]);
        // The word's iterator sees its own word alone.
        ATE::IWordsIterator walk = words[i]->holder()->ateWordsIterator();
        // After one Next the iterator is done, so each word iterator covers one word only.
        walk.Next();
        EXPECT_FALSE(walk.IsNotDone());
    }
    const auto again = set.words();
    ASSERT_EQ(again.size(), 3u);
    // Each words() call makes new word objects, so the same first word compares unequal across
    // calls.
    EXPECT_TRUE(*again[0] != *words[0]);
    // All the text shares one style, so there is one run.
    EXPECT_EQ(set.runs().size(), 1u);
}

TEST_F(TextSetsTest, AHostErrorPartWayThroughTheWordsGivesBackEveryReference) {
    const auto art = openWith({textFrame(u"one two three")});
    auto story = storyOf(art[0]);
    // The host is set to fail its TextRanges Add call part-way through collecting the words.
    host.failFunction("ATE TextRanges Suite", "Add", ATE::kBadParameter, aihost::Application::FailedCalls{2, 1});
    EXPECT_THROW(story->words(), ATE::Exception);
    // After the throw the plugin's registry of word holders is empty, so no word from the partial
    // list is left holding a reference.
    EXPECT_TRUE(zel::aip::PluginGlobals::existing()->textWords.isEmpty());
    host.clearFaults();
    EXPECT_EQ(heldList(story->words()).size(), 3u);
}

TEST_F(TextSetsTest, ParagraphsReadTheirTextWithTheCallersLineEnd) {
    // Paragraphs split at each "\r": "A\r", "\nB\r" and "C\nD"; the second frame is empty.
    const auto art = openWith({textFrame(u"A\r\nB\rC\nD"), textFrame(u"")});
    auto story = storyOf(art[0]);
    auto paragraphs = heldList(story->paragraphs());
    ASSERT_EQ(paragraphs.size(), 3u);
    const struct {
        const char* lineEnd;
        const char* expected[3];
    } table[] = {{"\n", {"A\n", "\nB\n", "C\nD"}}, {"", {"A", "\nB", "C\nD"}}, {"<p>", {"A<p>", "\nB<p>", "C\nD"}}};
    for (const auto& row : table)
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(paragraphs[i]->contents(row.lineEnd), row.expected[i]) << i;
    // Length counts the closing carriage return: "A\r" is 2.
    EXPECT_EQ(paragraphs[0]->length(), 2);

    // A paragraph leads back to its story, range and words.
    Held<zel::aip::TextStory> own(paragraphs[1]->story());
    // The paragraph's story is the same holder storyOf returned, since each story has one holder.
    EXPECT_EQ(own.get(), story.get());
    Held<zel::aip::TextRange> range(paragraphs[1]->textRange());
    EXPECT_EQ(range->contents(""), "\nB");
    EXPECT_EQ(heldList(paragraphs[2]->words()).size(), 2u);  // a line feed parts words
    EXPECT_EQ(heldList(paragraphs[0]->words()).size(), 1u);
    // Each words() request gives new holders, so two lists of the same paragraph never share an
    // entry.
    EXPECT_NE(heldList(paragraphs[0]->words())[0].get(), heldList(paragraphs[0]->words())[0].get());

    // An empty story still has one paragraph, of length 0 and with no words.
    auto empty = heldList(storyOf(art[1])->paragraphs());
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0]->length(), 0);
    EXPECT_EQ(empty[0]->contents("\n"), "");
    EXPECT_TRUE(heldList(empty[0]->words()).empty());
}

TEST_F(TextSetsTest, StyleSetsIgnoreOutOfRangePositionsAndNullRanges) {
    const auto art = openWith({textFrame(u"styled")});
    auto range = rangeOf(art[0]);
    Held<zel::aip::TextCharStyleSet> styles(
        zel::aip::TextCharStyleSet::getOrCreate(range->ate.GetNamedCharStyles().GetRef()));
    ASSERT_NE(styles, nullptr);
    // The text's named character styles number one here, and that style is in use, so showing only
    // unused styles leaves none.
    EXPECT_EQ(styles->size(), 1);
    styles->showUnusedStylesOnly();
    EXPECT_EQ(styles->size(), 0);
    // A null range leaves the shown styles unchanged, while the frame's own range shows the one
    // style again.
    styles->showStylesUsedIn(nullptr);
    EXPECT_EQ(styles->size(), 0);
    styles->showStylesUsedIn(range.get());
    EXPECT_EQ(styles->size(), 1);

    // A default-constructed style, used only to reach the bounds checks.
    const ATE::ICharStyle style;
    const std::int64_t moves = callsOf("ATE CharStyles Suite", "MoveStyleTo");
    // Positions -1 and size() and a null style are all refused before the host's MoveStyleTo is
    // asked.
    styles->moveStyle(&style, -1);
    styles->moveStyle(&style, styles->size());
    styles->moveStyle(nullptr, 0);
    EXPECT_EQ(callsOf("ATE CharStyles Suite", "MoveStyleTo"), moves);
    // The last position is passed on; this host moves no styles and says so.
    EXPECT_THROW(styles->moveStyle(&style, styles->size() - 1), ATE::Exception);
}

TEST_F(TextSetsTest, TabStopsKeepSinglePrecisionAndBoundedTexts) {
    openWith({});
    zel::aip::ensureTextSuites();  // nothing in the framework has asked for them yet
    const ATE::ITabStops madeSet = ATE::ITabStops::Initialize();
    Held<zel::aip::TextTabStopSet> stops(zel::aip::TextTabStopSet::getOrCreate(madeSet.GetRef()));
    const ATE::ITabStop madeStop = ATE::ITabStop::Initialize();
    Held<zel::aip::TextTabStop> stop(zel::aip::TextTabStop::getOrCreate(madeStop.GetRef()));
    ASSERT_NE(stops, nullptr);
    ASSERT_NE(stop, nullptr);

    stop->setPosition(36.1);
    // The position is kept as a float, so 36.1 reads back as the nearest single-precision value
    // widened to double.
    EXPECT_EQ(stop->position(), 36.099998474121094);
    stop->setTabType(2);
    EXPECT_EQ(stop->tabType(), 2);
    EXPECT_FALSE(stop->hasLeader());
    stop->setLeader(std::string(600, '.'));
    // A 600-character leader is cut to 511 characters.
    EXPECT_EQ(stop->leader(), std::string(511, '.'));
    stop->setLeader("→ ");
    EXPECT_EQ(stop->leader(), "→ ");
    // The default decimal character is "."; only the first character of ",;" is kept, and an empty
    // string leaves "," in place.
    EXPECT_EQ(stop->decimalCharacter(), ".");
    stop->setDecimalCharacter(",;");
    EXPECT_EQ(stop->decimalCharacter(), ",");
    stop->setDecimalCharacter("");
    EXPECT_EQ(stop->decimalCharacter(), ",");

    // A null tab stop is ignored, so the set stays empty until a real stop is added.
    stops->replaceOrAdd(nullptr);
    EXPECT_EQ(stops->size(), 0);
    stops->replaceOrAdd(stop.get());
    ASSERT_EQ(stops->size(), 1);
    Held<zel::aip::TextTabStop> first(stops->tabStopAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position(), 36.099998474121094);
    EXPECT_EQ(first->leader(), "→ ");
    // With one stop, -1 and 1 both lie outside the range, so the reads give null and the removals
    // do nothing.
    for (const std::int32_t index : {-1, 1}) {
        EXPECT_EQ(stops->tabStopAt(index), nullptr) << index;
        stops->removeAt(index);
    }
    EXPECT_EQ(stops->size(), 1);
    stops->removeAt(0);
    EXPECT_EQ(stops->size(), 0);
}

TEST_F(TextSetsTest, EmptyHandlesAnswerEmptyValuesWithoutHostCalls) {
    openWith({});
    TextRangeSet set(nullptr);
    TextStory story(nullptr);
    TextStorySet stories(nullptr);
    // Every call below is compared against this count of traced host calls, so any host traffic
    // from an empty handle would show.
    const std::size_t traced = host.calls().size();
    std::int32_t type = -7, value = -7;
    EXPECT_TRUE(set.isEmpty() && story.isEmpty() && stories.isEmpty());
    EXPECT_TRUE(set == TextRangeSet(nullptr));
    // Empty handles answer -1 for size and index, null for items, and empty for text and lists.
    EXPECT_EQ(set.size(), -1);
    EXPECT_EQ(set.item(0), nullptr);
    EXPECT_EQ(set.contents("\n"), "");
    EXPECT_TRUE(set.words().empty());
    EXPECT_EQ(story.index(), -1);
    EXPECT_EQ(story.size(), -1);
    EXPECT_EQ(story.textRange(), nullptr);
    EXPECT_EQ(story.stories(), nullptr);
    EXPECT_TRUE(story.textArts().empty());
    EXPECT_FALSE(story.modelKernAtChar(0, type, value));
    EXPECT_EQ(type, -7);
    EXPECT_EQ(stories.size(), -1);
    EXPECT_FALSE(stories.hasFocus());
    EXPECT_EQ(stories.item(0), nullptr);
    EXPECT_EQ(stories.ateStories(), nullptr);
    set.removeAll();
    story.suspendReflow();
    stories.loseFocus();
    EXPECT_EQ(host.calls().size(), traced);
}

TEST_F(TextSetsTest, AssignmentSharesTheHolderAndSelfAssignmentKeepsTheCount) {
    const auto art = openWith({textFrame(u"one")});
    auto held = storyOf(art[0]);
    TextStory story(held.get());
    // The Held use plus the one TextStory's wrapping use make 2.
    EXPECT_EQ(held->useCount, 2);
    // Self-assignment neither adds nor drops a use.
    story = story;
    EXPECT_EQ(held->useCount, 2);
    TextStory other(nullptr);
    // Copying into another handle adds a use, and assigning an empty handle gives it back.
    other = story;
    EXPECT_EQ(held->useCount, 3);
    other = TextStory(nullptr);
    EXPECT_TRUE(other.isEmpty());
    EXPECT_EQ(held->useCount, 2);
}

// A refused suite of a story's results: nothing of that kind is asked of the host, so no
// reference is taken that could not be given back; granted again, the same call works.
struct RefusedStoryResult {
    // Suite name and version handed to the host's refuseSuite.
    const char* suite;
    std::int32_t version;
    // Runs the operation on the story of a frame "one two"; true when it answered empty.
    std::function<bool(zel::aip::TextStory*)> answersEmpty;
};

// Each parameter row names a refused suite and the operation that depends on it.
class RefusedStoryResultTest : public TextSetsTest, public ::testing::WithParamInterface<RefusedStoryResult> {};

TEST_P(RefusedStoryResultTest, AnswersEmptyWithoutTakingAReferenceAndRecovers) {
    const RefusedStoryResult& row = GetParam();
    const auto art = openWith({textFrame(u"one two")});
    // The suite is refused before the story is fetched; fetching the story itself still works.
    host.refuseSuite(row.suite, row.version);
    auto story = storyOf(art[0]);
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(row.answersEmpty(story.get()));
    // Only the story's own reference remains, so the refused operation took none of its own.
    EXPECT_EQ(ateReferences(), 1) << host.ledger().report();  // the story's own
    // Passing false grants the suite again, and the same operation now answers with content.
    host.refuseSuite(row.suite, row.version, false);
    EXPECT_FALSE(row.answersEmpty(story.get()));
}

// The paragraph operation appears twice because it depends on both the Paragraph suite and the
// ParagraphsIterator suite.
INSTANTIATE_TEST_SUITE_P(
    TextStory, RefusedStoryResultTest,
    ::testing::Values(
        RefusedStoryResult{"ATE Stories Suite", 1, [](zel::aip::TextStory* s) { return TextStory(s).stories() == nullptr; }},
        RefusedStoryResult{"ATE TextRanges Suite", 2, [](zel::aip::TextStory* s) { return TextStory(s).selection() == nullptr; }},
        RefusedStoryResult{"ATE Paragraph Suite", 1, [](zel::aip::TextStory* s) { return heldList(s->paragraphs()).empty(); }},
        RefusedStoryResult{"ATE ParagraphsIterator Suite", 1,
                           [](zel::aip::TextStory* s) { return heldList(s->paragraphs()).empty(); }},
        RefusedStoryResult{"ATE TextFramesIterator Suite", 1,
                           [](zel::aip::TextStory* s) { return TextStory(s).textArts().empty(); }}));

}  // namespace
