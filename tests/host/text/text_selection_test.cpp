// Range sets, the text selection and the focus: a set's ranges stay live across edits, the
// selection is per story and a plain Select clears the document's other stories, the focus is
// per document.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "text_fixture.h"

namespace {

using namespace aihost;
using hosttest::contents;
using hosttest::textFrame;
using hosttest::units;

class TextSelectionTest : public hosttest::TextFixture {
protected:
    static void expectError(const std::function<void()>& call, ATE::ATEErr error, const char* what) {
        try {
            call();
            ADD_FAILURE() << what << ": no error";
        } catch (const ATE::Exception& e) {
            EXPECT_EQ(e.error, error) << what;
        }
    }
};

TEST_F(TextSelectionTest, ARangeSetHoldsLiveRangesInItsOrder) {
    open({textFrame(u"alpha beta"), textFrame(u"gamma")});
    ATE::ITextRanges set = ATE::ITextRanges::Initialize();
    set.Add(storyOf(0).GetTextRange(6, 10));
    set.Add(rangeOf(1));
    set.Add(storyOf(0).GetTextRange(0, 5));
    EXPECT_EQ(set.GetSize(), 3);
    EXPECT_EQ(contents(set), u"betagammaalpha");
    // An edit before a member moves it; one inside grows it.
    storyOf(0).GetTextRange(0, 0).InsertAfter(units(u">>").data());
    storyOf(0).GetTextRange(10, 10).InsertAfter(units(u"-").data());
    EXPECT_EQ(contents(set.Item(0)), u"be-ta");
    EXPECT_EQ(contents(set.Item(2)), u"alpha");  // at the insertion's start: moved, not grown
    set.ChangeCase(0);
    EXPECT_EQ(contents(rangeOf(0)), u">>ALPHA BE-TA");
    EXPECT_EQ(contents(rangeOf(1)), u"GAMMA");
    set.Remove(1);
    EXPECT_EQ(contents(set), u"BE-TAALPHA");
    expectError([&] { set.Item(2); }, ATE::kOutOfRange, "Item past the end");
    expectError([&] { set.Remove(-1); }, ATE::kOutOfRange, "Remove before the start");
    set.RemoveAll();
    EXPECT_EQ(set.GetSize(), 0);
}

TEST_F(TextSelectionTest, TheSelectionIsPerStoryAndFollowsEdits) {
    open({textFrame(u"first story"), textFrame(u"second")});
    const ATE::IStory first = storyOf(0), second = storyOf(1);
    first.GetTextRange(6, 11).Select();
    EXPECT_EQ(contents(first.GetTextSelection()), u"story");
    // A plain Select replaces the selection of every story of the document.
    second.GetTextRange(0, 3).Select();
    EXPECT_EQ(first.GetTextSelection().GetSize(), 0);
    EXPECT_EQ(contents(second.GetTextSelection()), u"sec");
    // Adding keeps it; the selection within a range is clipped to it.
    first.GetTextRange(0, 5).Select(true);
    EXPECT_EQ(contents(second.GetTextSelection()), u"sec");
    EXPECT_EQ(contents(first.GetTextRange(3, 8).GetTextSelection()), u"st");
    EXPECT_EQ(contents(first.GetStories().GetTextSelection()), u"firstsec");
    // The selection moves with the text.
    first.GetTextRange(0, 0).InsertAfter(units(u"the ").data());
    EXPECT_EQ(contents(first.GetTextSelection()), u"first");
    // DeSelect clears the stories of the set's ranges only.
    ATE::ITextRanges set = ATE::ITextRanges::Initialize();
    set.Add(first.GetTextRange(0, 1));
    set.DeSelect();
    EXPECT_EQ(first.GetTextSelection().GetSize(), 0);
    EXPECT_EQ(contents(second.GetTextSelection()), u"sec");
}

TEST_F(TextSelectionTest, TheFocusIsPerDocument) {
    open({textFrame(u"one"), textFrame(u"two")});
    const AIDocumentHandle firstDocument = doc;
    ATE::IStories stories = storyOf(0).GetStories();
    EXPECT_FALSE(stories.HasFocus());
    stories.SetFocus(storyOf(1));
    EXPECT_TRUE(stories.HasFocus());
    EXPECT_EQ(stories.GetFocus(), storyOf(1));
    open({textFrame(u"other")});
    ATE::IStories others = storyOf(0).GetStories();
    EXPECT_FALSE(others.HasFocus());
    // A story of another document cannot take this one's focus.
    expectError([&] { others.SetFocus(stories.Item(0)); }, ATE::kBadParameter, "a foreign story");
    EXPECT_TRUE(stories.HasFocus());
    stories.LoseFocus();
    EXPECT_FALSE(stories.HasFocus());
    EXPECT_NE(firstDocument, doc);
}

}  // namespace
