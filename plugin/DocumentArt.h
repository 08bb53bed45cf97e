// The current document as the tag code reads it, and the art type masks it asks for.
#pragma once

#include <cstdint>

#include "core/Illustrator.h"
#include "core/document/CurrentDocument.h"

namespace tag {

inline constexpr std::int32_t kPathMask = 2;
inline constexpr std::int32_t kPlacedMask = 8;
inline constexpr std::int32_t kTextFrameMask = 128;

// Null while no document is open.
inline const zel::core::CurrentDocument* currentDocument() {
    return zel::core::Illustrator::instance()->currentDocument();
}

}  // namespace tag
