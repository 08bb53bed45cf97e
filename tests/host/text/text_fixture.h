// A document of text frames for the text engine's tests, the frames' ranges through the
// wrapper classes, and every text-engine suite the wrappers call.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sdk/ai_text_frame.h>
#include <sdk/ate_wrappers.h>

#include <aihost/application.h>
#include <aihost/text_engine.h>

namespace hosttest {

// A text frame whose characters carry no features.
aihost::ArtSpec textFrame(const std::u16string& text, aihost::FrameKind kind = aihost::FrameKind::Point,
                          int capacity = 0, std::string chain = {}, int link = 0);

// The text of a range or a range set, read through the wrappers.
std::u16string contents(const ATE::ITextRange& range);
std::u16string contents(const ATE::ITextRanges& ranges);
// A zero-ended text for the wrappers' insertions.
std::vector<ASUnicode> units(const std::u16string& text);

class TextFixture : public ::testing::Test {
protected:
    TextFixture();
    ~TextFixture() override;
    void TearDown() override;

    // A document whose first layer holds the frames, frontmost first.
    void open(std::vector<aihost::ArtSpec> frames);
    AIArtHandle frameArt(std::size_t index);
    // The frame's whole range, overflow included.
    ATE::ITextRange rangeOf(std::size_t frame);
    ATE::IStory storyOf(std::size_t frame) { return rangeOf(frame).GetStory(); }
    // The host's records of a story's characters.
    const aihost::StoryText& storyText(const ATE::IStory& story);
    std::int64_t references(std::string_view kind) { return app.ledger().count("ATE " + std::string(kind)); }

    aihost::Application app;
    AIDocumentHandle doc = nullptr;
    AITextFrameSuite* frameSuite = nullptr;
};

}  // namespace hosttest
