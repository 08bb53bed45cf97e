// New art in the current document: rectangles with a path style, and point text with a
// font, size, justification and fill colour. The new art object goes to the caller's
// out-parameter, which is left untouched when nothing was made.
#pragma once
#include <sdk/ai_path_style.h>

#include <cstdint>
#include <string>

namespace zel::aip {

class Art;
class ArtboardPoint;
class ArtboardRect;
class ArtColor;

// Placed above the prep art, or where a temporary path art would go without one (on top
// of the topmost unlocked, visible layer); the style is applied when given.
void newRectArt(const ArtboardRect& rect, const AIPathStyle* style, const Art* prep, Art** out);

// Placed inside the prep art on top, or above all art without one, with the top-left
// corner of its bounds on the point. Line breaks become paragraph breaks; the size is
// divided by the document scale and kept within 0.1 to 1296 pt; a font name no host font
// has gives the default font (and without that the text keeps the host's default).
// A host refusal after the frame was made disposes of the frame again; errors of the
// text engine's wrappers (ATE::Exception) reach the caller after that.
void newPointTextArt(const std::string& text, const ArtboardPoint& point, const std::string& fontName, double size,
                     std::int32_t hostJustification, const ArtColor& fill, const Art* prep, Art** out);

}  // namespace zel::aip
