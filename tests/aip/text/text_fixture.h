// Documents of text frames for the framework's text tests, and the check every one of them
// ends with: no text-engine reference left held by the plug-in.
#pragma once
#include <aihost/text_engine.h>

#include <cstdint>
#include <string>

#include "aip/art/document_art.h"

// A frame holding `text`: a point frame, or an area frame of `capacity` characters, linked
// as `link` in `chain` when a chain is named.
inline aihost::ArtSpec textFrame(const std::u16string& text, aihost::FrameKind kind = aihost::FrameKind::Point,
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

inline aihost::ArtSpec linkedFrame(const std::u16string& text, std::string chain, int link, int capacity) {
    return textFrame(text, aihost::FrameKind::Area, capacity, std::move(chain), link);
}

class TextTest : public DocumentArt {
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
};
