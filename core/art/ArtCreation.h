// New art in the current document: a rectangle with a path style, and point text. Each
// returns a new handle the caller owns (and deletes), or null when nothing was made. A
// null or empty prep art places the art by the host's default rules.
#pragma once
#include <cstdint>
#include <string>

namespace zel::core {

class Art;
class ArtboardPoint;
class ArtboardRect;
class ArtColor;
class PathStyle;

Art* newRectArt(const ArtboardRect& rect, const PathStyle& style, const Art* prep);

// Text in the font of that name (the host's default font when none has it) at `size`
// points, with the paragraph justification code (100 left ...), filled in the colour, its
// bounds' top-left corner on the point. Errors of the host's text engine arrive as
// ATE::Exception, and no art is left behind then.
Art* newPointTextArt(const std::string& text, const ArtboardPoint& point, const std::string& fontName, double size,
                     std::int32_t justification, const ArtColor& fill, const Art* prep);

}  // namespace zel::core
