// Chains of text frames held as values; see aihost/text_frames.h.
#include <aihost/text_frames.h>

#include <algorithm>
#include <map>

namespace aihost {

// Every kind other than Area is named "point"; frameKindNamed below reads both names back.
std::string_view frameKindName(FrameKind kind) { return kind == FrameKind::Area ? "area" : "point"; }

// Only the two exact lowercase names are recognised; any other spelling gives nullopt, so the
// caller decides how to reject it.
std::optional<FrameKind> frameKindNamed(std::string_view name) {
    if (name == "point") return FrameKind::Point;
    if (name == "area") return FrameKind::Area;
    return std::nullopt;
}

// Splits [0, total) into consecutive [start, end) shares, one per frame in chain order. A point
// frame takes all that is left, and an area frame takes at most its capacity, with a negative
// capacity counting as 0 and the end clamped to total. Example: total 10 with areas of capacity 4
// and 3 gives [0,4) and [4,7). With includeOverflow the last share becomes [4,10). After a point
// frame, later frames get empty [total,total) shares.
std::vector<FrameShare> frameShares(const std::vector<const TextFrame*>& chain, std::int32_t total,
                                    bool includeOverflow) {
    std::vector<FrameShare> shares;
    std::int32_t start = 0;
    for (const TextFrame* frame : chain) {
        std::int32_t end = total;
        // Widened so that a capacity near the largest int cannot overflow.
        if (frame->kind == FrameKind::Area)
            end = static_cast<std::int32_t>(std::min<std::int64_t>(total, std::int64_t{start} + std::max(0, frame->capacity)));
        shares.push_back({start, end});
        start = end;
    }
    // Only with includeOverflow does the last frame also hold the text that no frame's capacity
    // reached. An empty chain returns no shares.
    if (includeOverflow && !shares.empty()) shares.back().end = total;
    return shares;
}

namespace {

// Walks the art depth first, recording a text frame before the art nested in it. The stored
// pointers point into list, so the document must outlive the results.
void collectArt(const std::vector<ArtSpec>& list, std::vector<PlacedFrame>& found) {
    for (const ArtSpec& art : list) {
        if (art.properties.type == ArtType::TextFrame) found.push_back({&art});
        collectArt(art.art, found);
    }
}

// A layer's sublayers are walked before the layer's own art. This order decides the order in which
// frames are found and so the order of equal links.
void collectLayers(const std::vector<LayerSpec>& layers, std::vector<PlacedFrame>& found) {
    for (const LayerSpec& layer : layers) {
        collectLayers(layer.sublayers, found);
        collectArt(layer.art, found);
    }
}

}  // namespace

// Frames with an empty chain name each form a story alone. Frames sharing a chain name form one
// story, placed at the index where its first frame was found. Each story is then stably sorted by
// link, so frames with equal links keep the order in which they were found.
std::vector<std::vector<PlacedFrame>> storiesOf(const DocumentSpec& document) {
    std::vector<PlacedFrame> frames;
    collectLayers(document.layers, frames);
    std::vector<std::vector<PlacedFrame>> stories;
    std::map<std::string, std::size_t> storyOfChain;
    for (const PlacedFrame& frame : frames) {
        const std::string& chain = frame.art->properties.frame.chain;
        if (chain.empty()) {
            stories.push_back({frame});
            continue;
        }
        // emplace leaves an existing entry untouched. added is true only for a chain's first
        // frame, which reserves the next story slot.
        const auto [it, added] = storyOfChain.emplace(chain, stories.size());
        if (added) stories.emplace_back();
        stories[it->second].push_back(frame);
    }
    for (std::vector<PlacedFrame>& story : stories)
        std::stable_sort(story.begin(), story.end(), [](const PlacedFrame& a, const PlacedFrame& b) {
            return a.art->properties.frame.link < b.art->properties.frame.link;
        });
    return stories;
}

// Each story's text comes from its first frame after the link sort and is split with frameShares
// without overflow. Text past the last area frame's capacity is therefore shown by no frame.
// Example: 10 units in area frames of capacity 4 and 3 show 4 and 3 units, and 3 units go unshown.
// Stories are never empty, so front() is always valid.
std::vector<ShownText> shownTexts(const DocumentSpec& document) {
    std::vector<ShownText> shown;
    for (const std::vector<PlacedFrame>& story : storiesOf(document)) {
        const std::u16string& text = story.front().art->properties.frame.story.text;
        std::vector<const TextFrame*> chain;
        for (const PlacedFrame& frame : story) chain.push_back(&frame.art->properties.frame);
        const std::vector<FrameShare> shares = frameShares(chain, static_cast<std::int32_t>(text.size()), false);
        for (std::size_t i = 0; i < story.size(); ++i)
            shown.push_back({story[i].art, text.substr(static_cast<std::size_t>(shares[i].start),
                                                       static_cast<std::size_t>(shares[i].end - shares[i].start))});
    }
    return shown;
}

}  // namespace aihost
