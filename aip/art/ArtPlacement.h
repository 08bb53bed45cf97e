// Where new, duplicated and reordered art goes: the placement rules shared by creation,
// duplication and reordering.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>

#include <cstdint>
#include <functional>

namespace zel::aip {

class Art;

// Calls the host with the final (order, prep art) pair while the layer whose group art is
// the prep art is still alive; true when the call ran and succeeded. False without a call
// when the rules need a new layer and the document gives none (or one without group art).
bool placeArt(std::int16_t order, const Art* prep, const std::function<bool(ASInt16, AIArtHandle)>& hostCall);

}  // namespace zel::aip
