// The layer tree of the open documents as "AI Layer Suite" edits it: lists of siblings,
// new and deleted layers, a sublayer made a group, the walk in preorder, and which layers
// and art are locked. See host/HOST.md, "AI Layer Suite".
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <sdk/ai_handles.h>

#include <aihost/application.h>
#include <aihost/documents.h>

namespace aihost::layers {

// User attribute bits of art.
constexpr std::uint32_t kSelected = 1;
constexpr std::uint32_t kLocked = 2;
constexpr std::uint32_t kHidden = 4;
constexpr std::uint32_t kFullySelected = 8;

// The list a live layer stands in: its document's top-level layers or its parent's sublayers.
std::vector<AILayerHandle>& siblings(Documents& documents, AILayerHandle layer);

// Locked: the layer or a layer it is inside is not editable, or its layer group is locked.
bool locked(Documents& documents, AILayerHandle layer);
// Hidden: the layer or a layer it is inside is not visible.
bool hidden(Documents& documents, AILayerHandle layer);
// Locked art: the art or a group it is in has the locked bit, or its layer is locked.
bool artLocked(Documents& documents, AIArtHandle art);

// A new layer titled "Layer <n>" placed by a paint order relative to a layer (null: the
// top level of the current document); it becomes the current layer and the document is
// modified. An error code when it cannot be placed.
AIErr insert(Application& app, AILayerHandle relative, std::int16_t paintOrder, AILayerHandle& made);
// Deletes a layer with everything in it.
AIErr remove(Application& app, AILayerHandle layer);
// Turns a sublayer without sublayers into a group of its parent layer's art.
AIErr toGroup(Application& app, AILayerHandle layer, AIArtHandle& group);
// The next layer of a preorder walk over the document's layers, or null at the end.
AILayerHandle nextPreorder(Documents& documents, AILayerHandle layer);

// Calls `visit` for every art of the layer's tree (its sublayers' art included) that is
// not a layer group.
void forEachArt(Documents& documents, AILayerHandle layer, const std::function<void(HostArt&)>& visit);

}  // namespace aihost::layers
