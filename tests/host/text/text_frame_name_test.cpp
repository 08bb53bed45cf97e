// The default name of a text frame: the first 40 characters of its story's text, read through
// "AI Art Suite"'s GetArtName.
#include <gtest/gtest.h>

#include <string>

#include <sdk/ai_art.h>

#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "host/test_support.h"
#include "text_fixture.h"

namespace {

using namespace aihost;
using hosttest::textFrame;

class TextFrameNameTest : public hosttest::TextFixture {
protected:
    // The name the art suite gives a frame, and whether it is a default.
    std::pair<std::string, ASBoolean> nameOf(std::size_t frame) {
        UnicodeStrings& strings = UnicodeStrings::of(app);
        const AIUnicodeStringRef out = strings.createUtf8("");
        ASBoolean isDefault = 7;
        EXPECT_EQ(art.GetArtName(frameArt(frame), out, &isDefault), kNoErr);
        const std::string name = utf::encodeUtf8(strings.find(out)->text);
        strings.destroy(out);
        return {name, isDefault};
    }
    const AIArtSuite& art = hosttest::suiteTable<AIArtSuite>(kAIArtSuite, kAIArtSuiteVersion);
};

TEST_F(TextFrameNameTest, AnUnnamedFrameShowsTheStartOfItsStory) {
    const std::u16string forty = u"Plaqet Save Date: 2024-05-01 12:00 CEST!";
    ASSERT_EQ(forty.size(), 40u);
    // 39 letters, then a character outside the basic plane: two units, one character.
    const std::u16string pair = std::u16string(39, u'a') + u"\U0001F600" + u"tail";
    open({textFrame(u"Logo proof\rSecond round"), textFrame(forty + u" and more"), textFrame(pair),
          textFrame(u""), textFrame(u"abcdef", FrameKind::Area, 2, "c", 0), textFrame(u"", FrameKind::Area, 2, "c", 1)});
    const struct {
        std::size_t frame;
        std::string name;
    } rows[] = {
        {0, "Logo proof\rSecond round"},                        // shorter: the whole text, paragraphs and all
        {1, utf::utf16ToUtf8(forty)},                            // cut after 40 characters
        {2, std::string(39, 'a') + "\xF0\x9F\x98\x80"},          // the pair counts once and is kept whole
        {3, "<Text Frame>"},                                     // an empty story: the type
        {4, "abcdef"},                                           // the story, not only what the frame shows
        {5, "abcdef"},                                           // a later frame of the chain: its story's text
    };
    for (const auto& row : rows) {
        const auto [name, isDefault] = nameOf(row.frame);
        EXPECT_EQ(name, row.name) << row.frame;
        EXPECT_EQ(isDefault, 1) << row.frame;
    }
}

TEST_F(TextFrameNameTest, ANamedFrameKeepsItsNameAndTheDefaultFollowsEdits) {
    ArtSpec named = textFrame(u"text");
    named.properties.storedName = "Plaqet_Save_Date";
    open({named, textFrame(u"before")});
    EXPECT_EQ(nameOf(0), (std::pair<std::string, ASBoolean>{"Plaqet Save Date", 0}));
    ATE::ITextRange range = rangeOf(1);
    range.Remove();
    EXPECT_EQ(nameOf(1).first, "<Text Frame>");
    range.InsertAfter(hosttest::units(u"after").data());
    EXPECT_EQ(nameOf(1).first, "after");
}

}  // namespace
