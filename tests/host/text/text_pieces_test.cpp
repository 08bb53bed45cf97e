// Runs, words and paragraphs (host decision 3) through the iterators of a range: runs are
// stretches of equal character features with a paragraph's CR in its last run, words
// stretches without white space of any width clipped to the range, paragraphs every whole
// paragraph the range touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_fixture.h"

namespace {

using namespace aihost;
using hosttest::contents;
using Texts = std::vector<std::u16string>;

class TextPiecesTest : public hosttest::TextFixture {
protected:
    template <class Iterator>
    static Texts texts(Iterator it) {
        Texts found;
        for (; it.IsNotDone(); it.Next()) found.push_back(contents(it.Item()));
        return found;
    }
    static Texts paragraphs(const ATE::ITextRange& range) {
        Texts found;
        for (ATE::IParagraphsIterator it = range.GetParagraphsIterator(); it.IsNotDone(); it.Next())
            found.push_back(contents(it.Item().GetTextRange()));
        return found;
    }
};

TEST_F(TextPiecesTest, RunsFollowTheFeaturesAndEndWithTheParagraphsCr) {
    // "aaBB\rcc": a a in one set of features, B B in another, the CR in the first set again,
    // c c in a third.
    ArtSpec frame = hosttest::textFrame(u"aaBB\rcc");
    const char* features[] = {"1", "1", "2", "2", "1", "3", "3"};
    for (std::size_t i = 0; i < 7; ++i) frame.properties.frame.story.characters[i] = TextCharacter(TextLook{TextFeatures{{{1, features[i]}}}, {}, "", ""});
    open({frame});
    const struct {
        int start, end;
        Texts runs;
    } rows[] = {
        {0, 7, {u"aa", u"BB\r", u"cc"}},
        {1, 3, {u"a", u"B"}},
        {3, 6, {u"B\r", u"c"}},
        {4, 4, {}},
    };
    const ATE::IStory story = storyOf(0);
    for (const auto& row : rows)
        EXPECT_EQ(texts(story.GetTextRange(row.start, row.end).GetTextRunsIterator()), row.runs) << row.start;
}

TEST_F(TextPiecesTest, WordsAreSeparatedByWhiteSpaceOfEveryWidth) {
    // No-break space, ideographic space, tab, two spaces, em space, CR, LF; a zero-width space
    // (U+200B) is no white space.
    open({hosttest::textFrame(u"one\u00A0two\u3000three\tfour  five\u2003six\rseven\neight a\u200Bb")});
    const ATE::IStory story = storyOf(0);
    EXPECT_EQ(texts(story.GetTextRange().GetWordsIterator()),
              (Texts{u"one", u"two", u"three", u"four", u"five", u"six", u"seven", u"eight", u"a\u200Bb"}));
    // Clipped to the range: "ne\u00A0tw".
    EXPECT_EQ(texts(story.GetTextRange(1, 6).GetWordsIterator()), (Texts{u"ne", u"tw"}));
    EXPECT_EQ(texts(story.GetTextRange(3, 4).GetWordsIterator()), Texts{});
}

TEST_F(TextPiecesTest, ParagraphsAreTheWholeParagraphsTheRangeTouches) {
    open({hosttest::textFrame(u"ab\rcd\ref"), hosttest::textFrame(u""), hosttest::textFrame(u"ab\r")});
    const struct {
        std::size_t frame;
        int start, end;
        Texts paragraphs;
    } rows[] = {
        {0, 4, 4, {u"cd\r"}},                   // a caret: the paragraph holding it
        {0, 3, 3, {u"cd\r"}},                   // a caret at a paragraph's start
        {0, 1, 4, {u"ab\r", u"cd\r"}},
        {0, 0, 3, {u"ab\r"}},                   // ending where the next one starts
        {0, 7, 8, {u"ef"}},                     // the last lacks its CR
        {0, 0, 8, {u"ab\r", u"cd\r", u"ef"}},
        {1, 0, 0, {u""}},                       // an empty story: one empty paragraph
        {2, 3, 3, {u""}},                       // after a final CR: the empty last paragraph
    };
    for (const auto& row : rows)
        EXPECT_EQ(paragraphs(storyOf(row.frame).GetTextRange(row.start, row.end)), row.paragraphs)
            << row.frame << " [" << row.start << ", " << row.end << ")";
}

TEST_F(TextPiecesTest, IteratorsAreSnapshotsOfWhenTheyWereMade) {
    open({hosttest::textFrame(u"one two")});
    ATE::ITextRange whole = rangeOf(0);
    ATE::IWordsIterator words = whole.GetWordsIterator();
    whole.InsertAfter(hosttest::units(u" three").data());
    Texts found;
    for (; words.IsNotDone(); words.Next()) found.push_back(contents(words.Item()));
    EXPECT_EQ(found, (Texts{u"one", u"two"}));
    try {
        words.Next();
        ADD_FAILURE() << "Next went past the end";
    } catch (const ATE::Exception& e) {
        EXPECT_EQ(e.error, ATE::kOutOfRange);
    }
}

}  // namespace
