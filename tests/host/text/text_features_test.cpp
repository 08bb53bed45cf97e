// The features of inserted text (host decision 2): from the character before the insertion
// point, at 0 from the one after; a story emptied and refilled keeps its first character's;
// paragraph features from the paragraph the text goes into, so a split paragraph keeps
// them in both parts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "text_fixture.h"

namespace {

using namespace aihost;
using hosttest::contents;
using hosttest::units;

TextFeatures record(const char* value) { return TextFeatures{{{1, value}}}; }

// "ab\rcd": a and b in paragraph P1, c and d in P2; each character its own features, the CR
// those of the b before it.
ArtSpec twoParagraphs() {
    ArtSpec frame = hosttest::textFrame(u"ab\rcd");
    const char* own[] = {"a", "b", "b", "c", "d"};
    for (std::size_t i = 0; i < 5; ++i) {
        TextCharacter& c = frame.properties.frame.story.characters[i];
        c.change([&](TextLook& look) {
            look.features = record(own[i]);
            look.paragraph = record(i < 3 ? "P1" : "P2");
        });
        c.kernType = 2;
        c.kernValue = 50;
    }
    return frame;
}

class TextFeaturesTest : public hosttest::TextFixture {
protected:
    // Runs a check on the story of a fresh "ab\rcd" document, closed afterwards with nothing
    // of it held.
    void onTwoParagraphs(const std::function<void(ATE::IStory)>& check) {
        open({twoParagraphs()});
        check(storyOf(0));
        app.closeDocument(doc);
        EXPECT_TRUE(app.referencesDroppedAtClose().empty());
    }
};

TEST_F(TextFeaturesTest, InsertedTextTakesTheFeaturesAroundTheInsertionPoint) {
    const struct {
        const char* what;
        int at;
        std::u16string inserted;
        const char* features;   // of every inserted character
        const char* paragraph;  // of every inserted character
        std::u16string after;
    } rows[] = {
        {"at 0: the character after", 0, u"X", "a", "P1", u"Xab\rcd"},
        {"inside a paragraph: the character before", 1, u"X", "a", "P1", u"aXb\rcd"},
        {"before a paragraph end", 2, u"X", "b", "P1", u"abX\rcd"},
        {"at a paragraph's start: joins that paragraph", 3, u"X", "b", "P2", u"ab\rXcd"},
        {"at the story's end", 5, u"X", "d", "P2", u"ab\rcdX"},
        {"a new paragraph splitting P1", 1, u"X\rY", "a", "P1", u"aX\rYb\rcd"},
        {"a new paragraph at P2's start", 3, u"X\r", "b", "P2", u"ab\rX\rcd"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        onTwoParagraphs([&](const ATE::IStory& story) {
            story.GetTextRange(row.at, row.at).InsertAfter(units(row.inserted).data());
            EXPECT_EQ(contents(story.GetTextRange()), row.after);
            const StoryText& text = storyText(story);
            for (std::size_t i = 0; i < row.inserted.size(); ++i) {
                const TextCharacter& c = text.characters[static_cast<std::size_t>(row.at) + i];
                EXPECT_EQ(c.look().features, record(row.features)) << i;
                EXPECT_EQ(c.look().paragraph, record(row.paragraph)) << i;
                EXPECT_EQ(c.kernType, 0) << i;
                EXPECT_EQ(c.kernValue, 0) << i;
            }
            // Every paragraph still has one set of paragraph features.
            for (ATE::IParagraphsIterator it = story.GetParagraphsIterator(); it.IsNotDone(); it.Next()) {
                const ATE::ITextRange paragraph = it.Item().GetTextRange();
                for (ASInt32 i = paragraph.GetStart(); i < paragraph.GetEnd(); ++i)
                    EXPECT_EQ(text.characters[static_cast<std::size_t>(i)].look().paragraph,
                              text.characters[static_cast<std::size_t>(paragraph.GetStart())].look().paragraph)
                        << "paragraph from " << paragraph.GetStart() << ", unit " << i;
            }
        });
    }
}

TEST_F(TextFeaturesTest, AnEmptiedStoryRefillsWithItsLastRemovedFirstCharacter) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> removals;  // in order
        const char* features;
    } rows[] = {
        {"removed whole", {{0, 5}}, "a"},
        {"the end first, then the rest", {{2, 5}, {0, 2}}, "a"},
        {"the start first, then the rest", {{0, 3}, {0, 2}}, "c"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        onTwoParagraphs([&](const ATE::IStory& story) {
            for (const auto& [start, end] : row.removals) story.GetTextRange(start, end).Remove();
            ASSERT_EQ(story.GetSize(), 0);
            story.GetTextRange().InsertAfter(units(u"new").data());
            for (const TextCharacter& c : storyText(story).characters) {
                EXPECT_EQ(c.look().features, record(row.features));
                EXPECT_EQ(c.kernType, 0);
            }
        });
    }
}

TEST_F(TextFeaturesTest, TextInsertedFromARangeKeepsItsOwnRecords) {
    ArtSpec source = hosttest::textFrame(u"zz");
    for (TextCharacter& c : source.properties.frame.story.characters) c = TextCharacter(TextLook{record("z"), {}, "", ""});
    open({twoParagraphs(), source});
    ATE::ITextRange at = storyOf(0).GetTextRange(1, 1);
    at.InsertAfter(rangeOf(1));
    const StoryText& text = storyText(storyOf(0));
    EXPECT_EQ(contents(rangeOf(0)), u"azzb\rcd");
    EXPECT_EQ(text.characters[1].look().features, record("z"));
    EXPECT_EQ(text.characters[2].look().features, record("z"));
    EXPECT_EQ(text.characters[3].look().features, record("b"));
}

}  // namespace
