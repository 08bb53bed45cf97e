// Which text each text frame shows (host decision 6 of the text engine), over frames held as
// values: the text engine uses it over a live document, the document file reader to check
// chains, the renderer to draw each frame's part of its story.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <aihost/application.h>
#include <aihost/art.h>

namespace aihost {

// "point", "area": a frame kind as document files name it.
std::string_view frameKindName(FrameKind kind);
std::optional<FrameKind> frameKindNamed(std::string_view name);

// [start, end) of a story, in code units.
struct FrameShare {
    std::int32_t start = 0;
    std::int32_t end = 0;
    bool operator==(const FrameShare&) const = default;
};

// What each frame of a chain (in chain order) shows of a story of `total` units: a point frame
// the rest, an area frame up to its capacity; with includeOverflow the last frame also holds
// what flows past it.
std::vector<FrameShare> frameShares(const std::vector<const TextFrame*>& chain, std::int32_t total,
                                    bool includeOverflow);

// A text frame of a document held as values.
struct PlacedFrame {
    const ArtSpec* art = nullptr;
};

// The stories of a document held as values, each its frames in chain order: by link, then by
// their place in the document (layers from the first, a layer's sublayers before its own art,
// art depth first, frontmost first). A frame without a chain is a story of its own. A story's
// text is its first frame's.
std::vector<std::vector<PlacedFrame>> storiesOf(const DocumentSpec& document);

// The text every text frame of a document shows, in the order of storiesOf, frame by frame.
struct ShownText {
    const ArtSpec* art = nullptr;
    std::u16string text;
};
std::vector<ShownText> shownTexts(const DocumentSpec& document);

}  // namespace aihost
