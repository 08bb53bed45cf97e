// A picture of a document drawn with cairo: its artboard white (the pasteboard around it
// grey where art lies beyond it), the visible layers back to front, paths as they are
// styled, placed and raster art as boxes, text frames as boxes with their text (see
// host/HOST.md, "Rendering").
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

// One run of text as the picture draws it: a string shown from its start point on the
// baseline, in one face, size and colour.
struct DrawnText {
    std::string text;  // UTF-8, as handed to cairo
    AIRealPoint start{0, 0};
    double size = 0;
    std::string font;  // the font's name; empty: the plain face
};

// One pixel a point: the resolution of a picture when none is asked for.
constexpr int kPointsPerInch = 72;

struct RenderOptions {
    RenderArea area = RenderArea::Pasteboard;
    // Pixels per inch of a PNG picture; an SVG picture keeps its size in points.
    int dpi = kPointsPerInch;
    // When set, each run of text drawn is added to it, in drawing order.
    std::vector<DrawnText>* drawnTexts = nullptr;
};

// The resolution of the PNG pictures the host prints and the tool's --render draws.
struct PictureResolution : Application::Component {
    static PictureResolution& of(Application& app) { return app.component<PictureResolution>(); }
    int dpi = kPointsPerInch;
};

// Draws the document into the file at `path`, in the format its extension names.
void renderDocument(const DocumentSpec& document, const std::string& path, const RenderOptions& options = {});

}  // namespace aihost
