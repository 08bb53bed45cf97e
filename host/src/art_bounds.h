// The bounds of live art, as "AI Art Suite" GetArtTransformBounds answers them.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>

#include <aihost/artwork.h>

namespace aihost {

// The size of the box an area frame, or a frame of a chain, stands for (only a point frame
// of its own story is laid out): its lower left corner at the frame's anchor.
constexpr AIReal kTextFrameBoxWidth = 100;
constexpr AIReal kTextFrameBoxHeight = 20;

// Maps a point through a matrix (null: unchanged).
AIRealPoint transformPoint(const AIRealMatrix* matrix, AIRealPoint point);

// The box of a text frame before any transform: its laid-out text, or the fixed box.
AIRealRect textFrameBox(const TextFrame& frame);

// The bounds (y up: top above bottom) of the art after the matrix (null: none): exact
// Bézier extrema of paths, widened by half the stroke width unless flags hold 0x40;
// boxes of placed, raster and symbol instance art and of text frames; the union of the art a container
// holds, without hidden art when flags hold 0x2. Art without geometry (mesh,
// foreign, legacy text, an empty group) has the empty rectangle 0, 0, 0, 0.
AIRealRect artBounds(Artwork& artwork, AIArtHandle art, const AIRealMatrix* matrix, ASInt32 flags);

}  // namespace aihost
