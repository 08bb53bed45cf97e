// The host's text engine through the text engine's wrapper classes: live ranges across edits,
// bounds, story identity, frames and overflow, and the references the wrappers hold.
#include <gtest/gtest.h>

#include <string>

#include <aihost/documents.h>

#include "text_fixture.h"

namespace {

using namespace aihost;
using hosttest::contents;
using hosttest::textFrame;
using TextEngineTest = hosttest::TextFixture;

TEST_F(TextEngineTest, RemoveThenInsertAfterLeavesTheFrameRangeOnTheNewTextAndMovesOtherRanges) {
    open({textFrame(u"Hello\rWorld")});
    // rangeOf(0) covers the whole story, "Hello\rWorld", which is 11 units long.
    ATE::ITextRange whole = rangeOf(0);
    const ATE::IStory story = whole.GetStory();
    struct Live {
        const char* what;
        int start, end;          // before the edit
        int afterStart, afterEnd;  // after remove of [0, 11) and insertion of "Tag"
    };
    // Removal maps every position to 0; the insertion at 0 then shifts ranges collapsed there.
    const Live table[] = {{"inside", 2, 4, 3, 3}, {"at the end", 11, 11, 3, 3}, {"caret at 0", 0, 0, 3, 3}};
    std::vector<ATE::ITextRange> live;
    // The live ranges are created before the edit, so the engine must move them through both the
    // removal and the insertion.
    for (const Live& l : table) live.push_back(story.GetTextRange(l.start, l.end));

    // Remove empties the story and leaves the acting range collapsed at [0, 0).
    whole.Remove();
    EXPECT_EQ(whole.GetStart(), 0);
    EXPECT_EQ(whole.GetEnd(), 0);
    // InsertAfter takes a zero-terminated run of UTF-16 units, so the trailing 0 ends the text and
    // is not inserted.
    const std::vector<ASUnicode> tag{'T', 'a', 'g', 0};
    // Because it inserts after the acting range, the collapsed range grows to [0, 3) while the
    // other ranges collapsed at 0 shift to 3.
    whole.InsertAfter(tag.data());

    EXPECT_EQ(contents(whole), u"Tag");
    EXPECT_EQ(whole.GetStart(), 0);
    EXPECT_EQ(whole.GetEnd(), 3);
    for (std::size_t i = 0; i < live.size(); ++i) {
        SCOPED_TRACE(table[i].what);
        EXPECT_EQ(live[i].GetStart(), table[i].afterStart);
        EXPECT_EQ(live[i].GetEnd(), table[i].afterEnd);
    }
    // The edit marks the document as modified.
    EXPECT_TRUE(Documents::of(app).find(doc)->modified);
}

TEST_F(TextEngineTest, InsertionMovesLiveRangesAsDecisionOneLists) {
    open({textFrame(u"abcdef")});
    const ATE::IStory story = rangeOf(0).GetStory();
    ATE::ITextRange acting = story.GetTextRange(2, 3);
    struct Case {
        const char* what;
        int start, end, afterStart, afterEnd;
    };
    // Insertion of two units at 3 (after [2, 3)).
    const Case table[] = {{"after the point shifts", 4, 5, 6, 7},
                          {"strictly containing grows", 1, 5, 1, 7},
                          {"ending there does not grow", 0, 3, 0, 3},
                          {"collapsed there shifts", 3, 3, 5, 5},
                          {"starting there shifts", 3, 4, 5, 6},
                          {"before stays", 0, 1, 0, 1}};
    std::vector<ATE::ITextRange> live;
    for (const Case& c : table) live.push_back(story.GetTextRange(c.start, c.end));
    const std::vector<ASUnicode> xy{'X', 'Y', 0};
    // After inserting, the acting range spans its old unit and the two new ones: [2, 3) becomes
    // [2, 5).
    acting.InsertAfter(xy.data());
    EXPECT_EQ(acting.GetStart(), 2);
    EXPECT_EQ(acting.GetEnd(), 5);
    for (std::size_t i = 0; i < live.size(); ++i) {
        SCOPED_TRACE(table[i].what);
        EXPECT_EQ(live[i].GetStart(), table[i].afterStart);
        EXPECT_EQ(live[i].GetEnd(), table[i].afterEnd);
    }
    EXPECT_EQ(contents(story.GetTextRange()), u"abcXYdef");
}

TEST_F(TextEngineTest, BoundsOutsideTheStoryThrowAndMoveClamps) {
    open({textFrame(u"abcdef")});
    ATE::ITextRange range = rangeOf(0);
    // The story has 6 units, so [1, 3) is valid and each following pair is not.
    range.SetRange(1, 3);
    // The three pairs have a negative start, an end past 6, and an end before the start; each must
    // throw kOutOfRange.
    for (const auto& [start, end] : {std::pair{-1, 2}, {2, 7}, {3, 2}}) {
        try {
            range.SetRange(start, end);
            ADD_FAILURE() << start << ", " << end << " accepted";
        } catch (const ATE::Exception& e) {
            EXPECT_EQ(e.error, ATE::kOutOfRange);
        }
    }
    EXPECT_THROW(range.SetStart(4), ATE::Exception);  // after the end
    EXPECT_THROW(range.SetEnd(0), ATE::Exception);    // before the start
    EXPECT_EQ(range.Move(10), 3);                     // [1, 3) can go to [4, 6)
    // From [4, 6), a move of -10 stops at start 0, so it moves -4 and leaves [0, 2).
    EXPECT_EQ(range.Move(-10), -4);
    // Collapse(1) puts both ends at the old end, 2. Collapse(2) is not an accepted argument and
    // throws.
    range.Collapse(1);
    EXPECT_EQ(range.GetStart(), 2);
    EXPECT_EQ(range.GetEnd(), 2);
    EXPECT_THROW(range.Collapse(2), ATE::Exception);
}

TEST_F(TextEngineTest, ChangeCaseCoversLatinOne) {
    open({textFrame(u"h\u00e9llo w\u00d6rld. next")});
    ATE::ITextRange range = rangeOf(0);
    const std::pair<int, std::u16string> table[] = {{0, u"H\u00c9LLO W\u00d6RLD. NEXT"},
                                                    {1, u"h\u00e9llo w\u00f6rld. next"},
                                                    {2, u"H\u00e9llo W\u00f6rld. Next"},
                                                    {3, u"H\u00e9llo w\u00f6rld. Next"}};
    // The four changes are applied to the same range in turn. 0 upper-cases the Latin-1 letters
    // too, 1 lower-cases Ö, 2 capitalises each word, and 3 keeps a capital only at each sentence's
    // start, so W becomes w again.
    for (const auto& [type, expected] : table) {
        range.ChangeCase(type);
        EXPECT_EQ(contents(range), expected) << type;
    }
}

TEST_F(TextEngineTest, StoriesHaveOneHandleEachAndADuplicateIsAnother) {
    open({textFrame(u"one"), textFrame(u"two")});
    const ATE::IStory first = rangeOf(0).GetStory();
    const ATE::IStories set = first.GetStories();
    // The story collection holds both stories of the document, indexed from 0.
    EXPECT_EQ(set.GetSize(), 2);
    EXPECT_EQ(set.Item(0), first);
    EXPECT_EQ(set.Item(1).GetIndex(), 1);
    EXPECT_EQ(set.Item(1), rangeOf(1).GetStory());
    const ATE::IStory copy = first.Duplicate();
    // A duplicate is a separate story that is not equal to its source, even though its text is the
    // same.
    EXPECT_FALSE(copy == first);
    EXPECT_EQ(contents(copy.GetTextRange()), u"one");
    // With two stories, index 2 is out of range and throws instead of answering.
    EXPECT_THROW(set.Item(2), ATE::Exception);
}

TEST_F(TextEngineTest, AreaFramesHoldTheirCapacityAndTheRestOverflows) {
    // The two chained area frames have capacities 4 and 3 and share 10 units: "abcd", then "efg",
    // with "hij" left as overflow.
    open({textFrame(u"abcdefghij", FrameKind::Area, 4, "c", 0), textFrame(u"", FrameKind::Area, 3, "c", 1)});
    const ATE::IStory story = rangeOf(0).GetStory();
    ATE::TextFrameRef second = nullptr;
    // The frame suite hands out the second frame's reference directly, and the ITextFrame wrapper
    // takes it over.
    ASSERT_EQ(frameSuite->GetATETextFrame(frameArt(1), &second), kNoErr);
    const ATE::ITextFrame frame(second);
    EXPECT_EQ(contents(story.GetFrame(0).GetTextRange(false)), u"abcd");
    EXPECT_EQ(contents(frame.GetTextRange(false)), u"efg");
    EXPECT_EQ(contents(frame.GetTextRange(true)), u"efghij");
    // The story has only two frames, so index 2 throws.
    EXPECT_THROW(story.GetFrame(2), ATE::Exception);
    ATE::ITextFramesIterator frames = story.GetTextFramesIterator();
    int count = 0;
    for (; frames.IsNotDone(); frames.Next()) ++count;
    EXPECT_EQ(count, 2);
}

TEST_F(TextEngineTest, WrappersHoldOneReferenceEach) {
    open({textFrame(u"one two")});
    {
        ATE::ITextRange range = rangeOf(0);  // takes over the reference handed out
        // references counts the live TextRange references: the wrapper holds exactly one.
        EXPECT_EQ(references("TextRange"), 1);
        {
            // Copying a wrapper adds a reference, and the copy's destruction gives it back.
            const ATE::ITextRange copy = range;
            EXPECT_EQ(references("TextRange"), 2);
        }
        EXPECT_EQ(references("TextRange"), 1);
        ATE::IWordsIterator words = range.GetWordsIterator();
        std::vector<std::u16string> found;
        for (; words.IsNotDone(); words.Next()) found.push_back(contents(words.Item()));
        EXPECT_EQ(found, (std::vector<std::u16string>{u"one", u"two"}));
    }
    // After the scope, the range, its copy, the words iterator and each word's range have all been
    // released, so no reference remains anywhere.
    EXPECT_EQ(app.ledger().total(), 0);
    EXPECT_EQ(TextEngine::of(app).liveObjects(AteKind::TextRange), 0u);
}

TEST_F(TextEngineTest, DeadReferencesAnswerBadParameter) {
    open({textFrame(u"x")});
    ATE::TextRangeRef ref = nullptr;
    ASSERT_EQ(frameSuite->GetATETextRange(frameArt(0), &ref), kNoErr);
    // This release gives back the only reference, which leaves ref dead while the wrapper still
    // holds it.
    ASSERT_EQ(sATETextRange->Release(ref), ATE::kNoError);
    const ATE::ITextRange dead(ref);
    try {
        dead.GetSize();
        ADD_FAILURE() << "a dead range answered";
    } catch (const ATE::Exception& e) {
        EXPECT_EQ(e.error, ATE::kBadParameter);
    }
    // A second release of the dead reference returns kBadParameter.
    EXPECT_EQ(sATETextRange->Release(ref), ATE::kBadParameter);
}

TEST_F(TextEngineTest, ClosingTheDocumentDropsWhatIsStillHeld) {
    open({textFrame(u"x")});
    ATE::TextRangeRef ref = nullptr;
    ASSERT_EQ(frameSuite->GetATETextRange(frameArt(0), &ref), kNoErr);
    // The range reference is never released, so closing the document drops it and records it under
    // its kind.
    app.closeDocument(doc);
    ASSERT_EQ(app.referencesDroppedAtClose().size(), 1u);
    EXPECT_EQ(app.referencesDroppedAtClose()[0].kind, "ATE TextRange");
}

}  // namespace
