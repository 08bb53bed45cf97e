// Transforming art: points, frames, boxes and stroke widths.
#include "art_transform.h"

#include <algorithm>

#include <sdk/ai_transform_art.h>

#include "art_bounds.h"

namespace aihost {

namespace {

// m followed by n.
AIRealMatrix concat(const AIRealMatrix& m, const AIRealMatrix& n) {
    // Composes m followed by n. With m a scale by 2 and n a shift of tx 5, the result has a=2 and
    // tx=5, so (1,0) goes to 7, the same as scaling to 2 and then shifting.
    return {m.a * n.a + m.b * n.c,          m.a * n.b + m.b * n.d,          m.c * n.a + m.d * n.c,
            m.c * n.b + m.d * n.d,          m.tx * n.a + m.ty * n.c + n.tx, m.tx * n.b + m.ty * n.d + n.ty};
}

void move(ArtProperties& p, const AIRealMatrix& m) {
    for (Anchor& anchor : p.anchors) {
        anchor.point = transformPoint(&m, anchor.point);
        anchor.in = transformPoint(&m, anchor.in);
        anchor.out = transformPoint(&m, anchor.out);
    }
    if (p.type == ArtType::TextFrame) {
        p.frame.anchor = transformPoint(&m, p.frame.anchor);
        // The frame's matrix takes m after what it already holds, and its anchor is moved as well.
        p.frame.matrix = concat(p.frame.matrix, m);
    }
    if (p.type == ArtType::Placed || p.type == ArtType::Raster) {
        const AIRealPoint a = transformPoint(&m, {p.bounds.left, p.bounds.top});
        const AIRealPoint b = transformPoint(&m, {p.bounds.right, p.bounds.bottom});
        const AIRealPoint c = transformPoint(&m, {p.bounds.left, p.bounds.bottom});
        const AIRealPoint d = transformPoint(&m, {p.bounds.right, p.bounds.top});
        // The four mapped corners give a new axis-aligned box, y up. A rotation therefore widens
        // the bounds, and the angle itself is not kept.
        p.bounds = {std::min({a.h, b.h, c.h, d.h}), std::max({a.v, b.v, c.v, d.v}), std::max({a.h, b.h, c.h, d.h}),
                    std::min({a.v, b.v, c.v, d.v})};
    }
}

}  // namespace

void transformArt(Artwork& artwork, AIArtHandle handle, const AIRealMatrix& matrix, AIReal lineScale, ASInt32 flags) {
    HostArt& art = *artwork.findArt(handle);
    if (flags & kTransformObjects) move(art.properties, matrix);
    // Stroke scaling applies only to paths and is independent of kTransformObjects, so lines can
    // be scaled without moving any art.
    if ((flags & kScaleLines) && art.properties.type == ArtType::Path) art.properties.style.strokeWidth *= lineScale;
    // Children get the same matrix and flags, so a container's whole subtree moves together.
    for (const AIArtHandle child : art.children) transformArt(artwork, child, matrix, lineScale, flags);
}

}  // namespace aihost
