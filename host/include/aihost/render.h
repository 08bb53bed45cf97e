// A picture of a document drawn with cairo: its artboard white (the pasteboard around it
// grey where art lies beyond it), the visible layers back to front, paths as they are
// styled, placed and raster art as boxes, text frames as boxes with their first line of
// text (see host/HOST.md, "Rendering").
#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include <aihost/application.h>

namespace aihost {

enum class PictureFormat { Png, Svg };

// The format a file's extension names (".png", ".svg"), or none.
std::optional<PictureFormat> pictureFormat(const std::string& path);

// A picture that cannot be drawn: a file name of no picture format, or a file that
// cannot be written.
class RenderError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// What a picture shows: the active artboard alone (as printed), or with the art beyond it
// on the pasteboard around it.
enum class RenderArea { Artboard, Pasteboard };

// Draws the document into the file at `path`, in the format its extension names.
void renderDocument(const DocumentSpec& document, const std::string& path, RenderArea area = RenderArea::Pasteboard);

}  // namespace aihost
