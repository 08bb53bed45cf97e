// What one refresh reads of the current document, in one walk of the host's: the text frames
// with names of their own and, when the refresh writes a spot colour list, the swatch
// squares' names (every named path) and the placed art, each in the host's order.
#pragma once

#include <optional>
#include <vector>

#include "core/HostHandles.h"
#include "plugin/PathNameIndex.h"
#include "plugin/TagPlugin.h"

namespace tag {

struct DocumentReading {
    std::vector<NamedArt> textFrames;
    // Kept up to date with the swatches the refresh makes, so a second list of the same
    // refresh finds them; absent when no list is written.
    std::optional<PathNameIndex> swatches;
    std::vector<zel::core::ArtHandle> placed;
};

}  // namespace tag
