// The current document as the tag code reads it, the art type masks it asks for and the
// host's types of art.
#pragma once

#include <cstdint>

#include "core/Illustrator.h"
#include "core/document/CurrentDocument.h"

namespace tag {

inline constexpr std::int32_t kPathMask = 2;
inline constexpr std::int32_t kPlacedMask = 8;
inline constexpr std::int32_t kTextFrameMask = 128;
// The host's art types the tag code makes or tells apart.
inline constexpr std::int16_t kHostGroupArt = 1;
inline constexpr std::int16_t kHostPathArt = 2;
inline constexpr std::int16_t kHostPlacedArt = 7;
inline constexpr std::int16_t kHostTextFrameArt = 12;

// Null while no document is open.
inline const zel::core::CurrentDocument* currentDocument() {
    return zel::core::Illustrator::instance()->currentDocument();
}

}  // namespace tag
