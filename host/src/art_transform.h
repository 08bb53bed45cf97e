// Transforming live art by a matrix, as "AI Transform Art Suite" TransformArt does.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>

#include <aihost/artwork.h>

namespace aihost {

// With flag 1 the matrix moves path anchors and controls, text frame anchors (and is
// appended to their matrices) and the corners of placed and raster bounds (which become
// the box around them); with 0x10 stroke widths are multiplied by lineScale. Art that
// holds art passes both to everything it holds.
void transformArt(Artwork& artwork, AIArtHandle art, const AIRealMatrix& matrix, AIReal lineScale, ASInt32 flags);

}  // namespace aihost
