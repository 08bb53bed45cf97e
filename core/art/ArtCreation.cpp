/*
 * Creates rectangle and point-text art through the implementation layer. The core style,
 * justification and colour are converted to host forms first. The made art comes back wrapped in a
 * new handle the caller owns, or as null when nothing was made.
 */
#include "core/art/ArtCreation.h"

#include "aip/EnumConverters.h"
#include "aip/art/Art.h"
#include "aip/art/ArtCreation.h"
#include "aip/art/PathStyleToHost.h"
#include "aip/color/ArtColor.h"
#include "aip/geo/ArtboardPoint.h"
#include "aip/geo/ArtboardRect.h"
#include "core/art/Art.h"
#include "core/art/PathStyle.h"
#include "core/color/ArtColor.h"
#include "core/detail/Bridge.h"

namespace zel::core {

namespace {

// Without a prep art, null is passed and the host chooses where the art is placed.
const zel::aip::Art* prepImpl(const Art* prep) { return prep != nullptr ? prep->impl() : nullptr; }

// Null when creation made nothing. Otherwise the made art is wrapped as a new handle.
Art* wrapped(zel::aip::Art* made) {
    if (made == nullptr) return nullptr;
    return new Art(wrapArt(&made));
}

}  // namespace

Art* newRectArt(const ArtboardRect& rect, const PathStyle& style, const Art* prep) {
    const AIPathStyle hostStyle = zel::aip::corePathStyleToHost(style);
    zel::aip::Art* made = nullptr;
    zel::aip::newRectArt(*rect.impl(), &hostStyle, prepImpl(prep), &made);
    return wrapped(made);
}

Art* newPointTextArt(const std::string& text, const ArtboardPoint& point, const std::string& fontName, double size,
                     std::int32_t justification, const ArtColor& fill, const Art* prep) {
    // A colour without implementation is the none colour.
    const zel::aip::ArtColor none;
    const zel::aip::ArtColor& color = fill.impl() != nullptr ? *fill.impl() : none;
    zel::aip::Art* made = nullptr;
    zel::aip::newPointTextArt(text, *point.impl(), fontName, size, zel::aip::coreParaJustificationToHost(justification),
                              color, prepImpl(prep), &made);
    return wrapped(made);
}

}  // namespace zel::core
