// The public paragraph: handed out by ranges, range sets, stories and story sets in text
// order; its length, text with the caller's line end, words, story and range; an empty
// handle. Every test ends with no text-engine reference held.
#include <memory>
#include <string>
#include <vector>

#include "aip/text/TextPara.h"
#include "aip/text/text_fixture.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/text/TextPara.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextWord.h"

namespace {

using zel::core::TextPara;

class TextParaTest : public TextTest {
protected:
    std::unique_ptr<zel::core::TextRange> rangeOf(AIArtHandle art) {
        zel::core::Art handle(art);
        return std::unique_ptr<zel::core::TextRange>(handle.textArt()->textRange());
    }
};

TEST_F(TextParaTest, ParagraphsInTextOrderWithTheirTextLengthAndWords) {
    const auto art = openWith({textFrame(u"ab\r\ncd\r\rlast word")});
    auto range = rangeOf(art[0]);
    // The host ends a paragraph at its CR: the LF after "ab\r" opens the second one.
    const auto paragraphs = range->paragraphs();
    ASSERT_EQ(paragraphs.size(), 4u);
    const struct {
        std::int32_t length;
        std::string lf;
        std::string none;
        std::size_t words;
    } rows[] = {{3, "ab\n", "ab", 1}, {4, "\ncd\n", "\ncd", 1}, {1, "\n", "", 0}, {9, "last word", "last word", 2}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(paragraphs[i]->length(), rows[i].length);
        EXPECT_EQ(paragraphs[i]->contents("\n"), rows[i].lf);
        EXPECT_EQ(paragraphs[i]->contents(""), rows[i].none);
        EXPECT_EQ(paragraphs[i]->words().size(), rows[i].words);
    }
    auto story = paragraphs[0]->story();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->paragraphs().size(), 4u);
    auto own = paragraphs[3]->textRange();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->contents("\n"), "last word");
    auto ranges = paragraphs[3]->textRanges();
    ASSERT_NE(ranges, nullptr);
    EXPECT_EQ(ranges->size(), 1);
    EXPECT_EQ(ranges->paragraphs().size(), 1u);
}

TEST_F(TextParaTest, TheParagraphOfAnEmptyStoryAndAnEmptyHandle) {
    const auto art = openWith({textFrame(u"")});
    const auto paragraphs = rangeOf(art[0])->paragraphs();
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0]->length(), 0);
    EXPECT_EQ(paragraphs[0]->contents("\n"), "");

    TextPara empty(nullptr);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.length(), -1);
    EXPECT_EQ(empty.story(), nullptr);
    EXPECT_EQ(empty.textRange(), nullptr);
    EXPECT_TRUE(empty.words().empty());
    EXPECT_EQ(empty.contents("\n"), "");
    EXPECT_EQ(empty.ateParagraph(), nullptr);
    EXPECT_TRUE(empty == TextPara(nullptr));
}

}  // namespace
