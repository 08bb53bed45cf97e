// Art bounds: exact curve extrema, stroke widths, boxes and unions.
#include "art_bounds.h"

#include <algorithm>
#include <array>
#include <optional>

#include <sdk/ai_art.h>

#include "bezier.h"
#include "text/text_layout.h"

namespace aihost {

namespace {

using Box = std::optional<AIRealRect>;

// An empty box takes the first rectangle whole, and later rectangles only widen it. With y up, top
// takes the max and bottom the min: {0,10,5,0} plus {3,12,8,-2} gives {0,12,8,-2}.
void include(Box& box, const AIRealRect& more) {
    if (!box) {
        box = more;
        return;
    }
    box->left = std::min(box->left, more.left);
    box->right = std::max(box->right, more.right);
    box->top = std::max(box->top, more.top);
    box->bottom = std::min(box->bottom, more.bottom);
}

void include(Box& box, AIRealPoint point) { include(box, AIRealRect{point.h, point.v, point.h, point.v}); }

// The transformed corners of a rectangle.
Box corners(const AIRealMatrix* matrix, const AIRealRect& rect) {
    Box box;
    // All four corners are mapped, because a rotation or shear can carry any corner to an extreme;
    // the two diagonal corners alone would miss it.
    for (const AIRealPoint corner : std::array<AIRealPoint, 4>{{{rect.left, rect.top},
                                                                {rect.right, rect.top},
                                                                {rect.left, rect.bottom},
                                                                {rect.right, rect.bottom}}})
        include(box, transformPoint(matrix, corner));
    return box;
}

Box pathBox(const ArtProperties& path, const AIRealMatrix* matrix, ASInt32 flags) {
    // The anchors are copied so the stored path stays as it was. The handles are mapped with the
    // points, so the extrema found are those of the transformed curve.
    std::vector<Anchor> anchors = path.anchors;
    for (Anchor& anchor : anchors) {
        anchor.point = transformPoint(matrix, anchor.point);
        anchor.in = transformPoint(matrix, anchor.in);
        anchor.out = transformPoint(matrix, anchor.out);
    }
    AIRealRect exact;
    // When pathBounds answers false, the path has no box, and a container's union leaves it out.
    if (!bezier::pathBounds(anchors, path.closed, exact)) return std::nullopt;
    if (path.style.stroke && !(flags & kNoStrokeBounds)) {
        // The stroke is added after the transform, using the stored width unscaled. For example, a
        // width of 4 pushes every side out by 2: top up, bottom down.
        const AIReal half = path.style.strokeWidth / 2;
        exact = {exact.left - half, exact.top + half, exact.right + half, exact.bottom - half};
    }
    return exact;
}

Box boxOf(Artwork& artwork, AIArtHandle handle, const AIRealMatrix* matrix, ASInt32 flags) {
    // The handle must name live art in this artwork; each child found here is read the same way.
    const HostArt& art = *artwork.findArt(handle);
    const ArtProperties& p = art.properties;
    switch (p.type) {
        case ArtType::Path:
            return pathBox(p, matrix, flags);
        case ArtType::Placed:
        case ArtType::Raster:
        case ArtType::SymbolInstance:
            return corners(matrix, p.bounds);
        case ArtType::TextFrame:
            return corners(matrix, textFrameBox(p.frame));
        case ArtType::Group:
        case ArtType::CompoundPath:
        case ArtType::PluginGroup: {
            Box box;
            for (const AIArtHandle child : art.children) {
                // Hidden children are skipped only when the flags ask for it. Nested containers
                // recurse with the same matrix, so all art goes through the one transform.
                if ((flags & kNoHiddenBounds) && (artwork.findArt(child)->properties.userAttributes & kArtHidden))
                    continue;
                // A child with no box (mesh, an empty group) is left out, not counted as the zero
                // rectangle.
                if (const Box inner = boxOf(artwork, child, matrix, flags)) include(box, *inner);
            }
            return box;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

AIRealRect textFrameBox(const TextFrame& frame) {
    // Only a point frame outside any chain is laid out. Glyphs are skipped because only the bounds
    // are used.
    if (frame.kind == FrameKind::Point && frame.chain.empty())
        return text_layout::layout(frame.anchor, frame.story.text, frame.story.characters, text_layout::Glyphs::Skipped)
            .bounds;
    // The fixed box sits above and to the right of the anchor: an anchor at (10,50) gives
    // {10,70,110,50}.
    return {frame.anchor.h, frame.anchor.v + kTextFrameBoxHeight, frame.anchor.h + kTextFrameBoxWidth, frame.anchor.v};
}

AIRealPoint transformPoint(const AIRealMatrix* m, AIRealPoint p) {
    if (!m) return p;
    // The affine map h' = a·h + c·v + tx, v' = b·h + d·v + ty. With a=2, d=1, tx=5 and the rest 0,
    // (3,4) maps to (11,4).
    return {m->a * p.h + m->c * p.v + m->tx, m->b * p.h + m->d * p.v + m->ty};
}

AIRealRect artBounds(Artwork& artwork, AIArtHandle art, const AIRealMatrix* matrix, ASInt32 flags) {
    return boxOf(artwork, art, matrix, flags).value_or(AIRealRect{0, 0, 0, 0});
}

}  // namespace aihost
